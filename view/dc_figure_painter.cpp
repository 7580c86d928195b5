/*
 * Draws figure primitives through a device context for the FigurePainter base. World points are
 * mapped to unrounded screen positions. Those within kFarPixels of the client area's offset are
 * rounded and sent as they are; farther ones are clipped as segments, cut as polygons to a widened
 * box, clamped as rectangle sides, or sampled as arc pieces. Colour helpers turn table indices
 * into device colours under the paint rules and the printing flag. Sync selects the state's pen
 * and brush only after DoStateChanged has cleared synced_. The constructor saves the device state
 * for the destructor to restore. The screen_, cut_ and pixels_ buffers are reused, so their
 * contents last only within one call.
 */
#include "view/dc_figure_painter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kernel/flag_runs.h"
#include "kernel/number_text.h"
#include "kernel/polygon_box_cut.h"
#include "kernel/segment_clip.h"
#include "kernel/vector2.h"
#include "view/arc_sampling.h"
#include "view/line_style.h"
#include "view/view_pixels.h"

namespace view {

using kernel::Point2;
using kernel::Real;
using platform::PointI;

namespace {

// Screen coordinates within this distance of the client area go to the device as they are;
// shapes reaching farther are first cut to the client area widened by kCutMargin.
constexpr Real kFarPixels = 1 << 22;
// In pixels: a cut edge sits this far outside the client area, so it never shows as a visible
// border.
constexpr Real kCutMargin = 1024;

platform::Color Rgb(kernel::ColorRef c) { return platform::Color::FromColorRef(c); }

// Codes 1 to 5 map to named hatches and any higher code gives vertical; codes of 0 or less get a
// solid brush in DeviceBrush and never reach here.
platform::HatchStyle HatchOfPattern(int pattern) {
  switch (pattern) {
    case 1: return platform::HatchStyle::BackwardDiagonal;
    case 2: return platform::HatchStyle::Cross;
    case 3: return platform::HatchStyle::DiagonalCross;
    case 4: return platform::HatchStyle::ForwardDiagonal;
    case 5: return platform::HatchStyle::Horizontal;
    default: return platform::HatchStyle::Vertical;
  }
}

}  // namespace

kernel::ColorRef TableColor(const DcPaintRules& rules, int index) {
  return kernel::ColourOfRole(rules.colors, index);
}

// Direct colours pass unchanged, even on a black-and-white printout. On the screen, with
// background index 5 a pen of index 5 draws in entry 0; with background 0, a pen of index 0 draws
// in entry 1.
kernel::ColorRef PenColorOf(const DcPaintRules& rules, bool printing, const InkColor& color) {
  if (!color.IsIndex()) return color.value;
  if (printing && !rules.colorPrinting) return kernel::kBlackRef;
  int index = color.index;
  if (!printing && index == rules.backgroundIndex) index = index == 0 ? 1 : 0;
  return TableColor(rules, index);
}

kernel::ColorRef FillColorOf(const DcPaintRules& rules, bool printing, const InkColor& color) {
  if (!color.IsIndex()) return color.value;
  if (printing && !rules.colorPrinting) {
    // An index at or beyond the table uses grey 0; the low byte of the grey entry gives all three
    // channels, so 0x80 becomes Rgb(128, 128, 128).
    const int index = color.index < kernel::kColorCount ? color.index : 0;
    const int g = rules.greys[index] & 0xFF;
    return kernel::Rgb(g, g, g);
  }
  return TableColor(rules, color.index);
}

platform::Pen DevicePen(const DcPaintRules& rules, bool printing, const LinePen& pen) {
  // For example width 2, printer extra 1 and magnifier 3 give (2 + 1) * 3 = 9 while printing; a
  // negative sum becomes 0, and a magnifier below 1 counts as 1.
  int width = pen.width + (printing ? rules.printerExtraWidth : 0);
  width = std::max(0, width) * std::max(1, rules.magnifier);
  return {PenStyleOfCode(pen.style), width, Rgb(PenColorOf(rules, printing, pen.color))};
}

platform::Brush DeviceBrush(const DcPaintRules& rules, bool printing, const FillBrush& brush) {
  if (!brush.filled) return platform::Brush::Hollow();
  const platform::Color c = Rgb(FillColorOf(rules, printing, brush.color));
  if (brush.pattern <= 0) return platform::Brush::Solid(c);
  return platform::Brush::Hatched(HatchOfPattern(brush.pattern), c);
}

// The device state is captured before any drawing, so the destructor can put back what the caller
// had selected.
DcFigurePainter::DcFigurePainter(platform::DC& dc, const ViewMapping& mapping, const DcPaintRules& rules)
    : FigurePainter(mapping), dc_(dc), rules_(rules), original_(dc.state()), raster_(dc.IsRaster()) {}

DcFigurePainter::~DcFigurePainter() {
  dc_.SelectPen(original_.pen);
  dc_.SelectBrush(original_.brush);
  dc_.SelectFont(original_.font);
  dc_.SetTextColor(original_.textColor);
  dc_.SetBackgroundColor(original_.backgroundColor);
  dc_.SetBackgroundMode(original_.backgroundMode);
  dc_.SetTextAlign(original_.textAlign);
}

void DcFigurePainter::Sync() {
  if (synced_) return;
  // Built from the current state at each resync, so a state change between calls takes effect at
  // the next draw.
  dc_.SelectPen(DevicePen(rules_, mapping().printing, state().pen));
  dc_.SelectBrush(DeviceBrush(rules_, mapping().printing, state().brush));
  synced_ = true;
}

Point2 DcFigurePainter::ScreenLD(const Point2& p) const {
  return {XToScreenLD(mapping(), p.x), YToScreenLD(mapping(), p.y)};
}

bool DcFigurePainter::Near(const Point2& screen) const {
  const ViewMapping& m = mapping();
  // Measured from the client area's offset; 1 << 22 pixels keeps the rounded coordinates far below
  // the integer limit.
  return std::fabs(screen.x - m.offsetX) < kFarPixels && std::fabs(screen.y - m.offsetY) < kFarPixels;
}

bool DcFigurePainter::PolygonPixels(std::span<const Point2> screen, std::vector<PointI>& out) {
  const ViewMapping& m = mapping();
  std::span<const Point2> points = screen;
  if (!std::all_of(screen.begin(), screen.end(), [this](const Point2& p) { return Near(p); })) {
    const kernel::Box2 cut{m.offsetX - kCutMargin, m.offsetX + m.width + kCutMargin, m.offsetY - kCutMargin,
                           m.offsetY + m.height + kCutMargin};
    // The cut lands in cut_, which points then refers to, so out is built before cut_ is reused.
    kernel::CutPolygonToBox2(screen, cut, cut_);
    points = cut_;
  }
  out.clear();
  for (const Point2& p : points) out.push_back({kernel::RoundLD(p.x), kernel::RoundLD(p.y)});
  // Fewer than three pixels means the cut left no area to fill.
  return out.size() >= 3;
}

// --- Lines --------------------------------------------------------------------------------------

bool DcFigurePainter::DoSegment(const Point2& p, const Point2& q, bool clip) {
  Point2 a = p;
  Point2 b = q;
  // Returns false when clipping leaves nothing of the segment, and then nothing is drawn.
  if (clip && !ClipToView(mapping(), a, b)) return false;
  PointI pa;
  PointI pb;
  WorldToPixel(mapping(), a, pa);
  WorldToPixel(mapping(), b, pb);
  Sync();
  dc_.MoveTo(pa);
  dc_.LineTo(pb);
  return true;
}

void DcFigurePainter::DoPixelSegment(PointI a, PointI b) {
  Sync();
  dc_.MoveTo(a);
  dc_.LineTo(b);
}

void DcFigurePainter::DoPolyline(std::span<const Point2> points) {
  pixels_.clear();
  for (const Point2& p : points) {
    const Point2 s = ScreenLD(p);
    // One far point sends the whole polyline down the segment path; the pixels gathered so far are
    // dropped.
    if (!Near(s)) {
      // Reaches too far for the device: segment by segment, cut to the client area.
      for (std::size_t i = 1; i < points.size(); ++i) DrawCutSegment(points[i - 1], points[i]);
      return;
    }
    pixels_.push_back({kernel::RoundLD(s.x), kernel::RoundLD(s.y)});
  }
  Sync();
  dc_.Polyline(pixels_);
}

void DcFigurePainter::DoPixelPolyline(std::span<const PointI> points) {
  Sync();
  dc_.Polyline(points);
}

bool DcFigurePainter::DoJoinsSegmentsExactly(const LinePen& pen) const {
  const platform::Pen device = DevicePen(rules_, mapping().printing, pen);
  return raster_ && device.width <= 1 && device.style == platform::PenStyle::Solid &&
         dc_.state().rasterOp == platform::RasterOp::Copy;
}

void DcFigurePainter::DoFlaggedPolyline(std::span<const Point2> points, std::span<const std::uint8_t> flags, int mode) {
  // Otherwise the base class draws the flagged segments its own way.
  if (!JoinsSegmentsExactly(state().pen)) {
    FigurePainter::DoFlaggedPolyline(points, flags, mode);
    return;
  }
  // The drawn segments go to the device as one line while they stay in the view, where the
  // segments drawn one by one are not cut; a segment leaving the view is cut and drawn alone.
  // A device that only measures is given the diagonal of the line's box instead: the pixels of
  // the view points are monotonic in their coordinates, so it covers the same box.
  const bool measuring = dc_.DrawingHeld();
  // The view box, held here: the loop asks it of every point; every point given a pixel lies in it.
  const kernel::Box2 view = mapping().box;
  const ViewPixels pixel(mapping());
  pixels_.clear();
  std::size_t runPoints = 0;
  kernel::Box2 runBox;
  // While measuring, the run is given as its box diagonal from (xmin, ymax) to (xmax, ymin); a run
  // of a single point adds nothing and so is never drawn.
  const auto flush = [&] {
    if (measuring && runPoints >= 2) {
      pixels_.push_back(pixel({runBox.xmin, runBox.ymax}));
      pixels_.push_back(pixel({runBox.xmax, runBox.ymin}));
    }
    if (pixels_.size() >= 2) {
      Sync();
      dc_.Polyline(pixels_);
    }
    pixels_.clear();
    runPoints = 0;
  };
  const auto add = [&](const Point2& p) {
    if (!measuring) {
      pixels_.push_back(pixel(p));
    } else if (runPoints++ == 0) {
      runBox = {p.x, p.x, p.y, p.y};
    } else {
      if (p.x < runBox.xmin) runBox.xmin = p.x;
      if (p.x > runBox.xmax) runBox.xmax = p.x;
      if (p.y < runBox.ymin) runBox.ymin = p.y;
      if (p.y > runBox.ymax) runBox.ymax = p.y;
    }
  };
  // Each segment's drawn state comes from the flag runs at its two ends and mode; flags[0] is
  // read, so points and flags must not be empty.
  int run = kernel::NextFlagRun(-1, flags[0] != 0);
  // Whether the point before lies in the view, once known; asked only of the ends of drawn
  // segments.
  bool lastKnown = false;
  bool lastInView = false;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const int next = kernel::NextFlagRun(run, flags[i] != 0);
    const bool drawn = kernel::FlaggedSegmentDrawn(run, next, mode);
    run = next;
    if (!drawn) {
      flush();
      lastKnown = false;
      continue;
    }
    // Known only while the previous segment was drawn; otherwise the segment's first point is
    // tested here.
    if (!lastKnown) lastInView = kernel::InBox2(points[i - 1], view);
    const bool inView = kernel::InBox2(points[i], view);
    if (lastInView && inView) {
      // An empty pixel list with no run points means no run is open, so the segment's first point
      // starts one.
      if (pixels_.empty() && runPoints == 0) add(points[i - 1]);
      add(points[i]);
    } else {
      flush();
      // A segment touching the edge of the view ends the run and is drawn alone, clipped.
      DoSegment(points[i - 1], points[i], true);
    }
    lastKnown = true;
    lastInView = inView;
  }
  flush();
}

