#include "kernel/regular_sphere_polygons.h"

#include <algorithm>
#include <cmath>

namespace kernel {

// The right triangle of the centre, a vertex and the midpoint of a side has the angle pi / n at
// the centre, half the interior angle at the vertex and half the side opposite the centre, so
// cos(pi / n) = cos(s / 2) sin(a / 2).

Real RegularSpherePolygonAngle(int n, Real side) {
  const Real ratio = std::cos(Pi / n) / std::cos(side / 2);
  return 2 * std::asin(std::clamp<Real>(ratio, -1, 1));
}

Real RegularSpherePolygonSide(int n, Real angle) {
  const Real half = std::sin(angle / 2);
  const Real c = std::cos(Pi / n);
  // sin(s / 2) sin(a / 2) = sqrt(sin^2(a / 2) - cos^2(pi / n)), taken as a product so that small
  // sides keep their digits.
  const Real across = std::sqrt(std::max<Real>(0, (half - c) * (half + c)));
  return 2 * std::atan2(across, c);
}

}  // namespace kernel
