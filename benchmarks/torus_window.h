#pragma once
// The 1000-face scene of the painting benchmarks: a torus of 25 x 20 quadrilaterals, each cut into
// two triangles, in a window in space of 800 x 600.

#include <cmath>
#include <vector>

#include "polyhedron_window.h"

namespace bench {

inline solidview::TGeom3Win* TorusWindow() {
  constexpr int kAround = 25, kAcross = 20;
  std::vector<Point3> points;
  for (int i = 0; i < kAround; ++i) {
    for (int j = 0; j < kAcross; ++j) {
      const Real u = 2 * kernel::Pi * i / kAround;
      const Real v = 2 * kernel::Pi * j / kAcross;
      points.push_back({(3 + std::cos(v)) * std::cos(u), (3 + std::cos(v)) * std::sin(u), std::sin(v)});
    }
  }
  std::vector<std::vector<std::uint16_t>> faces;
  const auto at = [](int i, int j) { return static_cast<std::uint16_t>((i % kAround) * kAcross + j % kAcross); };
  for (int i = 0; i < kAround; ++i) {
    for (int j = 0; j < kAcross; ++j) {
      faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  solidview::TGeom3Win* w = SolidWindow(points, faces);
  w->convexityAssumed = 0;
  return w;
}

}  // namespace bench
