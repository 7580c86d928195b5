// The scenes of a window in space: the whole picture of the figure level, the scene written into
// the EPS, SVG and PiCTeX frames, and the figure a trace repeats. Each runs the passes of the
// display mode in a fixed order through the painter.
#include "shell/message_numbers.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

bool Painted(int mode) {
  return mode == kPainted || mode == kPaintedAndDotted;
}

// View > Axes shows the axes in space here, never the axes of the view plane: the passes of the
// layers below, which would draw those, run with the axes off.
class PlaneAxesHidden {
 public:
  explicit PlaneAxesHidden(view::AxesSettings& axes) : axes_(axes), shown_(axes.axesShown) { axes_.axesShown = 0; }
  ~PlaneAxesHidden() { axes_.axesShown = shown_; }
  PlaneAxesHidden(const PlaneAxesHidden&) = delete;
  PlaneAxesHidden& operator=(const PlaneAxesHidden&) = delete;

 private:
  view::AxesSettings& axes_;
  std::uint8_t shown_;
};

}  // namespace

void TGeomQWin::PaintFigure(view::FigurePainter& painter) {
  axesDrawn_ = false;
  if (history().steps.empty()) {
    DrawSpaceAxes(painter);
    return;
  }
  // The pixels of the points follow the view the client area has now (a resize refits it).
  UpdateProjection(-1);
  DrawAllFaces();
  ComputePointVisibility();
  const int mode = display.displayMode;
  if (Painted(mode)) PaintDepthSorted(painter);
  if (mode == kDotHiddenLines || mode == kPaintedAndDotted) DrawEdgesHidden(painter);
  if (mode == kShowHiddenLines) DrawEdgesHaloed(painter);
  if (mode == kRayTraced) RayTraceView(painter);
  // The hidden-line edge pass ends with the axes.
  if (!axesDrawn_) DrawSpaceAxes(painter);
  DrawAllSurfaces(painter);
  if (mode == kPaintedAndDotted || (display.outlinesOn && (mode == kPainted || mode == kRayTraced))) {
    DrawEdgesHiddenDotted(painter);
  }
  if (slowReplay) return;
  DrawMarkings3D(painter);
  DrawAllTracings(painter);
}

void TGeomQWin::DrawScene(view::FigurePainter& painter) {
  const int mode = display.displayMode;
  if (mode == kRayTraced) return;
  axesDrawn_ = false;
  UpdateProjection(-1);
  DrawAllFaces();
  ComputePointVisibility();
  const bool pictex = Exporting(view::ExportKind::PiCTeX);
  // A PiCTeX file shades instead of filling: its curved elements too are shaded, not filled.
  if (pictex) fillPass = 1;
  if (mode == kDotHiddenLines) DrawEdgesHidden(painter);
  if (mode == kShowHiddenLines) DrawEdgesHaloed(painter);
  if (Painted(mode)) PaintDepthSorted(painter);
  // In Dot hidden lines, and in a PiCTeX file of the painted modes, the edge pass has drawn them.
  if (!axesDrawn_) DrawSpaceAxes(painter);
  if (!pictex && (mode == kPaintedAndDotted || (mode == kPainted && display.outlinesOn))) {
    DrawEdgesHiddenDotted(painter);
  }
  fillPass = 0;
  DrawAllSurfaces(painter);
  DrawAllTracings(painter);
  DrawMarkings3D(painter);
  PaintAll(painter);
  DrawPictureFrame(painter);
}

void TGeomQWin::DrawScene2(view::FigurePainter& painter) {
  const int mode = display.displayMode;
  // The figure as the trace has just made it again: its points, and the faces' outlines and the
  // occluders that the fills and the hidden parts of the edges are drawn from.
  UpdateProjection(-1);
  DrawAllFaces();
  if (mode == kRayTraced) RayTraceView(painter);
  if (Painted(mode)) PaintDepthSorted(painter);
  if (mode == kShowHiddenLines) DrawEdgesHaloed(painter);
  if (Painted(mode) || mode == kDotHiddenLines) DrawEdgesHidden(painter);
  if (mode == kPaintedAndDotted || (display.outlinesOn && (mode == kPainted || mode == kRayTraced))) {
    DrawEdgesHiddenDotted(painter);
  }
  DrawAllSurfaces(painter);
}

void TGeomQWin::DrawTracedFigure(view::FigurePainter& painter, bool labels) {
  DrawScene2(painter);
  if (labels) DrawLabels(painter, -1);
}

bool TGeomQWin::ExportAvailable(view::ExportKind kind) {
  const bool vector =
      kind == view::ExportKind::EPS || kind == view::ExportKind::SVG || kind == view::ExportKind::PiCTeX;
  if (vector && display.displayMode == kRayTraced && !model().Spherical) {
    Msg(shell::kNothingToDo);
    return false;
  }
  return TGeomPSWin::ExportAvailable(kind);
}

bool TGeomQWin::ExportPicture(view::FigurePainter& painter, const view::ExportFrame& exportFrame) {
  if (model().Spherical) {
    PaintFigure(painter);
    DrawLabels(painter, -1);
    const PlaneAxesHidden hidden(axes);
    return TGeomPSWin::ExportPicture(painter, exportFrame);
  }
  DrawPictures(painter);
  DrawScene(painter);
  return true;
}

void TGeomQWin::PaintBackgroundPicture(platform::DC& dc) {
  const PlaneAxesHidden hidden(axes);
  TGeomPSWin::PaintBackgroundPicture(dc);
}

}  // namespace solidview
