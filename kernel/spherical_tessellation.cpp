#include "kernel/spherical_tessellation.h"

#include <cmath>

namespace kernel {

namespace {

constexpr Real kPi = 3.14159265358979323846264338327950288L;

std::uint16_t Index(int i) {
  return static_cast<std::uint16_t>(i);
}

}  // namespace

SphericalTessellation BuildDihedralTessellation(int n) {
  SphericalTessellation t;
  if (n < kFirstDihedralOrder || n > kLastDihedralOrder) return t;
  t.vertices.push_back({0, 0, 1});
  t.vertices.push_back({0, 0, -1});
  for (int i = 0; i < 2 * n; ++i) {
    const Real a = i * kPi / n;
    t.vertices.push_back({std::cos(a), std::sin(a), 0});
  }
  std::vector<std::uint16_t> equator;
  for (int i = 0; i < 2 * n; ++i) equator.push_back(Index(2 + i));
  t.mirrors.push_back(equator);
  // Each meridian from the north pole down through the equator point opposite point i + 2, the
  // south pole, and up to point i + 2.
  for (int i = 0; i < n; ++i) t.mirrors.push_back({0, Index(n + i + 2), 1, Index(i + 2)});
  for (int i = 0; i < 2 * n; ++i) {
    const int b = i + 1 < 2 * n ? 3 + i : 2;
    t.triangles.push_back({Index(i % 2), Index(2 + i), Index(b)});
  }
  return t;
}

}  // namespace kernel
