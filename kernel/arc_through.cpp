#include "kernel/arc_through.h"

#include <cmath>
#include <numbers>

namespace kernel {

namespace {

// The angle counter-clockwise from 0, in [0, 2 pi).
Real CounterClockwiseFromZero(Real angle) {
  constexpr Real kTurn = 2 * std::numbers::pi_v<Real>;
  Real a = std::fmod(angle, kTurn);
  if (a < 0) a += kTurn;
  return a >= kTurn ? 0 : a;
}

}  // namespace

Real ArcSweepThrough(Real toEnd, Real toMiddle) {
  constexpr Real kTurn = 2 * std::numbers::pi_v<Real>;
  const Real end = CounterClockwiseFromZero(toEnd);
  if (end == 0) return 0;
  // Counter-clockwise from the start the middle comes before the end, or the arc runs the other way.
  return CounterClockwiseFromZero(toMiddle) < end ? end : end - kTurn;
}

}  // namespace kernel
