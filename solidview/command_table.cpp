#include "solidview/command_table.h"

#include <algorithm>

namespace solidview {

namespace {

// Commands of the 3-D menus whose handlers are still to come. The last one belongs to the shared
// menus and reaches a 3-D operation not built yet: Point > Intersection of Line and > Plane.
constexpr std::array kCommandsToCome{
    kCmdAttachCopy, kCmdDihedral,
    780};

}  // namespace

const CommandEnabler* FindCommandEnabler(int command) {
  const auto* row = std::find_if(kCommandEnablers.begin(), kCommandEnablers.end(),
                                 [command](const CommandEnabler& r) { return r.command == command; });
  return row == kCommandEnablers.end() ? nullptr : row;
}

bool EnablerHolds(const CommandEnabler& row, const ModelCounts& counts) {
  return counts.points >= row.points && counts.faces >= row.faces && counts.curvedElements >= row.curvedElements &&
         (!row.axesShown || counts.axesShown) && (!row.unit || counts.lastPointTag >= 1);
}

std::span<const int> CommandsToCome() { return kCommandsToCome; }

bool IsCommandToCome(int command) {
  return std::find(kCommandsToCome.begin(), kCommandsToCome.end(), command) != kCommandsToCome.end();
}

}  // namespace solidview
