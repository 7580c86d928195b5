// Triangles from typed data on the ball: the vertices of a triangle (or kite) placed after the last
// point from the current step's three numbers; the step layer then makes the points and sides.
#include <cmath>
#include <numbers>

#include "engine/step_contract.h"
#include "kernel/frames3.h"
#include "kernel/spherical_triangles.h"
#include "kernel/vector3.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kTolerance = static_cast<Real>(1e-13);
constexpr Real kRadiansPerDegree = kPi / 180;
// The parts across the observer's direction of the first and second start vertices.
constexpr Real kFirstSpreadLow = static_cast<Real>(0.55);
constexpr Real kFirstSpreadHigh = static_cast<Real>(0.75);
constexpr Real kSecondSpreadLow = static_cast<Real>(0.4);
constexpr Real kSecondSpreadHigh = static_cast<Real>(0.5);

// Whether p can stand for a vertex on the ball (an entry never written holds no unit vector).
bool OnBall(const Point3& p) { return std::fabs(kernel::Dot3(p, p) - 1) < static_cast<Real>(0.5); }

}  // namespace

int TGeomSWin::SolveTriangleSASSpherical(bool quadrilateral) {
  kernel::ConstructionRecord* step = stepEngine.current();
  if (step == nullptr) return engine::kMsgCouldNotFind;
  engine::FigureTables& t = tables();
  const Real a = step->parameters[0];
  const Real angle = step->parameters[1];
  const Real c = step->parameters[2];
  if (a > kPi - kTolerance || c > kPi - kTolerance) return engine::kMsgInconsistentData;
  // An included angle of 0 or of a half turn and more makes no triangle, as three sides or three
  // angles that close no triangle make none.
  if (angle < kTolerance || angle > kPi - kTolerance) return engine::kMsgInconsistentData;
  const int first = t.last_point + 1;
  if (t.last_point + 4 > engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
  // A new triangle starts about the observer's direction; a replayed one stays where it was.
  Point3 startA = t.xyz[static_cast<std::size_t>(first)];
  Point3 B = t.xyz[static_cast<std::size_t>(first + 1)];
  if (stepEngine.building != 0 || !OnBall(startA) || !OnBall(B)) {
    kernel::RandomUnitVector3(kFirstSpreadLow, kFirstSpreadHigh, 0, 2 * kPi, observer, startA);
    kernel::RandomUnitVector3(kSecondSpreadLow, kSecondSpreadHigh, 0, 2 * kPi, observer, B);
  }
  kernel::Normalize3(B);
  Point3 A;
  Point3 C;
  kernel::PlaceSphericalSAS(B, startA, a, angle, c, A, C);
  // The kite's fourth vertex: B mirrored in the great circle of its diagonal AC.
  Point3 D = B;
  if (quadrilateral && !kernel::ReflectInGreatCircle3(A, C, D)) return engine::kMsgInconsistentData;
  t.xyz[static_cast<std::size_t>(first)] = A;
  t.xyz[static_cast<std::size_t>(first + 1)] = B;
  t.xyz[static_cast<std::size_t>(first + 2)] = C;
  const int count = quadrilateral ? 4 : 3;
  if (quadrilateral) t.xyz[static_cast<std::size_t>(first + 3)] = D;
  for (int k = 0; k < count; ++k) {
    const auto i = static_cast<std::size_t>(first + k);
    t.projected[i] = PointToScreen(t.xyz[i]);
  }
  return 0;
}

int TGeomSWin::SolveTriangleAAASpherical() {
  kernel::ConstructionRecord* step = stepEngine.current();
  if (step == nullptr) return engine::kMsgCouldNotFind;
  std::array<Real, 6>& p = step->parameters;
  Real angles[3];
  for (int k = 0; k < 3; ++k) {
    if (p[static_cast<std::size_t>(k)] > 180 - kTolerance) return engine::kMsgInconsistentData;
    angles[k] = p[static_cast<std::size_t>(k)] * kRadiansPerDegree;
  }
  if (angles[0] + angles[1] + angles[2] < kPi + kTolerance) return engine::kMsgInconsistentData;
  Real a = 0;
  Real c = 0;
  if (!kernel::SphericalSidesFromAngles(angles[0], angles[1], angles[2], a, c)) return engine::kMsgInconsistentData;
  p[0] = a;
  p[1] = angles[1];
  p[2] = c;
  return SolveTriangleSASSpherical(false);
}

int TGeomSWin::SolveTriangleSSSSpherical() {
  kernel::ConstructionRecord* step = stepEngine.current();
  if (step == nullptr) return engine::kMsgCouldNotFind;
  std::array<Real, 6>& p = step->parameters;
  for (int k = 0; k < 3; ++k) {
    if (p[static_cast<std::size_t>(k)] > kPi - kTolerance) return engine::kMsgInconsistentData;
  }
  Real angle = 0;
  if (!kernel::SphericalAngleFromSides(p[0], p[1], p[2], angle)) return engine::kMsgInconsistentData;
  p[1] = angle;
  return SolveTriangleSASSpherical(false);
}

}  // namespace sphere
