/*
 * Plays enhanced-metafile records onto a target DC one record at a time. Play reads each record's
 * type and hands it to a Play* handler that reads the fields through Reader. A handler returns
 * false only when a record is short or inconsistent, and true for records it draws, ignores or
 * does not know. Records that change the pen, brush, font, modes, mapping or clip update state_.
 * Drawing records map logical coordinates through Transform, which applies the world transform,
 * then the page mapping, then playback_, and call ApplyState before they draw. Figures collect in
 * path_ between BeginPath and EndPath, and consecutive Arc records that continue each other are
 * held in heldArc_ and drawn as one arc. With a null DC the records are still parsed and checked
 * but nothing is drawn.
 */
#include "platform/metafile_playback.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/bitmap.h"
#include "platform/dib.h"
#include "platform/ellipse_shape.h"
#include "platform/metafile_format.h"
#include "platform/metafile_text.h"
#include "platform/polygon_clip.h"
#include "platform/stretch.h"

namespace platform {
namespace {

// How far the pieces of one arc may turn beyond a whole turn by their rounded ends.
constexpr double kJoinedTurnSlack = 1e-6;
// Target coordinates are kept within this distance of the origin, so a picture scaled far
// beyond any device cannot make the drawing code step through billions of pixels.
constexpr double kCoordinateLimit = 1 << 17;
// Font heights and pen widths in target pixels: at most this, and at most twice the picture's
// larger side (a pen that wide covers the whole picture from any line through it).
constexpr double kSizeLimit = 4096;

// Composes two transforms as a then b, with points treated as rows (x' = x*m11 + y*m21 + dx).
// Example: a translates by (5,0) and b scales by 2, so the result's dx is 5*2 = 10 and the point
// (0,0) lands on (10,0).
Affine Then(const Affine& a, const Affine& b) {
  return {a.m11 * b.m11 + a.m12 * b.m21,          a.m11 * b.m12 + a.m12 * b.m22,
          a.m21 * b.m11 + a.m22 * b.m21,          a.m21 * b.m12 + a.m22 * b.m22,
          a.dx * b.m11 + a.dy * b.m21 + b.dx,     a.dx * b.m12 + a.dy * b.m22 + b.dy};
}

// NaN and infinity become 0. Other values are clamped to ±131072 and then rounded half away from
// zero, so 2.5 gives 3 and 1e9 gives 131072.
int Coordinate(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
}

// A size in target pixels, at most the limit: at least 1 when the logical size is not 0.
int ScaledSize(int logical, double scale, double limit) {
  if (logical == 0) return 0;
  const double product = std::fabs(logical * scale);
  const double v = std::isfinite(product) ? std::clamp(product, 1.0, limit) : 1.0;
  const int size = static_cast<int>(std::lround(v));
  return logical < 0 ? -size : size;
}

// Only the low 24 bits (the red, green and blue bytes) are used, and the top byte of the COLORREF
// is dropped.
Color ColorOf(std::uint32_t colorRef) { return Color::FromColorRef(colorRef & 0x00FFFFFF); }

// Only the style bits under the mask are looked at, so end-cap and join bits in the same word do
// not change the dash pattern.
PenStyle PenStyleOf(std::uint32_t style) {
  switch (style & emf::kPenStyleMask) {
    case emf::kPenDash: return PenStyle::Dash;
    case emf::kPenDot: return PenStyle::Dot;
    case emf::kPenDashDot: return PenStyle::DashDot;
    case emf::kPenDashDotDot: return PenStyle::DashDotDot;
    case emf::kPenNull: return PenStyle::Null;
    case 7: return PenStyle::Dash;  // a pattern of the writer's own
    case 8: return PenStyle::Dot;   // every other pixel
    default: return PenStyle::Solid;
  }
}

// Hatch indices above DiagonalCross, and any style that is neither null nor hatched, fall back to
// a solid brush of the record's colour.
Brush BrushOf(std::uint32_t style, std::uint32_t colorRef, std::uint32_t hatch) {
  if (style == emf::kBrushNull) return Brush::Hollow();
  if (style == emf::kBrushHatched && hatch <= static_cast<std::uint32_t>(HatchStyle::DiagonalCross)) {
    return Brush::Hatched(static_cast<HatchStyle>(hatch), ColorOf(colorRef));
  }
  return Brush::Solid(ColorOf(colorRef));  // patterns show as their colour
}

// Only the XOR-like operations are kept. Every other raster operation code draws as a plain copy.
RasterOp BlitRasterOp(std::uint32_t rop) {
  if (rop == emf::kSrcInvert || rop == emf::kPatInvert) return RasterOp::Xor;
  if (rop == emf::kSrcNotXor || rop == emf::kPatNotXor) return RasterOp::NotXor;
  return RasterOp::Copy;
}

Rect Normalized(const Rect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

// Uses the same row convention as Then, and each result passes through Coordinate, so it is always
// finite and within the coordinate limit.
PointI Map(const Affine& t, double x, double y) {
  return {Coordinate(x * t.m11 + y * t.m21 + t.dx), Coordinate(x * t.m12 + y * t.m22 + t.dy)};
}

// The rectangle covering the mapped one (right and bottom exclusive).
Rect Map(const Affine& t, double left, double top, double right, double bottom) {
  const PointI corners[4] = {Map(t, left, top), Map(t, right, top), Map(t, left, bottom),
                             Map(t, right, bottom)};
  Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const PointI& p : corners) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

// Figures as one polygon with the same fill, joined through their first points: each joint is
// gone over once in each direction, which adds nothing to the fill.
std::vector<PointI> JoinFigures(const std::vector<std::vector<PointI>>& figures) {
  std::vector<PointI> joined;
  const PointI* first = nullptr;
  for (const std::vector<PointI>& figure : figures) {
    if (figure.empty()) continue;
    joined.insert(joined.end(), figure.begin(), figure.end());
    joined.push_back(figure.front());
    if (first != nullptr) joined.push_back(*first);
    if (first == nullptr) first = &figure.front();
  }
  return joined;
}

}  // namespace

// Wraps one record. Reads start after the 8-byte type and size. Handlers read a group of fields
// and then check ok() once before using any of them.
struct MetafilePlayback::Reader {
  std::span<const std::uint8_t> record;
  kernel::ByteReader in;

