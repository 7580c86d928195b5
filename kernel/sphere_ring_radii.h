#pragma once
// The radii of a ring of n equal circles about a central circle on the unit sphere (arcs, radians),
// each ring circle touching the central circle from outside and its two neighbours: the ring
// closes when sin r = sin(R + r) sin(pi / n).

#include "kernel/real.h"

namespace kernel {

// The radius of the ring circles about a central circle of radius R.
Real RingCircleRadius(int n, Real centralRadius);

// The radius shared by the central circle and the ring circles when they are congruent:
// acos(1 / (2 sin(pi / n))), 0 for n = 6 and beyond.
Real CongruentRingRadius(int n);

}  // namespace kernel
