// The spherical window repainted whole after the observer turned one rotation step: a figure of
// 500 objects (200 points, 100 segments and 100 great circles, 100 circles) drawn off-screen with
// the ball, every arc flagged visible or hidden point by point; and the (2,3,5) tessellation of the
// sphere with its 15 mirrors and every other one of its 120 triangles filled, many of them cut at
// the horizon as the ball turns, repainted and dragged as a whole; against a floor that copies a
// picture of the same size.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench_application.h"
#include "bench_ball.h"
#include "blit_floor.h"
#include "kernel/ball_horizon.h"
#include "kernel/frames3.h"
#include "kernel/vector3.h"
#include "plane/drag_repaint.h"
#include "plane/drag_repaint_window.h"
#include "platform/bitmap.h"
#include "platform/dc.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPoints = 200;

using bench::BenchBall;

BenchBall& Ball() {
  static BenchBall* ball = [] {
    BenchBall* w = bench::ShowBenchBall(kWidth, kHeight);
    engine::FigureTables& t = w->tables();
    for (int i = 0; i < kPoints; ++i) {
      const kernel::Real a = 0.7L * i;
      const kernel::Real z = -1 + 2 * (i + 0.5L) / kPoints;
      kernel::Point3 p{std::cos(a) * std::sqrt(1 - z * z), std::sin(a) * std::sqrt(1 - z * z), z};
      t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
      w->history().BeginStep(121);
      w->RunNewStep();
    }
    for (int i = 0; i < kPoints; ++i) {
      w->history().BeginStep(i % 2 == 0 ? 111 : 116, static_cast<std::int16_t>(i),
                             static_cast<std::int16_t>((i + 7) % kPoints));
      w->SetStepAttributes(3);
      w->RunNewStep();
    }
    for (int i = 0; i < kPoints / 2; ++i) {
      w->history().BeginStep(91, static_cast<std::int16_t>(2 * i), static_cast<std::int16_t>((2 * i + 3) % kPoints));
      w->SetStepAttributes(3);
      w->RunNewStep();
    }
    return w;
  }();
  return *ball;
}

// The (2,3,5) tessellation as the spherical tessellations window builds it: one step of 62
// vertices, 15 mirror great circles and 60 filled triangles.
BenchBall& TessellatedBall() {
  static BenchBall* ball = [] {
    BenchBall* w = bench::ShowBenchBall(kWidth, kHeight);
    w->preWin.roles[plane::kFillColorRole] = 4;
    w->history().BeginStep(31, 3, 2, 3, 5, -1, -1);
    w->RunNewStep();
    return w;
  }();
  return *ball;
}

void BM_TurnAndRepaintTheTessellatedBall(benchmark::State& state) {
  BenchBall& w = TessellatedBall();
  platform::Bitmap target(kWidth, kHeight);
  for (auto _ : state) {
    w.TurnObserver(1);
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    w.PaintPicture(*dc);
  }
  // How many fills the last view cuts at the horizon, and how much of the picture they cover.
  int crossing = 0;
  for (const kernel::FillRecord& f : w.fills) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) seen += kernel::FacesObserver(w.tables().xyz[f.vertices[static_cast<std::size_t>(k)]], w.observer);
    crossing += seen == 1 || seen == 2 ? 1 : 0;
  }
  const platform::Color fillColour = platform::Color::FromColorRef(w.DrawColor(4));
  int filled = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) filled += target.GetPixel(x, y) == fillColour ? 1 : 0;
  }
  state.counters["fills"] = static_cast<double>(w.fills.size());
  state.counters["crossing"] = crossing;
  state.counters["filledPixels"] = filled;
}
BENCHMARK(BM_TurnAndRepaintTheTessellatedBall)->Unit(benchmark::kMillisecond);

// One mouse move of a vertex dragged in the (2,3,5) tessellation: every point turns by the
// rotation carrying the pressed vertex to the mouse, the whole history runs again (the mirrors are
// laid over the turned points) and the picture, all of which moves, is painted again.
void BM_DragTheWholeTessellation(benchmark::State& state) {
  BenchBall& w = TessellatedBall();
  engine::FigureTables& t = w.tables();
  const std::vector<kernel::Point3> pressed(t.xyz.begin(), t.xyz.begin() + t.last_point + 1);
  w.moving.MarkAll();
  platform::Bitmap target(kWidth, kHeight);
  const std::unique_ptr<platform::DC> dc = target.CreateDC();
  plane::WindowDragLayers layers(w, w.drawLayer, w.moving);
  plane::DragRepaint picture(layers, -1);
  picture.Begin(*dc);
  const kernel::Point3 axis{0, 0, 1};
  int n = 0;
  for (auto _ : state) {
    const kernel::Real angle = 0.01L * (n++ % 7);
    for (std::size_t k = 0; k < pressed.size(); ++k) {
      t.xyz[k] = kernel::RotateAboutAxis3(axis, std::cos(angle), std::sin(angle), pressed[k]);
    }
    w.PrepareStepEngine();
    w.ReplayConstruction(true);
    w.UpdateProjection(-1);
    benchmark::DoNotOptimize(picture.Frame(*dc));
  }
  state.counters["steps"] = static_cast<double>(w.history().steps.size());
  state.counters["points"] = t.last_point + 1;
  w.moving = {};
  for (std::size_t k = 0; k < pressed.size(); ++k) t.xyz[k] = pressed[k];
}
BENCHMARK(BM_DragTheWholeTessellation)->Unit(benchmark::kMillisecond);

void BM_TurnAndRepaintTheBall(benchmark::State& state) {
  BenchBall& w = Ball();
  platform::Bitmap target(kWidth, kHeight);
  for (auto _ : state) {
    w.TurnObserver(1);
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    w.PaintPicture(*dc);
  }
}
BENCHMARK(BM_TurnAndRepaintTheBall)->Unit(benchmark::kMillisecond);

void BM_BlitFloor(benchmark::State& state) { bench::RunBlitFloor(state, kWidth, kHeight); }
BENCHMARK(BM_BlitFloor)->Unit(benchmark::kMillisecond);

}  // namespace
