// One mouse move of a point dragged on the ball: the steps downstream of it run again, the points
// are projected, and what moves is painted again off-screen over the still picture. A figure of 500
// objects (201 points, 100 segments, 100 circles, 100 points on the segments) where half the figure
// hangs on point 0 and nothing on the last point; against a floor that copies a picture of the same
// size, and against the whole replay and whole paint a drag would cost without the choice of steps
// and the still picture.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_application.h"
#include "bench_ball.h"
#include "blit_floor.h"
#include "kernel/vector3.h"
#include "platform/bitmap.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPoints = 201;
constexpr int kHalf = 50;

using bench::BenchBall;

std::int16_t Op(int v) { return static_cast<std::int16_t>(v); }

BenchBall& Ball() {
  static BenchBall* ball = [] {
    BenchBall* w = bench::ShowBenchBall(kWidth, kHeight);
    engine::FigureTables& t = w->tables();
    for (int i = 0; i < kPoints; ++i) {
      const kernel::Real a = 0.7L * i;
      const kernel::Real z = -1 + 2 * (i + 0.5L) / kPoints;
      t.xyz[static_cast<std::size_t>(t.last_point + 1)] = {std::cos(a) * std::sqrt(1 - z * z),
                                                           std::sin(a) * std::sqrt(1 - z * z), z};
      w->history().BeginStep(121);
      w->RunNewStep();
    }
    for (int k = 0; k < 100; ++k) {
      w->history().BeginStep(111, Op(k < kHalf ? 0 : k), Op(k + 100), -1);
      w->SetStepAttributes(3);
      w->RunNewStep();
      t.attrs[static_cast<std::size_t>(t.last_point + 1)].value = 0.5L;
      w->history().BeginStep(201, Op(k < kHalf ? 0 : k), Op(k + 100), Op(t.last_line));
      w->RunNewStep();
    }
    for (int k = 0; k < 100; ++k) {
      w->history().BeginStep(91, Op(k < kHalf ? 0 : k + 1), Op(k + 100), -1);
      w->SetStepAttributes(3);
      w->RunNewStep();
    }
    return w;
  }();
  return *ball;
}

// The point moves a little back and forth; each move runs what a drag runs: the steps downstream
// of the point again, the points projected, and the picture of what moves painted again over the
// still part.
void DragUpdate(benchmark::State& state, int point) {
  bench::BallPointDrag drag(Ball(), point, kWidth, kHeight);
  state.counters["steps"] = static_cast<double>(drag.Steps());
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(drag.Frame(n++));
}

void BM_DragPointHalfTheFigureHangsOn(benchmark::State& state) { DragUpdate(state, 0); }
BENCHMARK(BM_DragPointHalfTheFigureHangsOn)->Unit(benchmark::kMillisecond);

void BM_DragPointNothingHangsOn(benchmark::State& state) { DragUpdate(state, kPoints - 1); }
BENCHMARK(BM_DragPointNothingHangsOn)->Unit(benchmark::kMillisecond);

// What a drag would cost without the choice of steps and the still picture: every step run again
// and the whole picture painted.
void BM_DragWithWholeReplayAndPaint(benchmark::State& state) {
  BenchBall& w = Ball();
  engine::FigureTables& t = w.tables();
  state.counters["steps"] = static_cast<double>(w.history().steps.size());
  const kernel::Point3 start = t.xyz[0];
  platform::Bitmap target(kWidth, kHeight);
  int n = 0;
  for (auto _ : state) bench::ReplayAndPaintWithPointMoved(w, start, n++, target);
  t.xyz[0] = start;
}
BENCHMARK(BM_DragWithWholeReplayAndPaint)->Unit(benchmark::kMillisecond);

void BM_BlitFloor(benchmark::State& state) { bench::RunBlitFloor(state, kWidth, kHeight); }
BENCHMARK(BM_BlitFloor)->Unit(benchmark::kMillisecond);

}  // namespace
