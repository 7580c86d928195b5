#pragma once
// Which side of the horizon the points C + c U + s V of a circle on the sphere lie, told from
// products taken once for the circle: the point's product with the observer is linear in (c, s),
// and its squared length quadratic, so the circle lies outside the open unit ball as a whole or
// not. The answer is given only where it is beyond doubt, far beyond the rounding of either way of
// computing it; near the horizon, or inside the ball, the point itself must be tested.

#include <cstdint>

#include "kernel/real.h"

namespace kernel {

struct ArcSides {
  // The observer's products with C, U and V, and how far off they may be.
  Real toObserver0 = 0, toObserverC = 0, toObserverS = 0;
  Real observerMargin = 0;
  // Every point of the circle surely lies outside the open unit ball (not InsideUnitBall).
  bool outsideBall = false;
};

ArcSides MeasureArcSides(const Point3& C, const Point3& U, const Point3& V, const Point3& observer);

// For the point p = C + c U + s V as computed in Real, with c^2 + s^2 = 1 to within the rounding
// of a walk of rotations: 1 when p surely faces the observer (FacesObserver) and lies outside the
// open unit ball; -1 when p surely does not face the observer; 0 when only p itself can tell.
inline int ArcPointSide(const ArcSides& sides, Real c, Real s) {
  const Real toObserver = sides.toObserver0 + c * sides.toObserverC + s * sides.toObserverS;
  if (!(toObserver > 1 - sides.observerMargin)) return -1;
  return toObserver > 1 + sides.observerMargin && sides.outsideBall ? 1 : 0;
}

// ArcPointSide for a point whose cosine and sine were rounded to double, its bounds taken once for
// the arc: every answer of 1 or -1 is one ArcPointSide gives for the unrounded values; a point the
// rounding could carry across a margin is left to its own test (0).
class ArcPointSideTest {
 public:
  explicit ArcPointSideTest(const ArcSides& sides);
  std::int8_t operator()(double c, double s) const {
    const double toObserver = o0_ + c * oc_ + s * os_;
    return static_cast<std::int8_t>(!(toObserver > hidden_) ? -1 : toObserver > facing_ && outside_ ? 1 : 0);
  }

 private:
  double o0_, oc_, os_;
  double hidden_, facing_;
  bool outside_;
};

// The ends of the arc from t0 to t1 (either way round), in double: the cosines and sines of its
// lower and higher angle, and the angle it turns counterclockwise from the one to the other.
struct ArcEnds {
  double cosFrom = 1, sinFrom = 0;
  double cosTo = 1, sinTo = 0;
  double sweep = 0;
};
ArcEnds MeasureArcEnds(Real t0, Real t1);

// Whether every point of the arc surely does not face the observer.
bool ArcSurelyHidden(const ArcSides& sides, const ArcEnds& ends);

}  // namespace kernel
