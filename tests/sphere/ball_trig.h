#pragma once
// Spherical trigonometry the ball tests check the program against, written out here rather than
// taken from the program's kernels.

#include <algorithm>
#include <cmath>

#include "kernel/vector3.h"

namespace ball_trig {

// The point of the unit sphere in the direction of p.
inline kernel::Point3 UnitOf(kernel::Point3 p) {
  kernel::Normalize3(p);
  return p;
}

// The great-circle distance of two points of the unit sphere.
inline kernel::Real ArcOf(const kernel::Point3& a, const kernel::Point3& b) {
  return std::acos(std::clamp<kernel::Real>(kernel::Dot3(a, b), -1, 1));
}

// The angle at B between the great circles to A and to C, in [0, pi].
inline kernel::Real AngleAt(const kernel::Point3& A, const kernel::Point3& B, const kernel::Point3& C) {
  return ArcOf(UnitOf(A - kernel::Dot3(A, B) * B), UnitOf(C - kernel::Dot3(C, B) * B));
}

// The point at the arc r from C on the great circle towards D.
inline kernel::Point3 Toward(const kernel::Point3& C, const kernel::Point3& D, kernel::Real r) {
  const kernel::Point3 along = UnitOf(D - kernel::Dot3(D, C) * C);
  return std::cos(r) * C + std::sin(r) * along;
}

// How far two circles (centre and angular radius) are from touching, outside or inside: the least
// of |d - (r1 + r2)| and |d - |r1 - r2|| for the distance d of their centres.
inline kernel::Real TouchError(const kernel::Point3& c1, kernel::Real r1, const kernel::Point3& c2, kernel::Real r2) {
  const kernel::Real d = ArcOf(c1, c2);
  return std::min(std::fabs(d - (r1 + r2)), std::fabs(d - std::fabs(r1 - r2)));
}

}  // namespace ball_trig
