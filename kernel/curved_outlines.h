#pragma once
// The outlines of the curved solids as an observer sees them, in closed form: the silhouette of a
// cylinder, frustum or cone and the arcs of its end circles; the silhouette, cut circle and rims of
// a sphere cut by a plane; the curve where the generators of a cylinder or cone meet a sphere.

#include <optional>

#include "kernel/real.h"

namespace kernel {

// The side of a cylinder (r1 = r2), frustum or cone from the end A (radius r1) to the end B (radius
// r2); apexDistance is the distance from A to the apex of the cone that carries the side (any value
// of size at least 1e-13 for a cylinder).
struct ConeOutline {
  bool drawable = false;  // false for an apex distance below 1e-13
  bool cylinder = false;  // |r1 - r2| < 1e-13
  bool apexAtA = false;   // r1 < 1e-13
  bool apexAtB = false;   // r2 < 1e-13
  // Across the axis: u toward the observer, w perpendicular to the axis and to u (unit vectors).
  // An end circle's point at angle t is its centre + r (cos t w + sin t u), so t = pi/2 faces the
  // observer. An observer on the axis line gives the frame of OrthoBasis3 of the axis.
  Point3 u, w;
  // Sine of the angle at which the silhouette lines leave the end circles; meaningful when
  // silhouette is set.
  Real x = 0;
  bool silhouette = false;
  // The front arc of an end circle runs from alpha to pi - alpha, the back arc from pi - alpha to
  // 2 pi + alpha; alpha is -pi/2 without silhouette.
  Real alpha = 0;
  // Where the observer stands along the axis: before A (away from B), beyond B.
  bool beyondA = false;
  bool beyondB = false;
};

ConeOutline ComputeConeOutline(const Point3& a, const Point3& b, Real r1, Real r2, Real apexDistance,
                               const Point3& observer);

// The two silhouette lines: from a + r1 (x u +- sqrt(1 - x^2) w) to b + r2 (...), the plus line in
// first. Only for an outline with silhouette.
struct SilhouetteLines {
  Point3 from[2];
  Point3 to[2];
};
SilhouetteLines ConeSilhouetteLines(const ConeOutline& outline, const Point3& a, const Point3& b, Real r1, Real r2);

// A circle in space: the point at angle t is centre + cos t u + sin t v.
struct SpaceCircle {
  Point3 centre;
  Point3 u;
  Point3 v;
};

// A sphere of centre c and radius r, cut by the plane at height k r along the axis from c toward
// axisPoint (k = -1: not cut); the part toward axisPoint remains.
struct SphereOutline {
  bool drawable = false;      // r^2 >= 1e-13
  bool cut = false;           // k > -1 + 1e-13
  bool observerInside = false;  // |observer - c| <= r: no silhouette
  bool remains = false;       // some of the silhouette is on the remaining side
  bool crossing = false;      // the silhouette crosses the cut plane
  bool nearRim = false;       // the observer is on the remaining side of the cut plane
  // The silhouette circle and its arc on the remaining side, alpha2 to pi - alpha2 (the whole
  // turn when not crossing: alpha2 = -pi/2).
  SpaceCircle silhouetteCircle;
  Real alpha2 = 0;
  // The cut circle; its rim facing the observer runs from alpha1 to pi - alpha1, the far rim from
  // pi - alpha1 to 2 pi + alpha1 (alpha1 = -pi/2 when not crossing).
  SpaceCircle cutCircle;
  Real alpha1 = 0;
};

SphereOutline ComputeSphereOutline(const Point3& c, const Point3& axisPoint, Real r, Real k, const Point3& observer);

// The curve where the surface through two circles (centres e1, e2, radii r1, r2, both in the
// frame of the unit vectors u, v) meets the sphere of centre c and radius r. The generator at angle
// t joins e1 + r1 (cos t u + sin t v) to e2 + r2 (...).
struct CylinderSphereCurve {
  Point3 c;
  Real r = 0;
  Point3 e1, e2;
  Real r1 = 0, r2 = 0;
  Point3 u, v;
};

// The angles where the generators meet the sphere: from start over range radians (a closed loop
// when range is 2 pi), symmetric about the generator nearest the centre. Nothing when no
// generator reaches the sphere.
struct CurveRange {
  Real start = 0;
  Real range = 0;
  bool closed = false;
};
std::optional<CurveRange> CylinderSphereRange(const CylinderSphereCurve& curve);

// The meeting point of the generator at angle t with the sphere: the one further along from e1
// to e2 (strand 0) or the other (strand 1). Nothing when the generator misses the sphere.
std::optional<Point3> CylinderSpherePoint(const CylinderSphereCurve& curve, Real t, int strand);

}  // namespace kernel
