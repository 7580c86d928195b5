/*
 * Draws onto a QPainter shared through PainterShare, with a fast path that writes pixels straight
 * into an RGB32 image when the painter has no transform. Each PainterDC pushes its pen, brush,
 * font, background, composition and clip onto the shared painter lazily: Sync forgets what was set
 * when another DC used the painter last, and the Use* helpers skip values the painter already
 * holds. Thin lines, large thin ellipses, small ellipses and repeated texts go to the direct pixel
 * writers, clipped by UpdateClipRects; everything else goes through Qt. Fonts and ellipse sprites
 * live in process-wide caches ordered most recently used first.
 */
#include "platform/painter_dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "platform/bitmap_qt.h"
#include "platform/line_pixels.h"
#include "platform/qt_font.h"
#include "platform/region_qt.h"

namespace platform {
namespace {

// Lines and outlines of pens wider than one pixel, and curves, are drawn through pixel centres:
// the integer point (x, y) is the centre (x + 0.5, y + 0.5) of Qt's pixel square. Polygon fills
// sample pixel centres already and need no shift.
constexpr double kCentre = 0.5;
// Ellipses up to this size, with pens no wider, are drawn once and then copied as pixels.
constexpr int kSpriteLimit = 64;
// At most this many ellipse sprites are kept, and as many keys of ellipses drawn once so far
// (EllipseSprite).
constexpr std::size_t kSprites = 32;
// Qt draws no pen wider than this (it keeps a thin one instead); a pen so wide covers any
// picture the same.
constexpr int kQtPenWidthLimit = (1 << 15) - 1;
// The font cache keeps this many fonts; each font keeps up to kTextsPerFont measured texts, after
// which its text map is cleared whole.
constexpr std::size_t kFonts = 16;
constexpr std::size_t kTextsPerFont = 2048;

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }
// Packs a colour as 0x00RRGGBB, the RGB32 pixel layout without its alpha byte; (200, 30, 60) gives
// 0xC81E3C.
std::uint32_t ToPixel(Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

Qt::BrushStyle HatchPattern(HatchStyle hatch) {
  switch (hatch) {
    case HatchStyle::Horizontal: return Qt::HorPattern;
    case HatchStyle::Vertical: return Qt::VerPattern;
    case HatchStyle::ForwardDiagonal: return Qt::FDiagPattern;
    case HatchStyle::BackwardDiagonal: return Qt::BDiagPattern;
    case HatchStyle::Cross: return Qt::CrossPattern;
    case HatchStyle::DiagonalCross: return Qt::DiagCrossPattern;
  }
  // Reached only for a value outside the enumeration, since every listed case returns.
  return Qt::HorPattern;
}

QBrush ToQBrush(const Brush& brush) {
  switch (brush.style) {
    case BrushStyle::Solid: return QBrush(ToQColor(brush.color));
    case BrushStyle::Hatched: return QBrush(ToQColor(brush.color), HatchPattern(brush.hatch));
    case BrushStyle::Hollow: break;
  }
  return QBrush(Qt::NoBrush);
}

// Thin pens are cosmetic, their pattern counted in pixels; wider pens draw solid with round ends
// and joins, whatever their style (see dc.h).
QPen ToQPen(const Pen& pen) {
  if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
  QPen q(ToQColor(pen.color));
  // Widths 0 and 1 both give the one-pixel cosmetic pen; an empty dash pattern leaves it solid.
  if (pen.width <= 1) {
    q.setWidth(1);
    q.setCosmetic(true);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    const std::span<const int> pattern = CosmeticDashPattern(pen.style);
    if (!pattern.empty()) q.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
  } else {
    // A wider request is clamped so Qt still strokes it wide instead of falling back to a thin
    // pen.
    q.setWidth(std::min(pen.width, kQtPenWidthLimit));
    q.setJoinStyle(Qt::RoundJoin);
    q.setCapStyle(Qt::RoundCap);
  }
  return q;
}

// Orders the corners so left <= right and top <= bottom, whichever way the caller gave them.
Rect Normalized(const Rect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// The ellipse inscribed in a box whose right and bottom edges are exclusive, in centre
// coordinates; `shrink` pixels smaller in both directions.
QRectF EllipseRect(const Rect& box, int shrink) {
  // Box (10, 10, 75, 75) with shrink 0 gives a 64 x 64 rectangle at (10.5, 10.5), so the outline
  // runs through the centres of pixels 10 and 74; max keeps a one-pixel box from a negative size.
  const Rect r = Normalized(box);
  return QRectF(r.left + kCentre, r.top + kCentre, std::max(0, r.Width() - 1 - shrink),
                std::max(0, r.Height() - 1 - shrink));
}

// Qt's angle of the point where the ray from the ellipse's centre through p meets the ellipse:
// Qt measures the ellipse's parameter, in degrees counter-clockwise from 3 o'clock.
double EllipseAngle(const QRectF& ellipse, PointI p) {
  const QPointF c = ellipse.center();
  // theta is the screen angle of p's pixel centre with y flipped; the ellipse point (rx cos t, ry
  // sin t) lies on that ray when t = atan2(rx sin theta, ry cos theta). For a circle t equals
  // theta.
  const double theta = std::atan2(c.y() - (p.y + kCentre), (p.x + kCentre) - c.x());
  const double rx = ellipse.width() / 2;
  const double ry = ellipse.height() / 2;
  return std::atan2(rx * std::sin(theta), ry * std::cos(theta)) * 180 / std::numbers::pi;
}

QPainterPath PolylinePath(std::span<const PointI> points, bool closed) {
  QPainterPath path;
  // Callers pass at least two points (StrokeOutline returns before otherwise), so points[0] is
  // read without a check.
  path.moveTo(points[0].x + kCentre, points[0].y + kCentre);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x + kCentre, points[i].y + kCentre);
  if (closed) path.closeSubpath();
  return path;
}

void AppendPoints(const std::vector<PointI>& from, QList<QPoint>& to) {
  // Replaces the list's contents, so one QList serves the dashes and then the gaps.
  to.clear();
  to.reserve(static_cast<qsizetype>(from.size()));
  for (const PointI& p : from) to.append(QPoint(p.x, p.y));
}

}  // namespace

// Outlines of many shapes (at the least size, flat, tall, across the picture's edges and far
// beyond them), in pens of both thin widths and several colours, some inside clip rectangles
// that cut them.
bool OutlinesDrawLikeQt(ThinEllipseDrawer draw) {
  constexpr int kWidth = 200;
  constexpr int kHeight = 160;
  struct Probe {
    Rect box;
    Pen pen;
    std::vector<Rect> clips;  // none: the whole picture
  };
  // Width 1 and width 0 both map to the cosmetic pen in ToQPen, so both thin widths are tried.
  const Pen black{PenStyle::Solid, 1, kBlack};
  const Pen red{PenStyle::Solid, 0, Color{200, 30, 60}};
  const Pen blue{PenStyle::Solid, 1, Color{20, 90, 230}};
  const std::vector<Rect> cut = {{0, 0, 70, 60}, {90, 40, 200, 100}, {30, 120, 170, 160}};
  const Probe probes[] = {
      {{10, 10, 75, 75}, black, {}},
      {{20, 5, 141, 86}, red, {}},
      {{-40, 30, 130, 200}, blue, {}},
      {{-900, -700, 300, 500}, black, {}},
      {{100, 2, 165, 157}, red, {}},   // tall
      {{3, 90, 197, 155}, blue, {}},   // flat
      {{12, 14, 190, 150}, black, cut},
      {{-60, -50, 150, 130}, red, cut},
      {{40, 20, 106, 300}, blue, cut},
  };
  // Both images start white and take the same probes: one stroked by Qt without antialiasing, the
  // other by `draw` within the same clip rectangles; the drawer matches only when every pixel
  // agrees.
  QImage byQt(kWidth, kHeight, QImage::Format_RGB32);
  QImage direct(kWidth, kHeight, QImage::Format_RGB32);
  // An image that cannot be allocated counts as a mismatch, so the direct drawer is not used.
  if (byQt.isNull() || direct.isNull()) return false;
  byQt.fill(0xFFFFFFFFu);
  direct.fill(0xFFFFFFFFu);
  {
    QPainter painter(&byQt);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const Probe& p : probes) {
      painter.setPen(ToQPen(p.pen));
      if (p.clips.empty()) {
        // Clipping must be switched off explicitly, as the painter still holds the previous
        // probe's region.
        painter.setClipping(false);
      } else {
        QRegion region;
        for (const Rect& r : p.clips) region += QRect(r.left, r.top, r.Width(), r.Height());
        painter.setClipRegion(region);
      }
      QPainterPath path;
      path.addEllipse(EllipseRect(p.box, 0));
      painter.drawPath(path);
    }
  }
  // The stride is counted in pixels: each RGB32 pixel takes four bytes.
  const PixelTarget target{reinterpret_cast<std::uint32_t*>(direct.bits()), direct.bytesPerLine() / 4, kWidth, kHeight};
  const std::vector<Rect> all = {{0, 0, kWidth, kHeight}};
  // An unclipped probe gets one rectangle covering the whole image, the direct drawer's form of no
  // clip.
  for (const Probe& p : probes) draw(target, p.clips.empty() ? all : p.clips, p.box, ToPixel(p.pen.color));
  return byQt == direct;
}