  explicit Reader(std::span<const std::uint8_t> r) : record(r), in(r.data(), r.size()) {
    in.Skip(8);  // type and size
  }
  std::uint32_t U32() { return in.U32(); }
  std::int32_t I32() { return in.I32(); }
  // Reinterprets the 32-bit pattern as an IEEE float, as the world-transform fields are stored.
  float F32() { return std::bit_cast<float>(in.U32()); }
  bool ok() const { return in.ok(); }
  std::size_t remaining() const { return in.remaining(); }
  // The size bytes at the offset from the record's start; false when they are not all inside.
  bool Slice(std::uint32_t offset, std::uint64_t size, std::span<const std::uint8_t>& out) const {
    if (offset > record.size() || size > record.size() - offset) return false;
    out = record.subspan(offset, static_cast<std::size_t>(size));
    return true;
  }
};

// playback_ maps the source rectangle onto the destination. Example: source x 0..1000 onto
// destination x 100..600 gives sx 0.5 and dx 100, so source x 1000 lands on 600. A source of zero
// width or height keeps scale 1 on that axis.
MetafilePlayback::MetafilePlayback(const MetafileHeader& header, DC* dc, const Rect& source,
                                   const Rect& destination)
    : dc_(dc),
      devicePixels_(header.devicePixels),
      deviceMillimetres_(header.deviceMillimetres),
      objects_(header.handles) {
  const double sx = source.Width64() > 0 ? double(destination.Width64()) / double(source.Width64()) : 1;
  const double sy = source.Height64() > 0 ? double(destination.Height64()) / double(source.Height64()) : 1;
  playback_ = {sx, 0, 0, sy, destination.left - source.left * sx, destination.top - source.top * sy};
  const double side = static_cast<double>(std::max(std::abs(destination.Width64()), std::abs(destination.Height64())));
  // Caps scaled pen widths and font heights at twice the destination's larger side, kept between 2
  // and 4096. Example: a 300x200 destination gives 600.
  sizeLimit_ = std::clamp(2 * side, 2.0, kSizeLimit);
  if (dc_ != nullptr) {
    // The matching Pop is in the destructor, so the pen, brush, modes and clip the playback
    // selects do not stay on the target.
    dc_->Push();  // popped when the playback ends, however it ends
    // The clip the target had before playback. ApplyClip intersects every clip the metafile sets
    // with it, so the picture never draws outside it.
    targetClip_ = dc_->clipRegion();
    // One budget of bitmap pixels for the whole playback: a few times the target's own.
    const Rect visible = dc_->VisibleBounds();
    // Each side is capped at 16384 so the product stays within 2^28. The budget is at least 2^24
    // pixels. Example: a 1000x800 visible area gives 4*800000 = 3,200,000, so the budget is
    // 16,777,216.
    const std::int64_t area = std::min(visible.Width64(), std::int64_t{1} << 14) *
                              std::min(visible.Height64(), std::int64_t{1} << 14);
    pixelBudget_ = std::max<std::int64_t>(std::int64_t{1} << 24, 4 * area);
  }
}

// The area of the target where anything drawn can show, with room for the widest frame.
Rect MetafilePlayback::TargetArea(int margin) const {
  // Dereferences dc_. Both callers reach this only after they have checked for a null target.
  const Rect v = dc_->VisibleBounds();
  if (v.IsEmpty()) return {};
  // Widening is done in 64 bits and clamped to the int range, so a large margin cannot overflow an
  // edge.
  const auto widen = [](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, INT32_MIN, INT32_MAX)); };
  return {widen(std::int64_t{v.left} - margin), widen(std::int64_t{v.top} - margin), widen(std::int64_t{v.right} + margin),
          widen(std::int64_t{v.bottom} + margin)};
}

MetafilePlayback::~MetafilePlayback() {
  // An arc still held when playback ends is drawn before the target's state is restored.
  if (heldArc_) DrawHeldArc();
  if (dc_ != nullptr) dc_->Pop();
}

void MetafilePlayback::DrawHeldArc() {
  // The held arc is taken and cleared before drawing, so later checks see nothing held. Play
  // flushes before it handles the next record, so ApplyState sees the state the arcs were recorded
  // under.
  const HeldArc arc = *heldArc_;
  heldArc_.reset();
  ApplyState();
  dc_->Arc(arc.box, arc.start, arc.end);
}

// Recomputed on every call from state_. Map modes that are not listed (text mode and unknown
// values) keep one logical unit per device unit before the world transform and playback_.
Affine MetafilePlayback::Transform() const {
  const State& s = state_;
  double sx = 1, sy = 1;
  double unitsPerMm = 0;
  switch (s.mapMode) {
    case emf::kMapLoMetric: unitsPerMm = 10; break;
    case emf::kMapHiMetric: unitsPerMm = 100; break;
    // The English and twips modes give their units per millimetre through 25.4 mm to the inch.
    case emf::kMapLoEnglish: unitsPerMm = 100 / 25.4; break;
    case emf::kMapHiEnglish: unitsPerMm = 1000 / 25.4; break;
    case emf::kMapTwips: unitsPerMm = 1440 / 25.4; break;
    case emf::kMapIsotropic:
    case emf::kMapAnisotropic:
      // A zero window extent keeps scale 1 on that axis instead of dividing by zero.
      sx = s.windowExtX != 0 ? s.viewportExtX / s.windowExtX : 1;
      sy = s.windowExtY != 0 ? s.viewportExtY / s.windowExtY : 1;
      // Isotropic mode uses the smaller magnitude on both axes and keeps each sign. Example:
      // window 100,100 and viewport 200,-50 give sx 2 and sy -0.5, which become 0.5 and -0.5.
      if (s.mapMode == emf::kMapIsotropic) {
        const double m = std::min(std::fabs(sx), std::fabs(sy));
        sx = std::copysign(m, sx);
        sy = std::copysign(m, sy);
      }
      break;
    default: break;
  }
  if (unitsPerMm > 0) {
    // The header's device size gives pixels per millimetre. Example: 1920 px over 508 mm gives
    // 3.78 px/mm, so LoMetric maps one unit to 0.378 px. An unknown size falls back to 96 dpi.
    const bool known = devicePixels_.width > 0 && devicePixels_.height > 0 &&
                       deviceMillimetres_.width > 0 && deviceMillimetres_.height > 0;
    const double pxPerMmX = known ? double(devicePixels_.width) / deviceMillimetres_.width : 96 / 25.4;
    const double pxPerMmY = known ? double(devicePixels_.height) / deviceMillimetres_.height : 96 / 25.4;
    sx = pxPerMmX / unitsPerMm;
    sy = -pxPerMmY / unitsPerMm;  // these modes count y upwards
  }
  // Maps the window origin onto the viewport origin. Example: windowOrg 100 at sx 2 with
  // viewportOrg 0 gives dx -200, so logical 100 lands on 0.
  const Affine page{sx, 0, 0, sy, s.viewportOrgX - s.windowOrgX * sx,
                    s.viewportOrgY - s.windowOrgY * sy};
  return Then(Then(s.world, page), playback_);
}

PointI MetafilePlayback::ToTarget(double x, double y) const { return Map(Transform(), x, y); }

Rect MetafilePlayback::ToTarget(double left, double top, double right, double bottom) const {
  return Map(Transform(), left, top, right, bottom);
}

void MetafilePlayback::ApplyState() {
  const Affine t = Transform();
  // Pen widths scale by the square root of the absolute determinant, the transform's area scale.
  // Fonts scale by how far one logical unit of y moves. Example: a uniform scale of 2 turns a pen
  // of 5 into 10 and a font height of -12 into -24.
  const double penScale = std::sqrt(std::fabs(t.m11 * t.m22 - t.m12 * t.m21));
  const double fontScale = std::hypot(t.m21, t.m22);
  Pen pen = state_.pen;
  // Widths 0 and 1 are left as they are, so hairlines stay one pixel at any scale.
  if (pen.width > 1) pen.width = ScaledSize(pen.width, penScale, sizeLimit_);  // thin pens stay thin
  FontSpec font = state_.font;
  font.height = ScaledSize(font.height, fontScale, sizeLimit_);
  dc_->SelectPen(pen);
  dc_->SelectBrush(state_.brush);
  dc_->SelectFont(font);
  dc_->SetTextColor(state_.textColor);
  dc_->SetBackgroundColor(state_.backgroundColor);
  dc_->SetBackgroundMode(state_.backgroundMode);
  dc_->SetTextAlign(state_.textAlign);
  dc_->SetRasterOp(state_.rasterOp);
  dc_->SetFillMode(state_.fillMode);
}

