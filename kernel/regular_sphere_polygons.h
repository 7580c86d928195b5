#pragma once
// The side and the interior angle of a regular polygon of n vertices on the unit sphere, each from
// the other (radians). The side runs from 0 up to 2 pi / n, the angle from that of the plane
// polygon, (n - 2) pi / n, up to pi.

#include "kernel/real.h"

namespace kernel {

// The interior angle of the regular n-gon of side s (0 < s <= 2 pi / n).
Real RegularSpherePolygonAngle(int n, Real side);

// The side of the regular n-gon of interior angle a ((n - 2) pi / n <= a <= pi).
Real RegularSpherePolygonSide(int n, Real angle);

}  // namespace kernel
