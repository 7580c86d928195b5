/*
 * Writes a figure as SVG elements: BeginPicture writes the document head, each drawing call
 * becomes one or more elements passed to Write, and EndPicture closes the document, so all drawing
 * must fall between those two calls. World points become pixels through ScreenLD and rounding;
 * shapes whose points are not all near the view are first cut (CutSegment, CutPolygon,
 * FarCirclePieces) so no coordinate grows without bound. Pen and brush come from state(): a pen of
 * style kLineNone draws no outline, and a hatched fill writes its pattern definition just before
 * the element that uses it.
 */
#include "view/svg_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kernel/colour_values.h"
#include "kernel/flag_runs.h"
#include "kernel/number_text.h"
#include "kernel/vector2.h"
#include "view/svg_document.h"

namespace view {

using kernel::ColorRef;
using kernel::Point2;
using kernel::Real;
using platform::PointI;

namespace {

constexpr const char* kLineEnd = "\r\n";
// Far shapes are held this many pixels outside the client area.
constexpr int kPixelMargin = 1024;

// The value is written without escaping, so callers pass only numbers, colours, path data and
// fixed words.
std::string Attr(std::string_view name, std::string_view value) {
  return std::string(name) + "=\"" + std::string(value) + "\"";
}
std::string Attr(std::string_view name, long value) { return Attr(name, std::to_string(value)); }

std::string Hex(ColorRef c) { return kernel::ColorToHex(c); }

std::string Px(int width) { return std::to_string(width) + "px"; }

// The dash array of a pen style: none for solid lines and for the codes every other target draws
// solid (the hypercycles' and horocycles' own style among them).
std::string DashAttribute(int style) {
  // Each result begins with a space so it can follow the last attribute written.
  switch (style) {
    case kLineDot: return " " + Attr("stroke-dasharray", "4,4");
    case kLineDash: return " " + Attr("stroke-dasharray", "20,8");
    case kLineDashDot: return " " + Attr("stroke-dasharray", "2,4,6,4");
    case kLineDashDotDot: return " " + Attr("stroke-dasharray", "3,3,10,3,3,3");
    default: return {};
  }
}

// Polygon points take a comma between x and y, path data a space: the point {3,4} gives "3,4" or
// "3 4".
std::string Pair(PointI p, char separator) { return std::to_string(p.x) + separator + std::to_string(p.y); }

}  // namespace

SvgPainter::SvgPainter(ExportOutput& output, const ViewMapping& mapping, const VectorExportSettings& settings)
    : ExportFilePainter(output, mapping, settings) {}

// The pattern counter starts again with each picture, so ids restart at fpat000. A picture size of
// 0 or less in the settings falls back to the view's size, and the view's size is always the
// viewBox.
void SvgPainter::BeginPicture() {
  patterns_ = 0;
  const ViewMapping& m = mapping();
  const int width = settings().pictureWidth > 0 ? settings().pictureWidth : m.width;
  const int height = settings().pictureHeight > 0 ? settings().pictureHeight : m.height;
  Write(SvgHeaderText(width, height, m.width, m.height, settings().title));
}

void SvgPainter::EndPicture() { Write(SvgTrailerText()); }

// -1 stands for no outline; any other pen is at least one pixel wide, so a pen of width 0 still
// draws 1 pixel wide.
int SvgPainter::StrokeWidth() const {
  const LinePen& pen = state().pen;
  return pen.style == kLineNone ? -1 : std::max(1, pen.width);
}

PointI SvgPainter::Pixel(const Point2& world) const {
  const Point2 s = ScreenLD(world);
  return {kernel::RoundLD(s.x), kernel::RoundLD(s.y)};
}

// --- Fills and hatch patterns -------------------------------------------------------------------

std::string SvgPainter::HatchPattern(const std::string& fill, const std::string& stroke, int hatch) {
  // Once kSvgPatternLimit patterns have been written, a hatched shape is filled plainly in its
  // colour.
  if (patterns_ >= kSvgPatternLimit) return fill;
  // Diagonal hatches (1, 3, 4) use a 10-pixel tile and the others an 8-pixel tile; each line spans
  // its tile from edge to edge.
  const int tile = hatch == 1 || hatch == 3 || hatch == 4 ? 10 : 8;
  std::string id = std::to_string(patterns_);
  // The id is the counter padded to three digits: pattern 7 gets "fpat007", pattern 123 "fpat123".
  id = "fpat" + std::string(id.size() < 3 ? 3 - id.size() : 0, '0') + id;
  std::string strokes;
  auto path = [&strokes](std::string_view d) { strokes += "<path " + Attr("d", d) + "/>"; };
  switch (hatch) {
    case 1: path("M0,10 l10,-10"); break;
    case 2:
      path("M0,4 l8,0");
      path("M4,0 l0,8");
      break;
    case 3:
      path("M0,10 l10,-10");
      path("M0,0 l10,10");
      break;
    case 4: path("M0,0 l10,10"); break;
    case 5: path("M0,4 l8,0"); break;
    default: path("M4,0 l0,8"); break;
  }
  // Hatch lines of a shape without outline are drawn in the fill colour.
  const std::string& lines = stroke == "none" ? fill : stroke;
  // The definition is written at once, ahead of the element that refers to it through the returned
  // url(#id).
  std::string text;
  text += std::string("<defs>") + kLineEnd;
  text += "<pattern " + Attr("id", id) + " " + Attr("patternUnits", "userSpaceOnUse") + " " + Attr("x", 0) + " " +
          Attr("y", 0) + " " + Attr("width", tile) + " " + Attr("height", tile) + ">" + kLineEnd;
  text += "<g " + Attr("style", "fill:" + fill + "; stroke:" + lines + "; stroke-width:1px") + "> " + strokes + "</g>" +
          kLineEnd;
  text += std::string("</pattern>") + kLineEnd;
  text += std::string("</defs>") + kLineEnd;
  Write(text);
  ++patterns_;
  return "url(#" + id + ")";
}

// noFill gives "none", a hatch of 0 or less a plain colour, and a positive hatch a pattern whose
// lines take the stroke text.
std::string SvgPainter::FillText(bool noFill, ColorRef fill, int hatch, const std::string& stroke) {
  if (noFill) return "none";
  const std::string colour = Hex(fill);
  return hatch > 0 ? HatchPattern(colour, stroke, hatch) : colour;
}

// --- Elements -----------------------------------------------------------------------------------

void SvgPainter::WriteRect(int x, int y, int w, int h, bool noFill, ColorRef fill, int width, ColorRef stroke,
                           int hatch, int style) {
  // Without an outline (width below 0), the stroke repeats the fill text, pattern included, at
  // abs(width) pixels and without a dash.
  if (noFill && width < 0) return;
  const std::string strokeText = width < 0 ? (noFill ? "none" : Hex(fill)) : Hex(stroke);
  const std::string f = FillText(noFill, fill, hatch, strokeText);
  // Width and height are written as absolute values because SVG takes no negative sizes; x and y
  // are used as given.
  std::string text = "<rect " + Attr("x", x) + " " + Attr("y", y) + " " + Attr("width", std::abs(w)) + " " +
                     Attr("height", std::abs(h));
  text += " " + Attr("fill", f);
  text += " " + Attr("stroke", width < 0 ? f : Hex(stroke));
  text += " " + Attr("stroke-width", Px(std::abs(width)));
  if (width >= 0) text += DashAttribute(style);
  text += std::string(" />") + kLineEnd;
  Write(text);
}

void SvgPainter::WritePolygon(std::span<const PointI> points, bool noFill, ColorRef fill, int width, ColorRef stroke,
                              int hatch, int style) {
  if (noFill && width < 0) return;
  // A width of 0 draws 1 pixel wide with the pen's dash. Below 0, the outline is the plain fill
  // colour, 1 pixel wide and solid.
  if (width == 0) width = 1;
  const std::string strokeText = width < 0 ? Hex(fill) : Hex(stroke);
  const std::string f = FillText(noFill, fill, hatch, strokeText);
  std::string text = "<polygon " + Attr("fill", f);
  text += " " + Attr("stroke", strokeText);
  text += " " + Attr("stroke-width", Px(width < 0 ? 1 : width));
  if (width > 0) text += DashAttribute(style);
  text += " points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) text += ' ';
    text += Pair(points[i], ',');
  }
  text += "\"";
  text += std::string(" />") + kLineEnd;
  Write(text);
}

