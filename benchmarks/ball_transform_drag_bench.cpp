// Dragging a point of the ball that turns and reflections hang on, after a figure of a few hundred
// and of a few thousand objects (the mix of benchmarks/figure_sizes.h): a free point A, two whole
// great circles from it that meet again at its antipode, then eight transformations of twelve
// points each (A, its antipode and ten free points of the figure): turns about A with their
// angular distances scaled (the ball's dilation) and reflections in great circles through A. One
// move runs the steps downstream of A again (those eleven steps, whatever the figure before them);
// a frame adds the projection of the points and the repaint of what moves; the press finds the
// steps. The floor, in the same run, moves the chosen points of every
// transformation straight by its map (the arithmetic a replay cannot do without).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench_application.h"
#include "kernel/construction_record.h"
#include "bench_ball.h"
#include "engine/windows/geom09_win.h"
#include "engine/selected_point_maps.h"
#include "figure_sizes.h"
#include "floor_ratio.h"
#include "kernel/random.h"
#include "kernel/vector3.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr Real kDegree = kernel::Pi / 180;
constexpr int kTransformations = 8;
constexpr int kRange = 10;
constexpr int kFigureSizes[] = {300, 3000};

using bench::BenchBall;

std::int16_t Op(int v) { return static_cast<std::int16_t>(v); }

std::string Name(const engine::FigureTables& t, int point) {
  std::string name;
  t.GetPointName(point, name);
  return name;
}

// A transformation as the floor runs it: a turn about the dragged point (by degrees, its distances
// scaled by factor) or a reflection in the great circle through it and `partner`, of `chosen`.
struct Transformation {
  bool turn = true;
  Real degrees = 0;
  Real factor = 1;
  int partner = -1;
  std::vector<std::uint8_t> chosen;
};

struct Figure {
  BenchBall* w = nullptr;
  int dragged = -1;   // A
  int antipode = -1;  // of A, made by the meeting
  std::vector<Transformation> maps;
};

Figure Build(int objects) {
  Figure fig;
  fig.w = bench::ShowBenchBall(kWidth, kHeight);
  BenchBall& w = *fig.w;
  engine::FigureTables& t = w.tables();
  bench::AddSizedBallFigure(w, objects, 2026);
  const bench::FigureMix mix = bench::FigureRecipe(objects).mix();
  bench::AddRandomBallPoints(w, 1);
  const int dragged = t.last_point;
  fig.dragged = dragged;
  // The whole great circles through A and points 1 and 2 meet again at A's antipode.
  int lines[2] = {-1, -1};
  for (const int other : {1, 2}) {
    w.history().BeginStep(116, Op(dragged), Op(other), -1);
    w.SetStepAttributes(3);
    w.RunNewStep();
    lines[other - 1] = t.last_line;
  }
  const int before = t.last_point;
  kernel::ConstructionRecord& meeting =
      w.history().BeginStep(103, Op(dragged), Op(1), Op(dragged), Op(2), Op(lines[0]), Op(lines[1]));
  meeting.operands[6] = dragged;
  w.RunNewStep();
  for (int i = before + 1; i <= t.last_point; ++i) {
    if (t.PointExists(i)) fig.antipode = i;
  }
  const std::string ownPoints = Name(t, dragged) + (fig.antipode >= 0 ? Name(t, fig.antipode) : std::string{});
  for (int s = 0; s < kTransformations; ++s) {
    Transformation map;
    map.turn = s % 2 == 0;
    const int from = 3 + (s * 7) % (mix.freePoints() - 3 - kRange);
    const std::string chosen = ownPoints + Name(t, from) + "-" + Name(t, from + kRange - 1);
    if (map.turn) {
      map.degrees = 20 + 5 * s;
      map.factor = 0.9L;
      kernel::ConstructionRecord& step = w.history().BeginStep(146, Op(dragged));
      step.text[0] = std::to_string(static_cast<int>(map.degrees));
      step.text[1] = "0.9";
      step.text[2] = chosen;
    } else {
      map.partner = 1 + s;
      kernel::ConstructionRecord& step = w.history().BeginStep(147, Op(dragged), Op(map.partner));
      step.text[1] = chosen;
    }
    w.SetStepAttributes(3);
    w.RunNewStep();
    t.SelectPoints(chosen);
    map.chosen.assign(t.selected.begin(), t.selected.end());
    fig.maps.push_back(map);
  }
  w.ReplayConstruction(true);
  w.UpdateProjection(-1);
  return fig;
}

