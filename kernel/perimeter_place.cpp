#include "kernel/perimeter_place.h"

#include <cmath>

namespace kernel {

namespace {
// A side shorter than this has no direction to walk along.
constexpr Real kShortestSide = 1e-16;
}  // namespace

PerimeterPlace PlaceOnPerimeter(std::span<const Real> lengths, int n, Real t) {
  const int sides = std::min(n, static_cast<int>(lengths.size()) - 1);
  if (sides < 1) return {0, 0, true};
  const Real f = t - std::trunc(t);
  Real s = lengths[0] * f;
  int k = 0;
  // The side count is tested first: lengths[sides + 1] does not exist.
  while (k < sides && lengths[static_cast<std::size_t>(k + 1)] < s) {
    ++k;
    s -= lengths[static_cast<std::size_t>(k)];
  }
  if (k >= sides) return {0, 0, true};
  const Real side = lengths[static_cast<std::size_t>(k + 1)];
  if (side < kShortestSide) return {k, 0, true};
  return {k, s / side, false};
}

}  // namespace kernel
