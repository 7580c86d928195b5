#pragma once
// The drag layers of a geometry window that paints its figure in levels (background, objects, then
// texts and labels) and marks what a drag moves: its paint passes draw the layer it is set to.
// The plane windows and the ball both paint their drags through it.

#include "engine/windows/geom10_win.h"
#include "plane/drag_repaint.h"
#include "plane/moving_objects.h"

namespace plane {

class WindowDragLayers final : public DragLayers {
 public:
  // `layer` is the window's switch that its paint passes read; `moving` what the drag moves.
  WindowDragLayers(engine::TGeom10Win& window, DrawLayer& layer, const MovingObjects& moving)
      : window_(window), layer_(layer), moving_(moving) {}

  int PictureWidth() const override { return window_.mapping.width; }
  int PictureHeight() const override { return window_.mapping.height; }
  void PaintStill(platform::DC& dc) override;
  bool PicturesMove() const override;
  void PaintStillBackground(platform::DC& dc) override;
  void PaintStillObjects(platform::DC& dc) override;
  void PaintMovingPictures(platform::DC& dc) override;
  void PaintMoving(platform::DC& dc) override;
  void PaintMovingTexts(platform::DC& dc) override;
  void PaintOverObjects(platform::DC& dc, std::span<const std::uint8_t> drawn) override;
  void PaintMarkers(platform::DC& dc, std::span<const std::uint8_t> drawn) override;
  void PaintEmphasisedMarker(platform::DC& dc, int point) override;
  int LastPoint() const override { return window_.tables().last_point; }
  bool PointMoves(int i) const override {
    return i >= 0 && static_cast<std::size_t>(i) < moving_.points.size() && moving_.points[static_cast<std::size_t>(i)] != 0;
  }
  platform::Rect MarkerBox(int i) const override { return window_.LabelBox(i); }
  void HoldFrame(bool hold) override { window_.HoldTracePaths(hold); }
  void HoldDrag(bool hold) override { window_.HoldTraceSteps(hold); }

 private:
  engine::TGeom10Win& window_;
  DrawLayer& layer_;
  const MovingObjects& moving_;
};

}  // namespace plane
