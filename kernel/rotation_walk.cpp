#include "kernel/rotation_walk.h"

#include <cmath>
#include <cstddef>

namespace kernel {

namespace {

// The count + 1 angles of the walk, each handed to keep(i, cosine, sine) in order.
template <class Keep>
void Walk(Real first, Real step, std::size_t n, Keep keep) {
  const Real cosStep = std::cos(step);
  const Real sinStep = std::sin(step);
  Real c = first == 0 ? 1 : std::cos(first);
  Real s = first == 0 ? first : std::sin(first);
  for (std::size_t i = 0; i < n; ++i) {
    keep(i, c, s);
    const Real next = c * cosStep - s * sinStep;
    s = c * sinStep + s * cosStep;
    c = next;
  }
}

std::size_t Angles(int count) { return count < 0 ? 0 : static_cast<std::size_t>(count) + 1; }

}  // namespace

void RotationWalk(Real first, Real step, int count, std::vector<Real>& cosines, std::vector<Real>& sines) {
  const std::size_t n = Angles(count);
  cosines.resize(n);
  sines.resize(n);
  Walk(first, step, n, [&](std::size_t i, Real c, Real s) {
    cosines[i] = c;
    sines[i] = s;
  });
}

void RotationWalk(Real first, Real step, int count, std::vector<Real>& cosines, std::vector<Real>& sines,
                  std::vector<double>& roundedCosines, std::vector<double>& roundedSines) {
  const std::size_t n = Angles(count);
  cosines.resize(n);
  sines.resize(n);
  roundedCosines.resize(n);
  roundedSines.resize(n);
  Walk(first, step, n, [&](std::size_t i, Real c, Real s) {
    cosines[i] = c;
    sines[i] = s;
    roundedCosines[i] = static_cast<double>(c);
    roundedSines[i] = static_cast<double>(s);
  });
}

}  // namespace kernel
