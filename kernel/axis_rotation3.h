#pragma once
// The 3 x 3 matrix of a rotation about an axis through the origin, and its application to a point.

#include <array>

#include "kernel/real.h"

namespace kernel {

// The rows of a 3 x 3 matrix.
using Matrix3 = std::array<Point3, 3>;

// The rotation by angle (radians) about the axis, counter-clockwise seen from the axis's tip. The
// axis is normalised here; a null axis gives the identity.
Matrix3 AxisRotationMatrix3(Point3 axis, Real angle);

// m p: each component from the old coordinates.
Point3 ApplyMatrix3(const Matrix3& m, const Point3& p);

}  // namespace kernel