void MetafilePlayback::ApplyClip() {
  // Any clip the metafile sets is intersected with the target's original clip. With no metafile
  // clip the original clip is put back, and with neither the clip is cleared.
  if (dc_ == nullptr) return;
  if (state_.clip) {
    dc_->SelectClipRegion(targetClip_ ? state_.clip->Intersected(*targetClip_) : *state_.clip);
  } else if (targetClip_) {
    dc_->SelectClipRegion(*targetClip_);
  } else {
    dc_->ClearClipRegion();
  }
}

// Stock handles are recognised by their values, and the stock pens have width 0. A stock-flagged
// handle that is none of these and not a stock font gives nothing. Handle 0, a handle beyond the
// table, and a deleted or never-created slot also give nothing, so selecting them changes no
// state.
std::optional<MetafilePlayback::Object> MetafilePlayback::ObjectAt(std::uint32_t handle) const {
  switch (handle) {
    case emf::kWhiteBrush: return Brush::Solid(kWhite);
    case emf::kLightGrayBrush: return Brush::Solid({192, 192, 192});
    case emf::kGrayBrush: return Brush::Solid({128, 128, 128});
    case emf::kDarkGrayBrush: return Brush::Solid({64, 64, 64});
    case emf::kBlackBrush: return Brush::Solid(kBlack);
    case emf::kNullBrush: return Brush::Hollow();
    case emf::kWhitePen: return Pen{PenStyle::Solid, 0, kWhite};
    case emf::kBlackPen: return Pen{PenStyle::Solid, 0, kBlack};
    case emf::kNullPen: return Pen{PenStyle::Null, 0, kBlack};
    default: break;
  }
  if ((handle & emf::kStockFlag) != 0) {
    if (handle >= 0x8000000A && handle <= 0x80000011) return FontSpec{};  // stock fonts
    return std::nullopt;
  }
  if (handle == 0 || handle >= objects_.size()) return std::nullopt;
  return objects_[handle];
}

void MetafilePlayback::Select(const Object& object) {
  // Only the member of the object's own kind changes. Selecting a brush leaves the pen and font as
  // they were.
  if (const Pen* pen = std::get_if<Pen>(&object)) state_.pen = *pen;
  if (const Brush* brush = std::get_if<Brush>(&object)) state_.brush = *brush;
  if (const FontSpec* font = std::get_if<FontSpec>(&object)) state_.font = *font;
}

bool MetafilePlayback::Play(std::span<const std::uint8_t> record) {
  // The type is read through a separate reader, because Reader has already skipped past it. Fewer
  // than 4 bytes makes the record malformed.
  Reader in(record);
  kernel::ByteReader head(record.data(), record.size());
  const std::uint32_t type = head.U32();
  if (!head.ok()) return false;
  // Any record other than another Arc first draws the held arc, so it lands in order before
  // whatever follows.
  if (heldArc_ && type != emf::kArc) DrawHeldArc();
  switch (type) {
    case emf::kHeader:
    case emf::kEof: return true;
    case emf::kPolyBezier:
    case emf::kPolygon:
    case emf::kPolyline:
    case emf::kPolyBezierTo:
    case emf::kPolylineTo:
    case emf::kPolyBezier16:
    case emf::kPolygon16:
    case emf::kPolyline16:
    case emf::kPolyBezierTo16:
    case emf::kPolylineTo16: return PlayPoints(type, in);
    case emf::kPolyPolyline:
    case emf::kPolyPolygon:
    case emf::kPolyPolyline16:
    case emf::kPolyPolygon16: return PlayPolyPoints(type, in);
    case emf::kMoveToEx:
    case emf::kLineTo:
    case emf::kRectangle:
    case emf::kEllipse:
    case emf::kArc:
    case emf::kChord:
    case emf::kPie:
    case emf::kSetPixelV: return PlayShape(type, in);
    case emf::kCreatePen:
    case emf::kExtCreatePen:
    case emf::kCreateBrushIndirect:
    case emf::kExtCreateFontIndirectW:
    case emf::kSelectObject:
    case emf::kDeleteObject: return PlayObject(type, in);
    case emf::kSetTextColor:
    case emf::kSetBkColor:
    case emf::kSetBkMode:
    case emf::kSetTextAlign:
    case emf::kSetRop2:
    case emf::kSetPolyFillMode:
    case emf::kSetArcDirection:
    case emf::kSaveDC:
    case emf::kRestoreDC: return PlayMode(type, in);
    case emf::kSetMapMode:
    case emf::kSetWindowExtEx:
    case emf::kSetWindowOrgEx:
    case emf::kSetViewportExtEx:
    case emf::kSetViewportOrgEx:
    case emf::kSetWorldTransform:
    case emf::kModifyWorldTransform: return PlayTransform(type, in);
    case emf::kExtSelectClipRgn:
    case emf::kIntersectClipRect: return PlayClip(type, in);
    case emf::kFillRgn:
    case emf::kFrameRgn:
    case emf::kPaintRgn: return PlayRegion(type, in);
    case emf::kExtTextOutA:
    case emf::kExtTextOutW: return PlayText(type, in);
    case emf::kBitBlt:
    case emf::kStretchBlt:
    case emf::kStretchDIBits: return PlayBlit(type, in);
    case emf::kBeginPath:
    case emf::kEndPath:
    case emf::kCloseFigure:
    case emf::kFillPath:
    case emf::kStrokeAndFillPath:
    case emf::kStrokePath:
    case emf::kSelectClipPath:
    case emf::kAbortPath: return PlayPath(type, in);
    // Unknown records are skipped without error, so the rest of the picture still plays.
    default: return true;  // not drawn by this player
  }
}

