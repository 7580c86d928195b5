#pragma once
// Where a great circle of the unit sphere meets a circle of the sphere. The circle is the set of
// unit vectors X with X . C = h for its unit pole C: h is the signed offset of its plane from the
// centre, the cosine of its angular radius (negative for a circle wider than a hemisphere).

#include <span>

#include "kernel/real.h"

namespace kernel {

enum class GreatCircleMeet {
  kMet,          // out holds the two common points (a touching circle gives its point twice)
  kPoleOfLine,   // C is a pole of the great circle: the circles are parallel
  kApart,        // the circles do not meet
};

// The common points of the great circle of unit pole N and the circle of unit pole C at the plane
// offset h. Both circles' planes contain the straight line M + s u with u = C x N normalised and
// M = h / sin(angle(C, N)) (N x u), which is met with the unit sphere. out is written only when
// the circles meet.
GreatCircleMeet GreatCircleMeetsCircle3(const Point3& N, const Point3& C, Real h, std::span<Point3, 2> out);

}  // namespace kernel
