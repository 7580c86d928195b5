/*
 * Keeps a device context's graphics state, save stack, clip and drawn-box tracking, and passes
 * every drawing call to the backend's Do* virtuals. Each public operation follows the same order:
 * normalise its geometry, extend the drawn box when tracking, return if drawing is held, then
 * draw. A shape that lies within the guard rectangle goes to the backend whole; otherwise it is
 * cut to the guard, by clipping segments, clipping polygons or flattening arcs into points. The
 * visible bounds are asked of the backend once. The guard is cached until the pen width or the
 * clip changes.
 */
#include "platform/dc.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "kernel/text_encoding.h"
#include "platform/bitmap.h"
#include "platform/ellipse_shape.h"
#include "platform/polygon_clip.h"
#include "platform/stretch.h"

namespace platform {
namespace {

// Room kept around the visible area: what is cut away lies this far beyond what shows, so a cut
// shape's new edges, pen and all, never show.
constexpr std::int64_t kGuardMargin = 1 << 12;
// Pen widths are capped at this before being added to margins, so an extreme width cannot push
// guard or view edges toward the int range.
constexpr std::int64_t kPenLimit = 1 << 16;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Saturates a 64-bit result into int, so a sum past the int range gives kIntMin or kIntMax instead
// of wrapping.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, kIntMin, kIntMax)); }

// Non-finite values give 0; others are rounded half away from zero and saturated, e.g. 2.5 gives 3
// and 1e12 gives kIntMax.
int RoundToInt(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::round(v), double(kIntMin), double(kIntMax)));
}