void SvgPainter::WriteCircle(PointI centre, int r, std::optional<ColorRef> stroke, int width,
                             std::optional<ColorRef> fill, int hatch, int style) {
  // Fill and stroke are optional: a missing one is written as "none", and with neither there is
  // nothing to write.
  if (!stroke && !fill) return;
  width = std::max(1, width);
  const std::string s = stroke ? Hex(*stroke) : "none";
  const std::string f = fill ? (hatch > 0 ? HatchPattern(Hex(*fill), s, hatch) : Hex(*fill)) : "none";
  std::string text = "<circle " + Attr("cx", centre.x) + " " + Attr("cy", centre.y) + " " + Attr("r", r) + " " +
                     Attr("fill", f) + " " + Attr("stroke", s) + " " + Attr("stroke-width", Px(width));
  if (stroke) text += DashAttribute(style);
  text += std::string(" />") + kLineEnd;
  Write(text);
}

// Writes a circle as an ellipse with equal radii, filled and outlined 1 pixel wide.
void SvgPainter::WriteEllipse(PointI centre, int r, ColorRef fill, ColorRef stroke) {
  Write("<ellipse " + Attr("cx", centre.x) + " " + Attr("cy", centre.y) + " " + Attr("rx", r) + " " + Attr("ry", r) +
        " " + Attr("fill", Hex(fill)) + " " + Attr("stroke", Hex(stroke)) + " " + Attr("stroke-width", "1px") + " />" +
        kLineEnd);
}

