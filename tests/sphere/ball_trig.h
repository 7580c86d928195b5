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

}  // namespace ball_trig
