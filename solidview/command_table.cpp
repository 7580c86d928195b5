#include "solidview/command_table.h"

#include <algorithm>

namespace solidview {

const CommandEnabler* FindCommandEnabler(int command) {
  const auto* row = std::find_if(kCommandEnablers.begin(), kCommandEnablers.end(),
                                 [command](const CommandEnabler& r) { return r.command == command; });
  return row == kCommandEnablers.end() ? nullptr : row;
}

bool EnablerHolds(const CommandEnabler& row, const ModelCounts& counts) {
  return counts.points >= row.points && counts.faces >= row.faces && counts.curvedElements >= row.curvedElements &&
         (!row.axesShown || counts.axesShown) && (!row.unit || counts.lastPointTag >= 1);
}

}  // namespace solidview
