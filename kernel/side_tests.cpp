/*
 * Decides which side of a line, or of a plane parallel to three points' plane through the origin,
 * a point lies on, from the signs of cross and dot products. The circumcentre routine uses
 * SameSide3 to choose its sign before normalizing.
 */
#include "kernel/side_tests.h"

#include <cmath>

#include "kernel/vector3.h"

namespace kernel {

namespace {

Real Cross2(Real ax, Real ay, Real bx, Real by) { return ax * by - ay * bx; }

}  // namespace

bool SameSide2(const Point2& A, const Point2& B, const Point2& P, const Point2& Q) {
  const Real dx = B.x - A.x;
  const Real dy = B.y - A.y;
  const Real k1 = Cross2(dx, dy, P.x - A.x, P.y - A.y);
  const Real k2 = Cross2(dx, dy, Q.x - A.x, Q.y - A.y);
  // The product is positive only when both cross products share a sign. With A=(0,0), B=(1,0),
  // P=(0,1) and Q=(0,-1), k1=1 and k2=-1, so the result is false; a point on AB gives 0, also
  // false.
  return k1 * k2 > 0;
}

bool SameSide3(const Point3& P1, const Point3& P2, const Point3& P3, const Point3& Q) {
  const Point3 n = Cross3(P2 - P1, P3 - P2);
  // Dot3(n, P1) is the plane's offset along n; it is near 0 for points on a great circle.
  return Dot3(n, P1) * Dot3(n, Q) > 0;
}

Point3 OnVerticesSide3(const Point3& P1, const Point3& P2, const Point3& P3, const Point3& X) {
  constexpr Real kOnGreatCircle = static_cast<Real>(1e-13);
  const Point3 n = Cross3(P2 - P1, P3 - P2);
  const Real side = Dot3(n, P1);
  // Under 1e-13, the reference 1 picks the side n points to, whatever the rounded sign.
  const Real reference = std::fabs(side) < kOnGreatCircle ? 1 : side;
  return reference * Dot3(n, X) > 0 ? X : -X;
}

bool SphereCircumcentre3(const Point3& P1, const Point3& P2, const Point3& P3, Point3& out) {
  // Poles of the great circles that bisect P1P2 and P2P3 at right angles.
  const Point3 bisector1 = Cross3(Cross3(P1, P2), Midpoint3(P1, P2));
  const Point3 bisector2 = Cross3(Cross3(P2, P3), Midpoint3(P2, P3));
  out = Cross3(bisector1, bisector2);
  // The cross of the two bisecting poles fixes the pole only up to sign.
  if (!SameSide3(P1, P2, P3, out)) out = -out;
  return Normalize3(out);
}

}  // namespace kernel