namespace {

// Whether this Qt strokes ellipses as raster_ellipses.h does, asked on the first large ellipse;
// where Qt draws otherwise, it keeps drawing them all.
bool OutlinesDrawLikeQt() {
  // Probed once per process, on the first call, by the static's initialiser.
  static const bool same = OutlinesDrawLikeQt(DrawThinEllipse);
  return same;
}

}  // namespace

bool DirectEllipsesDrawLikeQt() { return OutlinesDrawLikeQt(); }

PainterDC::PainterDC(std::shared_ptr<PainterShare> share, bool raster)
    : share_(std::move(share)), painter_(*share_->painter), raster_(raster) {
  // Only a raster painter on a QImage can be written directly; any other device leaves image_
  // null.
  image_ = raster_ ? dynamic_cast<QImage*>(painter_.device()) : nullptr;
  // Direct writes need 32-bit RGB pixels and no device transform, so a DC coordinate is the
  // image's own pixel.
  direct_ = image_ != nullptr && image_->format() == QImage::Format_RGB32 &&
            painter_.deviceTransform().isIdentity();
  // Clearing the share's user makes the first Sync push this DC's state, whichever DC used the
  // painter before.
  share_->user = nullptr;  // this DC's state goes onto the painter before it first draws
  UpdateClipRects();
}

PainterDC::~PainterDC() {
  // The share is cleared only while this DC holds it, so a later DC's claim is left alone.
  if (share_->user == this) share_->user = nullptr;
}

// --- the painter's state ------------------------------------------------------------------------

void PainterDC::Sync() {
  // Another DC may have changed the painter since this one drew, so every remembered value is
  // forgotten and the next Use* call sets it again; antialiasing, transform and clip are reset at
  // once.
  if (share_->user == this) return;
  share_->user = this;
  penKind_ = PenKind::Unknown;
  brushKnown_ = false;
  background_.reset();
  composition_.reset();
  appliedFont_ = 0;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.resetTransform();
  ApplyClip();
}

