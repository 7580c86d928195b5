#pragma once
// Units of a figure in space turned about their own centres: the points of one tag form a unit,
// its centre is the mean of its points, and a turn moves every point of the unit about a line
// through that centre. Points of a negative tag, or above the highest tag asked for, belong to no
// unit: they are neither counted nor moved.

#include <vector>

#include "engine/figure_tables.h"
#include "kernel/axis_rotation3.h"

namespace solid {

using kernel::Point3;
using kernel::Real;

// The centre of every unit 0..lastTag: the mean of its existing points (the origin for a tag
// without points).
std::vector<Point3> UnitCentres(const engine::FigureTables& tables, int lastTag);

// Every existing point of unit `tag` turned by the matrix about the unit's centre.
void TurnUnit(engine::FigureTables& tables, int tag, const Point3& centre, const kernel::Matrix3& rotation);

// Units 0..centres.size() - 1 each turned by the same matrix about its own centre.
void TurnUnits(engine::FigureTables& tables, const std::vector<Point3>& centres, const kernel::Matrix3& rotation);

// An axis nudged at random: a step of 0.05 added in the direction of latitude (pi/2)(2u - 1) and
// longitude 2 pi v (u and v drawn from 0..1), the sum made unit again.
Point3 NudgedAxis(const Point3& axis, Real u, Real v);

// What the keys of the unit spin steer: the angle of one turn (its sign the direction), whether
// every unit's axis wanders, and the common axis when they do not.
struct SpinSteering {
  Real step = static_cast<Real>(0.1);
  bool wandering = true;
  Point3 fixedAxis{0, 0, 1};
  bool quit = false;
};

// One key of the spin: space reverses, F quickens (the delay, in milliseconds, drops by one while
// above 0), S slows, Q quits, R lets the axes wander, X, Y and Z fix them along that axis. Other
// keys change nothing.
void SteerSpin(SpinSteering& steering, int key, int& delay);

}  // namespace solid
