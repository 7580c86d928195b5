/*
 * Finds where a circle of space meets a plane, from the foot of the two planes' common line and
 * the half chord along it.
 */
#include "kernel/circle_plane3.h"

#include <cmath>

#include "kernel/linear_system3.h"
#include "kernel/vector3.h"

namespace kernel {

CirclePlaneCode CirclePlanePoints(const PlaneRecord& plane, const Point3& n, const Point3& c, Real r,
                                  std::array<Point3, 2>& out) {
  const Point3 normal{plane.a, plane.b, plane.c};
  Point3 line = Cross3(normal, n);
  Point3 foot;
  if (PlaneSectionKernel(normal, n, line, {plane.d, Dot3(n, c), Dot3(line, c)}, foot) != 0) {
    return kCirclePlaneParallel;
  }
  const Point3 off = foot - c;
  const Real h2 = r * r - Dot3(off, off);
  out[0] = foot;
  out[1] = foot;
  // h2 is the squared half chord. With r = 5 and the foot 3 from c it is 16, which puts the points
  // 4 either side of the foot.
  if (std::fabs(h2) < static_cast<Real>(1e-13)) return kCircleTouchesPlane;
  if (h2 < 0) return kCircleMissesPlane;
  ScaleTo3(line, std::sqrt(h2));
  out[0] = foot - line;
  out[1] = foot + line;
  return kCircleCrossesPlane;
}

}  // namespace kernel