// Puts the edges in order, e.g. {10,5,2,8} becomes {2,5,10,8}.
Rect Normalized(const Rect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

// Works in 64 bits and saturates, so widening a rectangle already near the int limits cannot
// overflow.
Rect Expanded(const Rect& r, std::int64_t by) {
  return {ClampInt(r.left - by), ClampInt(r.top - by), ClampInt(r.right + by), ClampInt(r.bottom + by)};
}

// Edges count as inside: a rectangle equal to outer is inside it.
bool RectInside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

struct PointD {
  double x, y;
};

// The part of the segment a..b inside the rectangle (Liang and Barsky); the parameters of its
// ends along the segment. False when none of it is inside.
bool ClipSegment(PointD a, PointD b, const Rect& r, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // p and q cover the left, right, top and bottom edges in that order; the point at t is inside
  // edge i when p[i]*t <= q[i].
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it lies wholly outside when q < 0, and otherwise
    // this edge sets no limit.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // With p < 0 the segment enters across this edge at t, which raises t0; with p > 0 it leaves
    // there, which lowers t1. Example: a=(-10,0), b=(10,0) against {0,-5,5,5} gives t0=0.5 and
    // t1=0.75, i.e. x from 0 to 5.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

// The points of the arc from parameter a0 on over the sweep: fine (within a quarter pixel) where
// it comes near the view, coarse elsewhere; a coarse chord keeps everything between it and the
// curve outside the view, so a fill of the points is the ellipse's fill wherever it shows.
void FlattenArc(const EllipseShape& e, double a0, double sweep, const Rect& view, std::vector<PointI>& out) {
  const auto add = [&](EllipseShape::Point p) { out.push_back({RoundToInt(p.x), RoundToInt(p.y)}); };
  add(e.At(a0));
  // The sag uses the larger radius, taken as the gap between a piece's chord and the curve on a
  // circle of that radius.
  const double r = std::max(e.rx, e.ry);
  struct Piece {
    double a, b;
    int depth;
  };
  std::vector<Piece> pieces;
  // Starts with pieces of at most an eighth of a turn: a full sweep gives 8, and a zero sweep
  // still gives 1. They are pushed last-first so the stack pops them from a0 onward, keeping out
  // in order.
  const int n = std::max(1, static_cast<int>(std::ceil(sweep / (std::numbers::pi / 4))));
  for (int i = n - 1; i >= 0; --i) pieces.push_back({a0 + sweep * i / n, a0 + sweep * (i + 1) / n, 0});
  while (!pieces.empty()) {
    const Piece piece = pieces.back();
    pieces.pop_back();
    const EllipseShape::Point p = e.At(piece.a), q = e.At(piece.b);
    const double sag = r * (1 - std::cos((piece.b - piece.a) / 2));
    // Tests whether the chord's box, grown by the sag, meets the view; if it does not, the curve
    // between the piece's ends stays outside too, so one chord is enough.
    const bool near = std::max(p.x, q.x) + sag >= view.left && std::min(p.x, q.x) - sag <= view.right &&
                      std::max(p.y, q.y) + sag >= view.top && std::min(p.y, q.y) - sag <= view.bottom;
    // Each split halves the piece, so 60 levels bound the recursion even when the sag never falls
    // to a quarter pixel.
    if (!near || sag <= 0.25 || piece.depth >= 60) {
      add(q);
      continue;
    }
    const double m = (piece.a + piece.b) / 2;
    // The later half is pushed first, so the earlier half is popped and emitted first.
    pieces.push_back({m, piece.b, piece.depth + 1});
    pieces.push_back({piece.a, m, piece.depth + 1});
  }
}

}  // namespace

DC::~DC() { assert(saved_.empty() && "every Push of a device context is popped before it ends"); }

Pen DC::SelectPen(const Pen& pen) {
  // The guard's margin includes the pen width, so only a change of width makes it stale; a change
  // of style or colour does not.
  if (pen.width != state_.pen.width) guard_.reset();
  return std::exchange(state_.pen, pen);
}
Brush DC::SelectBrush(const Brush& brush) { return std::exchange(state_.brush, brush); }
// The font is passed through WithinFontLimits before it is stored; the previously stored font is
// returned.
FontSpec DC::SelectFont(const FontSpec& font) { return std::exchange(state_.font, WithinFontLimits(font)); }
Color DC::SetTextColor(Color color) { return std::exchange(state_.textColor, color); }
Color DC::SetBackgroundColor(Color color) { return std::exchange(state_.backgroundColor, color); }
BackgroundMode DC::SetBackgroundMode(BackgroundMode mode) {
  return std::exchange(state_.backgroundMode, mode);
}
TextAlign DC::SetTextAlign(TextAlign align) { return std::exchange(state_.textAlign, align); }
RasterOp DC::SetRasterOp(RasterOp op) { return std::exchange(state_.rasterOp, op); }
FillMode DC::SetFillMode(FillMode mode) { return std::exchange(state_.fillMode, mode); }

// The clip version is saved with the clip so that Pop can tell whether the clip changed after this
// Push.
void DC::Push() { saved_.push_back({state_, position_, clip_, clipVersion_}); }

void DC::Pop() {
  assert(!saved_.empty() && "Pop without a Push");
  // In builds without asserts, an unmatched Pop is ignored.
  if (saved_.empty()) return;
  Saved saved = std::move(saved_.back());
  saved_.pop_back();
  if (saved.state.pen.width != state_.pen.width) guard_.reset();
  state_ = saved.state;
  position_ = saved.position;
  // The clip is restored, and the backend told, only when it changed after the Push. ClipChanged
  // bumps the version again, so the outer saves still see a difference: Push at v0, select a clip
  // (v1), Pop restores it and sets v2.
  if (saved.clipVersion != clipVersion_) {
    clip_ = std::move(saved.clip);
    ClipChanged();
    DoSetClip(clip_ ? &*clip_ : nullptr);
  }
}

// --- the area that shows ----------------------------------------------------------------------

Rect DC::VisibleBounds() const {
  // Computed lazily once, through a const_cast cache. If the backend reports no bounds, the device
  // size is used; if that is unknown too, half the int range on each side is used so that later
  // expansions stay within int.
  if (!bounds_) {
    Rect b = DoDrawingBounds();
    if (b.IsEmpty()) {
      const DeviceCaps caps = DoDeviceCaps();
      b = caps.widthPixels > 0 && caps.heightPixels > 0 ? Rect{0, 0, caps.widthPixels, caps.heightPixels}
                                                        : Rect{kIntMin / 2, kIntMin / 2, kIntMax / 2, kIntMax / 2};
    }
    const_cast<DC*>(this)->bounds_ = b;
  }
  // The clip is applied on every call rather than cached.
  return clip_ ? Intersect(*bounds_, clip_->Bounds()) : *bounds_;
}

// Example: visible {0,0,800,600} with a pen of width 3 gives the guard {-4099,-4099,4899,4699}. An
// empty visible area gives an empty guard rectangle.
const Rect& DC::Guard() {
  if (!guard_) {
    const Rect visible = VisibleBounds();
    const std::int64_t pen = std::min<std::int64_t>(std::abs(std::int64_t{state_.pen.width}), kPenLimit);
    guard_ = visible.IsEmpty() ? Rect{} : Expanded(visible, kGuardMargin + pen);
  }
  return *guard_;
}

// Guard edges count as inside; an empty span counts as inside.
bool DC::Inside(std::span<const PointI> points) {
  const Rect& g = Guard();
  for (const PointI& p : points)
    if (p.x < g.left || p.x > g.right || p.y < g.top || p.y > g.bottom) return false;
  return true;
}

void DC::ClipChanged() {
  ++clipVersion_;
  // The visible area changed, so the guard built from it is stale.
  guard_.reset();
}

void DC::TrackDrawnBox(bool on) {
  tracking_ = on;
  // Turning tracking on keeps whatever box is already there; turning it off empties the box.
  if (!on) drawnBox_ = {};
}

void DC::Touch(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  const Rect box{ClampInt(left), ClampInt(top), ClampInt(right), ClampInt(bottom)};
  // The box is cut to the visible bounds before it is united with the drawn box, so the drawn box
  // never reaches beyond them.
  drawnBox_ = Unite(drawnBox_, Intersect(box, VisibleBounds()));
}

void DC::TouchPoints(std::span<const PointI> points) {
  // Needs at least one point; its callers only pass two or more.
  std::int64_t left = points[0].x, top = points[0].y, right = left, bottom = top;
  for (const PointI& p : points) {
    left = std::min<std::int64_t>(left, p.x);
    right = std::max<std::int64_t>(right, p.x);
    top = std::min<std::int64_t>(top, p.y);
    bottom = std::max<std::int64_t>(bottom, p.y);
  }
  // Adds half the pen width plus one as a margin, and one more on the right and bottom because
  // boxes exclude those edges. Example: pen 5 gives half=3, so x from 10 to 20 touches 7 to 24.
  const std::int64_t half = std::min<std::int64_t>(std::abs(std::int64_t{state_.pen.width}), kPenLimit) / 2 + 1;
  Touch(left - half, top - half, right + half + 1, bottom + half + 1);
}

// --- lines and shapes -------------------------------------------------------------------------

PointI DC::MoveTo(PointI p) { return std::exchange(position_, p); }

void DC::LineTo(PointI p) {
  const PointI points[2] = {position_, p};
  // The position moves before drawing, so it moves even when drawing is held.
  position_ = p;
  Polyline(points);
}

void DC::Polyline(std::span<const PointI> points) {
  if (points.size() < 2) return;
  // Tracking comes before the held check, so held drawing still measures where it would go.
  if (tracking_) TouchPoints(points);
  if (held_) return;
  // The line goes to the backend whole when the backend walks thin lines itself or when every
  // point lies within the guard; otherwise it is cut.
  if ((state_.pen.width <= 1 && DoClipsThinLines()) || Inside(points)) {
    DoPolyline(points);
    return;
  }
  FarPolyline(points, false);
}

void DC::FarPolyline(std::span<const PointI> points, bool closed) {
  if (state_.pen.style == PenStyle::Null) return;
  const Rect g = Guard();
  std::vector<PointI> run;
  const auto flush = [&] {
    if (run.size() >= 2) DoPolyline(run);
    run.clear();
  };
  // A closed outline adds the segment from the last point back to the first.
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const PointI a = points[i], b = points[(i + 1) % points.size()];
    const PointD pa{double(a.x), double(a.y)}, pb{double(b.x), double(b.y)};
    double t0 = 0, t1 = 1;
    if (!ClipSegment(pa, pb, g, t0, t1)) {
      flush();
      continue;
    }
    // Ends that were not cut keep their exact int points; cut ends are rounded from the
    // interpolation.
    const PointI from = t0 == 0 ? a : PointI{RoundToInt(pa.x + t0 * (pb.x - pa.x)), RoundToInt(pa.y + t0 * (pb.y - pa.y))};
    const PointI to = t1 == 1 ? b : PointI{RoundToInt(pa.x + t1 * (pb.x - pa.x)), RoundToInt(pa.y + t1 * (pb.y - pa.y))};
    // A new run starts when a segment enters the guard partway (t0 > 0) or when nothing is
    // pending; otherwise the segment continues the current run. Example: A inside, B outside, C
    // inside gives [A,P] and [Q,C].
    if (t0 > 0 || run.empty()) {
      flush();
      run.push_back(from);
    }
    run.push_back(to);
    // A segment that leaves the guard ends its run, so the backend never joins across the part
    // that was cut away.
    if (t1 < 1) flush();
  }
  flush();
}

