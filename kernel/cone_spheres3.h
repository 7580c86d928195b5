#pragma once
// Spheres and cones that touch each other: the sphere inscribed in a right circular cone, the two
// spheres inside a cone that also touch a cutting plane (their points of contact are the foci of the
// section), the circle along which the tangent cone from a point touches a sphere, and the circles
// along which a cone common to two spheres touches them.

#include <cstdint>

#include "kernel/real.h"

namespace kernel {

// A circle in space given by its centre, its radius and one point of it.
struct ContactCircle3 {
  Point3 centre;
  Real radius = 0;
  Point3 rim;
};

// The sphere inscribed in the cone of base centre M, apex V and base radius R, which touches the base
// at M, and its circle of contact with the cone's side. M and V must be apart.
struct SphereInCone3 {
  Point3 centre;
  Real radius = 0;
  ContactCircle3 contact;
};
SphereInCone3 SphereInCone(const Point3& base, const Point3& apex, Real baseRadius);

// A sphere inside the cone of base centre M, apex V and base radius R that touches the plane through
// P2, P3, P4 in the focus F and the cone's side along a circle. With beyond clear it is the sphere
// between the apex and the plane, with beyond set the one on the far side of the plane (it exists
// only when the plane cuts an ellipse from the cone).
struct DandelinSphere3 {
  Point3 centre;
  Real radius = 0;
  Point3 focus;
  ContactCircle3 contact;
};
// Results: 0, 129 ("collinear points") when P2, P3, P4 span no plane, or 10 ("nothing to show")
// when M and V coincide, the plane passes through the apex, or the sphere asked for does not exist.
inline constexpr int kNoDandelinSphere = 10;
int SolveDandelinSphere(const Point3& base, const Point3& apex, Real baseRadius, const Point3& p2,
                        const Point3& p3, const Point3& p4, bool beyond, DandelinSphere3& out);

// The circle along which the cone with apex C touches the sphere of centre A through B (the horizon
// of the sphere seen from C). False when B is at A or C is not outside the sphere.
bool TangentConeCircle(const Point3& a, const Point3& b, const Point3& c, ContactCircle3& out);

// The circles along which a cone touches both the sphere of centre A through B and the sphere of
// centre C through D: the internal cone has its apex between the spheres, the external one beyond
// both. False when the spheres are too close for that cone (internal: they meet; external: one lies
// inside the other).
bool CommonConeCircles(const Point3& a, const Point3& b, const Point3& c, const Point3& d, bool internal,
                       ContactCircle3& first, ContactCircle3& second);

}  // namespace kernel
