// Dragging the point that a mirror line and a centre of inversion hang on, in a plane figure of
// 200 arcs: all of them mirrored in the line AB and inverted in the circle about A through Q. One
// move replays both steps, which make 400 image arcs from the images of their points.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_plane.h"
#include "engine/step_dependencies.h"
#include "kernel/random.h"
#include "kernel/vector2.h"
#include "plane/geom2_win.h"

namespace {

using kernel::Point2;
using kernel::Real;

constexpr int kArcs = 200;
constexpr int kDragged = 0;  // A

std::string Name(const engine::FigureTables& t, int point) {
  std::string name;
  t.AppendPointName(name, point);
  return name;
}

struct Figure {
  Figure() {
    window = bench::MakeBenchPlane(1000, 800);
    plane::TGeom2Win& w = *window;
    engine::FigureTables& t = w.tables();
    const auto op = [](int v) { return static_cast<std::int16_t>(v); };
    const auto point = [&](Point2 p) {
      t.xy[t.last_point + 1] = p;
      w.history().BeginStep(121, op(t.FindFreeLabel()));
      if (w.RunNewStep() != 0) std::abort();
      return static_cast<int>(t.last_point);
    };
    kernel::SeedRandom(2026);
    const int a = point({-7, -6});
    const int b = point({-6, 6});
    const int q = point({-5, -6});
    int first = -1;
    for (int k = 0; k < kArcs; ++k) {
      const Point2 c{kernel::RandomBetween(-5, 5), kernel::RandomBetween(-4, 4)};
      const int centre = point(c);
      if (first < 0) first = centre;
      const int start = point(c + Point2{kernel::RandomBetween(0.2L, 1), kernel::RandomBetween(-0.5L, 0.5L)});
      kernel::ConstructionRecord& arc = w.history().BeginStep(94, op(centre), op(start), -1);
      arc.text[0] = std::to_string(40 + k % 250);
      if (w.RunNewStep() != 0) std::abort();
    }
    const std::string objects = Name(t, first) + "-" + Name(t, t.last_point);
    std::string line = Name(t, a) + Name(t, b);
    std::string range = objects;
    if (w.DoReflect(line, range) != 0) std::abort();
    if (w.InvertStep(Name(t, a) + Name(t, q), objects) != 0) std::abort();
    w.ReplayConstruction(false);
  }

  std::unique_ptr<plane::TGeom2Win> window;
};

// One move of the drag of A: the reflection and the inversion run again.
void BM_ImageArcsDragReplay(benchmark::State& state) {
  static auto* figure = new Figure;
  plane::TGeom2Win& w = *figure->window;
  const std::uint16_t moved[] = {kDragged};
  const std::vector<int> positions = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved);
  const bool relabelled = w.stepEngine.RelabelsFrom(positions);
  const Point2 start = w.tables().xy[kDragged];
  int n = 0;
  for (auto _ : state) {
    w.tables().xy[kDragged].x = start.x + static_cast<Real>(0.01) * (n++ % 2);
    benchmark::DoNotOptimize(w.ReplayFoundSteps(positions, relabelled));
  }
  state.counters["circles"] = w.tables().last_circle + 1;
  w.tables().xy[kDragged] = start;
  w.ReplayConstruction(false);
}
BENCHMARK(BM_ImageArcsDragReplay)->Unit(benchmark::kMicrosecond);

}  // namespace