void DC::Polygon(std::span<const PointI> points) {
  if (points.size() < 2) return;
  if (tracking_) TouchPoints(points);
  if (held_) return;
  // There is no thin-line shortcut here, because a fill has to be cut to the guard.
  if (Inside(points)) {
    DoPolygon(points);
    return;
  }
  FarPolygon(points);
}

void DC::FarPolygon(std::span<const PointI> points) {
  // The fill is the polygon cut to the guard, drawn with the null pen so that the cut's new edges
  // are not outlined. The outline is then drawn separately below.
  if (state_.brush.style != BrushStyle::Hollow && points.size() >= 3) {
    const std::vector<PointI> area = ClipPolygonToRect(points, Guard());
    if (area.size() >= 3) {
      const Pen pen = std::exchange(state_.pen, Pen{PenStyle::Null, 1, kBlack});
      DoPolygon(area);
      state_.pen = pen;
    }
  }
  if (state_.pen.style == PenStyle::Null) return;
  // Backends that walk thin lines themselves get the whole outline as a closed ring, with the
  // first point repeated at the end.
  if (state_.pen.width <= 1 && DoClipsThinLines()) {
    std::vector<PointI> ring(points.begin(), points.end());
    ring.push_back(points[0]);
    DoPolyline(ring);
  } else {
    FarPolyline(points, true);
  }
}

