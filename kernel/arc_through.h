#pragma once
// The arc of a circle that runs from one point through a second to a third: its signed sweep.

#include "kernel/real.h"

namespace kernel {

// The signed sweep (radians, counter-clockwise positive) of the arc that starts at angle 0 about
// its centre and ends at angle toEnd, passing the angle toMiddle on the way. The angles are taken
// modulo a full turn; the sweep lies strictly between minus and plus a full turn (0 when the end
// lies at the start).
Real ArcSweepThrough(Real toEnd, Real toMiddle);

}  // namespace kernel