void DcFigurePainter::DoArc(const Point2& centre, const Point2& start, Real sweep) {
  const Real r = kernel::Dist2(centre, start);
  // The negated test also rejects a NaN radius.
  if (!(r > 0)) return;
  // World y grows upward, so the top-left corner of the bounding box takes centre.y + r.
  const Point2 topLeft = ScreenLD({centre.x - r, centre.y + r});
  const Point2 bottomRight = ScreenLD({centre.x + r, centre.y - r});
  if (!Near(topLeft) || !Near(bottomRight)) {
    DrawFarCircle(centre, r, start, sweep, false);
    return;
  }
  const platform::Rect box{kernel::RoundLD(topLeft.x), kernel::RoundLD(topLeft.y), kernel::RoundLD(bottomRight.x),
                           kernel::RoundLD(bottomRight.y)};
  // The end point is the start turned about the centre by sweep.
  Point2 end = start - centre;
  kernel::Rotate2(end, sweep);
  end = end + centre;
  const Point2 s = ScreenLD(start);
  const Point2 e = ScreenLD(end);
  PointI from{kernel::RoundLD(s.x), kernel::RoundLD(s.y)};
  PointI to{kernel::RoundLD(e.x), kernel::RoundLD(e.y)};
  // A full turn or more gives equal start and end points; a negative sweep swaps the ends, so the
  // arc is handed over as the same piece taken from its other end.
  if (std::fabs(sweep) >= kernel::TwoPi) to = from;
  else if (sweep < 0) std::swap(from, to);
  Sync();
  dc_.Arc(box, from, to);
}