// Expects 1 + 3n points, which PlayPoints checks. Each cubic is split by the length of its control
// polygon divided by 4, with 1 to 64 steps. Example: a 100-pixel control polygon gives 25 steps,
// and 1000 pixels gives 64. The points are already target coordinates, and each curve ends exactly
// on p3 at t = 1.
std::vector<PointI> MetafilePlayback::Flatten(std::span<const PointI> bezier) const {
  std::vector<PointI> out{bezier[0]};
  for (std::size_t i = 0; i + 3 < bezier.size(); i += 3) {
    const PointI& p0 = bezier[i];
    const PointI& p1 = bezier[i + 1];
    const PointI& p2 = bezier[i + 2];
    const PointI& p3 = bezier[i + 3];
    const double length = std::hypot(p1.x - p0.x, p1.y - p0.y) +
                          std::hypot(p2.x - p1.x, p2.y - p1.y) +
                          std::hypot(p3.x - p2.x, p3.y - p2.y);
    const int steps = std::clamp(static_cast<int>(length / 4), 1, 64);
    for (int k = 1; k <= steps; ++k) {
      const double t = double(k) / steps, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      out.push_back({Coordinate(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                     Coordinate(a * p0.y + b * p1.y + c * p2.y + d * p3.y)});
    }
  }
  return out;
}

bool MetafilePlayback::PlayPoints(std::uint32_t type, Reader& in) {
  // Every type numbered from kPolyBezier16 up is read with 16-bit coordinates.
  const bool small = type >= emf::kPolyBezier16;
  in.in.Skip(16);  // bounds
  const std::uint32_t count = in.U32();
  // count is checked against the bytes left before anything is reserved, at 4 or 8 bytes a point.
  // Example: 40 bytes left for 32-bit points allows at most 5.
  if (!in.ok() || count > in.remaining() / (small ? 4 : 8)) return false;
  const bool to = type == emf::kPolylineTo || type == emf::kPolylineTo16 ||
                  type == emf::kPolyBezierTo || type == emf::kPolyBezierTo16;
  std::vector<PointI> points;
  points.reserve(count + 1);
  // The "To" records start from the current position, which becomes their first point.
  if (to) points.push_back(ToTarget(state_.x, state_.y));
  double x = state_.x, y = state_.y;
  for (std::uint32_t i = 0; i < count; ++i) {
    x = small ? in.in.I16() : in.I32();
    y = small ? in.in.I16() : in.I32();
    points.push_back(ToTarget(x, y));
  }
  if (!in.ok()) return false;
  // Only "To" records that carry points move the current position, and it moves to their last
  // point.
  if (to && count > 0) {
    state_.x = x;
    state_.y = y;
  }
  // Fewer than two points draws nothing, though a "To" record has already moved the current
  // position.
  if (dc_ == nullptr || points.size() < 2) return true;
  const bool polygon = type == emf::kPolygon || type == emf::kPolygon16;
  if (type == emf::kPolyBezier || type == emf::kPolyBezier16 || type == emf::kPolyBezierTo ||
      type == emf::kPolyBezierTo16) {
    // Example: 7 points form two curves. 6 points leave 5 after the first, which is not a multiple
    // of 3, so nothing is drawn. For the "To" forms the current position counts as the first
    // point.
    if ((points.size() - 1) % 3 != 0) return true;  // not whole curves: the system draws nothing
    points = Flatten(points);
  }
  // Inside a path the points are stored rather than drawn. "To" records continue the open figure,
  // and polygons close their figure.
  if (buildingPath_) {
    AddToPath(std::move(points), to, polygon);
    return true;
  }
  ApplyState();
  if (polygon) {
    dc_->Polygon(points);
  } else {
    dc_->Polyline(points);
  }
  return true;
}

void MetafilePlayback::AddToPath(std::vector<PointI> points, bool continues, bool closed) {
  // The points join the last figure only when that figure is open and ends where the new points
  // begin, and the shared point is not repeated. Otherwise they start a new figure. points must
  // not be empty, and every caller passes at least one point.
  if (continues && !path_.empty() && !path_.back().closed && !path_.back().points.empty() &&
      path_.back().points.back() == points.front()) {
    path_.back().points.insert(path_.back().points.end(), points.begin() + 1, points.end());
  } else {
    path_.push_back({std::move(points), false});
  }
  if (closed) path_.back().closed = true;
}

void MetafilePlayback::FillFigures(const std::vector<std::vector<PointI>>& figures) {
  // Fewer than 3 joined points encloses no area, so nothing is filled.
  const std::vector<PointI> joined = JoinFigures(figures);
  if (joined.size() < 3) return;
  // Fills with a null pen so only the interior paints. SelectPen returns the previous pen, which
  // is put back afterwards.
  const Pen pen = dc_->SelectPen(Pen{PenStyle::Null, 0, kBlack});
  dc_->Polygon(joined);
  dc_->SelectPen(pen);
}

bool MetafilePlayback::PlayPath(std::uint32_t type, Reader& in) {
  // Only SelectClipPath carries a field, its region mode.
  const std::uint32_t mode = type == emf::kSelectClipPath ? in.U32() : 0;
  if (!in.ok()) return false;
  if (dc_ == nullptr) return true;
  switch (type) {
    case emf::kBeginPath:
      buildingPath_ = true;
      // BeginPath drops any earlier path that was never used.
      path_.clear();
      return true;
    // EndPath keeps the figures for the next fill, stroke or clip record.
    case emf::kEndPath: buildingPath_ = false; return true;
    case emf::kCloseFigure:
      if (!path_.empty()) path_.back().closed = true;
      return true;
    case emf::kAbortPath:
      buildingPath_ = false;
      path_.clear();
      return true;
    default: break;
  }
  // Fill, stroke and clip records that arrive while a path is still being built are ignored, and
  // the path is kept.
  if (buildingPath_) return true;  // a path is used only once it is ended
  std::vector<std::vector<PointI>> figures;
  for (const Figure& figure : path_) figures.push_back(figure.points);
  if (type == emf::kSelectClipPath) {
    // Cut to the target first, so the region never has more rows than the target.
    const std::vector<PointI> outline = ClipPolygonToRect(JoinFigures(figures), TargetArea(2));
    const Region area = Region::FromPolygon(outline, state_.fillMode);
    // Copy mode, or any mode when there is no clip yet, replaces the clip. And-mode intersects.
    // Other modes leave the clip as it was, but the path is still used up.
    if (mode == emf::kRgnCopy || !state_.clip) {
      state_.clip = area;
    } else if (mode == emf::kRgnAnd) {
      state_.clip = state_.clip->Intersected(area);
    }
    ApplyClip();
  } else {
    ApplyState();
    // Fills first with the pen hidden, then strokes each figure with a hollow brush so the fill is
    // not painted twice. Closed figures are drawn as polygons so their outlines close.
    if (type != emf::kStrokePath && state_.brush.style != BrushStyle::Hollow) FillFigures(figures);
    if (type != emf::kFillPath) {
      const Brush brush = dc_->SelectBrush(Brush::Hollow());
      for (const Figure& figure : path_) {
        if (figure.closed) {
          dc_->Polygon(figure.points);
        } else {
          dc_->Polyline(figure.points);
        }
      }
      dc_->SelectBrush(brush);
    }
  }
  // Any fill, stroke or clip uses up the path, so a second one finds nothing.
  path_.clear();
  return true;
}

bool MetafilePlayback::PlayPolyPoints(std::uint32_t type, Reader& in) {
  const bool small = type == emf::kPolyPolyline16 || type == emf::kPolyPolygon16;
  in.in.Skip(16);  // bounds
  const std::uint32_t figures = in.U32();
  const std::uint32_t count = in.U32();
  // The number of figures is checked against the bytes left before the counts are allocated, at 4
  // bytes each.
  if (!in.ok() || figures > in.remaining() / 4) return false;
  std::vector<std::uint32_t> counts(figures);
  std::uint64_t total = 0;
  for (std::uint32_t& n : counts) {
    n = in.U32();
    total += n;
  }
  // The counts are summed in 64 bits so they cannot wrap. The sum must equal the record's total,
  // and that many points must fit. Example: counts 3 and 4 need a total of 7.
  if (!in.ok() || total != count || count > in.remaining() / (small ? 4 : 8)) return false;
  std::vector<std::vector<PointI>> shapes;
  shapes.reserve(figures);
  for (const std::uint32_t n : counts) {
    std::vector<PointI>& shape = shapes.emplace_back();
    shape.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
      const double x = small ? in.in.I16() : in.I32();
      const double y = small ? in.in.I16() : in.I32();
      shape.push_back(ToTarget(x, y));
    }
  }
  if (!in.ok()) return false;
  if (dc_ == nullptr) return true;
  ApplyState();
  const bool polygons = type == emf::kPolyPolygon || type == emf::kPolyPolygon16;
  if (buildingPath_) {
    for (std::vector<PointI>& shape : shapes) {
      // In a path each non-empty shape becomes its own figure, closed when the record is a polygon
      // kind.
      if (!shape.empty()) AddToPath(std::move(shape), false, polygons);
    }
    return true;
  }
  if (!polygons) {
    // Polylines are drawn one by one, and there is no fill to share.
    for (const std::vector<PointI>& shape : shapes) dc_->Polyline(shape);
    return true;
  }
  // One fill for all the polygons, so holes stay holes; then each outline on its own.
  FillFigures(shapes);
  const Brush brush = dc_->SelectBrush(Brush::Hollow());
  for (const std::vector<PointI>& shape : shapes) dc_->Polygon(shape);
  dc_->SelectBrush(brush);
  return true;
}

