// Whether the observer sees a point of the model, and segments in space drawn with their hidden
// parts told apart.
#include <algorithm>
#include <cmath>
#include <span>

#include "kernel/line_surface3.h"
#include "kernel/point_in_polygon.h"
#include "kernel/segment_clip.h"
#include "kernel/vector3.h"
#include "solid/model_projection.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// A point is moved this many model epsilons towards the observer before it is tested.
constexpr Real kTestPointLift = 10;
// Samples of a hidden-line segment per half width of the view, and the fewest.
constexpr Real kSamplesPerHalfWidth = 40;
constexpr int kFewestSamples = 2;

bool HiddenRunsShown(int mode) { return mode == kDotHiddenLines || mode == kPaintedAndDotted; }

// How far in front of the observer p lies, along the line of sight (the divisor of the
// projection).
Real Depth(const kernel::ViewFrame& frame, const Point3& p) { return kernel::Dot3(frame.sight, frame.observer - p); }

// The point of AB that projects to the point a fraction `along` of the way from A's projection to
// B's: the projection is not linear along the segment, so the fraction is weighted by depth.
Point3 PointProjectingAt(const kernel::ViewFrame& frame, const Point3& a, const Point3& b, Real along) {
  const Real da = Depth(frame, a);
  const Real db = Depth(frame, b);
  const Real denominator = along * da + (1 - along) * db;
  const Real s = denominator == 0 ? along : along * da / denominator;
  return a + s * (b - a);
}

// Whether two points are the same to the last bit, the sign of a zero included.
bool SameBits(const Point3& p, const Point3& q) {
  const auto same = [](Real x, Real y) { return x == y && (x != 0 || std::signbit(x) == std::signbit(y)); };
  return same(p.x, q.x) && same(p.y, q.y) && same(p.z, q.z);
}

// Where q lies along the projected segment from p to r (0 at p, 1 at r).
Real FractionAlong(const Point2& p, const Point2& r, const Point2& q) {
  const Real dx = r.x - p.x;
  const Real dy = r.y - p.y;
  if (std::fabs(dx) >= std::fabs(dy)) return dx == 0 ? 0 : (q.x - p.x) / dx;
  return (q.y - p.y) / dy;
}

}  // namespace

TGeomQWin::SightBall::SightBall(TGeomQWin& window, const Point3& centre, Real radius) : window_(window) {
  window.sightShortlist_.active = false;
  // Show hidden lines sees every point without asking.
  if (window.display.displayMode == kShowHiddenLines) return;
  // The test points are lifted off the curve towards the observer.
  const Real lift = kTestPointLift * window.modelEpsilon;
  OccluderCells cells;
  const bool seen = SphereCells(window.occluders, window.frame, window.mapping, centre, radius + lift, cells);
  ShortlistOccluders(window.occluders, window.solid(), window.modelTables.face_planes, window.observer, centre,
                     radius + lift, seen ? &cells : nullptr, kManySightPoints, window.sightShortlist_);
}

TGeomQWin::SightBall::SightBall(TGeomQWin& window, const Point3& a, const Point3& b, const Point2& p, const Point2& q,
                                int points)
    : window_(window) {
  window.sightShortlist_.active = false;
  // For a single point the list would cost more than it saves.
  if (window.display.displayMode == kShowHiddenLines || points <= 1) return;
  const Real lift = kTestPointLift * window.modelEpsilon;
  // A point lifted towards the observer is seen where the point is; the segment is seen along pq
  // while it lies wholly in front of the observer.
  OccluderCells cells;
  const bool seen = Depth(window.frame, a) > 0 && Depth(window.frame, b) > 0 &&
                    SegmentCells(window.occluders, window.observer, window.mapping, p, q, cells);
  // With no more points than cells every face stays on the list; with no curved element either,
  // the list would leave nothing out.
  if (seen && points <= cells.Count() && window.solid().last_surface < 0) return;
  ShortlistOccluders(window.occluders, window.solid(), window.modelTables.face_planes, window.observer,
                     kernel::Midpoint3(a, b), std::sqrt(kernel::Dot3(b - a, b - a)) / 2 + lift,
                     seen ? &cells : nullptr, points, window.sightShortlist_);
}

TGeomQWin::SightBall::~SightBall() { window_.sightShortlist_.active = false; }

