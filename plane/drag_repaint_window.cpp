/*
 * Implements DragLayers for a TGeom10Win by reusing the window's own paint passes. Each method
 * sets the window's layer switch or label filter through a scoped guard for one call. It then runs
 * the window's ordinary paint routine with a DcFigurePainter on the given DC. When the guards end
 * they put back kAll and an empty label list, so paints outside a drag draw everything again.
 */
#include "plane/drag_repaint_window.h"

#include "view/dc_figure_painter.h"

namespace plane {

namespace {

// The entry of a point left out of the label passes.
constexpr std::uint8_t kNotDrawn = 0;

// Sets the window's paint passes to one layer for as long as it lives.
class LayerScope {
 public:
  // The destructor sets kAll, not the value found at construction, so an inner scope would end an
  // outer one's layer early.
  LayerScope(DrawLayer& layer, DrawLayer value) : layer_(layer) { layer_ = value; }
  ~LayerScope() { layer_ = DrawLayer::kAll; }
  LayerScope(const LayerScope&) = delete;
  LayerScope& operator=(const LayerScope&) = delete;

 private:
  DrawLayer& layer_;
};

// Sets the points the window's label passes draw for as long as it lives.
class LabelScope {
 public:
  LabelScope(engine::TGeom10Win& window, std::span<const std::uint8_t> drawn) : window_(window) {
    window_.labelLayer = drawn;
    // Points whose entry equals 0 are skipped. The same value is kLeftOut in DragRepaint, so its
    // vectors are read as they stand.
    window_.labelLayerSkip = kNotDrawn;
  }
  ~LabelScope() { window_.labelLayer = {}; }
  LabelScope(const LabelScope&) = delete;
  LabelScope& operator=(const LabelScope&) = delete;

 private:
  engine::TGeom10Win& window_;
};

}  // namespace

void WindowDragLayers::PaintStill(platform::DC& dc) {
  // The window's background picture is copied first, then the still layer of the figure is drawn
  // over it.
  dc.DrawBitmap({0, 0, PictureWidth(), PictureHeight()}, window_.BackgroundPicture(), {0, 0}, platform::RasterOp::Copy);
  view::DcFigurePainter painter(dc, window_.mapping, window_.DcRules());
  const LayerScope still(layer_, DrawLayer::kStill);
  window_.PaintFigure(painter);
}

bool WindowDragLayers::PicturesMove() const {
  for (const view::PictureItem& item : window_.pictures) {
    // Pictures move as soon as one is tied to a moving point. A tie outside the moving list, for
    // example -1, counts as still.
    if (PointMoves(item.tie)) return true;
  }
  return false;
}

void WindowDragLayers::PaintStillBackground(platform::DC& dc) {
  const LayerScope still(layer_, DrawLayer::kStill);
  window_.PaintBackgroundPicture(dc);
}

void WindowDragLayers::PaintStillObjects(platform::DC& dc) {
  view::DcFigurePainter painter(dc, window_.mapping, window_.DcRules());
  const LayerScope still(layer_, DrawLayer::kStill);
  window_.PaintFigure(painter);
}

void WindowDragLayers::PaintMovingPictures(platform::DC& dc) {
  const LayerScope moving(layer_, DrawLayer::kMoving);
  window_.DrawPictures(dc);
}

void WindowDragLayers::PaintMoving(platform::DC& dc) {
  view::DcFigurePainter painter(dc, window_.mapping, window_.DcRules());
  const LayerScope moving(layer_, DrawLayer::kMoving);
  window_.PaintFigure(painter);
}

void WindowDragLayers::PaintMovingTexts(platform::DC& dc) {
  view::DcFigurePainter painter(dc, window_.mapping, window_.DcRules());
  const LayerScope moving(layer_, DrawLayer::kMoving);
  window_.DrawTexts(painter);
}

void WindowDragLayers::PaintOverObjects(platform::DC& dc, std::span<const std::uint8_t> drawn) {
  view::DcFigurePainter painter(dc, window_.mapping, window_.DcRules());
  const LabelScope labels(window_, drawn);
  // Only the labels are filtered here. The layer switch is not set, so PaintAll draws at whatever
  // layer the switch holds.
  window_.PaintAll(painter);
}

void WindowDragLayers::PaintMarkers(platform::DC& dc, std::span<const std::uint8_t> drawn) {
  view::DcFigurePainter painter(dc, window_.mapping, window_.DcRules());
  const LabelScope labels(window_, drawn);
  window_.DrawLabels(painter, -1);
}

void WindowDragLayers::PaintEmphasisedMarker(platform::DC& dc, int point) {
  view::DcFigurePainter painter(dc, window_.mapping, window_.DcRules());
  // Its label in the move colour.
  window_.DrawLabels(painter, point, engine::TGeomWin::kContrastColorRole);
}

}  // namespace plane