void PainterDC::ApplyClip() {
  // The painter's clip is the share's originalClip intersected with this DC's region; with
  // neither, clipping is switched off.
  const std::optional<QRegion>& original = share_->originalClip;
  if (!clipRegion()) {
    if (original) {
      painter_.setClipRegion(*original);
    } else {
      painter_.setClipping(false);
    }
    return;
  }
  const QRegion& area = ToQRegion(*clipRegion());
  painter_.setClipRegion(original ? original->intersected(area) : area);
}

void PainterDC::UpdateClipRects() {
  // Rebuilds the rectangles the direct writers clip to: the image's rectangle cut by the original
  // clip and this DC's region, as QRegion's disjoint rectangles with exclusive right and bottom
  // edges. Without direct writes the list stays empty.
  clipRects_.clear();
  if (!direct_) return;
  // The size is recorded so Pixels notices an image resized under this DC.
  imageSize_ = {image_->width(), image_->height()};
  QRegion area(image_->rect());
  if (share_->originalClip) area &= *share_->originalClip;
  if (clipRegion()) area &= ToQRegion(*clipRegion());
  for (const QRect& r : area) clipRects_.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

void PainterDC::SetCompositionFor(RasterOp op) {
  // Only Xor and NotXor on a raster device use a raster operation; every other op, and any op
  // elsewhere, draws with SourceOver. The mode is remembered so an unchanged mode costs no painter
  // call.
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  if (raster_ && op == RasterOp::Xor) mode = QPainter::RasterOp_SourceXorDestination;
  if (raster_ && op == RasterOp::NotXor) mode = QPainter::RasterOp_NotSourceXorDestination;
  if (composition_ == mode) return;
  painter_.setCompositionMode(mode);
  composition_ = mode;
}

void PainterDC::UseStatePen() {
  // The QPen is rebuilt only when the state's pen differs from the one it was built for; a rebuild
  // marks penKind_ unknown so the new pen reaches the painter.
  if (!qpenFor_ || *qpenFor_ != state().pen) {
    qpen_ = ToQPen(state().pen);
    qpenFor_ = state().pen;
    penKind_ = PenKind::Unknown;
  }
  if (penKind_ == PenKind::State) return;
  painter_.setPen(qpen_);
  penKind_ = PenKind::State;
}

void PainterDC::UseNoPen() {
  // penKind_ records which of the three pen kinds the painter holds, so repeating one costs
  // nothing while switching always sets the painter.
  if (penKind_ == PenKind::None) return;
  painter_.setPen(Qt::NoPen);
  penKind_ = PenKind::None;
}

void PainterDC::UseColorPen(Color color) {
  if (penKind_ == PenKind::Color && penColor_ == color) return;
  painter_.setPen(ToQColor(color));
  penKind_ = PenKind::Color;
  penColor_ = color;
}

void PainterDC::UseBrush(const Brush& brush) {
  if (brushKnown_ && brush_ == brush) return;
  painter_.setBrush(ToQBrush(brush));
  brush_ = brush;
  brushKnown_ = true;
}

void PainterDC::UseNoBrush() { UseBrush(Brush::Hollow()); }

void PainterDC::UseFont(const CachedFont& font) {
  // Fonts are told apart by the serial the cache gave them.
  if (appliedFont_ == font.serial) return;
  painter_.setFont(font.font);
  appliedFont_ = font.serial;
}

void PainterDC::UseBackground() {
  const std::pair<BackgroundMode, Color> wanted{state().backgroundMode, state().backgroundColor};
  // Mode and colour are compared as a pair, so a change in either sets both.
  if (background_ == wanted) return;
  painter_.setBackground(ToQColor(wanted.second));
  painter_.setBackgroundMode(wanted.first == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  background_ = wanted;
}

bool PainterDC::ThinPen() const { return state().pen.width <= 1; }

PixelTarget PainterDC::Pixels() {
  // An image given a new size under an open DC (a window resized meanwhile) is clipped anew.
  if (image_->width() != imageSize_.width || image_->height() != imageSize_.height) UpdateClipRects();
  PixelTarget t;
  t.pixels = reinterpret_cast<std::uint32_t*>(image_->bits());
  // Stride in pixels, four bytes to an RGB32 pixel.
  t.stride = image_->bytesPerLine() / 4;
  t.width = image_->width();
  t.height = image_->height();
  return t;
}

// --- lines and shapes -----------------------------------------------------------------------------

void PainterDC::StrokeOutline(std::span<const PointI> points, bool closed) {
  const Pen& pen = state().pen;
  if (pen.style == PenStyle::Null || points.size() < 2) return;
  // Thin pens on a directly written image skip the painter: DrawThinLine writes dashes in the pen
  // colour and, with an opaque background, gaps in the background colour, combined by the raster
  // op.
  if (ThinPen() && direct_) {
    platform::ThinPen thin;
    thin.color = ToPixel(pen.color);
    thin.pattern = CosmeticDashPattern(pen.style);
    thin.opaqueGaps = state().backgroundMode == BackgroundMode::Opaque;
    thin.gapColor = ToPixel(state().backgroundColor);
    thin.op = state().rasterOp;
    const PixelTarget target = Pixels();  // first: it may clip anew
    DrawThinLine(target, clipRects_, points, closed, thin);
    return;
  }
  Sync();
  SetCompositionFor(state().rasterOp);
  // Wide pens, and any pen on a non-raster device, become a path stroked by Qt through pixel
  // centres.
  if (!(ThinPen() && raster_)) {
    StrokePath(PolylinePath(points, closed));
    return;
  }
  // A raster target that is not written directly (a transformed painter): the same pixels through Qt.
  LinePixels pixels;
  // TraceLinePixels yields the dash and gap pixels; dashes are drawn as single points in the pen
  // colour, then gaps in the background colour only when the background is opaque.
  TraceLinePixels(points, closed, pen.style, pixels);
  QList<QPoint> dots;
  UseNoBrush();
  AppendPoints(pixels.dashes, dots);
  UseColorPen(pen.color);
  painter_.drawPoints(dots.data(), static_cast<int>(dots.size()));
  if (!pixels.gaps.empty() && state().backgroundMode == BackgroundMode::Opaque) {
    AppendPoints(pixels.gaps, dots);
    UseColorPen(state().backgroundColor);
    painter_.drawPoints(dots.data(), static_cast<int>(dots.size()));
  }
}

void PainterDC::StrokePath(const QPainterPath& path) {
  // The brush is cleared so only the outline draws; the state's background is applied for Qt's
  // opaque mode.
  if (state().pen.style == PenStyle::Null) return;
  UseNoBrush();
  UseStatePen();
  UseBackground();
  painter_.drawPath(path);
}

void PainterDC::FillPath(const QPainterPath& path) {
  if (state().brush.style == BrushStyle::Hollow) return;
  UseNoPen();
  UseBrush(state().brush);
  UseBackground();
  painter_.drawPath(path);
}

void PainterDC::DoPolyline(std::span<const PointI> points) { StrokeOutline(points, false); }

void PainterDC::DoPolygon(std::span<const PointI> points) {
  // The fill goes first through Qt without a pen, in the state's fill mode, and the outline is
  // stroked over it; fewer than three points have no interior.
  if (state().brush.style != BrushStyle::Hollow && points.size() >= 3) {
    Sync();
    SetCompositionFor(state().rasterOp);
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointI& p : points) polygon.append(QPoint(p.x, p.y));
    UseNoPen();
    UseBrush(state().brush);
    UseBackground();
    painter_.drawPolygon(polygon, state().fillMode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  }
  StrokeOutline(points, true);
}

void PainterDC::DoRectangle(const Rect& rect) {
  const Rect r = Normalized(rect);
  if (r.IsEmpty()) return;
  const Pen& pen = state().pen;
  // The interior is filled apart from the frame, so XOR drawing touches every pixel once.
  const int inset = pen.style == PenStyle::Null ? 0 : ThinPen() ? 1 : pen.width / 2 + 1;
  const int outset = pen.style == PenStyle::Null ? 1 : inset;  // right and bottom
  const QRect interior(r.left + inset, r.top + inset, r.Width() - inset - outset, r.Height() - inset - outset);
  if (state().brush.style != BrushStyle::Hollow && interior.width() > 0 && interior.height() > 0) {
    Sync();
    SetCompositionFor(state().rasterOp);
    UseBackground();
    painter_.fillRect(interior, ToQBrush(state().brush));
  }
  if (pen.style == PenStyle::Null) return;
  // Right and bottom are exclusive, so the frame runs through the last pixels inside the box.
  const PointI corners[4] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
  StrokeOutline(corners, true);
}

void PainterDC::QtEllipse(const Rect& box) {
  Sync();
  SetCompositionFor(state().rasterOp);
  // Fill then stroke along one path; FillPath and StrokePath each switch off the painter's other
  // tool.
  const bool nullPen = state().pen.style == PenStyle::Null;
  QPainterPath path;
  path.addEllipse(EllipseRect(box, nullPen ? 1 : 0));
  FillPath(path);
  StrokePath(path);
}

void PainterDC::DoEllipse(const Rect& box) {
  const Rect r = Normalized(box);
  if (r.IsEmpty()) return;
  // Tried in order: the direct outline writer, a cached sprite, then Qt. EllipseSprite returns
  // null the first time a shape is seen, so that ellipse falls through to Qt.
  if (DrawsEllipseOutlineDirectly(r)) {
    const PixelTarget target = Pixels();  // first: it may clip anew
    DrawThinEllipse(target, clipRects_, r, ToPixel(state().pen.color));
    return;
  }
  if (DrawsEllipseBySprite(r)) {
    if (const Sprite* sprite = EllipseSprite(r)) {
      DrawSprite(*sprite, {r.left, r.top}, state().rasterOp);
      return;
    }
  }
  QtEllipse(r);
}

bool PainterDC::DrawsEllipseBySprite(const Rect& box) const {
  // Eligible when box and pen width are at most kSpriteLimit and the brush is not hatched.
  return direct_ && box.Width() <= kSpriteLimit && box.Height() <= kSpriteLimit && state().pen.width <= kSpriteLimit &&
         state().brush.style != BrushStyle::Hatched;
}

void PainterDC::DoKeepShapeStamp(const Rect& box, ShapeStamp& stamp) {
  // Hands the stamp the sprite the last DoEllipse used, so the same ellipse can be put again
  // elsewhere; EllipseSprite moved that sprite to the front, so only the front is checked.
  if (DrawsEllipseOutlineDirectly(box) || !DrawsEllipseBySprite(box)) return;
  // The ellipse just drawn from its sprite has it first among the kept ones; one drawn through Qt
  // has none yet.
  const std::vector<std::shared_ptr<Sprite>>& sprites = SharedCaches().sprites;
  const GraphicsState& s = state();
  const SpriteKey key{box.Width(), box.Height(), s.pen, s.brush, s.backgroundMode, s.backgroundColor};
  // When the front sprite has another key, the ellipse went to Qt and the stamp is left as it was.
  if (!sprites.empty() && sprites.front()->key == key) stamp.sprite_ = sprites.front();
}

bool PainterDC::DoPutShapeStamp(PointI corner, ShapeStamp& stamp) {
  // Expects a stamp filled by DoKeepShapeStamp; false tells the caller nothing was put.
  if (!direct_) return false;
  DrawSprite(*stamp.sprite_, corner, state().rasterOp);
  return true;
}

bool PainterDC::DrawsEllipseOutlineDirectly(const Rect& box) const {
  const GraphicsState& s = state();
  // Qualifies only solid, thin, hollow outlines drawn by copy and at least kDirectEllipseMinimum
  // both ways; OutlinesDrawLikeQt comes last, so the probe runs only once an ellipse otherwise
  // qualifies.
  return direct_ && DirectEllipsesInUse() && box.Width() >= kDirectEllipseMinimum &&
         box.Height() >= kDirectEllipseMinimum && s.pen.style == PenStyle::Solid && ThinPen() &&
         s.brush.style == BrushStyle::Hollow && s.rasterOp == RasterOp::Copy && OutlinesDrawLikeQt();
}

PainterDC::Caches& PainterDC::SharedCaches() {
  static Caches* caches = new Caches;  // kept to the end: Qt's fonts must not outlive Qt
  return *caches;
}

const PainterDC::Sprite* PainterDC::EllipseSprite(const Rect& box) {
  const GraphicsState& s = state();
  std::vector<std::shared_ptr<Sprite>>& sprites = SharedCaches().sprites;
  const bool nullPen = s.pen.style == PenStyle::Null;
  const SpriteKey key{box.Width(), box.Height(), s.pen, s.brush, s.backgroundMode, s.backgroundColor};
  // A hit is rotated to the front, keeping the list ordered most recently used first.
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (sprites[i]->key == key) {
      if (i != 0) std::rotate(sprites.begin(), sprites.begin() + static_cast<std::ptrdiff_t>(i),
                              sprites.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return sprites.front().get();
    }
  }
  std::vector<SpriteKey>& once = SharedCaches().drawnOnce;
  const auto seen = std::find(once.begin(), once.end(), key);
  // First sight of a shape only records its key, dropping the oldest once kSprites are kept, and
  // leaves drawing to Qt; the second sight removes the key and builds a sprite.
  if (seen == once.end()) {
    if (once.size() >= kSprites) once.erase(once.begin());
    once.push_back(key);
    return nullptr;
  }
  once.erase(seen);
  // Drawn through Qt at a whole-pixel offset, which moves Qt's pixels by exactly that offset.
  auto sprite = std::make_shared<Sprite>();
  sprite->key = key;
  // The margin holds half the pen's width and two pixels more: a width-5 pen on a 40 x 30 box
  // gives margin 4 and a 48 x 38 layer.
  const int margin = std::max(0, s.pen.width) / 2 + 2;
  QImage layer(box.Width() + 2 * margin, box.Height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
  // A layer that cannot be allocated leaves this ellipse to Qt.
  if (layer.isNull()) return nullptr;
  const Rect local{margin, margin, margin + box.Width(), margin + box.Height()};
  QPainterPath path;
  path.addEllipse(EllipseRect(local, nullPen ? 1 : 0));
  const auto collect = [&](std::vector<Sprite::Dot>& dots) {
    for (int y = 0; y < layer.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(layer.constScanLine(y));
      for (int x = 0; x < layer.width(); ++x)
        if ((row[x] >> 24) != 0) dots.push_back({x - margin, y - margin, row[x] & 0x00FFFFFFu});
    }
  };
  for (int pass = 0; pass < 2; ++pass) {
    layer.fill(0);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Source composition writes Qt's colours as they are, so the kept dots can be combined later
    // by any raster op.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setBackground(ToQColor(s.backgroundColor));
    p.setBackgroundMode(s.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    if (pass == 0) {
      // Pass 0 collects the fill with no pen, pass 1 the outline with no brush; an absent part
      // leaves its list empty.
      if (s.brush.style == BrushStyle::Hollow) continue;
      p.setPen(Qt::NoPen);
      p.setBrush(ToQBrush(s.brush));
    } else {
      if (nullPen) continue;
      p.setBrush(Qt::NoBrush);
      p.setPen(ToQPen(s.pen));
    }
    p.drawPath(path);
    p.end();
    collect(pass == 0 ? sprite->fill : sprite->outline);
  }
  sprite->left = sprite->top = 0;
  sprite->right = sprite->bottom = 0;
  bool first = true;
  // The bounds enclose every dot, exclusive on the right and bottom; a sprite with no dots keeps
  // (0, 0, 0, 0).
  for (const auto* dots : {&sprite->fill, &sprite->outline}) {
    for (const Sprite::Dot& d : *dots) {
      if (first) {
        sprite->left = d.dx;
        sprite->top = d.dy;
        sprite->right = d.dx + 1;
        sprite->bottom = d.dy + 1;
        first = false;
      }
      sprite->left = std::min(sprite->left, d.dx);
      sprite->top = std::min(sprite->top, d.dy);
      sprite->right = std::max(sprite->right, d.dx + 1);
      sprite->bottom = std::max(sprite->bottom, d.dy + 1);
    }
  }
  // Full: the least recently used sprite is dropped before the new one goes in front.
  if (sprites.size() >= kSprites) sprites.pop_back();
  sprites.insert(sprites.begin(), std::move(sprite));
  return sprites.front().get();
}

void PainterDC::DrawSprite(const Sprite& sprite, PointI at, RasterOp op) {
  const PixelTarget t = Pixels();
  // Sprite bounds placed at `at`: at (100, 50), with left -1 and right 41, the box spans x 99 to
  // 140.
  const Rect box{at.x + sprite.left, at.y + sprite.top, at.x + sprite.right, at.y + sprite.bottom};
  const Rect* whole = nullptr;  // a clip rectangle holding the whole sprite
  // With a clip rectangle holding the whole box, every dot is written without a per-dot test;
  // otherwise each dot is written only if some clip rectangle contains it.
  for (const Rect& c : clipRects_)
    if (box.left >= c.left && box.top >= c.top && box.right <= c.right && box.bottom <= c.bottom) whole = &c;
  const auto put = [&](const std::vector<Sprite::Dot>& dots) {
    for (const Sprite::Dot& d : dots) {
      const int x = at.x + d.dx, y = at.y + d.dy;
      if (whole == nullptr &&
          std::none_of(clipRects_.begin(), clipRects_.end(), [&](const Rect& c) { return c.Contains(x, y); })) {
        continue;
      }
      CombinePixel(t.pixels[std::ptrdiff_t{y} * t.stride + x], d.color, op);
    }
  };
  // Fill dots go first, outline dots over them, each combined by the raster op.
  put(sprite.fill);
  put(sprite.outline);
}

void PainterDC::DoArc(ArcKind kind, const Rect& box, PointI start, PointI end) {
  if (Normalized(box).IsEmpty()) return;
  Sync();
  SetCompositionFor(state().rasterOp);
  const bool nullPen = state().pen.style == PenStyle::Null;
  // The start and end points give parameter angles on the ellipse; with no pen a pie or other
  // filled kind is shrunk a pixel.
  const QRectF ellipse = EllipseRect(box, nullPen && kind != ArcKind::Arc ? 1 : 0);
  const double from = EllipseAngle(ellipse, start);
  double sweep = EllipseAngle(ellipse, end) - from;
  while (sweep <= 0) sweep += 360;
  QPainterPath path;
  // A pie starts at the centre; other closed kinds close straight between the arc's ends.
  if (kind == ArcKind::Pie) {
    path.moveTo(ellipse.center());
    path.arcTo(ellipse, from, sweep);
  } else {
    path.arcMoveTo(ellipse, from);
    path.arcTo(ellipse, from, sweep);
  }
  if (kind != ArcKind::Arc) {
    path.closeSubpath();
    FillPath(path);
  }
  StrokePath(path);
}

// --- pixels, fills, regions -----------------------------------------------------------------------

void PainterDC::DoSetPixel(PointI p, Color color) {
  // A direct write sets the pixel opaque only within a clip rectangle; outside all of them nothing
  // is written.
  if (direct_) {
    const PixelTarget t = Pixels();
    for (const Rect& c : clipRects_) {
      if (c.Contains(p.x, p.y)) {
        t.pixels[std::ptrdiff_t{p.y} * t.stride + p.x] = ToPixel(color) | 0xFF000000u;
        return;
      }
    }
    return;
  }
  Sync();
  // The pixel is copied, whatever the state's raster op.
  SetCompositionFor(RasterOp::Copy);
  painter_.fillRect(QRect(p.x, p.y, 1, 1), ToQColor(color));
}

QImage* PainterDC::TargetImage() const { return image_; }

std::optional<Color> PainterDC::DoGetPixel(PointI p) const {
  const QImage* image = TargetImage();
  if (image == nullptr) return std::nullopt;
  // Maps through the device transform to the image's pixel; null without an image or outside it.
  const QPoint at = painter_.deviceTransform().map(QPoint(p.x, p.y));
  if (!image->rect().contains(at)) return std::nullopt;
  const QRgb rgb = image->pixel(at);
  return Color{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
               static_cast<std::uint8_t>(qBlue(rgb))};
}

void PainterDC::DoFillRect(const Rect& rect, const Brush& brush, RasterOp op) {
  if (brush.style == BrushStyle::Hollow) return;
  Sync();
  // Uses the op passed in, not the state's.
  SetCompositionFor(op);
  UseBackground();
  painter_.fillRect(ToQRect(Normalized(rect)), ToQBrush(brush));
}

void PainterDC::DoFillRegion(const Region& region, const Brush& brush) {
  if (brush.style == BrushStyle::Hollow || region.IsEmpty()) return;
  Sync();
  const QRegion& area = ToQRegion(region);
  SetCompositionFor(state().rasterOp);
  // The clip is narrowed to the region within the current clip, the region's bounding rectangle
  // filled, then ApplyClip restores this DC's clip.
  painter_.setClipRegion(painter_.hasClipping() ? painter_.clipRegion().intersected(area) : area);
  UseBackground();
  painter_.fillRect(area.boundingRect(), ToQBrush(brush));
  ApplyClip();
}

void PainterDC::DoSetClip(const Region*) {
  // The painter is changed only while this DC holds it; otherwise Sync applies the clip later. The
  // direct rectangles are rebuilt either way.
  if (share_->user == this) ApplyClip();
  UpdateClipRects();
}

// --- text -----------------------------------------------------------------------------------------

PainterDC::CachedFont& PainterDC::CurrentFont() {
  const FontSpec& spec = state().font;
  Caches& caches = SharedCaches();
  std::vector<std::unique_ptr<CachedFont>>& fonts = caches.fonts;
  // Fonts are keyed by spec and the device's vertical dpi (96 without a device), as ToQFont builds
  // each for the device.
  const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    if (fonts[i]->spec == spec && fonts[i]->dpi == dpi) {
      if (i != 0) std::rotate(fonts.begin(), fonts.begin() + static_cast<std::ptrdiff_t>(i),
                              fonts.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return *fonts.front();
    }
  }
  auto font = std::make_unique<CachedFont>();
  font->spec = spec;
  font->dpi = dpi;
  font->font = ToQFont(spec, DefaultDrawingFont(), painter_.device());
  const QFontMetrics metrics(font->font, painter_.device());
  font->ascent = metrics.ascent();
  font->descent = metrics.descent();
  font->height = metrics.height();
  // Metrics are taken once with the font; a fresh serial lets UseFont tell it from any font set
  // earlier.
  font->serial = ++caches.fontSerial;
  // Evicting the oldest font drops its measured texts with it.
  if (fonts.size() >= kFonts) fonts.pop_back();
  fonts.insert(fonts.begin(), std::move(font));
  return *fonts.front();
}

void PainterDC::DoTextOut(PointI p, std::string_view utf8) {
  CachedFont& font = CurrentFont();
  // The text map is cleared whole when full, so every text is measured again on its next use.
  if (font.texts.size() >= kTextsPerFont) font.texts.clear();
  auto [it, added] = font.texts.try_emplace(std::string(utf8));
  TextEntry& entry = it->second;
  if (added) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    entry.width = QFontMetrics(font.font, painter_.device()).horizontalAdvance(text);
    entry.text.setText(text);
    entry.text.setTextFormat(Qt::PlainText);
    entry.text.setPerformanceHint(QStaticText::AggressiveCaching);
  }
  const TextAlign align = state().textAlign;
  const TextAlign horizontal = align & kAlignHorizontalMask;
  const TextAlign vertical = align & kAlignVerticalMask;
  const int width = entry.width;
  // Width 81 centred gives x -40; right-aligned gives -81.
  const int x = horizontal == kAlignRight ? -width : horizontal == kAlignCentre ? -width / 2 : 0;
  // With ascent 12 and descent 3, top alignment at y 100 puts the baseline at 112 and the box top
  // at 100; bottom alignment puts the baseline at 97.
  const int baseline = vertical == kAlignBaseline ? 0 : vertical == kAlignBottom ? -font.descent : font.ascent;

  Sync();
  SetCompositionFor(RasterOp::Copy);  // text is never combined
  const bool opaque = state().backgroundMode == BackgroundMode::Opaque;
  if (state().font.escapement == 0) {
    // The background box covers the text's advance and ascent plus descent.
    if (opaque) {
      painter_.fillRect(QRect(p.x + x, p.y + baseline - font.ascent, width, font.ascent + font.descent),
                        ToQColor(state().backgroundColor));
    }
    const PointI corner{p.x + x, p.y + baseline - font.ascent};
    // A sprite, when one serves, is written straight into the image and Qt is not asked.
    if (TextSprite* sprite = SpriteOf(font, entry)) {
      const PixelTarget target = Pixels();  // first: it may clip anew
      DrawTextSprite(target, clipRects_, *sprite, corner);
      return;
    }
    UseFont(font);
    UseColorPen(state().textColor);
    // QStaticText is placed by its top-left corner; drawText on other devices is placed by the
    // baseline.
    if (raster_) {
      painter_.drawStaticText(QPoint(corner.x, corner.y), entry.text);
    } else {
      painter_.drawText(QPoint(p.x + x, p.y + baseline), entry.text.text());
    }
    return;
  }
  UseFont(font);
  const QTransform saved = painter_.transform();
  // Rotated text turns about p by the escapement in tenths of a degree, negated for Qt's clockwise
  // angles with y down: 900 turns the text to run upward.
  painter_.translate(p.x, p.y);
  painter_.rotate(-state().font.escapement / 10.0);
  if (opaque) {
    painter_.fillRect(QRect(x, baseline - font.ascent, width, font.ascent + font.descent),
                      ToQColor(state().backgroundColor));
  }
  UseColorPen(state().textColor);
  // The box is filled above: Qt's own opaque text would fill it again in its background brush.
  const Qt::BGMode mode = painter_.backgroundMode();
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPoint(x, baseline), entry.text.text());
  painter_.setBackgroundMode(mode);
  // The transform is restored, so later drawing on this DC is not rotated.
  painter_.setTransform(saved);
}

TextSprite* PainterDC::SpriteOf(CachedFont& font, TextEntry& entry) {
  // Returns null to leave the text to Qt; otherwise SpriteToDraw gives the entry's sprite for this
  // colour and target.
  if (!direct_ || !TextSpritesInUse()) return nullptr;
  // A sprite costs a few drawings by Qt to make and check: a text drawn once is left to Qt.
  if (!entry.drawn) {
    entry.drawn = true;
    return nullptr;
  }
  return SpriteToDraw(entry.sprite, font.font, entry.text, {entry.width, font.ascent + font.descent},
                      state().textColor, LayerStyle());
}

TextLayerStyle PainterDC::LayerStyle() const {
  // Reads image_, so it is called only with direct_ set.
  return {painter_.renderHints(), image_->dotsPerMeterX(), image_->dotsPerMeterY(), image_->devicePixelRatio()};
}

void PainterDC::DoKeepTextStamp(std::string_view utf8, TextStamp& stamp) {
  if (!direct_ || !TextSpritesInUse()) return;
  CachedFont& font = CurrentFont();
  // A text never drawn in the current font has no entry and leaves the stamp untouched.
  const auto it = font.texts.find(std::string(utf8));
  if (it == font.texts.end()) return;
  // The sprite the text was drawn from just now; none when Qt drew it.
  const std::shared_ptr<TextSprite>& sprite = it->second.sprite;
  if (sprite && !sprite->drawnByQt && sprite->Serves(state().textColor, LayerStyle())) stamp.sprite_ = sprite;
}

bool PainterDC::DoPutTextStamp(PointI corner, TextStamp& stamp) {
  if (!direct_ || !TextSpritesInUse()) return false;
  TextSprite& sprite = *stamp.sprite_;
  // False when the kept sprite does not suit the current text colour and target, leaving the
  // caller to draw the text otherwise.
  if (!sprite.Serves(state().textColor, LayerStyle())) return false;
  const PixelTarget target = Pixels();  // first: it may clip anew
  DrawTextSprite(target, clipRects_, sprite, corner);
  return true;
}

SizeI PainterDC::DoTextExtent(std::string_view utf8) {
  CachedFont& font = CurrentFont();
  const auto it = font.texts.find(std::string(utf8));
  // The width comes from the text cache when the text was drawn; the height is the font's line
  // height. A text never drawn is measured without being cached.
  if (it != font.texts.end()) return {it->second.width, font.height};
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return {QFontMetrics(font.font, painter_.device()).horizontalAdvance(text), font.height};
}

// --- bitmaps --------------------------------------------------------------------------------------

void PainterDC::DoDrawBitmap(const Rect& dest, const Bitmap& bitmap, PointI src, RasterOp op) {
  const QImage& image = BitmapImage(bitmap);
  const QRect wanted(src.x, src.y, dest.Width(), dest.Height());
  // The source rectangle is cut to the bitmap and the destination shifted by what was cut: src x
  // -5 with dest left 100 starts drawing at 105 from source column 0.
  const QRect valid = wanted.intersected(image.rect());
  if (valid.isEmpty()) return;
  const QPoint at(dest.left + valid.x() - src.x, dest.top + valid.y() - src.y);
  Sync();
  SetCompositionFor(op);
  if (painter_.device() == &image) {
    // Source and target are the same image, so the part is copied before it is drawn.
    painter_.drawImage(at, image.copy(valid));  // a bitmap blitted onto itself
  } else {
    painter_.drawImage(at, image, valid);
  }
}

void PainterDC::DoStretchBitmap(const Rect& dest, const Bitmap& bitmap, const Rect& source, bool flipX,
                                bool flipY, RasterOp op) {
  const QImage& image = BitmapImage(bitmap);
  // Direct stretching needs a target other than the bitmap's own image.
  if (direct_ && painter_.device() != &image) {
    // Each destination pixel that shows takes the source pixel it falls on.
    const PixelTarget t = Pixels();
    const std::int64_t dw = dest.Width64(), dh = dest.Height64();
    const std::int64_t sw = source.Width64(), sh = source.Height64();
    std::vector<int> columns;
    for (const Rect& c : clipRects_) {
      const Rect area = Intersect(dest, c);
      if (area.IsEmpty()) continue;
      columns.resize(static_cast<std::size_t>(area.Width()));
      for (int x = area.left; x < area.right; ++x) {
        // Each destination column takes the source column it falls on, truncated: dest width 200
        // over source width 50 maps offset 7 to column 1. Flipping counts from the source's right
        // edge.
        const auto j = static_cast<int>(static_cast<__int128>(x - dest.left) * sw / dw);
        columns[static_cast<std::size_t>(x - area.left)] = flipX ? source.right - 1 - j : source.left + j;
      }
      for (int y = area.top; y < area.bottom; ++y) {
        const auto j = static_cast<int>(static_cast<__int128>(y - dest.top) * sh / dh);
        const int v = flipY ? source.bottom - 1 - j : source.top + j;
        const auto* from = reinterpret_cast<const std::uint32_t*>(image.constScanLine(v));
        std::uint32_t* to = t.pixels + std::ptrdiff_t{y} * t.stride + area.left;
        const int* column = columns.data();
        const int n = area.Width();
        if (op == RasterOp::Copy) {
          // Copy writes the source pixel opaque; other ops combine it with the target pixel.
          for (int i = 0; i < n; ++i) to[i] = from[column[i]] | 0xFF000000u;
        } else {
          for (int i = 0; i < n; ++i) CombinePixel(to[i], from[column[i]], op);
        }
      }
    }
    return;
  }
  Sync();
  SetCompositionFor(op);
  // Through Qt the source part is copied, mirrored as asked and scaled into the destination
  // rectangle.
  const QImage part = image.copy(ToQRect(source)).mirrored(flipX, flipY);
  painter_.drawImage(QRectF(dest.left, dest.top, double(dest.Width64()), double(dest.Height64())), part);
}

bool PainterDC::DoReadPixels(const Rect& rect, Bitmap& into, PointI at) const {
  const QImage* image = TargetImage();
  if (image == nullptr) return false;
  // The rectangle is mapped through the device transform; the part inside the image lands in
  // `into` shifted by what was cut. True with nothing copied when it lies outside; false only
  // without an image.
  const QRect wanted = painter_.deviceTransform().mapRect(ToQRect(rect));
  const QRect valid = wanted.intersected(image->rect());
  if (valid.isEmpty()) return true;
  WriteImageInto(into, at.x + valid.x() - wanted.x(), at.y + valid.y() - wanted.y(), image->copy(valid));
  return true;
}

DeviceCaps PainterDC::DoDeviceCaps() const {
  DeviceCaps caps;
  caps.raster = raster_;
  const QPaintDevice* device = painter_.device();
  if (device == nullptr) return caps;
  caps.dpiX = device->logicalDpiX();
  caps.dpiY = device->logicalDpiY();
  caps.widthPixels = device->width();
  caps.heightPixels = device->height();
  caps.widthMm = device->widthMM();
  caps.heightMm = device->heightMM();
  if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device)) {
    // For a paged device the physical offset is the printable area's top-left corner in device
    // pixels.
    const QRect printable = paged->pageLayout().paintRectPixels(caps.dpiX);
    caps.physicalOffsetX = printable.left();
    caps.physicalOffsetY = printable.top();
  }
  return caps;
}

Rect PainterDC::DoDrawingBounds() const {
  const QPaintDevice* device = painter_.device();
  if (device == nullptr) return {};
  // The device's whole extent, from (0, 0); empty without a device.
  return {0, 0, device->width(), device->height()};
}

}  // namespace platform
