// The drawing helpers of the graphics layer that need the window's settings: painter rules,
// printed pen widths, labels, the picture frame and the lattice dots.

#include <algorithm>
#include <cmath>

#include "kernel/text_utils.h"
#include "view/export_background.h"
#include "view/line_style.h"
#include "view/qel_wing.h"

namespace view {

using kernel::Point2;
using kernel::Real;
using platform::PointI;

// Builds the painting rules from the window's colour tables, its background role and the device
// state. The magnifier and the transparent labels depend on whether a metafile is running: outside
// a metafile the magnifier is always 1 and labels get their background.
DcPaintRules TQELWing::DcRules() const {
  DcPaintRules rules;
  rules.colors = preWin.colors;
  rules.greys = preWin.greys;
  rules.backgroundIndex = preWin.roles[0];
  rules.colorPrinting = printFormat.colorPrinter != 0;
  rules.printerExtraWidth = device.printerExtraWidth;
  // While a metafile runs, a stored magnifier below 1 is raised to 1: 0 gives 1, 9 stays 9.
  rules.magnifier = device.metafileRunning ? std::max(1, device.magnifier) : 1;
  rules.printFactor = device.printFactor;
  rules.transparentLabels = device.metafileRunning && !device.withBackColor;
  rules.frameOrigin = {preWin.originX, preWin.originY};
  rules.framePenWidth = device.framePenWidth;
  return rules;
}

// Passes the device's pixel width, the thickness and the stored magnifier (as stored, not raised
// to 1) to the free function; outside a metafile the magnifier is 1.
int TQELWing::PrintPenWidthFor(const platform::DC& dc, int thickness) const {
  return view::PrintPenWidthFor(dc.GetDeviceCaps().widthPixels, thickness,
                                device.metafileRunning ? device.magnifier : 1);
}

void TQELWing::ComputePrintPenWidth(const platform::DC& dc) {
  // The result stays in wing.printedPenWidth, so this must run with the target DC before that
  // width is used.
  wing.printedPenWidth = PrintPenWidthFor(dc, wing.printLineThickness);
}

// Rewrites text and p in place. The text is measured with the painter's current font and placed
// around p's screen point by h and v. rect receives the pixel box, and p moves to the box's upper
// left corner in world coordinates.
bool TQELWing::PlaceLabel(FigurePainter& painter, std::string& text, Point2& p, int h, int v, PixelBox& rect) const {
  if (axes.minusSubstitution) kernel::ReplaceMinus(text, static_cast<char>(axes.minusCharacter));
  const platform::SizeI size = painter.TextExtent(text);
  const PointI corner = TextBoxCorner({XToScreen(p.x), YToScreen(p.y)}, size, h, v);
  rect = {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  p = {XToWorld(rect.left), YToWorld(rect.top)};
  // Left and top are inclusive, right and bottom exclusive: with offsetX 0 and width 100, a right
  // edge of 99 fits and 100 does not.
  return rect.left >= mapping.offsetX && rect.top >= mapping.offsetY && rect.right < mapping.offsetX + mapping.width &&
         rect.bottom < mapping.offsetY + mapping.height;
}

void TQELWing::DrawLabel(FigurePainter& painter, std::string_view text, PointI pixel, int h, int v,
                         std::optional<kernel::ColorRef> background) const {
  painter.Text(pixel, text, h, v, background);
}

void TQELWing::DrawParallelogram(FigurePainter& painter, int x, int y, int a, int b, int c, int d) const {
  // Edges are (a,b) and (c,d) from (x,y), and the fifth corner repeats the first to close the
  // outline: x=0, y=0, a=10, b=0, c=0, d=5 gives a 10 by 5 rectangle.
  const PointI corners[] = {{x, y}, {x + a, y + b}, {x + a + c, y + b + d}, {x + c, y + d}, {x, y}};
  for (int i = 1; i < 5; ++i) painter.PixelSegment(corners[i - 1], corners[i]);
}

void TQELWing::DrawPictureFrame(FigurePainter& painter) const {
  if (printFormat.frameImage) painter.PictureFrame();
}

void ExportBackground(const TQELWing& window, FigurePainter& painter) {
  // Save and Restore leave the caller's brush and pen unchanged.
  painter.Save();
  painter.SetBrush({true, InkColor::Index(window.preWin.roles[0]), 0});
  // The outline is solid only when the frame is printed; otherwise the rectangle is filled with no
  // line.
  painter.SetPen({InkColor::Index(0), 1, window.printFormat.frameImage ? kLineSolid : kLineNone});
  painter.PixelRectangle({0, 0, window.mapping.width, window.mapping.height});
  painter.Restore();
}

// Only the frame is drawn here; the frame argument is ignored and the pass always reports success.
bool TQELWing::ExportPicture(FigurePainter& painter, const ExportFrame& /*frame*/) {
  DrawPictureFrame(painter);
  return true;
}

void TQELWing::DrawLatticeDots(FigurePainter& painter, std::int32_t attribute) const {
  if (!axes.latticeDots) return;
  const kernel::Box2& box = mapping.box;
  const Real sx = axes.gridSpacingX;
  const Real sy = axes.gridSpacingY;
  // The negated test also rejects NaN spacings, which would otherwise reach the divisions and
  // loops below.
  if (!(sx > 0) || !(sy > 0)) return;
  const Real s = axes.latticeDotSize * static_cast<Real>(0.5);
  // Each arm is half the dot size, carried through both scale factors; fabs keeps it non-negative.
  const int armX = static_cast<int>(std::fabs(s * mapping.unitsPerPixelX) * mapping.pixelsPerUnitX);
  const int armY = static_cast<int>(std::fabs(s * mapping.unitsPerPixelY) * mapping.pixelsPerUnitY);
  // The cross grows with the pen: an attribute width of 3 gives 4 extra.
  const int extra = (AttributeWidth(attribute) - 1) * 2;
  // Each row starts at the first lattice point at or right of the view's left edge. Rows are the
  // prepared y tick indices strictly inside the view. Never more points than the view has pixels.
  const Real firstX = std::ceil((box.xmin - axes.gridOriginX) / sx);
  // With xmin -2.5, xmax 2.5, origin 0 and spacing 1, columns run from -2 to 2.
  const Real lastX = std::floor((box.xmax - axes.gridOriginX) / sx);
  const Real firstY = std::max<Real>(axes.tickFirstY, std::floor((box.ymin - axes.gridOriginY) / sy));
  const Real lastY = std::min<Real>(axes.tickLastY, std::ceil((box.ymax - axes.gridOriginY) / sy));
  // The negated form also returns on NaN bounds. A view 800 pixels wide whose range holds 1000
  // columns draws nothing.
  if (!(lastX - firstX <= mapping.width) || !(lastY - firstY <= mapping.height)) return;
  painter.Save();
  painter.SetPen(PenOfAttribute(attribute, kLineSolid));
  for (Real j = firstY; j <= lastY; ++j) {
    const Real y = axes.gridOriginY + sy * j;
    // Rows lying exactly on the top or bottom edge are skipped, while columns on the side edges
    // are kept.
    if (!(box.ymin < y && y < box.ymax)) continue;
    for (Real i = firstX; i <= lastX; ++i) {
      const Real x = axes.gridOriginX + sx * i;
      if (x >= box.xmin && x <= box.xmax) painter.LatticeCross({x, y}, armX, armY, extra);
    }
  }
  painter.Restore();
}

}  // namespace view
