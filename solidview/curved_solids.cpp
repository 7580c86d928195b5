// Cylinders, frustums, cones, spheres and the curve where a cylinder or cone meets a sphere, drawn
// from their records and the observer in closed form: arcs of circles and straight silhouette
// lines, their hidden parts as the display mode shows them, and in the fill pass their outlines.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "kernel/curved_outlines.h"
#include "kernel/face_surface_records.h"
#include "kernel/vector3.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kHalfPi = kPi / 2;
constexpr Real kTwoPi = 2 * kPi;
constexpr Real kTolerance = static_cast<Real>(1e-13);
constexpr int kCircleFamily = 6;
// Steps of each arc of a curved solid.
constexpr int kSolidArcSteps = 100;

// Appends `from` to `to`, leaving out its first point (the last of `to` already).
void AppendAfterFirst(std::vector<Point2>& to, const ArcSample& from) {
  to.insert(to.end(), from.points.begin() + 1, from.points.end());
}

}  // namespace

void TGeomQWin::DrawCylinderConeFrustum(view::FigurePainter& painter, int surface) {
  const engine::SolidTables& solids = solid();
  const kernel::SurfaceRecord& s = solids.surfaces[static_cast<std::size_t>(surface)];
  const engine::FigureTables& t = tables();
  if (!t.PointExists(s.points[0]) || !t.PointExists(s.points[1])) return;
  const Point3& a = t.xyz[static_cast<std::size_t>(s.points[0])];
  const Point3& b = t.xyz[static_cast<std::size_t>(s.points[1])];
  const Real r1 = s.param0;
  const Real r2 = s.param1;
  const kernel::ConeOutline o = kernel::ComputeConeOutline(a, b, r1, r2, s.param3, observer);
  if (!o.drawable) return;
  const bool hasA = r1 >= kTolerance;
  const bool hasB = r2 >= kTolerance;

  // An end is drawn by the element's own circle unless the visible disk that closes it (placed
  // right after the element, and for the second end two places after) draws it.
  const auto closedByDisk = [&](int offset) {
    const int next = surface + offset;
    return next <= solids.last_surface && solids.surfaces[static_cast<std::size_t>(next)].active != 0;
  };
  const bool drawA = hasA && !closedByDisk(1);
  const bool drawB = hasB && s.kind != kernel::kSurfaceCone && !closedByDisk(2);

  // Each pass samples only the arcs it uses: the fill pass the front and back arcs (or the whole
  // circles when there is no silhouette), the line pass the whole circles it draws. The arcs of A
  // are walked from alpha upward and from 2 pi + alpha downward, those of B the other way, so that
  // they join into closed outlines.
  struct EndArcs {
    ArcSample& whole;
    ArcSample& front;
    ArcSample& back;
  };
  EndArcs ends[2] = {{solidArcs_[0], solidArcs_[1], solidArcs_[2]}, {solidArcs_[3], solidArcs_[4], solidArcs_[5]}};
  bool outside = false;
  for (int e = 0; e < 2; ++e) {
    EndArcs& arcs = ends[e];
    arcs.whole.Clear();
    arcs.front.Clear();
    arcs.back.Clear();
    const Real r = e == 0 ? r1 : r2;
    if (r < kTolerance) continue;
    const Point3& centre = e == 0 ? a : b;
    const Point3 w = r * o.w;
    const Point3 u = r * o.u;
    const int sense = e == 0 ? 1 : -1;
    const bool wholeWanted = fillPass ? !o.silhouette : (e == 0 ? drawA : drawB);
    if (wholeWanted) {
      outside = ArcPolyline(kCircleFamily, centre, w, u, -kHalfPi, 3 * kHalfPi, kSolidArcSteps, arcs.whole.points,
                            arcs.whole.flags) || outside;
    }
    if (!fillPass || !o.silhouette) continue;
    outside = ArcPolyline(kCircleFamily, centre, w, u, o.alpha, kPi - o.alpha, sense * kSolidArcSteps,
                          arcs.front.points, arcs.front.flags) || outside;
    outside = ArcPolyline(kCircleFamily, centre, w, u, kPi - o.alpha, kTwoPi + o.alpha, -sense * kSolidArcSteps,
                          arcs.back.points, arcs.back.flags) || outside;
  }

  painter.Save();
  if (fillPass) {
    const view::InkColor fillColour = SurfaceFill(surface);
    std::vector<Point2>& outline = curveOutline_.points;
    outline.clear();
    if (!o.silhouette) {
      for (int e = 0; e < 2; ++e) outline.insert(outline.end(), ends[e].whole.points.begin(), ends[e].whole.points.end());
      if (hasA && hasB) outline.push_back(outline.front());
      FillArcPolygon(painter, outline, outside, fillColour);
    } else if (hasA && hasB) {
      // The back outline first, then the front one over it.
      outline = ends[0].back.points;
      outline.insert(outline.end(), ends[1].back.points.begin(), ends[1].back.points.end());
      FillArcPolygon(painter, outline, outside, fillColour);
      outline = ends[0].front.points;
      outline.insert(outline.end(), ends[1].front.points.begin(), ends[1].front.points.end());
      FillArcPolygon(painter, outline, outside, fillColour);
    } else if (hasA || hasB) {
      // A cone: an arc of the base, the apex, and the base again. The observer beyond the base
      // sees the back arc of it.
      const bool baseA = hasA;
      const bool beyondBase = baseA ? o.beyondA : o.beyondB;
      const EndArcs& base = ends[baseA ? 0 : 1];
      outline = beyondBase ? base.back.points : base.front.points;
      outline.push_back(ProjectToView(baseA ? b : a));
      outline.push_back(outline.front());
      FillArcPolygon(painter, outline, outside, fillColour);
    }
    painter.Restore();
    return;
  }

  const view::LinePen pen = SurfacePen(surface);
  if (drawA) DrawPolyline(painter, ends[0].whole.points, ends[0].whole.flags, pen);
  if (drawB) DrawPolyline(painter, ends[1].whole.points, ends[1].whole.flags, pen);
  if (o.silhouette && (hasA || hasB)) {
    const kernel::SilhouetteLines lines = kernel::ConeSilhouetteLines(o, a, b, r1, r2);
    const view::LinePen hiddenPen{pen.color, pen.width, view::kLineDashDot};
    for (int k = 0; k < 2; ++k) {
      // The apex end first.
      const Point3& from = o.apexAtB ? lines.to[k] : lines.from[k];
      const Point3& to = o.apexAtB ? lines.from[k] : lines.to[k];
      if (highlightPass) DrawSegment3D(painter, from, to, pen, false);
      else DrawSegmentHidden(painter, from, to, pen, hiddenPen);
    }
  }
  painter.Restore();
}

