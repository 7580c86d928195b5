// The ball at the sizes of benchmarks/figure_sizes.h (250, 1000, 4000 objects and what the tables
// hold): the whole picture painted after the observer turned one step, one frame of a drag of
// point 0 (half the figure hangs on it) and, for comparison, the whole history run again and the
// whole picture painted, as a drag would cost without its choice of steps and its still picture;
// the press that starts the drag, as the window makes it and with nothing kept from an earlier
// press, against one move of it (its steps run again).
// The floor, measured in the same run, draws the same arcs and circles straight through the
// painter: the front part of each, sampled as finely as the window samples it (once, before the
// timing), one polyline per run of points that face the observer, over the filled ball. Beside
// them the plane's whole repaint of the figure of the same size (plane_sizes_bench's), so the
// repaint prints its cost per object as a multiple of the plane's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_application.h"
#include "bench_ball.h"
#include "bench_plane.h"
#include "drag_press.h"
#include "figure_sizes.h"
#include "floor_ratio.h"
#include "kernel/ball_horizon.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "view/dc_figure_painter.h"

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr Real kTwoPi = 2 * kernel::Pi;
constexpr Real kDegree = kernel::Pi / 180;

using bench::BenchBall;

BenchBall* BuildBall(int objects) {
  BenchBall* w = bench::ShowBenchBall(kWidth, kHeight);
  bench::AddSizedBallFigure(*w, objects, 2024);
  w->ReplayConstruction(true);
  w->UpdateProjection(-1);
  return w;
}

BenchBall& Ball(int objects) {
  static std::map<int, BenchBall*> balls;
  BenchBall*& w = balls[objects];
  if (w == nullptr) w = BuildBall(objects);
  return *w;
}

std::string FloorName(int objects) { return "ball" + std::to_string(objects); }
std::string PlaneName(int objects) { return "planeRepaint" + std::to_string(objects); }

void Count(benchmark::State& state, BenchBall& w) {
  const engine::FigureTables& t = w.tables();
  state.counters["points"] = t.last_point + 1;
  state.counters["lines"] = t.last_line + 1;
  state.counters["circles"] = t.last_circle + 1;
}

// The front runs of the arc M + U cos t + V sin t, t from t0 to t1 in `steps` steps, projected,
// each with the pen.
struct FrontRuns {
  std::vector<std::vector<Point2>> runs;
  std::vector<view::LinePen> pens;
  std::vector<Point2> ball;

  void Add(const BenchBall& w, const Point3& M, const Point3& U, const Point3& V, Real t0, Real t1, int steps,
           const view::LinePen& pen) {
    std::vector<Point2> run;
    const auto flush = [&] {
      if (run.size() >= 2) {
        runs.push_back(run);
        pens.push_back(pen);
      }
      run.clear();
    };
    for (int i = 0; i <= steps; ++i) {
      const Real t = t0 + (t1 - t0) * i / steps;
      const Point3 p = M + std::cos(t) * U + std::sin(t) * V;
      if (kernel::FacesObserver(p, w.observer)) {
        run.push_back(w.ProjectToView(p));
      } else {
        flush();
      }
    }
    flush();
  }
};

