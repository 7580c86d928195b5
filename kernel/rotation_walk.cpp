#include "kernel/rotation_walk.h"

#include <cmath>
#include <cstddef>

namespace kernel {

void RotationWalk(Real first, Real step, int count, std::vector<Real>& cosines, std::vector<Real>& sines) {
  const std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count) + 1;
  cosines.resize(n);
  sines.resize(n);
  const Real cosStep = std::cos(step);
  const Real sinStep = std::sin(step);
  Real c = first == 0 ? 1 : std::cos(first);
  Real s = first == 0 ? first : std::sin(first);
  for (std::size_t i = 0; i < n; ++i) {
    cosines[i] = c;
    sines[i] = s;
    const Real next = c * cosStep - s * sinStep;
    s = c * sinStep + s * cosStep;
    c = next;
  }
}

}  // namespace kernel
