/*
 * Tests a click against lines, circles, hypercycles and horocycles within a tolerance, moving the
 * click onto the object hit and giving its place along it. Euclidean tests project onto a line or
 * scale onto a rim. Hyperbolic lines and circles are first carried by TranslateToOrigin so the
 * same tests apply. The Find functions scan a table in index order and keep at most two hits.
 */
#include "engine/mouse_hits.h"

#include <cmath>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/arc_sweep.h"
#include "kernel/circle_drawn.h"
#include "kernel/line_intersection2.h"
#include "kernel/plane_primitives.h"
#include "kernel/side_tests.h"
#include "kernel/vector2.h"

namespace engine {

namespace {

constexpr Real kDegreesPerRadian = 57.29577951308232L;
constexpr Real kLengthFloor = 1e-16L;
constexpr Real kSquareFloor = 1e-31L;
constexpr Real kSamePointTaxi = 1e-13L;
constexpr Real kNoArcFraction = -1;
constexpr Real kCircleMissParameter = 0.5L;

Real Length(const Point2& v) {
  const Real s = v.x * v.x + v.y * v.y;
  // Squared lengths under kSquareFloor read as 0, so NearRim rejects a click on the centre or a
  // circle of no size.
  return s < kSquareFloor ? 0 : std::sqrt(s);
}

// The rim test about the origin-free centre c: steps shared by the Euclidean and hyperbolic
// circles. P moves onto the rim on success.
bool NearRim(const Point2& c, const Point2& q, Real tolerance, Point2& p) {
  const Real r = Length(q - c);
  const Real d = Length(p - c);
  if (!(r > kLengthFloor && d > kLengthFloor && std::fabs(d - r) < tolerance)) return false;
  // Scales p along the ray from c to radius r: c (0,0), q (2,0), p (0,2.05) and tolerance 0.1 give
  // r 2, d 2.05, and p becomes (0,2).
  p = c + (p - c) * (r / d);
  return true;
}

// The fraction of the arc w (degrees) at the angle from Q to P about C.
Real ArcFraction(const Point2& c, const Point2& q, const Point2& p, Real w) {
  // A zero arc width yields -1, which both circle tests' range checks reject.
  return std::fabs(w) < kLengthFloor ? kNoArcFraction
                                     : kernel::ShareOfArc(kernel::SignedAngle2(q, c, p) * kDegreesPerRadian, w, 360);
}

bool LineExists(const FigureTables& t, int i) {
  return i >= 0 && i <= t.last_line && t.lines[i].exists && t.lines[i].points.count >= 2;
}

int FirstOf(const kernel::SegmentRecord& r) { return r.points.entries[0]; }
int LastOf(const kernel::SegmentRecord& r) { return r.points.entries[r.points.count - 1]; }

Point2 ToDisk(const GeometryModel& model, Point2 p) {
  if (model.HalfPlane) HalfPlaneToDisk(p);
  return p;
}

// Records a hit in the search's result; true when the search is complete.
bool Record(ObjectsAtClick& found, int i) {
  // The first hit only fills first; the second fills second and ends the scan, so later objects
  // are not tested.
  if (found.first < 0) {
    found.first = i;
    return false;
  }
  found.second = i;
  return true;
}

}  // namespace

bool LineHit(const Point2& a, const Point2& b, Point2& p, Real& t, Real tolerance, bool continuesBefore,
             bool continuesAfter) {
  const Point2 d = b - a;
  // normal_end is p moved along d turned a quarter turn, so the line through p and normal_end
  // crosses ab at right angles and foot is the nearest point.
  const Point2 normal_end{p.x - d.y, p.y + d.x};
  Real u = 0;
  Point2 foot;
  if (kernel::IntersectLines2(a, b, p, normal_end, t, u, foot) != kernel::kLinesMeet) return false;
  if (std::fabs(foot.x - p.x) > tolerance || std::fabs(foot.y - p.y) > tolerance) return false;
  p = foot;
  // t runs from 0 at a to 1 at b. A foot beyond b counts only with continuesAfter, and one before
  // a only with continuesBefore.
  if (t >= 0 && t <= 1) return true;
  return t > 1 ? continuesAfter : continuesBefore;
}

bool CircleHit(const Point2& c, const Point2& q, Real& arcAngle, Real tolerance, Point2& p) {
  if (!NearRim(c, q, tolerance, p)) return false;
  // arcAngle comes in as the arc's width in degrees and leaves as the click's share of it. Only
  // shares strictly between 0 and 1 hit.
  arcAngle = ArcFraction(c, q, p, arcAngle);
  return arcAngle > 0 && arcAngle < 1;
}

bool HyperbolicCircleHit(const GeometryModel& model, const Point2& c, const Point2& q, Real& arcAngle,
                         Real tolerance, Point2& p) {
  Point2 q0 = q;
  Point2 p0 = p;
  // Both the defining point and the click are moved by the translation taking c to the origin, so
  // the rim test can run about the origin.
  if (!TranslateToOrigin(model, c, q0, false) || !TranslateToOrigin(model, c, p0, false)) return false;
  const Point2 origin{0, 0};
  if (!NearRim(origin, q0, tolerance, p0)) return false;
  Point2 back = p0;
  if (!TranslateFromOrigin(model, c, back, false)) return false;
  p = back;
  arcAngle = ArcFraction(origin, q0, p0, arcAngle);
  return arcAngle >= 0 && arcAngle <= 1;
}

namespace {

// A horocycle or hypercycle kept as the circle through its first three listed points, which has
// no centre: hit where the click lies near that Euclidean circle and inside the model.
bool CycleThroughPointsHit(const FigureTables& tables, const GeometryModel& model, const kernel::CircleRecord& c,
                           Real tolerance, Point2& p) {
  if (c.count < 3) return false;
  for (int k = 0; k < 3; ++k) {
    if (c.points[k] >= kPointCapacity) return false;
  }
  Point2 o{};
  if (!kernel::Circumcenter2(tables.xy[c.points[0]], tables.xy[c.points[1]], tables.xy[c.points[2]], o)) return false;
  Point2 q = p;
  if (!NearRim(o, tables.xy[c.points[0]], tolerance, q)) return false;
  // The snapped point must lie in the model: above the axis in the half plane, or inside the unit
  // circle in the disk.
  if (!(model.HalfPlane ? q.y > 0 : kernel::Dot2(q, q) < 1)) return false;
  p = q;
  return true;
}

}  // namespace

int SegmentSide(const FigureTables& tables, const GeometryModel& model, int line, const Point2& p) {
  if (!LineExists(tables, line)) return 0;
  const kernel::SegmentRecord& r = tables.lines[line];
  const Point2 a = tables.xy[FirstOf(r)];
  Point2 b = tables.xy[LastOf(r)];
  Point2 q = p;
  // After a is translated to the origin, Dot2(q, b) is below 0 beyond a and above |b|² beyond b.
  if (!TranslateToOrigin(model, a, b, false) || !TranslateToOrigin(model, a, q, false)) return 0;
  const Real s = kernel::Dot2(q, b);
  // HyperbolicLineHit rejects any nonzero side, so 0 means within the segment or on a side the
  // line extends past.
  if (s < 0 && !r.extends_second) return -1;
  if (s > kernel::Dot2(b, b) && !r.extends_first) return 1;
  return 0;
}

Real HyperbolicLineParameter(const FigureTables& tables, const GeometryModel& model, int line, const Point2& p,
                             int first, int last) {
  if (!LineExists(tables, line)) return 0;
  const kernel::HypCurveRecord& side = tables.line_sides[line];
  const Point2 e1 = ToDisk(model, side.points[0]);
  const Point2 e2 = ToDisk(model, side.points[1]);
  const Point2 a = ToDisk(model, tables.xy[first]);
  const Point2 b = ToDisk(model, tables.xy[last]);
  const Point2 x = ToDisk(model, p);
  Real to_p = 0;
  Real to_b = 0;
  if (!kernel::CrossRatio(e1, a, x, e2, to_p) || !kernel::CrossRatio(e1, a, b, e2, to_b)) return 0;
  // A cross ratio at or below zero has no logarithm, so the parameter falls back to 0, as it does
  // for a near-zero whole.
  if (to_p <= 0 || to_b <= 0) return 0;
  const Real whole = std::log(to_b);
  // p's log cross ratio scaled by b's, so a foot at b gives 1.
  return std::fabs(whole) < kLengthFloor ? 0 : std::log(to_p) / whole;
}

bool HyperbolicLineHit(const FigureTables& tables, const GeometryModel& model, int line, Point2& p, Real tolerance,
                       Real& t) {
  if (!LineExists(tables, line)) return false;
  const kernel::SegmentRecord& r = tables.lines[line];
  const int first = FirstOf(r);
  const int last = LastOf(r);
  Point2 foot;
  // Drops the perpendicular from p to the line through first and last in the model's own geometry.
  if (PerpendicularThrough(model, tables.xy[first], tables.xy[last], p, foot, kFootOfPerpendicular) != kGeometryOk) {
    return false;
  }
  if (kernel::TaxiDist2(foot, p) > tolerance || SegmentSide(tables, model, line, foot) != 0) return false;
  p = foot;
  t = HyperbolicLineParameter(tables, model, line, foot, first, last);
  return true;
}

ObjectsAtClick FindLinesAt(const FigureTables& tables, const GeometryModel& model, Point2 p, Real tolerance) {
  ObjectsAtClick found;
  for (int i = 0; i <= tables.last_line; ++i) {
    if (!LineExists(tables, i)) continue;
    const kernel::SegmentRecord& r = tables.lines[i];
    Real t = 0;
    const bool hit = model.Hyperbolic ? HyperbolicLineHit(tables, model, i, p, tolerance, t)
                                      : LineHit(tables.xy[FirstOf(r)], tables.xy[LastOf(r)], p, t, tolerance,
                                                r.extends_second != 0, r.extends_first != 0);
    if (!hit) continue;
    found.parameter = t;
    found.snapped = p;
    if (Record(found, i)) break;
  }
  return found;
}

ObjectsAtClick FindCirclesAt(const FigureTables& tables, const GeometryModel& model, Point2 p, Real tolerance) {
  ObjectsAtClick found;
  found.parameter = kCircleMissParameter;
  for (int i = 0; i <= tables.last_circle; ++i) {
    const kernel::CircleRecord& c = tables.circles[i];
    if (!c.exists || c.count < 1 || c.centre >= kPointCapacity || c.points[0] >= kPointCapacity) continue;
    // Starts as the circle's arc width in degrees; the hit test replaces it with the click's share
    // of the arc.
    Real fraction = c.arc_angle;
    const Point2& centre = tables.xy[c.centre];
    const Point2& on = tables.xy[c.points[0]];
    bool hit = false;
    if (model.Hyperbolic && c.drawn == kernel::kCircleThroughListedPoints) {
      hit = CycleThroughPointsHit(tables, model, c, tolerance, p);
      // A cycle through listed points has no arc width, so its parameter is 0.
      fraction = 0;
    } else {
      hit = IsHyperbolicCircle(tables, model, i) ? HyperbolicCircleHit(model, centre, on, fraction, tolerance, p)
                                                 : CircleHit(centre, on, fraction, tolerance, p);
    }
    if (!hit) continue;
    found.parameter = fraction;
    found.snapped = p;
    if (Record(found, i)) break;
  }
  return found;
}

ObjectsAtClick FindHypercyclesAt(const FigureTables& tables, Point2 p, Real tolerance) {
  ObjectsAtClick found;
  for (int i = 0; i <= tables.last_hypercycle; ++i) {
    if (!tables.hypercycle_points[i].exists) continue;
    const kernel::HypCurveRecord& r = tables.hypercycles[i];
    bool hit = false;
    if (r.shape == 0) {
      const Point2& centre = r.points[2];
      Real a = kernel::SignedAngle2(r.points[0], centre, r.points[1]) * kDegreesPerRadian;
      if (r.index1 < kPointCapacity && kernel::SameSide2(r.points[0], r.points[1], tables.xy[r.index1], centre)) {
        // When point index1 lies on the centre's side of the chord, the drawn arc is the other
        // one, so a swings a full turn to the opposite sign: 90 becomes -270.
        a = a < 0 ? a + 360 : a - 360;
      }
      hit = CircleHit(centre, r.points[0], a, tolerance, p);
    } else {
      Real t = 0;
      hit = LineHit(r.points[0], r.points[1], p, t, tolerance, false, false);
    }
    if (!hit) continue;
    found.snapped = p;
    if (Record(found, i)) break;
  }
  return found;
}

ObjectsAtClick FindHorocyclesAt(const FigureTables& tables, Point2 p, Real tolerance) {
  ObjectsAtClick found;
  for (int i = 0; i <= tables.last_horocycle; ++i) {
    if (!tables.horocycle_points[i].exists) continue;
    const kernel::HypCurveRecord& r = tables.horocycles[i];
    // A whole turn, so the horocycle is tested as a full circle about points[1] through points[0].
    Real a = 360;
    if (!CircleHit(r.points[1], r.points[0], a, tolerance, p)) continue;
    found.snapped = p;
    if (Record(found, i)) break;
  }
  return found;
}

int FindObjectOfPoint(const FigureTables& tables, int i) {
  if (i < 0) return 0;
  const auto point = static_cast<std::uint16_t>(i);
  for (int c = 0; c <= tables.last_circle; ++c) {
    const kernel::CircleRecord& r = tables.circles[c];
    if (!r.exists) continue;
    // A circle's centre, or the single point a one-point circle lists, defines that circle.
    if (r.centre == point || (r.count == 1 && r.points[0] == point)) return kMsgDefinesCircle;
  }
  for (int l = 0; l <= tables.last_line; ++l) {
    const kernel::SegmentRecord& r = tables.lines[l];
    // Only a line listing exactly two points counts; a point on a longer line is not reported.
    if (r.exists && r.points.count == 2 && (r.points.entries[0] == point || r.points.entries[1] == point)) {
      return kMsgDefinesLine;
    }
  }
  return 0;
}

bool IsDistinctFromList(FigureTables& tables, const std::string& listText, const Point2& p) {
  tables.SelectPoints(listText);
  for (int i = 0; i <= tables.last_point; ++i) {
    // Points closer than 1e-13 in taxicab distance count as the same point.
    if (tables.selected[i] && kernel::TaxiDist2(tables.xy[i], p) < kSamePointTaxi) return false;
  }
  return true;
}

}  // namespace engine