// The same arcs and circles as the window draws them, sampled as finely, and the ball.
FrontRuns SampleFigure(const BenchBall& w) {
  const engine::FigureTables& t = w.tables();
  FrontRuns figure;
  const int ballSteps = kernel::ArcStepCount(kTwoPi, w.initialHalfWidth, w.mapping.halfWidth);
  for (int i = 0; i < ballSteps; ++i) {
    const Real a = kTwoPi * i / ballSteps;
    figure.ball.push_back(w.ProjectToView(w.horizon.centre + std::cos(a) * w.horizon.e1 + std::sin(a) * w.horizon.e2));
  }
  for (int i = 0; i <= t.last_line; ++i) {
    const engine::SphereSideRecord& side = t.sphere_frames.lines[static_cast<std::size_t>(i)];
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
    if (!side.framed) continue;
    const int steps = kernel::ArcStepCount(side.angle, w.initialHalfWidth, w.mapping.halfWidth);
    figure.Add(w, {0, 0, 0}, side.vectors[0], side.vectors[1], 0, side.angle, steps,
               {view::InkColor::Index(line.pen.colour), line.pen.width, line.pen.style});
  }
  for (int i = 0; i <= t.last_circle; ++i) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(i)];
    engine::SphereSideRecord side;
    const Point3& C = t.xyz[static_cast<std::size_t>(circle.centre)];
    const Point3& B = t.xyz[static_cast<std::size_t>(circle.points[0])];
    engine::FillCircleFrame(C, B, side);
    const Real sweep = circle.arc_angle * kDegree;
    const int steps =
        kernel::ArcStepCount(kernel::SphericalDistance3(C, B) * sweep, w.initialHalfWidth, w.mapping.halfWidth);
    figure.Add(w, side.vectors[0], side.vectors[1], side.vectors[2], 0, sweep, steps,
               {view::InkColor::Index(circle.pen.colour), circle.pen.width, circle.pen.style});
  }
  return figure;
}

void BM_BallFloor(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  const FrontRuns figure = SampleFigure(w);
  platform::Bitmap target(kWidth, kHeight);
  bench::RunFloor(state, FloorName(objects), [&] {
    target.Fill(platform::Color{192, 192, 192});
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    view::DcFigurePainter painter(*dc, w.mapping, w.DcRules());
    painter.SetPen({view::InkColor::Index(1), 1, view::kLineSolid});
    painter.SetBrush({true, view::InkColor::Index(15), 0});
    painter.Polygon(figure.ball);
    painter.SetBrush({});
    for (std::size_t k = 0; k < figure.runs.size(); ++k) {
      painter.SetPen(figure.pens[k]);
      painter.Polyline(figure.runs[k]);
    }
  });
  Count(state, w);
  std::size_t points = 0;
  for (const std::vector<Point2>& run : figure.runs) points += run.size();
  state.counters["runs"] = static_cast<double>(figure.runs.size());
  state.counters["arcPoints"] = static_cast<double>(points);
}

// The plane's whole repaint of the figure of the same size, kept for the ball's repaint to compare
// its cost per object with.
void BM_PlaneRepaintBeside(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = bench::KeptPlane(objects, [objects] { return bench::BuildSizedPlane(objects, kWidth, kHeight); });
  platform::Bitmap target(kWidth, kHeight);
  const std::unique_ptr<platform::DC> dc = target.CreateDC();
  bench::RunFloor(state, PlaneName(objects), [&] { bench::RepaintWholePlane(w, *dc); });
  state.counters["perObjectUs"] = state.counters["ms"] * 1e3 / objects;
}

// The whole picture painted after the observer turned one step (back and forth); its cost per
// object as a multiple of the plane's ("xPlane").
void BM_BallTurnAndRepaint(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  platform::Bitmap target(kWidth, kHeight);
  int n = 0;
  bench::RunAgainstFloor(state, FloorName(objects), [&] {
    w.TurnObserver(n++ % 2 == 0 ? 1 : -1);
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    w.PaintPicture(*dc);
  });
  state.counters["perObjectUs"] = state.counters["ms"] * 1e3 / objects;
  bench::CompareWith(state, PlaneName(objects), "xPlane");
}

// One frame of a drag of point 0: the steps downstream of it run again, the points are projected
// and what moves is painted again over the still picture.
void BM_BallDragHalfTheFigure(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  {
    bench::BallPointDrag drag(w, 0, kWidth, kHeight);
    state.counters["steps"] = static_cast<double>(drag.Steps());
    int n = 0;
    bench::RunAgainstFloor(state, FloorName(objects), [&] { benchmark::DoNotOptimize(drag.Frame(n++)); });
  }
  w.ReplayConstruction(true);
}

