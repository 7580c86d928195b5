#pragma once
// Circles of the drawing held in the coordinates of the unit disk, as the hyperbolic windows copy
// them.

#include <cmath>

#include "kernel/real.h"

namespace kernel {

// Whether the circle about centre through start lies inside the open unit disk, so far from its rim
// and so large that the map of the disk onto the upper half-plane, z -> (z + i) / (1 + iz), sends
// any three of its points a third of a turn apart to a triangle whose doubled area, computed in
// Reals, is many times NullTolerance: with gap = 1 - |centre| - radius, both gap^2 radius^2 and
// gap^6 radius are at least 2^-40.
//
// Why that is enough: the images of the three points are finite, since each point lies at least
// gap from i, the one point the map sends to infinity; their doubled area is
// 12 sqrt(3) radius^2 (|centre - i|^2 - radius^2) / (|z1 - i| |z2 - i| |z3 - i|)^2, at least
// 0.32 gap^2 radius^2 (each |zk - i| is below 2, and |centre - i| is at least gap + radius),
// here 0.32 * 2^-40 = 2.9e-13; the rounding of the points, of the map (its derivative is at most
// 2 / gap^2, its images at most 2 / gap long) and of the area stays below 1e3 * 2^-64 radius / gap^4,
// which the second bound keeps under 1e-3 of the area. A circle with |centre|^2 + radius^2 at most
// 49/128 (so |centre| + radius is at most 7/8 and the gap at least 1/8) and radius^2 at least 2^-33
// meets both bounds, and is answered without a square root. False for a point that is not finite.
// (Inline: an attachment asks it for every circle it copies.)
inline bool CircleWellInsideUnitDisk(const Point2& centre, const Point2& start) {
  constexpr Real kLeastClearance = static_cast<Real>(1.0 / (1ULL << 40));
  constexpr Real kQuickReach = static_cast<Real>(49.0 / 128);
  constexpr Real kQuickLeastSquaredRadius = static_cast<Real>(1.0 / (1ULL << 33));
  const Real dx = start.x - centre.x;
  const Real dy = start.y - centre.y;
  const Real squaredRadius = dx * dx + dy * dy;
  const Real squaredCentre = centre.x * centre.x + centre.y * centre.y;
  if (squaredCentre + squaredRadius <= kQuickReach && squaredRadius >= kQuickLeastSquaredRadius) return true;
  const Real radius = std::sqrt(squaredRadius);
  const Real gap = 1 - std::sqrt(squaredCentre) - radius;
  // Written so that a NaN anywhere answers false.
  if (!(gap > 0)) return false;
  const Real squared = gap * gap;
  return squared * radius * radius >= kLeastClearance && squared * squared * squared * radius >= kLeastClearance;
}

}  // namespace kernel