void DC::Rectangle(const Rect& rect) {
  const Rect r = Normalized(rect);
  if (r.IsEmpty()) return;
  if (tracking_) Touch(r.left, r.top, r.right, r.bottom);
  if (held_) return;
  const Rect& g = Guard();
  if (RectInside(r, g)) {
    // A rectangle within the guard is passed exactly as given, unnormalised; otherwise its
    // normalised part inside the guard is drawn.
    DoRectangle(rect);
  } else if (const Rect cut = Intersect(r, g); !cut.IsEmpty()) {
    DoRectangle(cut);
  }
}

void DC::Ellipse(const Rect& box) {
  const Rect r = Normalized(box);
  if (r.IsEmpty()) return;
  // The drawn box grows by the full pen width on every side.
  if (tracking_) Touch(std::int64_t{r.left} - state_.pen.width, std::int64_t{r.top} - state_.pen.width,
                       std::int64_t{r.right} + state_.pen.width, std::int64_t{r.bottom} + state_.pen.width);
  if (held_) return;
  if (RectInside(r, Guard())) {
    DoEllipse(box);
  } else {
    // A far ellipse becomes one whole closed polygon of flattened points.
    FarArc(ArcKind::Chord, r, {}, {}, true);
  }
}

void DC::Ellipse(const Rect& box, ShapeStamp& stamp) {
  // The stamp is cleared first, so every early return leaves it empty; a stamp is kept only when
  // the backend drew the ellipse whole.
  stamp.Clear();
  const Rect r = Normalized(box);
  Ellipse(box);
  if (r.IsEmpty() || held_ || !RectInside(r, Guard())) return;
  DoKeepShapeStamp(r, stamp);
  if (stamp.Empty()) return;
  // The size, pen width and raster op are recorded so that PutShapeStamp can check the op and
  // extend the drawn box.
  stamp.size_ = {r.Width(), r.Height()};
  stamp.penWidth_ = state_.pen.width;
  stamp.op_ = state_.rasterOp;
}