void TGeomQWin::DrawSphere(view::FigurePainter& painter, int surface) {
  const kernel::SurfaceRecord& s = solid().surfaces[static_cast<std::size_t>(surface)];
  const engine::FigureTables& t = tables();
  if (!t.PointExists(s.points[1])) return;
  const Point3& c = t.xyz[static_cast<std::size_t>(s.points[0])];
  const Point3& axisPoint = t.xyz[static_cast<std::size_t>(s.points[1])];
  const kernel::SphereOutline o = kernel::ComputeSphereOutline(c, axisPoint, s.param0, s.param1, observer);
  if (!o.drawable) return;
  // From inside, only the cut circle shows, and no outline is filled.
  if (o.observerInside && (fillPass || !o.cut)) return;
  const bool silhouette = !o.observerInside && o.remains;

  ArcSample& sil = solidArcs_[0];
  ArcSample& cutCircle = solidArcs_[1];
  ArcSample& rim = solidArcs_[2];
  sil.Clear();
  cutCircle.Clear();
  rim.Clear();
  bool outside = false;
  if (silhouette) {
    const kernel::SpaceCircle& k = o.silhouetteCircle;
    outside = ArcPolyline(kCircleFamily, k.centre, k.u, k.v, o.alpha2, kPi - o.alpha2, kSolidArcSteps, sil.points,
                          sil.flags);
  }
  const kernel::SpaceCircle& k = o.cutCircle;
  if (o.cut) {
    outside = ArcPolyline(kCircleFamily, k.centre, k.u, k.v, 0, kTwoPi, kSolidArcSteps, cutCircle.points,
                          cutCircle.flags) || outside;
  }
  if (o.crossing && fillPass) {
    // The rim that continues the silhouette arc from its last point: the near rim walked back, or
    // the far rim.
    outside = (o.nearRim ? ArcPolyline(kCircleFamily, k.centre, k.u, k.v, o.alpha1, kPi - o.alpha1,
                                       -kSolidArcSteps, rim.points, rim.flags)
                         : ArcPolyline(kCircleFamily, k.centre, k.u, k.v, kPi - o.alpha1, kTwoPi + o.alpha1,
                                       kSolidArcSteps, rim.points, rim.flags)) ||
              outside;
  }

  painter.Save();
  if (fillPass) {
    std::vector<Point2>& outline = curveOutline_.points;
    if (!silhouette) {
      outline = cutCircle.points;
    } else {
      outline = sil.points;
      if (o.crossing) AppendAfterFirst(outline, rim);
    }
    FillArcPolygon(painter, outline, outside, SurfaceFill(surface));
  } else {
    const view::LinePen pen = SurfacePen(surface);
    if (silhouette) DrawPolyline(painter, sil.points, sil.flags, pen);
    if (o.cut) DrawPolyline(painter, cutCircle.points, cutCircle.flags, pen);
  }
  painter.Restore();
}