void DcFigurePainter::DoCircle(const Point2& centre, Real radius) {
  if (!(radius > 0)) return;
  const Point2 topLeft = ScreenLD({centre.x - radius, centre.y + radius});
  const Point2 bottomRight = ScreenLD({centre.x + radius, centre.y - radius});
  if (!Near(topLeft) || !Near(bottomRight)) {
    // A full circle is sampled from its rightmost point through a full turn, and filled when the
    // brush is.
    DrawFarCircle(centre, radius, {centre.x + radius, centre.y}, kernel::TwoPi, state().brush.filled);
    return;
  }
  Sync();
  dc_.Ellipse({kernel::RoundLD(topLeft.x), kernel::RoundLD(topLeft.y), kernel::RoundLD(bottomRight.x),
               kernel::RoundLD(bottomRight.y)});
}

void DcFigurePainter::DrawFarCircle(const Point2& centre, Real radius, const Point2& start, Real sweep, bool fill) {
  ArcPieces pieces;
  SampleArc(mapping(), centre, start, sweep, pieces);
  if (fill) {
    const ViewMapping& m = mapping();
    screen_.clear();
    // A single piece that passes the view, closed through the centre, bounds a sector that covers
    // the disk's part over the view.
    if (pieces.ends.size() == 1) {
      // The part of the disk over the view lies in the sector of the piece that passes the view.
      for (const Point2& p : pieces.points) screen_.push_back(ScreenLD(p));
      screen_.push_back(ScreenLD(centre));
    } else if (pieces.ends.empty() && kernel::Dist2(centre, m.centre) < radius) {
      // No edge passes the view, and the disk holds its centre: it covers the whole view.
      const Real left = m.offsetX - 1;
      const Real top = m.offsetY - 1;
      const Real right = m.offsetX + m.width + 1;
      const Real bottom = m.offsetY + m.height + 1;
      screen_ = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }
    if (screen_.size() >= 3 && PolygonPixels(screen_, pixels_)) {
      Sync();
      // A null pen fills without an outline; the outline is drawn from the pieces afterwards, then
      // the state's pen goes back in.
      const platform::Pen pen = dc_.SelectPen({platform::PenStyle::Null, 1, platform::kBlack});
      dc_.Polygon(pixels_);
      dc_.SelectPen(pen);
    }
  }
  if (state().pen.style == kLineNone) return;
  std::size_t from = 0;
  // Each entry of ends closes a piece; points from the previous end up to it are joined as cut
  // segments.
  for (const std::size_t end : pieces.ends) {
    for (std::size_t i = from + 1; i < end; ++i) DrawCutSegment(pieces.points[i - 1], pieces.points[i]);
    from = end;
  }
}