bool DC::PutShapeStamp(PointI corner, ShapeStamp& stamp) {
  if (stamp.Empty() || stamp.op_ != state_.rasterOp) return false;
  const Rect r{corner.x, corner.y, corner.x + stamp.size_.width, corner.y + stamp.size_.height};
  if (!RectInside(r, Guard())) return false;
  // While drawing is held nothing is put down, yet the call still returns true and extends the
  // drawn box.
  if (!held_ && !DoPutShapeStamp(corner, stamp)) return false;
  const int pen = stamp.penWidth_;
  if (tracking_) Touch(std::int64_t{r.left} - pen, std::int64_t{r.top} - pen, std::int64_t{r.right} + pen,
                       std::int64_t{r.bottom} + pen);
  return true;
}

void DC::Arc(const Rect& box, PointI start, PointI end) { AnyArc(ArcKind::Arc, box, start, end); }
void DC::Chord(const Rect& box, PointI start, PointI end) { AnyArc(ArcKind::Chord, box, start, end); }
void DC::Pie(const Rect& box, PointI start, PointI end) { AnyArc(ArcKind::Pie, box, start, end); }

void DC::AnyArc(ArcKind kind, const Rect& box, PointI start, PointI end) {
  const Rect r = Normalized(box);
  if (r.IsEmpty()) return;
  if (tracking_) Touch(std::int64_t{r.left} - state_.pen.width, std::int64_t{r.top} - state_.pen.width,
                       std::int64_t{r.right} + state_.pen.width, std::int64_t{r.bottom} + state_.pen.width);
  if (held_) return;
  if (RectInside(r, Guard())) {
    DoArc(kind, box, start, end);
  } else {
    FarArc(kind, r, start, end, false);
  }
}

// Curves reaching far beyond the target: as lines through their points near it.
void DC::FarArc(ArcKind kind, const Rect& box, PointI start, PointI end, bool whole) {
  const EllipseShape e(box);
  double from = 0, sweep = 2 * std::numbers::pi;
  if (!whole) {
    // For an arc, the angle and sweep come from the start and end points; a whole ellipse takes a
    // full turn from 0.
    from = e.AngleOf(start);
    sweep = e.SweepFrom(start, end);
  }
  const std::int64_t pen = std::min<std::int64_t>(std::abs(std::int64_t{state_.pen.width}), kPenLimit);
  // Flattening is fine only near the visible bounds widened by the pen plus 2, not near the larger
  // guard.
  const Rect view = Expanded(VisibleBounds(), pen + 2);
  if (view.IsEmpty()) return;
  std::vector<PointI> points;
  // A pie begins at the centre, so its polygon closes through the centre.
  if (kind == ArcKind::Pie && !whole) points.push_back({RoundToInt(e.cx), RoundToInt(e.cy)});
  FlattenArc(e, from, sweep, view, points);
  if (kind == ArcKind::Arc) {
    FarPolyline(points, false);
    return;
  }
  if (whole) points.pop_back();  // back at the start
  // Chords and pies are drawn as polygons, closed by FarPolygon's edge from the last point back to
  // the first.
  if (points.size() >= 2) FarPolygon(points);
}

// --- pixels, fills and regions ------------------------------------------------------------------

void DC::SetPixel(PointI p, Color color) {
  // The pixel is not checked against the guard.
  if (tracking_) Touch(p.x, p.y, std::int64_t{p.x} + 1, std::int64_t{p.y} + 1);
  if (!held_) DoSetPixel(p, color);
}
std::optional<Color> DC::GetPixel(PointI p) const { return DoGetPixel(p); }