Figure& Kept(int objects) {
  static std::map<int, Figure> figures;
  Figure& fig = figures[objects];
  if (fig.w == nullptr) fig = Build(objects);
  return fig;
}

// The press that starts the drag of A, as the window makes it.
engine::DragSteps Press(const Figure& fig) {
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(fig.dragged)};
  return fig.w->PressDrag(moved);
}

std::string FloorName(int objects) { return "ballTransforms" + std::to_string(objects); }
std::string MoveName(int objects) { return "ballTransformsMove" + std::to_string(objects); }

void Count(benchmark::State& state, const Figure& fig) {
  const engine::FigureTables& t = fig.w->tables();
  state.counters["points"] = t.last_point + 1;
  state.counters["steps"] = static_cast<double>(fig.w->history().steps.size());
  state.counters["antipode"] = fig.antipode >= 0 ? 1 : 0;
}

// The chosen points of every transformation moved straight by its map, from where they stand.
void BM_BallTransformsFloor(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Figure& fig = Kept(objects);
  const engine::FigureTables& t = fig.w->tables();
  std::vector<Point3> moved(t.xyz.begin(), t.xyz.end());
  bench::RunFloor(state, FloorName(objects), [&] {
    const Point3 c = t.xyz[static_cast<std::size_t>(fig.dragged)];
    for (const Transformation& map : fig.maps) {
      const engine::BallPointRange range{moved, map.chosen, 0, t.last_point};
      if (map.turn) {
        engine::RotateDilateOnBall(c, map.factor, map.degrees * kDegree, range);
      } else {
        engine::ReflectInGreatCircle(c, t.xyz[static_cast<std::size_t>(map.partner)], range);
      }
    }
    benchmark::DoNotOptimize(moved.data());
  });
  Count(state, fig);
}

// One move of the drag of A: the steps downstream of it run again.
void BM_BallTransformsDragMove(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const Figure& fig = Kept(objects);
  BenchBall& w = *fig.w;
  const engine::DragSteps steps = Press(fig);
  engine::FigureTables& t = w.tables();
  const auto dragged = static_cast<std::size_t>(fig.dragged);
  const Point3 start = t.xyz[dragged];
  int n = 0;
  bench::RunAgainstFloor(state, FloorName(objects), [&] {
    Point3 p = start + Point3{0.01L * (n++ % 2), 0, 0};
    kernel::Normalize3(p);
    t.xyz[dragged] = p;
    w.PrepareStepEngine();
    benchmark::DoNotOptimize(w.stepEngine.ReplaySteps(steps.positions, steps.relabelled));
  });
  bench::FloorSeconds()[MoveName(objects)] = state.counters["ms"] / 1e3;
  Count(state, fig);
  state.counters["replayed"] = static_cast<double>(steps.positions.size());
  w.moving = {};
  t.xyz[dragged] = start;
  w.ReplayConstruction(true);
}

// One frame of the drag of A as the mouse layer runs it: the move, the points projected and what
// moves painted again over the still picture.
void BM_BallTransformsDragFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const Figure& fig = Kept(objects);
  {
    bench::BallPointDrag drag(*fig.w, fig.dragged, kWidth, kHeight);
    int n = 0;
    bench::RunAgainstFloor(state, FloorName(objects), [&] { benchmark::DoNotOptimize(drag.Frame(n++)); });
  }
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  fig.w->ReplayConstruction(true);
}

// The press that starts the drag of A; "xDragMove" is its multiple of one move.
void BM_BallTransformsDragPress(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const Figure& fig = Kept(objects);
  bench::RunAgainstFloor(state, FloorName(objects), [&] { benchmark::DoNotOptimize(Press(fig)); });
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  fig.w->moving = {};
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int objects : kFigureSizes) b->Arg(objects);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BallTransformsFloor)->Apply(Sizes);
BENCHMARK(BM_BallTransformsDragMove)->Apply(Sizes);
BENCHMARK(BM_BallTransformsDragFrame)->Apply(Sizes);
BENCHMARK(BM_BallTransformsDragPress)->Apply(Sizes);

}  // namespace