bool MetafilePlayback::PlayShape(std::uint32_t type, Reader& in) {
  // MoveTo, LineTo and SetPixelV share the x, y layout. SetPixelV adds a colour and does not move
  // the current position.
  if (type == emf::kMoveToEx || type == emf::kLineTo || type == emf::kSetPixelV) {
    const double x = in.I32();
    const double y = in.I32();
    const std::uint32_t color = type == emf::kSetPixelV ? in.U32() : 0;
    if (!in.ok()) return false;
    // The start of a line is taken before the current position moves to its end.
    const PointI from = ToTarget(state_.x, state_.y);
    if (type != emf::kSetPixelV) {
      state_.x = x;
      state_.y = y;
    }
    if (dc_ == nullptr) return true;
    if (buildingPath_ && type != emf::kSetPixelV) {
      if (type == emf::kMoveToEx) {
        // MoveTo in a path starts a new one-point figure. A following LineTo then continues it
        // through AddToPath.
        path_.push_back({{ToTarget(x, y)}, false});
      } else {
        AddToPath({from, ToTarget(x, y)}, true, false);
      }
      return true;
    }
    if (type == emf::kMoveToEx) return true;
    if (type == emf::kSetPixelV) {
      // A pixel is drawn even inside a path, in the record's own colour, and needs no selected
      // state.
      dc_->SetPixel(ToTarget(x, y), ColorOf(color));
      return true;
    }
    ApplyState();
    dc_->MoveTo(from);
    dc_->LineTo(ToTarget(x, y));
    return true;
  }
  // Boxes are stored inclusive.
  const double left = in.I32(), top = in.I32();
  // Example: a stored box of 10,10,19,19 gets exclusive right and bottom edges of 20.
  const double right = in.I32() + 1.0, bottom = in.I32() + 1.0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const bool arc = type == emf::kArc || type == emf::kChord || type == emf::kPie;
  if (arc) {
    x1 = in.I32();
    y1 = in.I32();
    x2 = in.I32();
    y2 = in.I32();
  }
  if (!in.ok()) return false;
  if (dc_ == nullptr) return true;
  // Reversed corners still cover both stored edges. Example: left 20 with a stored right of 10
  // gives 10..21.
  const Rect box = ToTarget(std::min(left, right - 1), std::min(top, bottom - 1),
                            std::max(left + 1, right), std::max(top + 1, bottom));
  if (buildingPath_ && (type == emf::kRectangle || type == emf::kEllipse)) {
    std::vector<PointI> outline;
    if (type == emf::kRectangle) {
      // A path rectangle runs through its last pixel inside the box, one less than the exclusive
      // edges.
      outline = {{box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1},
                 {box.left, box.bottom - 1}};
    } else {
      // A path ellipse is approximated by 64 points around the box's inclusive centre and radii.
      const double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
      const double rx = (box.Width() - 1) / 2.0, ry = (box.Height() - 1) / 2.0;
      for (int i = 0; i < 64; ++i) {
        const double a = i * 2 * 3.14159265358979323846 / 64;
        outline.push_back({Coordinate(cx + rx * std::cos(a)), Coordinate(cy - ry * std::sin(a))});
      }
    }
    AddToPath(std::move(outline), false, true);
    return true;
  }
  ApplyState();
  if (type == emf::kRectangle) {
    dc_->Rectangle(box);
  } else if (type == emf::kEllipse) {
    dc_->Ellipse(box);
  } else {
    PointI start = ToTarget(x1, y1), end = ToTarget(x2, y2);
    const Affine t = Transform();
    // A transform with a negative determinant reverses the direction of turning. The endpoints are
    // swapped when that disagrees with the recorded arc direction.
    const bool mirrored = t.m11 * t.m22 - t.m12 * t.m21 < 0;
    if (state_.clockwise != mirrored) std::swap(start, end);
    // Only unswapped arcs are held, so a following arc that continues them can be drawn as one.
    if (type == emf::kArc && state_.clockwise == mirrored) {
      const double turn = EllipseShape(box).SweepFrom(start, end);
      // A record continues the held arc when it has the same box, starts at the held arc's logical
      // end (compared exactly), and keeps the total turn within one turn plus slack. Example: four
      // quarter-circles of π/2 total 2π and become one arc, and a fifth starts a new held arc.
      const bool goesOn = heldArc_ && heldArc_->box == box && heldArc_->endX == x1 && heldArc_->endY == y1 &&
                          heldArc_->turn + turn <= 2 * std::numbers::pi + kJoinedTurnSlack;
      if (goesOn) {
        heldArc_->end = end;
        heldArc_->endX = x2;
        heldArc_->endY = y2;
        heldArc_->turn += turn;
        return true;
      }
      if (heldArc_) DrawHeldArc();
      // The logical end is kept so the next Arc record can be matched against it.
      heldArc_ = HeldArc{box, start, end, x2, y2, turn};
      return true;
    }
    // Chords, pies and swapped arcs are drawn at once, after any held arc, so their order is kept.
    if (heldArc_) DrawHeldArc();
    if (type == emf::kArc) dc_->Arc(box, start, end);
    if (type == emf::kChord) dc_->Chord(box, start, end);
    if (type == emf::kPie) dc_->Pie(box, start, end);
  }
  return true;
}

