// The plane window's tracings as the figure changes under them: a trace by a point's parameter
// runs again only what depends on that point, and a drag tells whether it moves a tracing.
#include <algorithm>
#include <cstdint>

#include "engine/step_dependencies.h"
#include "plane/geom_c_win.h"

namespace plane {

TGeomCWin::TraceSteps TGeomCWin::StepsOfTrace(int control, int pen) {
  // The point is placed again from its parameter, then what is built on it: the steps a drag of
  // it runs. The pen point is the same whether the steps it does not need run or not: they are
  // run once, when the trace puts the figure back.
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(control)};
  TraceSteps steps;
  steps.whole = false;
  steps.positions =
      engine::DragReplayPositions(history(), stepEngine.ends, moved, engine::StepLayouts::kPlane, &tables());
  steps.relabelled = stepEngine.RelabelsFrom(steps.positions);
  steps.penPositions =
      pen >= 0 ? engine::StepsPlacingPoint(history(), stepEngine.ends, steps.positions, pen) : steps.positions;
  return steps;
}

bool TGeomCWin::TracingsMove() const {
  return std::any_of(traces.begin(), traces.end(),
                     [&](const kernel::TraceRecord& r) { return TraceMoves(r, moving.points); });
}

}  // namespace plane
