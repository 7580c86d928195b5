#include "kernel/great_circle_meets_circle.h"

#include <cmath>

#include "kernel/constants.h"
#include "kernel/line_sphere3.h"
#include "kernel/vector3.h"

namespace kernel {

GreatCircleMeet GreatCircleMeetsCircle3(const Point3& N, const Point3& C, Real h, std::span<Point3, 2> out) {
  Point3 u = Cross3(C, N);
  // |C x N| is the sine of the angle between the poles.
  const Real sine = std::sqrt(Dot3(u, u));
  if (!Normalize3(u)) return GreatCircleMeet::kPoleOfLine;
  // The point of the great circle's plane nearest the centre that lies in the circle's plane.
  const Point3 M = (h / sine) * Cross3(N, u);
  Point3 first;
  Point3 second;
  if (SegmentSphereIntersect3(M - u, M + u, Origin3, 1, first, second) == kNoPoint) return GreatCircleMeet::kApart;
  out[0] = first;
  out[1] = second;
  return GreatCircleMeet::kMet;
}

}  // namespace kernel
