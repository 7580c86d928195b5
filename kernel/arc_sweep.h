#pragma once
// How a circle record's arc runs: from its first listed point about its centre, turning by its
// angle, counter-clockwise when the angle is positive and clockwise when it is negative; a full
// circle is the whole turn. What is drawn, filled, picked and met is read through these, so that
// every part of the program sees the same arc.

#include "kernel/line_circle_records.h"
#include "kernel/real.h"

namespace kernel {

// The record's turn in radians with its sign: 2 pi for a full circle.
Real ArcSweep(const CircleRecord& record);

// An angle from an arc's start of at most a half turn either way, taken the way the arc of
// `sweep` turns: a whole turn is added to a negative angle of a counter-clockwise arc and taken
// from a positive angle of a clockwise one, so that a point of the arc lies between 0 and the
// sweep. `fullTurn` is 360 for angles in degrees, 2 pi for radians.
Real AngleAlongArc(Real angle, Real sweep, Real fullTurn);

}  // namespace kernel
