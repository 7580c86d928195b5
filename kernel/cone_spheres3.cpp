#include "kernel/cone_spheres3.h"

#include <cmath>

#include "kernel/frames3.h"
#include "kernel/polygon_measures3.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

// A square root that takes a rounding error below zero as zero.
Real SqrtOfNonNegative(Real x) {
  return x > 0 ? std::sqrt(x) : 0;
}

// The point of the circle about centre whose radius runs along across.
Point3 RimPoint(const Point3& centre, Point3 across, Real radius) {
  ScaleTo3(across, radius);
  return centre + across;
}

// The first vector across the axis direction (horizontal unless the axis is vertical).
Point3 Across(const Point3& axis) {
  Point3 u, unused;
  OrthoBasis3(axis, u, unused, false);
  return u;
}

}  // namespace

SphereInCone3 SphereInCone(const Point3& base, const Point3& apex, Real baseRadius) {
  const Point3 axis = apex - base;
  const Real h = Dist3(base, apex);
  const Real slant = std::sqrt(h * h + baseRadius * baseRadius);
  SphereInCone3 out;
  out.radius = baseRadius * h / (slant + baseRadius);
  out.centre = base + (out.radius / h) * axis;
  out.contact.centre = base + (baseRadius / slant) * axis;
  out.contact.radius = baseRadius * (slant - baseRadius) / slant;
  out.contact.rim = RimPoint(out.contact.centre, Across(axis), out.contact.radius);
  return out;
}

int SolveDandelinSphere(const Point3& base, const Point3& apex, Real baseRadius, const Point3& p2,
                        const Point3& p3, const Point3& p4, bool beyond, DandelinSphere3& out) {
  Point3 n;
  if (!PlaneNormal3(p2, p3, p4, n, true)) return kCollinearPointsMessage;
  Point3 d = base - apex;
  const Real h = std::sqrt(Dot3(d, d));
  if (h < NullTolerance) return kNoDandelinSphere;
  Point3 unused, across;
  OrthoBasis3(d, unused, across, false);
  // n is turned to point from the plane towards the apex; c is the apex's distance from the plane.
  const Real e = Dot3(n, p2 - apex);
  if (e > 0) n = -n;
  const Real c = std::fabs(e);
  if (c < NullTolerance) return kNoDandelinSphere;
  // s is the sine of the half-angle at the apex, k the cosine between the axis and the normal.
  const Real s = baseRadius / std::sqrt(baseRadius * baseRadius + h * h);
  Normalize3(d);
  const Real k = Dot3(n, d);
  if (k > s || (beyond && k + s + NullTolerance > 0)) return kNoDandelinSphere;
  // A plane parallel to a generator that meets only the far nappe: no sphere on the apex side.
  if (!beyond && std::fabs(s - k) < NullTolerance) return kNoDandelinSphere;
  // lambda: the distance of the centre from the apex along the axis.
  const Real lambda = beyond ? -c / (k + s) : c / (s - k);
  const Real cos2 = 1 - s * s;
  out.centre = apex + lambda * d;
  out.radius = s * lambda;
  out.contact.centre = apex + (lambda * cos2) * d;
  out.contact.radius = cos2 < NullTolerance ? 0 : out.radius * std::sqrt(cos2);
  out.focus = beyond ? out.centre + out.radius * n : out.centre - out.radius * n;
  out.contact.rim = RimPoint(out.contact.centre, across, out.contact.radius);
  return 0;
}

bool TangentConeCircle(const Point3& a, const Point3& b, const Point3& c, ContactCircle3& out) {
  const Point3 u = b - a;
  const Point3 v = c - a;
  const Real uu = Dot3(u, u);
  const Real vv = Dot3(v, v);
  if (uu < SnapTolerance || vv < uu + SnapTolerance) return false;
  const Real t = uu / vv;
  const Point3 toCentre = t * v;
  out.centre = a + toCentre;
  out.radius = SqrtOfNonNegative(uu * (1 - t));
  out.rim = RimPoint(out.centre, Across(toCentre), out.radius);
  return true;
}

bool CommonConeCircles(const Point3& a, const Point3& b, const Point3& c, const Point3& d, bool internal,
                       ContactCircle3& first, ContactCircle3& second) {
  const Real r1 = Dist3(a, b);
  const Real r2 = Dist3(c, d);
  const Real dist = Dist3(a, c);
  if (internal ? dist < r1 + r2 + SnapTolerance : dist < std::fabs(r2 - r1) + SnapTolerance) return false;
  // a1 and a2: the distances of the circles' centres from the spheres' centres, towards the apex.
  const Real k = (internal ? r1 + r2 : r1 - r2) / dist;
  const Real a1 = k * r1;
  const Real a2 = k * r2;
  const Point3 axis = c - a;
  const Point3 across = Across(axis);
  Point3 n = axis;
  Normalize3(n);
  first.centre = a + a1 * n;
  first.radius = SqrtOfNonNegative(r1 * r1 - a1 * a1);
  first.rim = RimPoint(first.centre, across, first.radius);
  second.centre = internal ? c - a2 * n : c + a2 * n;
  second.radius = SqrtOfNonNegative(r2 * r2 - a2 * a2);
  second.rim = RimPoint(second.centre, across, second.radius);
  return true;
}

}  // namespace kernel
