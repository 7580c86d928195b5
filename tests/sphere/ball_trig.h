#pragma once
// Spherical trigonometry the ball tests check the program against, written out here rather than
// taken from the program's kernels.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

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

// The angle at Q of the spherical triangle PQR: between the directions in which the sides leave
// Q, in [0, pi].
inline kernel::Real AngleAt(const kernel::Point3& p, const kernel::Point3& q, const kernel::Point3& r) {
  const kernel::Point3 toP = p - kernel::Dot3(p, q) * q;
  const kernel::Point3 toR = r - kernel::Dot3(r, q) * q;
  const kernel::Point3 across = kernel::Cross3(toP, toR);
  return std::atan2(std::sqrt(kernel::Dot3(across, across)), kernel::Dot3(toP, toR));
}

// A real typed as a step's text, with every digit it has.
inline std::string NumberText(kernel::Real x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", static_cast<long double>(x));
  return text;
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
