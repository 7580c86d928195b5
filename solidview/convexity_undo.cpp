// View > Convexity assumed as the steps that turned it off leave it: Undo of such a step turns it
// on again, Redo off, as the figure had it before and after the step.
#include "solidview/geom_r_win.h"

namespace solidview {

void TGeomRWin::DropConvexity() {
  if (convexityAssumed != 0 && !history().steps.empty()) {
    // The step owns the change: the history gives it back with the step, whatever became of the
    // other steps' numbers in between.
    const auto set = [this](std::uint8_t assumed) {
      return [this, assumed] {
        convexityAssumed = assumed;
        SetupMenuChecks(false);
      };
    };
    history().AddSideEffect({set(1), set(0)});
  }
  convexityAssumed = 0;
}

}  // namespace solidview
