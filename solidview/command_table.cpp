#include "solidview/command_table.h"

#include <algorithm>

namespace solidview {

namespace {

// Commands of the 3-D menus whose handlers are still to come. The last six belong to the shared
// menus and reach 3-D operations not built yet: Transf > Translate, Rotate, Mirror, Dilate and
// Last repeat; Point > Intersection of Line and > Plane.
constexpr std::array kCommandsToCome{
    kCmdAttachCopy, kCmdPlaneNormal, kCmdParallelepiped, kCmdDihedral,
    kCmdNormalTranslate, kCmdProject,
    kCmdFaceList, kCmdSurfaceList, kCmdCondense, kCmdRemoveExtraSteps,
    751, 752, 753, 754, 352, 780};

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
