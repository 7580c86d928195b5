#pragma once
// The press that starts a drag of point 0, as the window's own press makes it, in whatever window
// a benchmark drags in (a plane, the ball): the steps each move runs again found, what they move
// marked.

#include <cstdint>

#include "engine/windows/geom09_win.h"

namespace bench {

template <class Window>
engine::DragSteps PressDrag(Window& w) {
  const std::uint16_t moved[] = {0};
  return w.PressDrag(moved);
}

// The same press with nothing kept from an earlier one: what the first press after the figure
// changed its shape costs.
template <class Window>
engine::DragSteps PressDragAfresh(Window& w) {
  const std::uint16_t moved[] = {0};
  engine::DownstreamFinder finder(engine::StepLayouts::kPlane);
  engine::DragSteps steps;
  steps.positions = engine::DragReplayPositions(finder, w.history(), w.stepEngine.ends, moved, &w.tables());
  steps.relabelled = finder.Relabels();
  w.MarkMovingObjects(steps.positions, moved);
  return steps;
}

}  // namespace bench
