// Dragging a point of a plane figure whose steps are meetings of lines and circles: every circle
// passes through the dragged point, so two neighbouring circles meet at it and at one point more,
// a segment from it meets each circle at it and once more, and a segment between two centres
// meets a circle where no point stands yet. The meeting steps downstream of the point run again
// through the window's own executors at every move, each asking which points the construction
// already put on both objects.

#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "bench_plane.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/step_dependencies.h"
#include "kernel/random.h"
#include "kernel/real.h"
#include "plane/geom2_win.h"

namespace {

using kernel::Real;

constexpr int kCircles = 150;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;

struct Figure {
  Figure() {
    window = bench::MakeBenchPlane(kWidth, kHeight);
    plane::TGeom2Win& w = *window;
    engine::FigureTables& t = w.tables();
    const auto op = [](int v) { return static_cast<std::int16_t>(v); };
    kernel::SeedRandom(2024);
    const auto freePoint = [&](Real x, Real y) {
      t.xy[t.last_point + 1] = {x, y};
      w.history().BeginStep(121, op(t.FindFreeLabel()));
      w.RunNewStep();
      return t.last_point;
    };
    moved = static_cast<std::uint16_t>(freePoint(0, 0));
    int previousCircle = -1;
    int previousCentre = -1;
    for (int k = 0; k < kCircles; ++k) {
      const int centre = freePoint(kernel::RandomBetween(-3, 3), kernel::RandomBetween(-3, 3));
      w.history().BeginStep(91, op(centre), op(moved), -1);
      w.SetStepAttributes(3);
      w.RunNewStep();
      const int circle = t.last_circle;
      if (previousCircle >= 0) {
        w.NewCircleCircleIntersection(previousCircle, circle);
        w.history().BeginStep(111, op(previousCentre), op(centre), -1);
        w.SetStepAttributes(3);
        w.RunNewStep();
        w.NewLineCircleIntersection(t.last_line, circle);
      }
      const int far = freePoint(kernel::RandomBetween(-8, 8), kernel::RandomBetween(-6, 6));
      w.history().BeginStep(111, op(moved), op(far), -1);
      w.SetStepAttributes(3);
      w.RunNewStep();
      w.NewLineCircleIntersection(t.last_line, circle);
      previousCircle = circle;
      previousCentre = centre;
    }
    w.ReplayConstruction(false);
  }

  std::unique_ptr<plane::TGeom2Win> window;
  std::uint16_t moved = 0;
};

// Kept until the process ends, as the application is (bench_plane.h).
Figure& TheFigure() {
  static Figure& figure = *new Figure;
  return figure;
}

// One move of the drag: the point moves a little, back and forth, and the steps downstream of it
// run again.
void BM_MeetingsDragReplay(benchmark::State& state) {
  Figure& f = TheFigure();
  plane::TGeom2Win& w = *f.window;
  const std::uint16_t moved[] = {f.moved};
  const std::vector<int> positions = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved);
  const bool relabelled = w.stepEngine.RelabelsFrom(positions);
  Real step = static_cast<Real>(0.001);
  int n = 0;
  for (auto _ : state) {
    if (++n % 200 == 0) step = -step;
    w.tables().xy[f.moved].x += step;
    benchmark::DoNotOptimize(w.ReplayFoundSteps(positions, relabelled));
  }
  state.counters["steps_replayed"] = static_cast<double>(positions.size());
  state.counters["points"] = w.tables().last_point + 1;
}
BENCHMARK(BM_MeetingsDragReplay)->Unit(benchmark::kMicrosecond);

}  // namespace
