#include "kernel/vertex_figure.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// How far the rest of the turn may miss the largest polygon's chord, per edge length.
constexpr Real kClosingTolerance = static_cast<Real>(1e-9);

}  // namespace

Real VertexChordRatio(int p, Real rho) {
  return std::cos(Pi / p) / rho;
}

bool VertexFigureAngles(std::span<const int> sizes, Real rho, std::span<Real> angles) {
  if (sizes.empty() || angles.size() < sizes.size() || !(rho > 0)) return false;
  const auto largest = static_cast<std::size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  Real rest = TwoPi;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const Real ratio = VertexChordRatio(sizes[k], rho);
    if (!(ratio <= 1)) return false;
    if (k == largest) continue;
    angles[k] = 2 * std::asin(ratio);
    rest -= angles[k];
  }
  angles[largest] = rest;
  // The rest spans the largest polygon's chord 2 rho sin(rest / 2) = 2 cos(pi / p) when it closes.
  const Real miss = rho * std::sin(rest / 2) - std::cos(Pi / sizes[largest]);
  return rest > 0 && rest < TwoPi && std::fabs(miss) <= kClosingTolerance;
}

}  // namespace kernel
