#include "kernel/hyperbolic_triangle_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel/triangle_solvers.h"

namespace kernel {

namespace {

constexpr Real kAngleSumMargin = static_cast<Real>(1e-13);
constexpr Real kPi = std::numbers::pi_v<Real>;

// The disk radius of the distance d whose hyperbolic cosine is X: e^d = X + sqrt(X^2 - 1).
Real DiskRadiusOfCosh(Real X) {
  if (X < 1) X = 1;  // rounding below 1 means a zero side
  const Real e = X + std::sqrt((X - 1) * (X + 1));
  return (e - 1) / (e + 1);
}

}  // namespace

Real DiskRadiusOfDistance(Real d) {
  // tanh(d/2) is (e^d - 1)/(e^d + 1) without the overflow of e^d for long sides.
  return std::tanh(d / 2);
}

int HyperbolicTriangleFromAngles(Real& A, Real& B, Real& C, HyperbolicTriangleShape& shape) {
  A *= kPi / 180;
  B *= kPi / 180;
  C *= kPi / 180;
  if (!(A + B + C + kAngleSumMargin <= kPi)) return kTriangleInconsistent;
  const Real coshA = (std::cos(A) + std::cos(B) * std::cos(C)) / (std::sin(B) * std::sin(C));
  const Real coshC = (std::cos(C) + std::cos(A) * std::cos(B)) / (std::sin(A) * std::sin(B));
  if (!std::isfinite(coshA) || !std::isfinite(coshC)) return kTriangleInconsistent;
  shape.angleB = B;
  shape.diskA = DiskRadiusOfCosh(coshA);
  shape.diskC = DiskRadiusOfCosh(coshC);
  return 0;
}

void HyperbolicTriangleFromSAS(Real c, Real B, Real a, HyperbolicTriangleShape& shape) {
  shape.angleB = B;
  shape.diskC = DiskRadiusOfDistance(c);
  shape.diskA = DiskRadiusOfDistance(a);
}

int HyperbolicTriangleFromSides(Real c, Real b, Real a, HyperbolicTriangleShape& shape) {
  Real cosB = (std::cosh(c) * std::cosh(a) - std::cosh(b)) / (std::sinh(c) * std::sinh(a));
  if (!(std::fabs(cosB) <= 1 + kCosineRoundingSlack)) return kTriangleInconsistent;
  if (cosB > 1) cosB = 1;
  if (cosB < -1) cosB = -1;
  shape.angleB = std::acos(cosB);
  shape.diskC = DiskRadiusOfDistance(c);
  shape.diskA = DiskRadiusOfDistance(a);
  return 0;
}

HyperbolicFourthVertex HyperbolicQuadrilateralFourthVertex(std::uint16_t kind, Real c, Real B, Real a) {
  const Real shC = std::sinh(c);
  const Real chC = std::cosh(c);
  const Real shA = std::sinh(a);
  const Real chA = std::cosh(a);
  // The diagonal b = AC: sinh^2(b/2) = sinh^2((a - c)/2) + sinh a sinh c sin^2(B/2), exact for short
  // diagonals where the law of cosines loses them.
  const Real halfDifference = std::sinh((a - c) / 2);
  const Real halfAngle = std::sin(B / 2);
  const Real shHalfB = std::sqrt(halfDifference * halfDifference + shA * shC * halfAngle * halfAngle);
  const Real halfB = std::asinh(shHalfB);
  const Real chHalfB = std::cosh(halfB);
  const Real b = 2 * halfB;
  const Real chB = std::cosh(b);
  // The angle at A, its sine by the law of sines (exact when it is small), its cosine by the law
  // of cosines; both scaled by sinh c sinh b > 0.
  const Real alpha = std::atan2(shA * std::sin(B) * shC, chC * chB - chA);
  HyperbolicFourthVertex d;
  if (kind == kParallelogramKind) {
    // The median m from B to the midpoint M of AC: cosh c + cosh a = 2 cosh(b/2) cosh m; the
    // turn is the angle ABM of the triangle ABM (sides c, m, b/2).
    const Real m = std::acosh(std::max<Real>(1, (chC + chA) / (2 * chHalfB)));
    d.distance = 2 * m;
    d.turn = std::atan2(shHalfB * std::sin(alpha) * shC, chC * std::cosh(m) - chHalfB);
  } else if (kind == kKiteKind) {
    // The foot H of B on the line AC: BH = h with sinh h = sinh c sin A, and AH signed (beyond A
    // when the angle at A is obtuse) with tanh AH = tanh c cos A; the right triangle ABH gives the
    // turn.
    const Real h = std::asinh(shC * std::sin(alpha));
    const Real ah = std::atanh(std::tanh(c) * std::cos(alpha));
    d.distance = 2 * h;
    d.turn = std::atan2(std::sinh(ah), std::tanh(h) * chC);
  } else {
    // The mirror swaps A and B: BD = AC and the angle ABD is the angle BAC.
    d.distance = b;
    d.turn = alpha;
  }
  return d;
}

}  // namespace kernel
