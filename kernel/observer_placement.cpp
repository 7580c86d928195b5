/*
 * Decides where the observer of a model in space may stand and where a new solid goes beside the
 * model box. The two keeping functions scale the observer's coordinates by halves or doubles,
 * testing the distance rules before each step, and stop after kMostScalings steps; PlaceNewSolid
 * reads only the signs of the observer's coordinates.
 */
#include "kernel/observer_placement.h"

#include <limits>

#include "kernel/vector3.h"

namespace kernel {

namespace {

// The observer may be this many times the box's taxicab size away from the centre before it counts
// as too far.
constexpr Real kFarFactor = 10000;
// Enough halvings or doublings to bring any finite observer from one end of the number range to
// the other: an observer is brought into range at once, and one at the origin stops.
constexpr int kMostScalings = std::numeric_limits<Real>::max_exponent - std::numeric_limits<Real>::min_exponent +
                              std::numeric_limits<Real>::digits;

}  // namespace

bool ObserverTooClose(const Point3& lo, const Point3& hi, const Point3& centre, const Point3& p) {
  const Point3 m = centre + static_cast<Real>(0.5) * (p - centre);
  return lo.x <= m.x && m.x <= hi.x && lo.y <= m.y && m.y <= hi.y;
}

bool ObserverTooFar(const Point3& lo, const Point3& hi, const Point3& centre, const Point3& p) {
  return TaxiDist3(p, centre) > kFarFactor * TaxiDist3(hi, lo);
}

bool KeepObserverInRange(const Point3& lo, const Point3& hi, const Point3& centre, Point3& observer,
                         bool outOfBox) {
  const Point3 before = observer;
  for (int n = 0; n < kMostScalings && ObserverTooFar(lo, hi, centre, observer); ++n) {
    observer = static_cast<Real>(0.5) * observer;
  }
  if (outOfBox) KeepObserverOutOfModel(lo, hi, centre, observer);
  return observer != before;
}

bool KeepObserverOutOfModel(const Point3& lo, const Point3& hi, const Point3& centre, Point3& observer) {
  const Point3 before = observer;
  for (int n = 0; n < kMostScalings && ObserverTooClose(lo, hi, centre, observer); ++n) {
    observer = static_cast<Real>(2) * observer;
  }
  return observer != before;
}

Point3 PlaceNewSolid(bool emptyFigure, const Point3& lo, const Point3& hi, const Point3& centre,
                     const Point3& observer, const Point3& low, const Point3& high) {
  if (emptyFigure) return {0, 0, 0};
  // Example: with hi.x = 5, low.x = -1 and observer.x > 0, the result has x = 6, so the solid's
  // low edge lands on the box face at 5. An observer with x = 0 counts as being on the lo side.
  return {observer.x > 0 ? hi.x - low.x : lo.x - high.x, observer.y > 0 ? hi.y - low.y : lo.y - high.y,
          centre.z - (low.z + high.z) / 2};
}

}  // namespace kernel
