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

}  // namespace ball_trig
