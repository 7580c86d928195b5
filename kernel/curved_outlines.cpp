/*
 * Computes closed-form outline data for curved solids seen from an observer point.
 * ComputeConeOutline builds a frame across the axis and the sine x at which the silhouette leaves
 * the end circles; ConeSilhouetteLines turns that result into two segments, so it needs an outline
 * whose silhouette flag is set. ComputeSphereOutline gives the cut circle and, for an outside
 * observer, the silhouette circle and where it crosses the cut plane. CylinderSphereRange finds
 * the generator angles that reach a sphere by bisecting on Clearance, and CylinderSpherePoint then
 * evaluates single points of that curve.
 */
#include "kernel/curved_outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel/frames3.h"
#include "kernel/line_sphere3.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kHalfPi = kPi / 2;
constexpr Real kTwoPi = 2 * kPi;
constexpr Real kTolerance = static_cast<Real>(1e-13);
// Lengths below this count as zero: an observer on the axis line, or a sphere centre on the axis
// of the circles.
constexpr Real kNullLength = static_cast<Real>(1e-16);
// Halvings of the angle interval that finds where a cone's generators leave the sphere.
constexpr int kRangeHalvings = 80;

Real Length(const Point3& v) { return std::sqrt(Dot3(v, v)); }

Point3 Unit(Point3 v) {
  Normalize3(v);
  return v;
}

Point3 GeneratorEnd(const Point3& centre, Real radius, const Point3& u, const Point3& v, Real t) {
  return centre + (radius * std::cos(t)) * u + (radius * std::sin(t)) * v;
}

// The squared distance from the sphere's centre to the generator line at angle t, less r^2:
// negative where the generator meets the sphere.
Real Clearance(const CylinderSphereCurve& curve, Real t) {
  // The generator at angle t runs from p on the first circle to q on the second; the part of c - p
  // across q - p is the perpendicular from the line to the centre.
  const Point3 p = GeneratorEnd(curve.e1, curve.r1, curve.u, curve.v, t);
  const Point3 q = GeneratorEnd(curve.e2, curve.r2, curve.u, curve.v, t);
  Point3 along;
  Point3 across;
  SplitVector3(curve.c - p, q - p, along, across);
  return Dot3(across, across) - curve.r * curve.r;
}

}  // namespace

ConeOutline ComputeConeOutline(const Point3& a, const Point3& b, Real r1, Real r2, Real apexDistance,
                               const Point3& observer) {
  ConeOutline o;
  o.drawable = std::fabs(apexDistance) >= kTolerance;
  o.cylinder = std::fabs(r1 - r2) < kTolerance;
  o.apexAtA = r1 < kTolerance;
  o.apexAtB = r2 < kTolerance;
  const Point3 d = b - a;
  Point3 along;
  Point3 across;
  SplitVector3(observer - a, d, along, across);
  const Real distance = Length(across);
  Real s = Length(along);
  // s is the signed position of the observer's foot along the axis from A, negative before A.
  if (Dot3(along, d) < 0) s = -s;
  o.alpha = -kHalfPi;
  if (distance < kNullLength) {
    // On the axis line: no silhouette, any frame across the axis.
    OrthoBasis3(d, o.u, o.w, false);
    Normalize3(o.u);
    Normalize3(o.w);
  } else {
    o.u = Unit(across);
    o.w = Unit(Cross3(d, across));
    // The side's radius at the foot is r1 (apexDistance - s) / apexDistance, and x is that radius
    // over the observer's distance from the axis; for a cylinder with r1 = 1 at distance 2, x =
    // 0.5 and alpha = pi/6.
    o.x = o.cylinder ? r1 / distance : r1 * (apexDistance - s) / (distance * apexDistance);
    // |x| >= 1 means the observer is on or inside the side's surface, so there is no silhouette.
    o.silhouette = std::fabs(o.x) < 1;
    if (o.silhouette) o.alpha = std::asin(o.x);
  }
  o.beyondA = Dot3(observer - a, d) < 0;
  o.beyondB = Dot3(observer - b, d) > 0;
  return o;
}

SilhouetteLines ConeSilhouetteLines(const ConeOutline& o, const Point3& a, const Point3& b, Real r1, Real r2) {
  // across is cos alpha; k = 0 takes the line at angle alpha, k = 1 the one at pi - alpha.
  const Real across = std::sqrt(1 - o.x * o.x);
  SilhouetteLines lines;
  for (int k = 0; k < 2; ++k) {
    const Real side = k == 0 ? across : -across;
    lines.from[k] = a + (r1 * o.x) * o.u + (r1 * side) * o.w;
    lines.to[k] = b + (r2 * o.x) * o.u + (r2 * side) * o.w;
  }
  return lines;
}