void TGeomQWin::DrawCylinderSphereCurve(view::FigurePainter& painter, int surface) {
  // A curve fills nothing.
  if (fillPass) return;
  const kernel::SurfaceRecord& s = solid().surfaces[static_cast<std::size_t>(surface)];
  const engine::FigureTables& t = tables();
  if (!t.PointExists(s.points[2]) || !t.PointExists(s.points[3])) return;
  kernel::CylinderSphereCurve curve;
  curve.c = t.xyz[static_cast<std::size_t>(s.points[0])];
  curve.r = s.param0;
  curve.e1 = t.xyz[static_cast<std::size_t>(s.points[2])];
  curve.e2 = t.xyz[static_cast<std::size_t>(s.points[3])];
  curve.r1 = s.param1;
  curve.r2 = s.param2;
  curve.u = s.u;
  curve.v = s.v;
  const std::optional<kernel::CurveRange> range = kernel::CylinderSphereRange(curve);
  if (!range) return;
  const int steps = std::max<int>(s.segment_count, 1);
  const view::LinePen pen = SurfacePen(surface);
  // A strand breaks where a generator misses the sphere (only by rounding at the ends).
  std::vector<Point2>& points = curveOutline_.points;
  std::vector<std::uint8_t>& flags = curveOutline_.flags;
  const auto flush = [&] {
    if (points.size() >= 2) DrawPolyline(painter, points, flags, pen);
    points.clear();
    flags.clear();
  };
  const auto add = [&](const std::optional<Point3>& p) {
    if (!p) {
      flush();
      return;
    }
    points.push_back(ProjectToView(*p));
    flags.push_back(IsVisible(*p) ? 1 : 0);
  };
  painter.Save();
  points.clear();
  flags.clear();
  // Every point of the curve lies on the sphere.
  const SightBall ball(*this, curve.c, std::fabs(curve.r));
  const auto angle = [&](int j) {
    return j == steps && range->closed ? range->start : range->start + range->range * j / steps;
  };
  if (range->closed) {
    // Two loops, one for each meeting point.
    for (int strand = 0; strand < 2; ++strand) {
      for (int j = 0; j <= steps; ++j) add(kernel::CylinderSpherePoint(curve, angle(j), strand));
      flush();
    }
  } else {
    // One loop: the first strand out, the second back, joined where the generators touch.
    for (int j = 0; j <= steps; ++j) add(kernel::CylinderSpherePoint(curve, angle(j), 0));
    for (int j = steps; j >= 0; --j) add(kernel::CylinderSpherePoint(curve, angle(j), 1));
    add(kernel::CylinderSpherePoint(curve, angle(0), 0));
    flush();
  }
  painter.Restore();
}

}  // namespace solidview
