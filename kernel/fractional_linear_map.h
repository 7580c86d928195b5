#pragma once
// The map z -> (a z + b) / (c z + d) of the plane read as complex numbers, which carries circles
// and lines onto circles and lines and keeps angles and the way they turn, and the one such map
// that carries three points onto three others.

#include <array>
#include <complex>

#include "kernel/real.h"
#include "kernel/vector2.h"

namespace kernel {

struct FractionalLinearMap {
  std::complex<Real> a{1};
  std::complex<Real> b{0};
  std::complex<Real> c{0};
  std::complex<Real> d{1};

  Point2 operator()(const Point2& p) const;
};

// The map that carries from[k] onto to[k] for k = 0, 1, 2; false when two of either three coincide.
bool FractionalLinearMapCarrying(const std::array<Point2, 3>& from, const std::array<Point2, 3>& to,
                                 FractionalLinearMap& map);

}  // namespace kernel