void SvgPainter::WriteLine(PointI a, PointI b, ColorRef color, int width, int dash) {
  std::string text = "<line " + Attr("x1", a.x) + " " + Attr("y1", a.y) + " " + Attr("x2", b.x) + " " +
                     Attr("y2", b.y) + " " + Attr("stroke", Hex(color)) + " " +
                     Attr("stroke-width", Px(std::max(1, width)));
  text += DashAttribute(dash);
  text += std::string(" />") + kLineEnd;
  Write(text);
}

void SvgPainter::WritePath(std::span<const PointI> points, ColorRef color, int width, std::string_view letters,
                           int style) {
  // A path needs two points. letters marks with 'M' each point that starts a new run; without
  // letters only the first does. Each move is followed by "L", so (0,0),(5,0),(5,5) give "M 0 0 L
  // 5 0 5 5".
  if (points.size() < 2) return;
  std::string d;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool move = letters.empty() ? i == 0 : (i < letters.size() && letters[i] == 'M');
    if (move) d += (i == 0 ? "M " : " M ") + Pair(points[i], ' ') + " L";
    else d += " " + Pair(points[i], ' ');
  }
  std::string text = "<path " + Attr("d", d) + " " + Attr("fill", "none") + " " + Attr("stroke", Hex(color)) + " " +
                     Attr("stroke-width", Px(std::max(1, width)));
  text += DashAttribute(style);
  text += std::string(" />") + kLineEnd;
  Write(text);
}

// --- Lines --------------------------------------------------------------------------------------

bool SvgPainter::DoSegment(const Point2& p, const Point2& q, bool clip) {
  Point2 a = p;
  Point2 b = q;
  // With clip set, the segment is first cut to the view. Far ends are then cut too, and false
  // means nothing of it is drawn. true is returned even for a pen of style kLineNone.
  if (clip && !ClipToView(mapping(), a, b)) return false;
  const std::array<Point2, 2> ends{a, b};
  if (!AllNear(ends) && !CutSegment(a, b)) return false;
  const LinePen& pen = state().pen;
  if (pen.style != kLineNone) WriteLine(Pixel(a), Pixel(b), ColorOf(pen.color), pen.width, pen.style);
  return true;
}

void SvgPainter::DoPixelSegment(PointI a, PointI b) {
  const LinePen& pen = state().pen;
  if (pen.style != kLineNone) WriteLine(a, b, ColorOf(pen.color), pen.width, pen.style);
}

void SvgPainter::DoPolyline(std::span<const Point2> points) {
  const LinePen& pen = state().pen;
  if (pen.style == kLineNone) return;
  const ColorRef color = ColorOf(pen.color);
  // When every point is near the view, the polyline becomes one path. Otherwise each segment is
  // cut on its own and written as its own path, and any segment that CutSegment rejects is
  // skipped.
  if (AllNear(points)) {
    pixels_.clear();
    for (const Point2& p : points) pixels_.push_back(Pixel(p));
    WritePath(pixels_, color, pen.width, {}, pen.style);
    return;
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    Point2 a = points[i - 1];
    Point2 b = points[i];
    if (!CutSegment(a, b)) continue;
    const std::array<PointI, 2> piece{Pixel(a), Pixel(b)};
    WritePath(piece, color, pen.width, {}, pen.style);
  }
}

