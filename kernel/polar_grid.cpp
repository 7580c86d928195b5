/*
 * Fills the ring points from the ring nearest the north pole downward, then the south pole; the
 * north pole itself is never written.
 */
#include "kernel/polar_grid.h"

#include <cmath>

namespace kernel {

void PolarGrid(int k, int m, const Point3& centre, Real radius, std::span<Point3> out) {
  std::size_t next = 0;
  for (int i = 1; i < k; ++i) {
    const Real polar = i * Pi / k;
    const Real across = radius * std::sin(polar);
    const Real up = radius * std::cos(polar);
    for (int j = 0; j < m; ++j) {
      const Real longitude = TwoPi * j / m;
      out[next++] = {centre.x + across * std::cos(longitude), centre.y + across * std::sin(longitude),
                     centre.z + up};
    }
  }
  // next is now (k - 1) m, the slot after the last ring point.
  out[next] = {centre.x, centre.y, centre.z - radius};
}

}  // namespace kernel
