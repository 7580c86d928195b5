/*
 * Solves sin r = sin(R + r) sin(pi/n) for tan r in closed form.
 */
#include "kernel/sphere_ring_radii.h"

#include <algorithm>
#include <cmath>

namespace kernel {

Real RingCircleRadius(int n, Real centralRadius) {
  const Real s = std::sin(Pi / n);
  return std::atan2(std::sin(centralRadius) * s, 1 - std::cos(centralRadius) * s);
}

Real CongruentRingRadius(int n) {
  const Real s = std::sin(Pi / n);
  // n=6 gives 0.5/0.5 = 1 and acos 0; larger n are clamped to 1.
  return std::acos(std::min<Real>(1, static_cast<Real>(0.5) / s));
}

}  // namespace kernel
