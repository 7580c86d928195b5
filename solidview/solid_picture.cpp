// The 3-D picture on a printed page and in a metafile (File > Export graphics > Metafile and
// Copy to clipboard): the figure passes of the display mode as on the screen, then the labels,
// texts and pictures; the face chosen in the face dialog is drawn highlighted on the screen only.
#include "platform/dc.h"
#include "solidview/geom_r_win.h"
#include "view/dc_figure_painter.h"

namespace solidview {

namespace {

// The style words of a highlighted face: a pen four pixels wide, dashed.
constexpr kernel::Short3 kHighlightStyle{4, 2, 0};

}  // namespace

bool TGeomRWin::PaintPicture(platform::DC& dc) {
  const bool printing = qelWin.printing != 0;
  if (printing) {
    UpdateScale();
    SetPrinterScale(dc);
    ScaleFonts(true, PrintedTextDpi());
  }
  {
    const platform::DC::SavedState saved(dc);
    dc.SelectClipRegion(platform::Region::FromRect(
        {preWin.originX, preWin.originY, preWin.originX + preWin.width, preWin.originY + preWin.height}));
    UpdateProjection(-1);
    view::DcFigurePainter painter(dc, mapping, DcRules());
    DrawPictures(painter);
    PaintFigure(painter);
    PaintAll(painter);
  }
  if (printing) {
    ScaleFonts(false, PrintedTextDpi());
    // The screen's projection and face outlines are made again at its next paint.
    wing.pictureValid = 0;
  }
  return true;
}

void TGeomRWin::PaintAll(view::FigurePainter& painter) {
  if (const int face = HighlightedFace(); face >= 0 && !history().steps.empty() && PaintsTheScreen()) {
    DrawHighlightedFace(painter, face);
  }
  TGeomQWin::PaintAll(painter);
}

void TGeomRWin::DrawHighlightedFace(view::FigurePainter& painter, int face) {
  if (face < 0 || face > solid().last_face) return;
  kernel::FaceRecord& record = solid().faces[static_cast<std::size_t>(face)];
  const kernel::Short3 style = record.style;
  const std::uint8_t transparent = record.transparent;
  record.style = kHighlightStyle;
  record.transparent = 1;
  DrawFace(painter, face);
  record.style = style;
  record.transparent = transparent;
}

bool TGeomRWin::ExportPicture(view::FigurePainter& painter, const view::ExportFrame& exportFrame) {
  if (display.displayMode == kRayTraced && exportFrame.kind == view::ExportKind::BMP) {
    // A bitmap takes the pixels of the rays: the picture the window shows.
    DrawPictures(painter);
    PaintFigure(painter);
    PaintAll(painter);
    DrawPictureFrame(painter);
    return true;
  }
  if (exportFrame.kind != view::ExportKind::Metafile || display.displayMode != kRayTraced) {
    return TGeomQWin::ExportPicture(painter, exportFrame);
  }
  // A ray-traced picture is made of pixels: the metafile keeps the labels, texts and pictures
  // without the model.
  ComputePointVisibility();
  DrawLabels(painter, -1);
  return solid::TGeomPSWin::ExportPicture(painter, exportFrame);
}

}  // namespace solidview
