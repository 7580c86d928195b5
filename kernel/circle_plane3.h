#pragma once
// Where a circle of space meets a plane.

#include <array>

#include "kernel/real.h"
#include "kernel/stored_plane.h"

namespace kernel {

enum CirclePlaneCode : int {
  kCircleCrossesPlane = 0,   // two points
  kCircleTouchesPlane = 20,  // one point, given twice
  kCirclePlaneParallel = 30,
  kCircleMissesPlane = 35,
};

// The points where the circle of centre c, radius r in the plane of normal n meets the plane (a
// unit normal): the line common to both planes is found first (its point nearest c), then the
// half chord along it. For a touching circle both points are the point of contact; for a circle
// that misses the plane the first point is the foot of that line.
CirclePlaneCode CirclePlanePoints(const PlaneRecord& plane, const Point3& n, const Point3& c, Real r,
                                  std::array<Point3, 2>& out);

}  // namespace kernel
