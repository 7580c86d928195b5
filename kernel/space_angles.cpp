/*
 * Returns an empty optional for a null vector or collinear points instead of an angle. The angle
 * against a plane is the complement of the angle against its normal.
 */
#include "kernel/space_angles.h"

#include "kernel/frames3.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

bool IsNull3(const Point3& v) {
  Point3 unit = v;
  // Only the success of normalizing a copy is used; v is left unchanged.
  return !Normalize3(unit);
}

}  // namespace

std::optional<Point3> UnitPlaneNormal3(const Point3& a, const Point3& b, const Point3& c) {
  Point3 n;
  if (!PlaneNormal3(a, b, c, n, true)) return std::nullopt;
  return n;
}

std::optional<Real> AngleOfVectors3(const Point3& u, const Point3& w) {
  if (IsNull3(u) || IsNull3(w)) return std::nullopt;
  return AngleBetween3(u, w);
}

std::optional<Real> AngleOfDirectionAndPlane3(const Point3& u, const Point3& n) {
  const std::optional<Real> toNormal = AngleOfVectors3(u, n);
  if (!toNormal) return std::nullopt;
  // A vector u along n is 0 from the normal, so pi/2 from the plane.
  return Pi / 2 - *toNormal;
}

}  // namespace kernel
