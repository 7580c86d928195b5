#include "kernel/rotation_walk.h"

#include <cmath>
#include <cstddef>

namespace kernel {

namespace {

std::size_t Angles(int count) { return count < 0 ? 0 : static_cast<std::size_t>(count) + 1; }

}  // namespace

WalkStart StartOfWalk(Real first, Real step) {
  return {first == 0 ? 1 : std::cos(first), first == 0 ? first : std::sin(first), std::cos(step), std::sin(step)};
}

void RotationWalk(Real first, Real step, int count, std::vector<Real>& cosines, std::vector<Real>& sines) {
  const std::size_t n = Angles(count);
  cosines.resize(n);
  sines.resize(n);
  WalkRotations(StartOfWalk(first, step), n, [&](std::size_t i, Real c, Real s) {
    cosines[i] = c;
    sines[i] = s;
  });
}

void RotationWalk(const WalkStart& start, int count, std::vector<Real>& cosines, std::vector<Real>& sines,
                  std::vector<double>& roundedCosines, std::vector<double>& roundedSines) {
  const std::size_t n = Angles(count);
  cosines.resize(n);
  sines.resize(n);
  roundedCosines.resize(n);
  roundedSines.resize(n);
  WalkRotations(start, n, [&](std::size_t i, Real c, Real s) {
    cosines[i] = c;
    sines[i] = s;
    roundedCosines[i] = static_cast<double>(c);
    roundedSines[i] = static_cast<double>(s);
  });
}

}  // namespace kernel
