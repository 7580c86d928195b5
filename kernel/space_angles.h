#pragma once
// Angles between vectors, lines and planes in space, in radians. A null vector (shorter than the
// null tolerance) or a plane through collinear points has no angle: the result is empty then.

#include <optional>

#include "kernel/real.h"

namespace kernel {

// The unit normal (b - a) x (c - a) of the plane through a, b and c.
std::optional<Point3> UnitPlaneNormal3(const Point3& a, const Point3& b, const Point3& c);

// The angle of the vectors u and w, in [0, pi].
std::optional<Real> AngleOfVectors3(const Point3& u, const Point3& w);

// The angle of the direction u against the plane with the unit normal n, in [-pi/2, pi/2]:
// positive when u points to the side n points to.
std::optional<Real> AngleOfDirectionAndPlane3(const Point3& u, const Point3& n);

}  // namespace kernel