void SvgPainter::DoFlaggedPolyline(std::span<const Point2> points, std::span<const std::uint8_t> flags, int mode) {
  const LinePen& pen = state().pen;
  if (pen.style == kLineNone) return;
  // Far polylines go to the base class's drawing. For near ones, NextFlagRun and
  // FlaggedSegmentDrawn decide from each point's flag and the mode which segments show. Each
  // stretch of shown segments begins with a move to its first point, so all of them fit in one
  // path.
  if (!AllNear(points)) {
    FigurePainter::DoFlaggedPolyline(points, flags, mode);
    return;
  }
  std::string d;
  int run = kernel::NextFlagRun(-1, flags[0] != 0);
  bool previousDrawn = false;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const int next = kernel::NextFlagRun(run, flags[i] != 0);
    const bool drawn = kernel::FlaggedSegmentDrawn(run, next, mode);
    if (drawn) {
      if (!previousDrawn) d += " M " + Pair(Pixel(points[i - 1]), ' ') + " L";
      d += " " + Pair(Pixel(points[i]), ' ');
    }
    previousDrawn = drawn;
    run = next;
  }
  if (d.empty()) return;  // no segment shows
  std::string text = "<path " + Attr("d", d) + " " + Attr("fill", "none") + " " + Attr("stroke", Hex(ColorOf(pen.color))) +
                     " " + Attr("stroke-width", Px(std::max(1, pen.width)));
  text += DashAttribute(pen.style);
  text += std::string(" />") + kLineEnd;
  Write(text);
}

void SvgPainter::WriteArc(const Point2& centre, const Point2& start, Real angle) {
  const LinePen& pen = state().pen;
  // The radius in pixels is measured with the horizontal scale alone.
  const int r = kernel::RoundLD(kernel::Dist2(centre, start) / mapping().unitsPerPixelX);
  const PointI a = Pixel(start);
  // The arc command is relative: each end is written as its offset from the current point, with an
  // x-axis rotation of 0.
  const std::string radius = " a" + std::to_string(r) + "," + std::to_string(r) + " 0 ";
  // Turning counter-clockwise in the world is turning counter-clockwise on the screen too: the
  // arc's sweep flag is 0 for it and 1 for a clockwise arc.
  const char sweep = angle < 0 ? '1' : '0';
  std::string d = "M " + Pair(a, ',');
  // An SVG arc whose end equals its start draws nothing, so a full turn cannot be written as a
  // single arc.
  if (std::fabs(angle) >= kernel::TwoPi) {
    // A whole circle: two half circles through the point opposite the start.
    const PointI opposite = Pixel({2 * centre.x - start.x, 2 * centre.y - start.y});
    const PointI there{opposite.x - a.x, opposite.y - a.y};
    d += radius + " 1," + sweep + "  " + Pair(there, ',');
    d += radius + " 1," + sweep + "  " + Pair({-there.x, -there.y}, ',');
  } else {
    // The end is the start turned about the centre by the angle in world coordinates. The
    // large-arc flag is set beyond half a turn.
    Point2 end = start - centre;
    kernel::Rotate2(end, angle);
    end = end + centre;
    const PointI b = Pixel(end);
    const char large = std::fabs(angle) > kernel::Pi ? '1' : '0';
    d += radius + " " + large + "," + sweep + "  " + Pair({b.x - a.x, b.y - a.y}, ',');
  }
  std::string text = "<path " + Attr("d", d) + " " + Attr("fill", "none") + " " + Attr("stroke", Hex(ColorOf(pen.color))) +
                     " " + Attr("stroke-width", Px(std::max(1, pen.width)));
  text += DashAttribute(pen.style);
  text += std::string(" />") + kLineEnd;
  Write(text);
}

// --- Shapes -------------------------------------------------------------------------------------

