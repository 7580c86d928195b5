/*
 * Converts a circle record's degrees into a signed radian sweep, and folds an angle onto the arc's
 * direction.
 */
#include "kernel/arc_sweep.h"

namespace kernel {

Real ArcSweep(const CircleRecord& record) {
  return record.full_circle ? TwoPi : record.arc_angle * (Pi / 180);
}

Real AngleAlongArc(Real angle, Real sweep, Real fullTurn) {
  if (sweep > 0 && angle < 0) return angle + fullTurn;
  if (sweep < 0 && angle > 0) return angle - fullTurn;
  return angle;
}

}  // namespace kernel
