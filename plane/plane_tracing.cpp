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
  // One finder for both: what the tables list tells the pen's steps too (a step that lists its
  // points on circles it does not name, as the Soddy circles do on the circles they touch).
  engine::DownstreamFinder finder(engine::StepLayouts::kPlane);
  finder.HoldShape(stepEngine.ShapeSerial(), 0, stepEngine.NotedShape());
  steps.positions = engine::DragReplayPositions(finder, history(), stepEngine.ends, moved, &tables());
  steps.relabelled = finder.Relabels();
  steps.penPositions =
      pen >= 0 ? finder.PlacingPoint(history(), stepEngine.ends, steps.positions, pen) : steps.positions;
  return steps;
}

bool TGeomCWin::TracingsMove() const {
  return std::any_of(traces.begin(), traces.end(),
                     [&](const kernel::TraceRecord& r) { return TraceMoves(r, moving.points); });
}

}  // namespace plane
