// Where a ray meets a curved surface, as the hidden-point test and the ray tracer ask it per point
// and per pixel: a million random rays against the side of a cone and against a hemisphere. The
// floor solves the same rays against a bare sphere: the dot products, one discriminant and one
// square root, with nothing read from a record.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "kernel/line_surface3.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kCalls = 1000000;
constexpr std::size_t kRays = 4096;  // cycled, so the rays stay in the cache as a picture's do

struct Scene {
  std::vector<Point3> points{{0, 0, 0}, {0, 0, 2}, {1, 0, 0}};
  kernel::SurfaceRecord cone;
  kernel::SurfaceRecord hemisphere;
  std::vector<Point3> from;
  std::vector<Point3> to;

  Scene() {
    kernel::InitSurfaceRecord(cone, kernel::kSurfaceCone, 0, 1, 1, 0, 2, 2, -1, -1);
    kernel::UpdateSurfaceFrame(cone, points);
    kernel::InitSurfaceRecord(hemisphere, kernel::kSurfaceSphere, 0, 1, 2, 0, 2, 0, -1, -1);
    kernel::UpdateSurfaceFrame(hemisphere, points);
    // From points around the model (an eye, or a point of the model) towards points of its box.
    std::mt19937 random(76);
    std::uniform_real_distribution<double> box(-2.5, 2.5);
    std::uniform_real_distribution<double> angle(0, 2 * 3.141592653589793);
    for (std::size_t k = 0; k < kRays; ++k) {
      const Real a = angle(random);
      const Real b = angle(random) / 4;
      from.push_back({6 * std::cos(a) * std::cos(b), 6 * std::sin(a) * std::cos(b), 6 * std::sin(b)});
      to.push_back({box(random), box(random), box(random) / 2 + 1});
    }
  }
};

const Scene& TheScene() {
  static const Scene scene;
  return scene;
}

void BM_IntersectLineSurfacesCone(benchmark::State& state) {
  const Scene& s = TheScene();
  std::size_t k = 0;
  std::int16_t mask = 0;
  kernel::RootPoints roots{};
  kernel::RootInfo info{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kernel::IntersectLineSurfaces(s.cone, s.points, s.from[k], s.to[k], &mask, &roots, &info));
    k = (k + 1) % kRays;
  }
  benchmark::DoNotOptimize(roots);
}
BENCHMARK(BM_IntersectLineSurfacesCone)->Iterations(kCalls);

void BM_IntersectLineSurfaceBoundedHemisphere(benchmark::State& state) {
  const Scene& s = TheScene();
  std::size_t k = 0;
  std::int16_t mask = 0;
  kernel::RootPoints roots{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kernel::IntersectLineSurfaceBounded(s.hemisphere, s.points, s.from[k], s.to[k], &mask, &roots));
    k = (k + 1) % kRays;
  }
  benchmark::DoNotOptimize(roots);
}
BENCHMARK(BM_IntersectLineSurfaceBoundedHemisphere)->Iterations(kCalls);

// The floor: the same rays against the sphere of radius 2 about the origin, both roots.
void BM_FloorBareRaySphere(benchmark::State& state) {
  const Scene& s = TheScene();
  std::size_t k = 0;
  std::array<Real, 2> roots{};
  for (auto _ : state) {
    const Point3& p = s.from[k];
    const Point3 d = s.to[k] - p;
    const Real a = kernel::Dot3(d, d);
    const Real b = kernel::Dot3(p, d);
    const Real c = kernel::Dot3(p, p) - 4;
    const Real disc = b * b - a * c;
    if (disc >= 0) {
      const Real root = std::sqrt(disc);
      roots = {(-b - root) / a, (-b + root) / a};
    }
    benchmark::DoNotOptimize(roots);
    k = (k + 1) % kRays;
  }
}
BENCHMARK(BM_FloorBareRaySphere)->Iterations(kCalls);

}  // namespace
