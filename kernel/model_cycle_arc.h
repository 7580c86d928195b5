#pragma once
// The part of a circle of a conformal model of the hyperbolic plane that lies in the model: a
// horocycle or a hypercycle is a Euclidean circle (in the half-plane also a straight line) that
// touches or crosses the model's rim, and only its part inside the model belongs to the plane.

#include "kernel/real.h"
#include "kernel/vector2.h"

namespace kernel {

struct ModelCycleArc {
  enum class Shape { kNone, kCircle, kArc, kSegment };
  Shape shape = Shape::kNone;
  Point2 centre;  // kCircle, kArc
  Real radius = 0;
  Point2 start;   // kArc: where the arc leaves the rim; kSegment: one end
  Point2 end;     // kSegment: the other end
  Real sweep = 0; // kArc: counter-clockwise from start, in radians
};

// How far a straight cycle of the half-plane that never meets the rim is drawn either way.
inline constexpr Real kModelCycleReach = 1e6L;

// The part inside the unit disk (halfPlane false) or the half-plane y > 0 (halfPlane true) of the
// Euclidean circle or line through a, b and c, which lie in the model: the whole circle, the arc
// between its two crossings of the rim that holds a, b and c, or the piece of the line. kNone
// when two of the points coincide.
ModelCycleArc CycleInModel(const Point2& a, const Point2& b, const Point2& c, bool halfPlane);

}  // namespace kernel
