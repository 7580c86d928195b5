// View > Convexity assumed as the steps that turned it off leave it: Undo of such a step turns it
// on again, Redo off, as the figure had it before and after the step.
#include "engine/step_kinds.h"
#include "solid/library_polyhedron.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kRotateKind = 446;

}  // namespace

void TGeomRWin::StepAppended(const kernel::ConstructionRecord& step) {
  TGeomQWin::StepAppended(step);
  // The images of a rotation may leave the solid no longer convex.
  const int kind = step.kind;
  const bool nonConvexSolid =
      engine::LibrarySolidCode(kind, step.flag) != 0 && !solid::IsConvexLibraryCode(kind);
  if (kind == kRotateKind || nonConvexSolid) DropConvexity();
}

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
