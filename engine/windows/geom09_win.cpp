/*
 * Hands the window's replays to its step engine, which runs this window's executors while the
 * window lives. Both full and partial replays prepare the engine and mark the cached figure
 * picture stale before running. Moved-point replays and drag searches give their own
 * DownstreamFinder the engine's current shape, so each finder can reuse its walk while the shape
 * stands.
 */
#include "engine/windows/geom09_win.h"

namespace engine {

TGeom09Win::TGeom09Win(platform::FrameWindow* parent, std::string_view title) : TGeomWin(parent, title) {
  stepEngine.SetExecutors(this);
}

TGeom09Win::~TGeom09Win() {
  // The step engine outlives this layer's executors.
  stepEngine.SetExecutors(nullptr);
}

int TGeom09Win::RedoStep(std::string* out) { return stepEngine.RedoStep(out); }

int TGeom09Win::ReplayConstruction(bool replaying) {
  PrepareStepEngine();
  // The figure is placed anew: its cached picture is stale.
  wing.pictureValid = 0;
  return stepEngine.ReplayConstruction(replaying);
}

int TGeom09Win::ReplayMovedPoints(std::span<const std::uint16_t> moved) {
  // A finder separate from the drag's, so this replay does not replace what a drag found.
  downstream_.HoldShape(stepEngine.ShapeSerial(), stepEngine.ShapeAppendedSince(), stepEngine.NotedShape());
  return ReplayFoundSteps(downstream_.Find(history(), stepEngine.ends, moved, {}, &tables()));
}

DragSteps TGeom09Win::FindDragSteps(std::span<const std::uint16_t> moved) {
  dragSteps_.HoldShape(stepEngine.ShapeSerial(), stepEngine.ShapeAppendedSince(), stepEngine.NotedShape());
  DragSteps steps;
  steps.positions = DragReplayPositions(dragSteps_, history(), stepEngine.ends, moved, &tables());
  steps.relabelled = dragSteps_.Relabels();
  return steps;
}

int TGeom09Win::ReplayFoundSteps(std::span<const int> positions) {
  // Asks the engine whether a relabel or swap follows these positions, then runs the two-argument
  // form.
  return ReplayFoundSteps(positions, stepEngine.RelabelsFrom(positions));
}

int TGeom09Win::ReplayFoundSteps(std::span<const int> positions, bool relabelled) {
  PrepareStepEngine();
  wing.pictureValid = 0;
  return stepEngine.ReplaySteps(positions, relabelled);
}

}  // namespace engine