void DcFigurePainter::DrawCutSegment(const Point2& p, const Point2& q) {
  const ViewMapping& m = mapping();
  // Two pixels expressed in world units on each axis, so clipped ends stay just outside the client
  // area.
  const Real dx = 2 * m.unitsPerPixelX;
  const Real dy = 2 * m.unitsPerPixelY;
  Point2 a = p;
  Point2 b = q;
  if (!kernel::ClipSegment(m.box.xmin - dx, m.box.xmax + dx, m.box.ymin - dy, m.box.ymax + dy, a, b, false)) return;
  const Point2 sa = ScreenLD(a);
  const Point2 sb = ScreenLD(b);
  Sync();
  dc_.MoveTo({kernel::RoundLD(sa.x), kernel::RoundLD(sa.y)});
  dc_.LineTo({kernel::RoundLD(sb.x), kernel::RoundLD(sb.y)});
}

// --- Shapes -------------------------------------------------------------------------------------

void DcFigurePainter::DoPixelCircle(PointI centre, int radius) {
  Sync();
  // The +1 on the right and bottom makes the box 2r + 1 pixels wide: radius 3 at x = 10 spans 7 to
  // 14.
  dc_.Ellipse({centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1});
}

void DcFigurePainter::DoPolygon(std::span<const Point2> points) {
  screen_.clear();
  for (const Point2& p : points) screen_.push_back(ScreenLD(p));
  if (!PolygonPixels(screen_, pixels_)) return;
  Sync();
  dc_.Polygon(pixels_);
}

