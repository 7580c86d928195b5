#include "kernel/spherical_triangles.h"

#include <cmath>

#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

constexpr Real kCosineSlack = static_cast<Real>(1e-13);

// acos of a cosine that rounding may have carried just past -1 or 1; false further out.
bool ArcCosine(Real cosine, Real& angle) {
  if (!(std::fabs(cosine) <= 1 + kCosineSlack)) return false;
  angle = std::acos(std::fmax(static_cast<Real>(-1), std::fmin(static_cast<Real>(1), cosine)));
  return true;
}

// P turned by the rotation that carries the unit vector B onto +z (forward), or back. B on the
// negative z axis is carried by the half-turn about the x axis.
void TurnPoleToZ(const Point3& B, Point3& P, bool forward) {
  if (B.z < 0 && std::fabs(B.x) + std::fabs(B.y) < NullTolerance) {
    P = {P.x, -P.y, -P.z};
    return;
  }
  RotatePoleToZ3(B, P, forward);
}

}  // namespace

bool SphericalSidesFromAngles(Real A, Real B, Real C, Real& a, Real& c) {
  Real sideA = 0;
  Real sideC = 0;
  if (!ArcCosine((std::cos(A) + std::cos(C) * std::cos(B)) / (std::sin(C) * std::sin(B)), sideA) ||
      !ArcCosine((std::cos(C) + std::cos(A) * std::cos(B)) / (std::sin(A) * std::sin(B)), sideC)) {
    return false;
  }
  a = sideA;
  c = sideC;
  return true;
}

bool SphericalAngleFromSides(Real a, Real b, Real c, Real& angle) {
  return ArcCosine((std::cos(b) - std::cos(a) * std::cos(c)) / (std::sin(a) * std::sin(c)), angle);
}

void PlaceSphericalSAS(const Point3& B, const Point3& towards, Real a, Real angle, Real c, Point3& A, Point3& C) {
  // In the frame where B is the north pole: u2 the direction towards the first vertex, u1 a quarter
  // turn counter-clockwise from it.
  Point3 v = towards;
  TurnPoleToZ(B, v, true);
  Point3 u2{v.x, v.y, 0};
  if (!Normalize3(u2)) u2 = {1, 0, 0};
  const Point3 u1{-u2.y, u2.x, 0};
  const Point3 pole{0, 0, 1};
  A = std::sin(c) * u2 + std::cos(c) * pole;
  const Point3 d = std::cos(angle) * u2 - std::sin(angle) * u1;
  C = std::sin(a) * d + std::cos(a) * pole;
  TurnPoleToZ(B, A, false);
  TurnPoleToZ(B, C, false);
}

bool ReflectInGreatCircle3(const Point3& P, const Point3& Q, Point3& X) {
  Point3 n = Cross3(P, Q);
  if (!Normalize3(n)) return false;
  X = X - (2 * Dot3(X, n)) * n;
  return true;
}

}  // namespace kernel