bool MetafilePlayback::PlayObject(std::uint32_t type, Reader& in) {
  const std::uint32_t handle = in.U32();
  if (!in.ok()) return false;
  // Only slots 1 to size-1 hold objects. Creates aimed elsewhere are still parsed but not stored.
  const bool slot = handle != 0 && handle < objects_.size();
  switch (type) {
    case emf::kSelectObject:
      if (const std::optional<Object> object = ObjectAt(handle)) Select(*object);
      return true;
    case emf::kDeleteObject:
      // Deleting a slot does not change state_, which holds its own copy of whatever was selected.
      if (slot) objects_[handle].reset();
      return true;
    case emf::kCreatePen: {
      const std::uint32_t style = in.U32();
      const std::int32_t width = in.I32();
      // The pen's second width value is read past and not used.
      in.I32();
      const std::uint32_t color = in.U32();
      if (!in.ok()) return false;
      // Negative widths become 0, the hairline width.
      if (slot) objects_[handle] = Pen{PenStyleOf(style), std::max(0, width), ColorOf(color)};
      return true;
    }
    case emf::kExtCreatePen: {
      in.in.Skip(16);  // a brush bitmap's offsets and sizes: patterns show as their colour
      const std::uint32_t style = in.U32();
      const std::uint32_t width = in.U32();
      const std::uint32_t brushStyle = in.U32();
      const std::uint32_t color = in.U32();
      in.U32();  // hatch
      const std::uint32_t entries = in.U32();
      // The style entries that follow are checked to fit in the record but are not read.
      if (!in.ok() || entries > in.remaining() / 4) return false;
      // A null-brush pen draws nothing, whatever its dash style.
      const PenStyle penStyle = brushStyle == emf::kBrushNull ? PenStyle::Null : PenStyleOf(style);
      // Width is capped at 2^20 before the conversion to int.
      const int penWidth = static_cast<int>(std::min<std::uint32_t>(width, 1u << 20));
      if (slot) objects_[handle] = Pen{penStyle, penWidth, ColorOf(color)};
      return true;
    }
    case emf::kCreateBrushIndirect: {
      const std::uint32_t style = in.U32();
      const std::uint32_t color = in.U32();
      const std::uint32_t hatch = in.U32();
      if (!in.ok()) return false;
      if (slot) objects_[handle] = BrushOf(style, color, hatch);
      return true;
    }
    case emf::kExtCreateFontIndirectW: {
      FontSpec font;
      font.height = in.I32();
      in.I32();  // width
      font.escapement = in.I32();
      in.I32();  // orientation
      font.weight = in.I32();
      font.italic = in.in.U8() != 0;
      font.underline = in.in.U8() != 0;
      font.strikeOut = in.in.U8() != 0;
      font.symbolCharset = in.in.U8() == emf::kSymbolCharset;
      in.in.Skip(4);  // precisions, quality, pitch and family
      std::u16string face;
      bool ended = false;
      // The face name field always has kFaceNameUnits units. All are read so the reader moves past
      // the field, but characters stop being collected at the first NUL.
      for (std::uint32_t i = 0; i < emf::kFaceNameUnits; ++i) {
        const char16_t unit = in.in.U16();
        ended = ended || unit == 0;
        if (!ended) face.push_back(unit);
      }
      if (!in.ok()) return false;
      font.face = Utf16ToProgramText(face);
      // ApplyState later scales this height to the target and caps it.
      font.height = std::clamp(font.height, -(1 << 20), 1 << 20);  // logical units, scaled when drawn
      font.escapement = WithinFontLimits(font).escapement;
      if (slot) objects_[handle] = font;
      return true;
    }
    default: return true;
  }
}

bool MetafilePlayback::PlayMode(std::uint32_t type, Reader& in) {
  if (type == emf::kSaveDC) {
    // SaveDC saves the whole state, including clip, mapping and current position, and reads no
    // value.
    saved_.push_back(state_);
    return true;
  }
  const std::uint32_t value = in.U32();
  if (!in.ok()) return false;
  switch (type) {
    case emf::kSetTextColor: state_.textColor = ColorOf(value); break;
    case emf::kSetBkColor: state_.backgroundColor = ColorOf(value); break;
    case emf::kSetBkMode:
      state_.backgroundMode =
          value == emf::kTransparent ? BackgroundMode::Transparent : BackgroundMode::Opaque;
      break;
    case emf::kSetTextAlign:
      // Only the alignment bits are kept. The update-position flag is stored apart and is used by
      // PlayText.
      state_.textAlign = value & (kAlignHorizontalMask | kAlignVerticalMask);
      state_.updateCurrentPosition = (value & emf::kTextUpdateCurrentPosition) != 0;
      break;
    case emf::kSetRop2:
      state_.rasterOp = value == emf::kRop2XorPen      ? RasterOp::Xor
                        : value == emf::kRop2NotXorPen ? RasterOp::NotXor
                                                       : RasterOp::Copy;
      break;
    case emf::kSetPolyFillMode:
      state_.fillMode = value == emf::kWinding ? FillMode::Winding : FillMode::Alternate;
      break;
    case emf::kSetArcDirection: state_.clockwise = value == emf::kArcClockwise; break;
    case emf::kRestoreDC: {
      // Negative: that many levels back; positive: the level of that number.
      const auto relative = static_cast<std::int32_t>(value);
      // Example: with three saved states, -1 gives keep 2, which restores the newest and pops it.
      // 1 gives keep 0, which restores the first and empties the stack.
      const std::int64_t keep = relative < 0 ? std::int64_t(saved_.size()) + relative
                                             : std::int64_t{relative} - 1;
      // A level of 0, or any level outside the saved states, is ignored.
      if (relative == 0 || keep < 0 || keep >= std::int64_t(saved_.size())) break;
      const bool hadClip = state_.clip.has_value();
      state_ = saved_[static_cast<std::size_t>(keep)];
      saved_.resize(static_cast<std::size_t>(keep));
      // The clip is reapplied only when the old or the restored state has one. When neither has
      // one, the target already shows its original clip.
      if (hadClip || state_.clip) ApplyClip();
      break;
    }
    default: break;
  }
  return true;
}

bool MetafilePlayback::PlayTransform(std::uint32_t type, Reader& in) {
  if (type == emf::kSetWorldTransform || type == emf::kModifyWorldTransform) {
    Affine x;
    x.m11 = in.F32();
    x.m12 = in.F32();
    x.m21 = in.F32();
    x.m22 = in.F32();
    x.dx = in.F32();
    x.dy = in.F32();
    // SetWorldTransform has no mode field and always sets.
    const std::uint32_t mode = type == emf::kModifyWorldTransform ? in.U32() : emf::kTransformSet;
    if (!in.ok()) return false;
    for (const double v : {x.m11, x.m12, x.m21, x.m22, x.dx, x.dy}) {
      // Such a record still counts as well formed.
      if (!std::isfinite(v)) return true;  // the system refuses such a transform
    }
    if (mode == emf::kTransformIdentity) state_.world = Affine{};
    if (mode == emf::kTransformSet) state_.world = x;
    // Left-multiply applies the record's transform before the current world transform, and
    // right-multiply after it. Unknown modes change nothing.
    if (mode == emf::kTransformLeftMultiply) state_.world = Then(x, state_.world);
    if (mode == emf::kTransformRightMultiply) state_.world = Then(state_.world, x);
    return true;
  }
  if (type == emf::kSetMapMode) {
    const std::uint32_t mode = in.U32();
    if (!in.ok()) return false;
    // Modes outside the range from kMapText to kMapAnisotropic are ignored, and the current mode
    // stays.
    if (mode >= emf::kMapText && mode <= emf::kMapAnisotropic) state_.mapMode = mode;
    return true;
  }
  const double x = in.I32();
  const double y = in.I32();
  if (!in.ok()) return false;
  switch (type) {
    case emf::kSetWindowExtEx:
      // Zero extents are ignored, so extents already in state_ are never replaced by a zero.
      if (x != 0 && y != 0) {
        state_.windowExtX = x;
        state_.windowExtY = y;
      }
      break;
    case emf::kSetViewportExtEx:
      if (x != 0 && y != 0) {
        state_.viewportExtX = x;
        state_.viewportExtY = y;
      }
      break;
    case emf::kSetWindowOrgEx:
      state_.windowOrgX = x;
      state_.windowOrgY = y;
      break;
    case emf::kSetViewportOrgEx:
      state_.viewportOrgX = x;
      state_.viewportOrgY = y;
      break;
    default: break;
  }
  return true;
}