void DcFigurePainter::DoRectangle(const Point2& topLeft, const Point2& bottomRight) {
  const ViewMapping& m = mapping();
  // An axis-parallel rectangle keeps its shape when its far sides are moved in.
  auto clampX = [&](Real x) {
    // Clamping moves only sides beyond the margin; the visible part of the rectangle is unchanged.
    return kernel::RoundLD(std::clamp<Real>(x, m.offsetX - kCutMargin, m.offsetX + m.width + kCutMargin));
  };
  auto clampY = [&](Real y) {
    return kernel::RoundLD(std::clamp<Real>(y, m.offsetY - kCutMargin, m.offsetY + m.height + kCutMargin));
  };
  const Point2 a = ScreenLD(topLeft);
  const Point2 b = ScreenLD(bottomRight);
  // A NaN corner cannot be rounded or clamped meaningfully, so the rectangle is skipped.
  if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y)) return;
  Sync();
  dc_.Rectangle({clampX(a.x), clampY(a.y), clampX(b.x), clampY(b.y)});
}

void DcFigurePainter::DoPixelRectangle(const platform::Rect& rect) {
  Sync();
  dc_.Rectangle(rect);
}

// --- Text ---------------------------------------------------------------------------------------

void DcFigurePainter::SelectTextFont() {
  const TextStyle& text = state().text;
  // Selects the font only when the device holds a different one, which saves a device call per
  // text.
  if (dc_.state().font != text.font) dc_.SelectFont(text.font);
}

void DcFigurePainter::DoText(PointI anchor, std::string_view text, int h, int v,
                             std::optional<kernel::ColorRef> background) {
  SelectTextFont();
  dc_.SetTextColor(Rgb(PenColorOf(rules_, mapping().printing, state().text.color)));
  // The label background is painted only when one is given and the rules allow it; otherwise text
  // goes over what is already there.
  if (background && !rules_.transparentLabels) {
    dc_.SetBackgroundColor(Rgb(*background));
    dc_.SetBackgroundMode(platform::BackgroundMode::Opaque);
  } else {
    dc_.SetBackgroundMode(platform::BackgroundMode::Transparent);
  }
  dc_.SetTextAlign(platform::kAlignLeft | platform::kAlignTop);
  // Anchored at its top-left corner (a label), the text needs no measuring.
  const bool atCorner = h == 1 && v == -1;
  // Any other anchor needs the text's measured size to find its top-left corner.
  dc_.TextOut(atCorner ? anchor : TextBoxCorner(anchor, dc_.GetTextExtent(text), h, v), text);
}

void DcFigurePainter::SelectCornerTextState() {
  dc_.SetTextColor(Rgb(PenColorOf(rules_, mapping().printing, state().text.color)));
  dc_.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc_.SetTextAlign(platform::kAlignLeft | platform::kAlignTop);
}

void DcFigurePainter::DoTextKeepingStamp(PointI corner, std::string_view text, platform::TextStamp& stamp) {
  SelectTextFont();
  SelectCornerTextState();
  dc_.TextOut(corner, text, stamp);
}

bool DcFigurePainter::DoPutTextStamp(PointI corner, platform::TextStamp& stamp) {
  SelectCornerTextState();
  // Only the colour and alignment are set; the stamp is put as it was kept, without selecting the
  // font.
  return dc_.PutTextStamp(corner, stamp);
}

platform::SizeI DcFigurePainter::DoTextExtent(std::string_view text) {
  SelectTextFont();
  return dc_.GetTextExtent(text);
}

}  // namespace view