SphereOutline ComputeSphereOutline(const Point3& c, const Point3& axisPoint, Real r, Real k, const Point3& observer) {
  SphereOutline o;
  o.alpha1 = -kHalfPi;
  o.alpha2 = -kHalfPi;
  o.drawable = r * r >= kTolerance;
  if (!o.drawable) return o;
  o.cut = k > -1 + kTolerance;
  const Real h = k * r;
  const Point3 n = Unit(axisPoint - c);
  const Point3 e = observer - c;
  const Real eLength = Length(e);
  o.observerInside = eLength <= r;
  // An observer at or inside the sphere may sit on the centre, so n stands in for the unit sight
  // direction.
  const Point3 eUnit = o.observerInside ? n : (1 / eLength) * e;
  // beta is the observer's elevation above the plane through c perpendicular to the axis.
  const Real beta = kHalfPi - AngleAt3(observer, c, axisPoint);
  const Real sinBeta = std::sin(beta);
  const Real cosBeta = std::cos(beta);
  // Horizontal: across the axis and the line of sight; rising: across the sight toward +n;
  // toward: across the axis toward the observer.
  Point3 horizontal;
  Point3 rising;
  Point3 toward;
  // Sighting nearly along the axis makes the cross products degenerate, so any frame across n is
  // taken.
  if (std::fabs(beta) + kTolerance > kHalfPi || o.observerInside) {
    OrthoBasis3(n, horizontal, toward, false);
    Normalize3(horizontal);
    Normalize3(toward);
    rising = toward;
  } else {
    horizontal = Unit(Cross3(n, e));
    rising = Unit(Cross3(e, horizontal));
    toward = Unit(Cross3(horizontal, n));
  }
  // For r = 1 and k = 0.6 the cut circle lies at height h = 0.6 with radius 0.8.
  const Real rc = o.cut ? r * std::sqrt(1 - k * k) : 0;
  o.cutCircle = {c + h * n, rc * horizontal, rc * toward};
  o.nearRim = Dot3(observer - o.cutCircle.centre, n) >= 0;
  if (o.observerInside) return o;

  // The silhouette circle lies in the polar plane at r^2 / |e| toward the observer; r = 1 and |e|
  // = 2 give rho = 0.5 and rs = sqrt(0.75).
  const Real rho = r * r / eLength;
  const Real rs = std::sqrt(r * r - rho * rho);
  o.silhouetteCircle = {c + rho * eUnit, rs * horizontal, rs * rising};
  // Heights along n of the silhouette circle's highest and lowest points, compared with h to
  // decide whether it clears or crosses the cut.
  const Real top = rs * cosBeta + rho * sinBeta;
  const Real bottom = rho * sinBeta - rs * cosBeta;
  o.remains = !o.cut || h < top;
  o.crossing = o.cut && o.remains && h > bottom;
  if (o.crossing) {
    // The clamps keep rounding just past +-1 out of asin.
    o.alpha2 = std::asin(std::clamp<Real>((h - rho * sinBeta) / (rs * cosBeta), -1, 1));
    o.alpha1 = std::asin(std::clamp<Real>((rho - h * sinBeta) / (rc * cosBeta), -1, 1));
  }
  return o;
}

std::optional<CurveRange> CylinderSphereRange(const CylinderSphereCurve& curve) {
  // The generator nearest the centre lies toward the centre's part across the circles' plane.
  const Point3 offset = curve.c - curve.e1;
  const Real cu = Dot3(offset, curve.u);
  const Real cv = Dot3(offset, curve.v);
  // The angle of the centre's projection onto the u, v plane; with the centre on the axis every
  // generator is equally near, so 0 is used.
  const Real nearest = std::hypot(cu, cv) < kNullLength ? 0 : std::atan2(cv, cu);
  // If even the farthest generator meets the sphere, every generator does and the curve is a
  // closed loop.
  if (Clearance(curve, nearest + kPi) <= 0) return CurveRange{nearest + kPi, kTwoPi, true};
  if (Clearance(curve, nearest) > 0) return std::nullopt;
  // The clearance grows from the nearest generator to the farthest: halve toward the last angle
  // that still meets the sphere.
  Real inside = 0;
  Real outside = kPi;
  // 80 halvings shrink the pi-wide interval below double precision.
  for (int i = 0; i < kRangeHalvings; ++i) {
    const Real mid = (inside + outside) / 2;
    if (Clearance(curve, nearest + mid) <= 0) inside = mid;
    else outside = mid;
  }
  return CurveRange{nearest - inside, 2 * inside, false};
}

std::optional<Point3> CylinderSpherePoint(const CylinderSphereCurve& curve, Real t, int strand) {
  const Point3 p = GeneratorEnd(curve.e1, curve.r1, curve.u, curve.v, t);
  const Point3 q = GeneratorEnd(curve.e2, curve.r2, curve.u, curve.v, t);
  Point3 first;
  Point3 second;
  // strand 0 takes first, strand 1 second; a generator that misses the sphere gives nothing.
  if (SegmentSphereIntersect3(p, q, curve.c, curve.r, first, second) == kNoPoint) return std::nullopt;
  return strand == 0 ? first : second;
}

}  // namespace kernel