// RGNDATA of the given size at the reader, its rectangles mapped to the target.
std::optional<Region> MetafilePlayback::ReadRegion(Reader& in, std::uint32_t bytes,
                                                   const Affine& map, bool& ok) {
  ok = false;
  if (bytes > in.remaining() || bytes < emf::kRegionHeaderBytes) return std::nullopt;
  const std::uint32_t headerBytes = in.U32();
  in.U32();  // type: rectangles
  const std::uint32_t count = in.U32();
  in.U32();        // size of the rectangles
  in.in.Skip(16);  // bounds
  if (!in.ok() || headerBytes != emf::kRegionHeaderBytes ||
      count > (bytes - emf::kRegionHeaderBytes) / 16) {
    return std::nullopt;
  }
  std::vector<Rect> rects;
  rects.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const double left = in.I32(), top = in.I32(), right = in.I32(), bottom = in.I32();
    rects.push_back(Map(map, left, top, right, bottom));
  }
  if (!in.ok()) return std::nullopt;
  ok = true;
  // Without a target the region is checked but not built.
  if (dc_ == nullptr) return Region();
  // What lies beyond the target (and the widest frame round it) is dropped before anything is
  // united, so a region of n rectangles costs n log n at most, and less the more are outside.
  const Rect within = TargetArea(static_cast<int>(sizeLimit_) + 2);
  return Region::FromRects(rects, &within);
}

bool MetafilePlayback::PlayClip(std::uint32_t type, Reader& in) {
  if (type == emf::kIntersectClipRect) {
    // IntersectClipRect is in logical units, and a flipping transform can reverse it, hence
    // Normalized.
    const double left = in.I32(), top = in.I32(), right = in.I32(), bottom = in.I32();
    if (!in.ok()) return false;
    if (dc_ == nullptr) return true;
    const Region area = Region::FromRect(Normalized(ToTarget(left, top, right, bottom)));
    state_.clip = state_.clip ? state_.clip->Intersected(area) : area;
    ApplyClip();
    return true;
  }
  const std::uint32_t bytes = in.U32();
  const std::uint32_t mode = in.U32();
  if (!in.ok()) return false;
  // An empty region in Copy mode removes the metafile's clip, leaving the target's own. In any
  // other mode it changes nothing.
  if (bytes == 0) {
    if (mode != emf::kRgnCopy) return true;
    state_.clip.reset();
    ApplyClip();
    return true;
  }
  // Clip regions are in the metafile's device units.
  bool ok = false;
  std::optional<Region> region = ReadRegion(in, bytes, playback_, ok);
  if (!ok) return false;
  if (dc_ == nullptr) return true;
  if (mode == emf::kRgnCopy) {
    state_.clip = std::move(region);
  } else if (mode == emf::kRgnAnd) {
    state_.clip = state_.clip ? state_.clip->Intersected(*region) : *region;
  } else if (mode == 2 && state_.clip) {  // union
    std::vector<Rect> rects = state_.clip->Rects();
    const std::vector<Rect> more = region->Rects();
    rects.insert(rects.end(), more.begin(), more.end());
    state_.clip = Region::FromRects(rects);
  } else {
    return true;  // differences are not kept: the clip stays as it was
  }
  ApplyClip();
  return true;
}

bool MetafilePlayback::PlayRegion(std::uint32_t type, Reader& in) {
  in.in.Skip(16);  // bounds
  const std::uint32_t bytes = in.U32();
  // PaintRgn uses the selected brush, which ApplyState has already put on the target. FillRgn and
  // FrameRgn name a brush handle.
  const std::uint32_t brushHandle = type == emf::kPaintRgn ? 0 : in.U32();
  const double strokeX = type == emf::kFrameRgn ? in.I32() : 0;
  const double strokeY = type == emf::kFrameRgn ? in.I32() : 0;
  if (!in.ok()) return false;
  bool ok = false;
  const std::optional<Region> region = ReadRegion(in, bytes, Transform(), ok);
  if (!ok) return false;
  if (dc_ == nullptr) return true;
  ApplyState();
  if (type == emf::kPaintRgn) {
    dc_->PaintRegion(*region);
    return true;
  }
  const std::optional<Object> object = ObjectAt(brushHandle);
  const Brush* brush = object ? std::get_if<Brush>(&*object) : nullptr;
  // A handle that is not a brush (a pen, a font, a deleted or unknown slot) draws nothing.
  if (brush == nullptr) return true;
  if (type == emf::kFillRgn) {
    dc_->FillRegion(*region, *brush);
  } else {
    const Affine t = Transform();
    // Stroke sizes are clamped to 0..4096 logical units and then scaled by how far one logical
    // unit along each axis moves. Example: stroke 2 with m11 = 3 gives 6.
    const int w = ScaledSize(static_cast<int>(std::clamp(strokeX, 0.0, kSizeLimit)), std::hypot(t.m11, t.m12), sizeLimit_);
    const int h = ScaledSize(static_cast<int>(std::clamp(strokeY, 0.0, kSizeLimit)), std::hypot(t.m21, t.m22), sizeLimit_);
    dc_->FrameRegion(*region, *brush, w, h);
  }
  return true;
}

