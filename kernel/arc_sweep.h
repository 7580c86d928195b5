#pragma once
// How a circle record's arc runs: from its first listed point about its centre, turning by its
// angle, counter-clockwise when the angle is positive and clockwise when it is negative; a full
// circle is the whole turn. What is drawn, filled, picked and met is read through these, so that
// every part of the program sees the same arc.

#include <cmath>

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

// The one reading of a place along an arc of `sweep` (signed; `fullTurn` as above), used wherever a
// point's place on an arc becomes a number kept for it and back: the turn from the arc's start to
// the point at the signed `angle` from it, taken the way the arc runs (counter-clockwise for an arc
// of no sweep), from 0 up to a whole turn; the share of the arc it makes (0 at the start, 1 at the
// end; the sweep not 0); and the signed angle from the start at a share of the arc.
// (Inline: the replay and the drag read them for every point on an arc.)
inline Real TurnAlongArc(Real angle, Real sweep, Real fullTurn) {
  const Real turn = sweep < 0 ? -angle : angle;
  return turn < 0 ? turn + fullTurn : turn;
}
inline Real ShareOfArc(Real angle, Real sweep, Real fullTurn) {
  return TurnAlongArc(angle, sweep, fullTurn) / std::fabs(sweep);
}
inline Real AngleAtShareOfArc(Real share, Real sweep) { return sweep * share; }

}  // namespace kernel
