/*
 * Builds the rotation about a normalised axis by Rodrigues' formula, c I + (1 - c) a a^T + s [a]x,
 * and applies a matrix as three row dot products. A null axis yields the identity, leaving points
 * unchanged.
 */
#include "kernel/axis_rotation3.h"

#include <cmath>

#include "kernel/vector3.h"

namespace kernel {

Matrix3 AxisRotationMatrix3(Point3 axis, Real angle) {
  if (!Normalize3(axis)) return {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}};
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  const Real k = 1 - c;
  const Real x = axis.x;
  const Real y = axis.y;
  const Real z = axis.z;
  return {Point3{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
          Point3{x * y * k + z * s, c + y * y * k, y * z * k - x * s},
          Point3{x * z * k - y * s, y * z * k + x * s, c + z * z * k}};
}

Point3 ApplyMatrix3(const Matrix3& m, const Point3& p) {
  return {Dot3(m[0], p), Dot3(m[1], p), Dot3(m[2], p)};
}

}  // namespace kernel