bool MetafilePlayback::PlayText(std::uint32_t type, Reader& in) {
  in.in.Skip(16);  // bounds
  in.U32();        // graphics mode
  in.F32();        // scales
  in.F32();
  const double x = in.I32();
  const double y = in.I32();
  const std::uint32_t count = in.U32();
  const std::uint32_t offset = in.U32();
  const std::uint32_t options = in.U32();
  const double left = in.I32(), top = in.I32(), right = in.I32(), bottom = in.I32();
  in.U32();  // character advances: the target lays the text out itself
  if (!in.ok()) return false;
  const bool wide = type == emf::kExtTextOutW;
  std::span<const std::uint8_t> text;
  // The text is count units at offset from the record's start, 2 bytes each for the wide kind.
  // Text that runs past the record makes the record malformed.
  if (!in.Slice(offset, std::uint64_t{count} * (wide ? 2 : 1), text)) return false;
  if (dc_ == nullptr) return true;

  std::string bytes;
  if (wide) {
    std::u16string units(count, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
      // Wide text is stored little-endian, so each unit is the low byte plus the high byte shifted
      // left by 8.
      units[i] = static_cast<char16_t>(text[2 * i] | (text[2 * i + 1] << 8));
    }
    bytes = MetafileTextBytes(units, state_.font.symbolCharset);
  } else {
    bytes.assign(text.begin(), text.end());
  }
  ApplyState();
  const Rect box = Normalized(ToTarget(left, top, right, bottom));
  // The opaque option fills the text box with the background colour before the text is drawn.
  if ((options & emf::kTextOpaque) != 0 && !box.IsEmpty()) {
    dc_->FillRect(box, Brush::Solid(state_.backgroundColor));
  }
  const bool clipped = (options & emf::kTextClipped) != 0 && !box.IsEmpty();
  // The clipped option narrows the target's clip to the box for this text only. ApplyClip
  // afterwards puts back the playback's clip.
  if (clipped) {
    const Region area = Region::FromRect(box);
    const std::optional<Region> current = dc_->clipRegion();
    dc_->SelectClipRegion(current ? current->Intersected(area) : area);
  }
  // With update-position alignment the text starts at the current position instead of the record's
  // point, and the current position is not advanced here.
  const PointI at = state_.updateCurrentPosition ? ToTarget(state_.x, state_.y) : ToTarget(x, y);
  dc_->TextOut(at, bytes);
  if (clipped) ApplyClip();
  return true;
}

bool MetafilePlayback::PlayBlit(std::uint32_t type, Reader& in) {
  in.in.Skip(16);  // bounds
  std::int32_t xDest = 0, yDest = 0, cxDest = 0, cyDest = 0, xSrc = 0, ySrc = 0, cxSrc = 0,
               cySrc = 0;
  std::uint32_t rop = 0, infoOffset = 0, infoBytes = 0, bitsOffset = 0, bitsBytes = 0;
  // StretchDIBits lays out its fields in a different order from BitBlt and StretchBlt, and
  // BitBlt's source has the destination's size.
  if (type == emf::kStretchDIBits) {
    xDest = in.I32();
    yDest = in.I32();
    xSrc = in.I32();
    ySrc = in.I32();
    cxSrc = in.I32();
    cySrc = in.I32();
    infoOffset = in.U32();
    infoBytes = in.U32();
    bitsOffset = in.U32();
    bitsBytes = in.U32();
    in.U32();  // colour usage
    rop = in.U32();
    cxDest = in.I32();
    cyDest = in.I32();
  } else {
    xDest = in.I32();
    yDest = in.I32();
    cxDest = in.I32();
    cyDest = in.I32();
    rop = in.U32();
    xSrc = in.I32();
    ySrc = in.I32();
    in.in.Skip(24 + 4 + 4);  // source transform, background colour, colour usage
    infoOffset = in.U32();
    infoBytes = in.U32();
    bitsOffset = in.U32();
    bitsBytes = in.U32();
    cxSrc = type == emf::kStretchBlt ? in.I32() : cxDest;
    cySrc = type == emf::kStretchBlt ? in.I32() : cyDest;
  }
  if (!in.ok()) return false;
  std::span<const std::uint8_t> info, bits;
  // With no bitmap info only constant and pattern operations can draw.
  const bool hasBitmap = infoBytes != 0;
  if (hasBitmap && (!in.Slice(infoOffset, infoBytes, info) || !in.Slice(bitsOffset, bitsBytes, bits))) {
    return false;
  }
  if (dc_ == nullptr) return true;
  ApplyState();
  const double x1 = xDest, y1 = yDest;
  const double x2 = double(xDest) + cxDest, y2 = double(yDest) + cyDest;
  if (!hasBitmap) {
    const Rect area = Normalized(ToTarget(x1, y1, x2, y2));
    if (rop == emf::kBlackness) dc_->FillRect(area, Brush::Solid(kBlack));
    if (rop == emf::kWhiteness) dc_->FillRect(area, Brush::Solid(kWhite));
    // The pattern is the brush ApplyState selected. Any other raster operation without a bitmap
    // draws nothing.
    if (rop == emf::kPatCopy || rop == emf::kPatInvert || rop == emf::kPatNotXor) {
      dc_->PatBlt(area, BlitRasterOp(rop));
    }
    return true;
  }
  const std::optional<SizeI> size = DibSize(info);
  if (!size) return true;  // a kind of bitmap this player does not read
  // A bottom-up DIB counts the source rows of this record from its bottom.
  if (type == emf::kStretchDIBits && DibIsBottomUp(info)) {
    // Converts the source y to count from the top. Example: DIB height 100 with ySrc 10 and cySrc
    // 20 gives 100 - 10 - 20 = 70.
    ySrc = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{size->height} - ySrc - cySrc, INT32_MIN / 2, INT32_MAX / 2));
  }
  // Clamping to half the int range keeps later sums and differences of these edges from
  // overflowing.
  const auto clampInt = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
  };
  const Rect source{clampInt(xSrc), clampInt(ySrc), clampInt(std::int64_t{xSrc} + cxSrc),
                    clampInt(std::int64_t{ySrc} + cySrc)};
  const PointI a = ToTarget(x1, y1), b = ToTarget(x2, y2);
  const Rect dest{a.x, a.y, b.x, b.y};
  // Only the source pixels that show are decoded, within the playback's budget.
  const bool flipX = (dest.right < dest.left) != (source.right < source.left);
  const bool flipY = (dest.bottom < dest.top) != (source.bottom < source.top);
  const Rect from = Intersect(Normalized(source), Rect{0, 0, size->width, size->height});
  StretchPart part;
  // VisibleStretch keeps only the part of the source that lands on visible target pixels. When
  // none does, nothing is decoded.
  if (!VisibleStretch(Normalized(dest), from, flipX, flipY, dc_->VisibleBounds(), part)) return true;
  const Rect shown = Intersect(part.dest, dc_->VisibleBounds());
  // The cost is the decoded source pixels plus the shown target pixels. Example: decoding
  // 4096x4096 alone uses the whole minimum budget of 16,777,216, so any shown pixels push it over
  // and the bitmap is skipped.
  const std::int64_t cost = part.source.Width64() * part.source.Height64() + shown.Width64() * shown.Height64();
  // A skipped bitmap leaves the budget unchanged for later records.
  if (cost > pixelBudget_) return true;
  pixelBudget_ -= cost;
  const std::optional<Bitmap> bitmap = DecodeDib(info, bits, &part.source);
  if (!bitmap) return true;
  // The decoded part is drawn whole onto part.dest, with its corners swapped on flipped axes so
  // the flip is kept.
  const Rect to{flipX ? part.dest.right : part.dest.left, flipY ? part.dest.bottom : part.dest.top,
                flipX ? part.dest.left : part.dest.right, flipY ? part.dest.top : part.dest.bottom};
  dc_->StretchBitmap(to, *bitmap, {0, 0, bitmap->width(), bitmap->height()}, BlitRasterOp(rop));
  return true;
}

}  // namespace platform