std::string MoveName(int objects) { return "ballDragMove" + std::to_string(objects); }

// One move of the drag of point 0 without its picture: the steps downstream of it run again.
void BM_BallDragMove(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  const engine::DragSteps steps = bench::PressDrag(w);
  engine::FigureTables& t = w.tables();
  const Point3 start = t.xyz[0];
  int n = 0;
  bench::RunAgainstFloor(state, FloorName(objects), [&] {
    Point3 p = start + Point3{0.01L * (n++ % 2), 0, 0};
    kernel::Normalize3(p);
    t.xyz[0] = p;
    w.PrepareStepEngine();
    benchmark::DoNotOptimize(w.stepEngine.ReplaySteps(steps.positions, steps.relabelled));
  });
  bench::FloorSeconds()[MoveName(objects)] = state.counters["ms"] / 1e3;
  w.moving = {};
  t.xyz[0] = start;
  w.ReplayConstruction(true);
}

// The press that starts the drag of point 0: the steps it runs found, what they move marked;
// "xDragMove" is its multiple of one move of the drag.
void BM_BallDragPress(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  bench::RunAgainstFloor(state, FloorName(objects), [&] { benchmark::DoNotOptimize(bench::PressDrag(w)); });
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// The same press with nothing kept from an earlier press and nothing noted by a replay: what a
// press costs that must read every step itself.
void BM_BallDragPressAfresh(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  engine::DownstreamFinder finder(engine::StepLayouts::kPlane);
  bench::RunAgainstFloor(state, FloorName(objects),
                         [&] { benchmark::DoNotOptimize(bench::PressDragAfresh(w, finder)); });
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// The first press after a whole replay (bench::TimePressesAfterAReplay), as after an Undo or an
// open: the replay noted the steps, so the press reads none of them again.
void BM_BallDragPressAfterAReplay(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  state.counters["ms"] = 1e3 * bench::TimePressesAfterAReplay(state, w);
  bench::CompareWith(state, FloorName(objects), "xFloor");
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// The press after one step was made (bench::TimePressesAfterAStep): the figure read again only
// as far as the step made.
void BM_BallDragPressAfterAStep(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  state.counters["ms"] = 1e3 * bench::TimePressesAfterAStep(state, w);
  bench::CompareWith(state, FloorName(objects), "xFloor");
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// What the same drag frame would cost without the choice of steps and the still picture.
void BM_BallWholeReplayAndPaint(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  BenchBall& w = Ball(objects);
  engine::FigureTables& t = w.tables();
  const Point3 start = t.xyz[0];
  platform::Bitmap target(kWidth, kHeight);
  int n = 0;
  bench::RunAgainstFloor(state, FloorName(objects), [&] { bench::ReplayAndPaintWithPointMoved(w, start, n++, target); });
  t.xyz[0] = start;
  w.ReplayConstruction(true);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int objects : bench::kFigureSizes) b->Arg(objects);
  b->Unit(benchmark::kMillisecond);
}

// The floors and the plane first: each benchmark after them prints its multiple of its size's floor.
BENCHMARK(BM_BallFloor)->Apply(Sizes);
BENCHMARK(BM_PlaneRepaintBeside)->Apply(Sizes);
BENCHMARK(BM_BallTurnAndRepaint)->Apply(Sizes);
BENCHMARK(BM_BallDragHalfTheFigure)->Apply(Sizes);
BENCHMARK(BM_BallDragMove)->Apply(Sizes);
BENCHMARK(BM_BallDragPress)->Apply(Sizes);
BENCHMARK(BM_BallDragPressAfresh)->Apply(Sizes);
BENCHMARK(BM_BallDragPressAfterAStep)->Apply(Sizes)->Iterations(256);
BENCHMARK(BM_BallDragPressAfterAReplay)->Apply(Sizes)->Iterations(64);
BENCHMARK(BM_BallWholeReplayAndPaint)->Apply(Sizes);

}  // namespace