bool TGeomQWin::IsPointVisible(const Point3& p) const {
  if (display.displayMode == kShowHiddenLines) return true;
  const SightShortlist* shortlist = sightShortlist_.active ? &sightShortlist_ : nullptr;
  if (shortlist != nullptr && shortlist->empty) return true;
  Point3 lift = observer - p;
  kernel::ScaleTo3(lift, kTestPointLift * modelEpsilon);
  const Point3 q = p + lift;
  const engine::SolidTables& s = solid();
  const engine::PixelPoint pixel = PointToScreen(q);
  const auto mayHideFace = [&](int i) { return shortlist == nullptr || shortlist->MayHideFace(i); };
  const auto mayHideSurface = [&](int i) { return shortlist == nullptr || shortlist->MayHideSurface(i); };
  const int cell = OccluderCell(occluders, observer, mapping, pixel.x, pixel.y);
  if (cell >= 0) {
    // Only what covers the pixel's part of the view, and what came after the grid was made; of
    // those, only what the shortlist of the curve being tested keeps. The faces of the cell come
    // nearest first, and those that cannot reach in front of the point end the walk.
    const auto c = static_cast<std::size_t>(cell);
    const std::vector<std::int16_t>& faces = occluders.faces[c];
    if (!faces.empty()) {
      const std::vector<double>& reaches = occluders.reaches[c];
      const double reach = SightReach(occluders, frame, q);
      // In a cell of many faces, whether the outline covers the pixel is asked first: the walk
      // meets only faces that reach in front of the point, and most of them cover other pixels.
      const bool ordered = occluders.ordered[c] != 0;
      for (std::size_t j = 0; j < faces.size() && reaches[j] > reach; ++j) {
        const std::int16_t i = faces[j];
        const auto k = static_cast<std::size_t>(i);
        if (i > s.last_face || !occluders.faceSpans[k].Holds(pixel.x, pixel.y) || !mayHideFace(i)) continue;
        if (ordered && (k >= faceOutlines.counts.size() || !kernel::PixelInPolygonNonZero(pixel.x, pixel.y,
                                                                                           faceOutlines.pixels[k],
                                                                                           faceOutlines.counts[k]))) {
          continue;
        }
        if (FaceHidesPointSeenFrom(i, occluders.observerValues[k], q, pixel.x, pixel.y)) return false;
      }
    }
    for (int i = occluders.faceCount; i <= s.last_face; ++i) {
      if (mayHideFace(i) && FaceHidesPoint(i, q, pixel.x, pixel.y)) return false;
    }
    for (const std::int16_t i : occluders.surfaces[c]) {
      if (i <= s.last_surface && mayHideSurface(i) && SightMayMeet(occluders, i, q, observer) &&
          SurfaceHidesPoint(i, q)) {
        return false;
      }
    }
    for (const std::int16_t i : occluders.everywhere) {
      if (i <= s.last_surface && mayHideSurface(i) && SurfaceHidesPoint(i, q)) return false;
    }
    for (int i = occluders.surfaceCount; i <= s.last_surface; ++i) {
      if (mayHideSurface(i) && SurfaceHidesPoint(i, q)) return false;
    }
    return true;
  }
  // A face hides only pixels of the client area.
  for (int i = 0; i <= s.last_face && cell != kPixelOutsideClient; ++i) {
    if (mayHideFace(i) && FaceHidesPoint(i, q, pixel.x, pixel.y)) return false;
  }
  for (int i = 0; i <= s.last_surface; ++i) {
    if (mayHideSurface(i) && SurfaceHidesPoint(i, q)) return false;
  }
  return true;
}

bool TGeomQWin::FaceHidesPoint(int i, const Point3& q, int px, int py) const {
  return FaceHidesPointSeenFrom(i, kernel::PlaneValue3(modelTables.face_planes[static_cast<std::size_t>(i)], observer),
                                q, px, py);
}

bool TGeomQWin::FaceHidesPointSeenFrom(int i, Real atObserver, const Point3& q, int px, int py) const {
  const kernel::FaceRecord& face = solid().faces[static_cast<std::size_t>(i)];
  if (!face.visible || face.count < 3 || face.transparent) return false;
  // The face covers the pixel only within the client area.
  if (px < 0 || py < 0 || px >= mapping.width || py >= mapping.height) return false;
  const kernel::PlaneRecord& plane = modelTables.face_planes[static_cast<std::size_t>(i)];
  if (atObserver * kernel::PlaneValue3(plane, q) >= 0) return false;
  if (static_cast<std::size_t>(i) >= faceOutlines.counts.size()) return false;
  return kernel::PixelInPolygonNonZero(px, py, faceOutlines.pixels[static_cast<std::size_t>(i)],
                                       faceOutlines.counts[static_cast<std::size_t>(i)]);
}

bool TGeomQWin::SurfaceHidesPoint(int i, const Point3& q) const {
  const kernel::SurfaceRecord& s = solid().surfaces[static_cast<std::size_t>(i)];
  if (s.transparent || !s.active || !kernel::IsFillableKind(s)) return false;
  // The sight line from q to the observer against the element; a circle never hides.
  const std::span<const Point3> xyz = tables().xyz;
  if (s.kind <= kernel::kSurfaceCone) {
    // The side of a cylinder, frustum or cone, met before the sight line reaches the observer.
    std::int16_t mask = 0;
    kernel::RootPoints roots;
    kernel::RootInfo info{};
    if (!kernel::IntersectLineSurfaces(s, xyz, q, observer, &mask, &roots, &info)) return false;
    return ((mask & 1) != 0 && info[0] < 1) || ((mask & 2) != 0 && info[1] < 1);
  }
  if (s.kind == kernel::kSurfaceSphere) return kernel::IntersectLineSurfaceBounded(s, xyz, q, observer, nullptr, nullptr);
  if (s.kind == kernel::kSurfaceDisk || kernel::IsConicKind(s)) {
    return kernel::IntersectLineSurface(s, xyz, q, observer, nullptr);
  }
  return false;
}

