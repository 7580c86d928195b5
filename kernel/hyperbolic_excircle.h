#pragma once
// The excircle of a triangle of the hyperbolic plane, in the Poincare disk: the circle tangent to
// the side V1V2 and to the sides V0V1 and V0V2 drawn on past V1 and V2. Its centre is where the
// bisector at V0 meets the outer bisectors at V1 and V2; where those lines meet at no point of the
// plane, the curve tangent to the three lines is a horocycle (they meet at a point at infinity) or
// a hypercycle (they are perpendicular to one line), which has touch points but no centre.

#include <span>

#include "kernel/real.h"

namespace kernel {

enum class HyperbolicExcircle {
  kCircle,      // out holds the excentre and the touch points
  kHorocycle,   // the outer bisectors are asymptotically parallel; out[1..3] hold the touch points
  kHypercycle,  // the outer bisectors have a common perpendicular; out[1..3] hold the touch points
  kNone,        // two vertices coincide, lie on the rim or outside it, or all three lie on one
                // line, or no curve touches the three lines on the sides an excircle does
};

// Excentre opposite V0 of the triangle v of the unit disk, and the points where its circle touches
// line V0V1, segment V1V2 and line V0V2, in that order (the order of the plane's excircle). out[0]
// is written only for kCircle, out[1..3] for every kind but kNone. A horocycle and a hypercycle are
// Euclidean circles in the disk as a circle is: the one through the three touch points.
HyperbolicExcircle HyperbolicExcircleDisk(std::span<const Point2, 3> v, std::span<Point2, 4> out);

}  // namespace kernel