void SvgPainter::DoCircle(const Point2& centre, Real radius) {
  // A radius that is zero, negative or NaN draws nothing.
  if (!(radius > 0)) return;
  const FillBrush& brush = state().brush;
  const LinePen& pen = state().pen;
  const int width = StrokeWidth();
  if (!brush.filled && width < 0) return;
  const std::optional<ColorRef> fill = brush.filled ? std::optional<ColorRef>(ColorOf(brush.color)) : std::nullopt;
  const std::optional<ColorRef> stroke = width < 0 ? std::nullopt : std::optional<ColorRef>(ColorOf(pen.color));
  // A circle not near the view is replaced by its cut pieces. The visible filled area becomes a
  // polygon outlined in its own fill colour, and the visible arcs become paths in the pen's
  // colour.
  if (!CircleNear(centre, radius)) {
    std::vector<Point2> area;
    std::vector<std::vector<Point2>> pieces;
    FarCirclePieces(centre, radius, fill.has_value(), area, pieces);
    if (area.size() >= 3) {
      pixels_.clear();
      for (const Point2& p : area) pixels_.push_back(Pixel(p));
      WritePolygon(pixels_, false, *fill, -1, *fill, brush.pattern, kLineSolid);
    }
    if (stroke) {
      for (const std::vector<Point2>& piece : pieces) {
        pixels_.clear();
        for (const Point2& p : piece) pixels_.push_back(Pixel(p));
        WritePath(pixels_, *stroke, width, {}, pen.style);
      }
    }
    return;
  }
  // A near circle is one element. Its radius in pixels uses the horizontal scale, and WriteCircle
  // widens a pen of width 0 to 1.
  WriteCircle(Pixel(centre), kernel::RoundLD(radius / mapping().unitsPerPixelX), stroke, pen.width, fill,
              brush.pattern, pen.style);
}

// Unlike DoCircle, this method does not check for an empty shape itself; WriteCircle writes
// nothing when there is neither fill nor stroke.
void SvgPainter::DoPixelCircle(PointI centre, int radius) {
  const FillBrush& brush = state().brush;
  const LinePen& pen = state().pen;
  const int width = StrokeWidth();
  const std::optional<ColorRef> fill = brush.filled ? std::optional<ColorRef>(ColorOf(brush.color)) : std::nullopt;
  const std::optional<ColorRef> stroke = width < 0 ? std::nullopt : std::optional<ColorRef>(ColorOf(pen.color));
  WriteCircle(centre, radius, stroke, pen.width, fill, brush.pattern, pen.style);
}

void SvgPainter::DoPolygon(std::span<const Point2> points) {
  const FillBrush& brush = state().brush;
  const LinePen& pen = state().pen;
  const int width = StrokeWidth();
  if (!brush.filled && width < 0) return;
  // shape views either the given points or cut_, which CutPolygon fills, so it stays valid through
  // the write.
  std::span<const Point2> shape = points;
  if (!AllNear(points)) {
    if (!CutPolygon(points, cut_)) return;
    shape = cut_;
  }
  pixels_.clear();
  for (const Point2& p : shape) pixels_.push_back(Pixel(p));
  WritePolygon(pixels_, !brush.filled, ColorOf(brush.color), width, ColorOf(pen.color), brush.pattern, pen.style);
}

void SvgPainter::DoRectangle(const Point2& topLeft, const Point2& bottomRight) {
  const Point2 a = ScreenLD(topLeft);
  const Point2 b = ScreenLD(bottomRight);
  // A corner that maps to no finite pixel leaves the rectangle out.
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
  // An axis-parallel rectangle keeps its shape when its far sides are moved in.
  const ViewMapping& m = mapping();
  // Each coordinate is held within kPixelMargin pixels of the client area: with offsetX 0 and
  // width 800, an x of 5000 becomes 1824.
  auto clampX = [&](Real x) {
    return kernel::RoundLD(std::clamp<Real>(x, m.offsetX - kPixelMargin, m.offsetX + m.width + kPixelMargin));
  };
  auto clampY = [&](Real y) {
    return kernel::RoundLD(std::clamp<Real>(y, m.offsetY - kPixelMargin, m.offsetY + m.height + kPixelMargin));
  };
  const int left = clampX(a.x);
  const int top = clampY(a.y);
  const int right = clampX(b.x);
  const int bottom = clampY(b.y);
  // The corners are sorted so that width and height come out non-negative whichever way the
  // corners were given.
  DoPixelRectangle({std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
}

void SvgPainter::DoPixelRectangle(const platform::Rect& rect) {
  const FillBrush& brush = state().brush;
  WriteRect(rect.left, rect.top, rect.Width(), rect.Height(), !brush.filled, ColorOf(brush.color), StrokeWidth(),
            ColorOf(state().pen.color), brush.pattern, state().pen.style);
}

// The frame is drawn through the first four corners, unfilled, black and solid, at least one pixel
// wide.
void SvgPainter::DoPictureFrame(std::span<const Point2> corners) {
  pixels_.clear();
  for (std::size_t i = 0; i < corners.size() && i < 4; ++i) pixels_.push_back(Pixel(corners[i]));
  WritePolygon(pixels_, true, kernel::kBlackRef, std::max(1, settings().framePenWidth), kernel::kBlackRef, 0,
               kLineSolid);
}

}  // namespace view