void DC::FillRect(const Rect& rect, const Brush& brush) {
  // The fill is cut to the guard first, and the drawn box is extended by the cut part; it always
  // uses Copy, whatever the state's raster op.
  const Rect r = Intersect(Normalized(rect), Guard());
  if (r.IsEmpty()) return;
  if (tracking_) Touch(r.left, r.top, r.right, r.bottom);
  if (!held_) DoFillRect(r, brush, RasterOp::Copy);
}

void DC::PatBlt(const Rect& rect, RasterOp op) {
  const Rect r = Intersect(Normalized(rect), Guard());
  if (r.IsEmpty()) return;
  if (tracking_) Touch(r.left, r.top, r.right, r.bottom);
  if (!held_) DoFillRect(r, state_.brush, op);
}

void DC::PaintRegion(const Region& region) { FillRegion(region, state_.brush); }

void DC::FillRegion(const Region& region, const Brush& brush) {
  // Regions are not cut to the guard; they are passed whole.
  if (region.IsEmpty()) return;
  if (tracking_) {
    const Rect b = region.Bounds();
    Touch(b.left, b.top, b.right, b.bottom);
  }
  if (!held_) DoFillRegion(region, brush);
}

void DC::FrameRegion(const Region& region, const Brush& brush, int width, int height) {
  // A non-positive band width or height draws nothing.
  if (width <= 0 || height <= 0) return;
  FillRegion(region.Frame(width, height), brush);
}

void DC::SelectClipRegion(const Region& region) {
  clip_ = region;
  ClipChanged();
  // ClipChanged runs before the backend is told, so the guard is already stale by the time the
  // backend sees the new clip.
  DoSetClip(&*clip_);
}

void DC::ClearClipRegion() {
  clip_.reset();
  ClipChanged();
  DoSetClip(nullptr);
}

// --- text ---------------------------------------------------------------------------------------

std::string DC::MapText(std::string_view bytes) const {
  return state_.font.symbolCharset ? kernel::SymbolToUtf8(bytes) : kernel::ProgramTextToUtf8(bytes);
}

bool DC::TextNear(PointI p, std::int64_t bytes, int fontHeight) const {
  // Text far from the target cannot reach it: no text is longer than its characters at twice
  // their height.
  const std::int64_t height = fontHeight == 0 ? 16 : std::abs(std::int64_t{fontHeight});
  const std::int64_t reach = (bytes + 2) * height * 2;
  const Rect view = VisibleBounds();
  return !view.IsEmpty() && p.x >= view.left - reach && p.x <= view.right + reach && p.y >= view.top - reach &&
         p.y <= view.bottom + reach;
}

void DC::TouchText(PointI p, SizeI extent) {
  // Rotated text is measured as a square of radius width+height+2 around p, which covers any
  // angle.
  const std::int64_t r = std::int64_t{extent.width} + extent.height + 2;
  if (state_.font.escapement != 0) {
    Touch(std::int64_t{p.x} - r, std::int64_t{p.y} - r, std::int64_t{p.x} + r, std::int64_t{p.y} + r);
    return;
  }
  const TextAlign h = state_.textAlign & kAlignHorizontalMask;
  const TextAlign v = state_.textAlign & kAlignVerticalMask;
  // Example: right alignment with a width of 40 at x=100 gives x=60. Any vertical alignment other
  // than top places the box above p by its height.
  const std::int64_t x = h == kAlignRight ? p.x - extent.width : h == kAlignCentre ? p.x - extent.width / 2 - 1 : p.x;
  const std::int64_t y = v == kAlignTop ? p.y : p.y - extent.height;
  TouchTextBox(x, y, extent);
}

void DC::TouchTextBox(std::int64_t x, std::int64_t y, SizeI extent) {
  // The box reaches twice the extent's height below y, with one pixel of margin on the left and
  // top.
  Touch(x - 1, y - 1, x + extent.width + 2, y + 2 * std::int64_t{extent.height} + 1);
}