void TGeomQWin::DrawSegment3D(view::FigurePainter& painter, const Point3& a, const Point3& b, const view::LinePen& pen,
                              bool dotted) {
  if (dotted && display.displayMode == kPainted && Exporting(view::ExportKind::PiCTeX)) return;
  painter.SetPen(pen);
  painter.Segment(ProjectToView(a), ProjectToView(b), true);
}

void TGeomQWin::DrawSegmentHidden(view::FigurePainter& painter, const Point3& a, const Point3& b,
                                  const view::LinePen& visiblePen, const view::LinePen& hiddenPen) {
  DrawEdgeSegmentHidden(painter, -1, -1, a, b, visiblePen, hiddenPen);
}

void TGeomQWin::DrawEdgeSegmentHidden(view::FigurePainter& painter, int va, int vb, const Point3& a, const Point3& b,
                                      const view::LinePen& visiblePen, const view::LinePen& hiddenPen) {
  // A test point that is the vertex itself, to the last bit, takes the answer the pass has for it.
  const auto seen = [&](const Point3& p, int vertex, const Point3& at) {
    if (vertex < 0 || !SameBits(p, at)) return IsPointVisible(p);
    return vertexSight_.Seen(vertex, occluders.stamp, [&] { return IsPointVisible(at); });
  };
  const int mode = display.displayMode;
  if (convexityAssumed) {
    if (seen(a, va, a) && seen(b, vb, b) && IsPointVisible(kernel::Midpoint3(a, b))) {
      DrawSegment3D(painter, a, b, visiblePen, false);
    } else if (mode != kRayTraced) {
      DrawSegment3D(painter, a, b, hiddenPen, true);
    }
    return;
  }
  Point3 start = a;
  Point3 end = b;
  Point2 p = ProjectToView(a);
  Point2 q = ProjectToView(b);
  if (!view::InView(mapping, p) || !view::InView(mapping, q)) {
    // Only the part in view (widened by a pixel) is sampled, so the samples stay as dense there.
    const Point2 wholeP = p;
    const Point2 wholeQ = q;
    const kernel::Box2& box = mapping.box;
    const Real mx = mapping.unitsPerPixelX;
    const Real my = mapping.unitsPerPixelY;
    if (!kernel::ClipSegment(box.xmin - mx, box.xmax + mx, box.ymin - my, box.ymax + my, p, q, false)) return;
    if (Depth(frame, a) > 0 && Depth(frame, b) > 0) {
      start = PointProjectingAt(frame, a, b, FractionAlong(wholeP, wholeQ, p));
      end = PointProjectingAt(frame, a, b, FractionAlong(wholeP, wholeQ, q));
    }
  }
  const Real length = std::hypot(q.x - p.x, q.y - p.y);
  const Real count = mapping.halfWidth > 0 ? std::floor(kSamplesPerHalfWidth * length / mapping.halfWidth) : 0;
  const int n = count < kFewestSamples ? kFewestSamples : static_cast<int>(count);
  const bool showHidden = HiddenRunsShown(mode);
  const auto sampleAt = [&](int k) { return start + (static_cast<Real>(k) / n) * (end - start); };
  const Point3 last = sampleAt(n);
  // The ends the pass knows already are not counted among the points the ball is tested at.
  const int known = (va >= 0 && SameBits(start, a) ? 1 : 0) + (vb >= 0 && SameBits(last, b) ? 1 : 0);
  const SightBall ball(*this, start, end, p, q, n + 1 - known);

  Point3 runStart = start;
  bool runVisible = seen(start, va, a);
  for (int k = 1; k <= n; ++k) {
    const Point3 sample = k == n ? last : sampleAt(k);
    const bool visible = k == n ? seen(last, vb, b) : IsPointVisible(sample);
    if (visible == runVisible) continue;
    if (runVisible) DrawSegment3D(painter, runStart, sample, visiblePen, false);
    else if (showHidden) DrawSegment3D(painter, runStart, sample, hiddenPen, true);
    runVisible = visible;
    runStart = sample;
  }
  if (runVisible) DrawSegment3D(painter, runStart, end, visiblePen, false);
  else if (showHidden) DrawSegment3D(painter, runStart, end, hiddenPen, true);
}

}  // namespace solidview