void DC::TextOut(PointI p, std::string_view bytes) {
  // Text that cannot reach the view is dropped before it is mapped or measured.
  if (bytes.empty() || !TextNear(p, static_cast<std::int64_t>(bytes.size()), state_.font.height)) return;
  const std::string text = MapText(bytes);
  if (tracking_) TouchText(p, DoTextExtent(text));
  if (!held_) DoTextOut(p, text);
}

void DC::TextOut(PointI p, std::string_view bytes, TextStamp& stamp) {
  stamp.Clear();
  if (bytes.empty() || !TextNear(p, static_cast<std::int64_t>(bytes.size()), state_.font.height)) return;
  const std::string text = MapText(bytes);
  const SizeI extent = DoTextExtent(text);
  if (tracking_) TouchText(p, extent);
  if (held_) return;
  DoTextOut(p, text);
  // A stamp is kept only for text that is left-top aligned, transparent and unturned, matching how
  // PutTextStamp puts it down.
  if (state_.textAlign != (kAlignLeft | kAlignTop) || state_.backgroundMode != BackgroundMode::Transparent ||
      state_.font.escapement != 0) {
    return;
  }
  DoKeepTextStamp(text, stamp);
  if (stamp.Empty()) return;
  stamp.extent_ = extent;
  stamp.bytes_ = static_cast<int>(bytes.size());
  stamp.fontHeight_ = state_.font.height;
}

bool DC::PutTextStamp(PointI p, TextStamp& stamp) {
  if (stamp.Empty()) return false;
  // Text far from the view returns true, drawing and touching nothing, because it could not show.
  if (!TextNear(p, stamp.bytes_, stamp.fontHeight_)) return true;
  if (!held_ && !DoPutTextStamp(p, stamp)) return false;
  if (tracking_) TouchTextBox(p.x, p.y, stamp.extent_);
  return true;
}

SizeI DC::GetTextExtent(std::string_view bytes) { return DoTextExtent(MapText(bytes)); }

// --- bitmaps ------------------------------------------------------------------------------------

void DC::DrawBitmap(const Rect& dest, const Bitmap& bitmap, PointI src, RasterOp op) {
  if (dest.IsEmpty() || bitmap.IsEmpty()) return;
  const Rect cut = Intersect(dest, Guard());
  if (cut.IsEmpty()) return;
  // The source origin moves by as much as the cut moved the destination's left and top edges.
  // Example: dest.left -5000 cut at -4096 adds 904 to src.x.
  const PointI from{ClampInt(std::int64_t{src.x} + cut.left - dest.left), ClampInt(std::int64_t{src.y} + cut.top - dest.top)};
  if (tracking_) Touch(cut.left, cut.top, cut.right, cut.bottom);
  if (!held_) DoDrawBitmap(cut, bitmap, from, op);
}

void DC::StretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& source, RasterOp op) {
  if (bitmap.IsEmpty() || dest.left == dest.right || dest.top == dest.bottom) return;
  // The picture mirrors when exactly one of dest and source is reversed; if both are reversed the
  // flips cancel.
  const bool flipX = (dest.right < dest.left) != (source.right < source.left);
  const bool flipY = (dest.bottom < dest.top) != (source.bottom < source.top);
  const Rect to = Normalized(dest);
  // A source reaching beyond the bitmap is cut to it.
  const Rect from = Intersect(Normalized(source), Rect{0, 0, bitmap.width(), bitmap.height()});
  if (from.IsEmpty()) return;
  // A same-size copy with no mirroring goes through DrawBitmap.
  if (!flipX && !flipY && to.Width64() == from.Width64() && to.Height64() == from.Height64()) {
    DrawBitmap(to, bitmap, {from.left, from.top}, op);
    return;
  }
  StretchPart part;
  // Nothing is drawn or touched when no part of the stretched picture would show.
  if (!VisibleStretch(to, from, flipX, flipY, VisibleBounds(), part)) return;
  if (tracking_) Touch(part.dest.left, part.dest.top, part.dest.right, part.dest.bottom);
  if (held_) return;
  DoStretchBitmap(part.dest, bitmap, part.source, flipX, flipY, op);
}

}  // namespace platform
