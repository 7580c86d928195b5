// Replaying a figure of 2000 simple steps (free points, segments, circles and points on segments)
// on data alone, against a floor that writes the same table entries directly; a segment with many
// points placed on it; segments with 10 and 48 points placed on each, timed against the same
// floor; the replay of only the steps downstream of one moved point, as a drag does; and a drag of
// the end that segments with 10, 24 and 48 points placed on each share (960 points in all).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/step_dependencies.h"
#include "engine/step_engine.h"
#include "floor_ratio.h"
#include "kernel/random.h"

namespace {

using engine::StepEngine;
using kernel::Point2;
using kernel::Real;

constexpr int kSteps = 2000;

// What a plane window gives the engine for these steps: a free point waits in the slot after
// the last point.
class BenchExecutors : public engine::StepExecutors {
 public:
  int DoMovablePoint(std::string* /*out*/) override {
    StepEngine& e = *engine();
    const std::uint16_t label = e.current()->operands[0];
    if (e.tables.last_point >= engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
    e.AddPoint(e.tables.xy[e.tables.last_point + 1], 0,
               label == kernel::kNoOperand ? std::int16_t{-1} : static_cast<std::int16_t>(label));
    return 0;
  }
};

std::string NoWord(int /*id*/) { return {}; }

// The figure: the first steps are free points; after them each step is, in turn, a free point,
// a segment or a circle on two earlier points, or a point on an earlier segment.
struct Figure {
  Figure() {
    engine.LoadWords(&NoWord);
    engine.SetExecutors(&executors);
    kernel::SeedRandom(2024);
    auto random_point = [&] { return static_cast<int>(kernel::Rand31() % (engine.tables.last_point + 1)); };
    std::vector<int> segments;  // step operands of the segments: a, b, line index
    for (int s = 0; s < kSteps; ++s) {
      const int kind = s < 20 ? 0 : s % 4;
      if (kind == 0) {
        engine.tables.xy[engine.tables.last_point + 1] = {kernel::RandomBetween(-10, 10), kernel::RandomBetween(-10, 10)};
        engine.history.BeginStep(121, static_cast<std::int16_t>(engine.tables.FindFreeLabel()));
        free_points.push_back(engine.tables.last_point + 1);
      } else if (kind == 1 || kind == 2) {
        const int a = random_point();
        int b = random_point();
        if (b == a) b = (a + 1) % (engine.tables.last_point + 1);
        engine.history.BeginStep(kind == 1 ? 111 : 91, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), -1,
                                 0, 0, -1);
        if (kind == 1) segments.insert(segments.end(), {a, b, engine.tables.last_line + 1});
      } else {
        const std::size_t k = 3 * (kernel::Rand31() % (segments.size() / 3));
        engine.tables.attrs[engine.tables.last_point + 1].value = kernel::RandomBetween(0, 1);
        engine.history.BeginStep(201, static_cast<std::int16_t>(segments[k]), static_cast<std::int16_t>(segments[k + 1]),
                                 static_cast<std::int16_t>(segments[k + 2]));
      }
      engine.ExecuteNewStep(nullptr);
    }
    engine.ReplayConstruction(false);
  }

  StepEngine engine;
  BenchExecutors executors;
  std::vector<int> free_points;
};

Figure& TheFigure() {
  static Figure& figure = *new Figure;
  return figure;
}

// The whole history, step by step through the dispatcher.
void BM_ReplayConstruction(benchmark::State& state) {
  Figure& f = TheFigure();
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.engine.ReplayConstruction(false));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSteps);
  state.counters["steps"] = kSteps;
}
BENCHMARK(BM_ReplayConstruction)->Unit(benchmark::kMicrosecond);

// The floor: the same table entries written directly, with the arithmetic each step needs and
// no dispatch, no checks and no label search.
void BM_BareArithmeticFloor(benchmark::State& state) {
  Figure& f = TheFigure();
  engine::FigureTables& t = f.engine.tables;
  const auto& steps = f.engine.history.steps;
  bench::RunFloor(state, "arithmetic", [&] {
    int last_point = -1;
    int last_line = -1;
    int last_circle = -1;
    for (const kernel::ConstructionRecord& step : steps) {
      const std::uint16_t* op = step.operands.data();
      switch (step.kind) {
        case 121: {
          const int i = ++last_point;
          t.exists[i] = 1;
          t.label_map[op[0]] = static_cast<std::int16_t>(i);
          t.names[i].label = op[0];
          t.attrs[i].tag = 0;
          break;
        }
        case 111: {
          kernel::SegmentRecord& line = t.lines[++last_line];
          line.points.count = 2;
          line.points.entries[0] = op[0];
          line.points.entries[1] = op[1];
          line.exists = 1;
          break;
        }
        case 91: {
          const int c = ++last_circle;
          t.circles[c].centre = op[0];
          t.circles[c].points[0] = op[1];
          t.circles[c].exists = 1;
          const Point2 d{t.xy[op[1]].x - t.xy[op[0]].x, t.xy[op[1]].y - t.xy[op[0]].y};
          t.circle_radius[c] = std::sqrt(d.x * d.x + d.y * d.y);
          break;
        }
        default: {
          const int i = ++last_point;
          const Real u = t.attrs[i].value;
          const Point2 a = t.xy[op[0]];
          const Point2 b = t.xy[op[1]];
          t.xy[i] = {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
          t.exists[i] = 1;
          t.names[i].label = static_cast<std::uint16_t>(i);
          t.attrs[i].words[0] = static_cast<std::int16_t>(op[2]);
          break;
        }
      }
    }
    benchmark::DoNotOptimize(last_point);
    benchmark::ClobberMemory();
  });
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSteps);
  f.engine.ReplayConstruction(false);
}
BENCHMARK(BM_BareArithmeticFloor)->Unit(benchmark::kMicrosecond);

// One segment with 48 points placed on it at random, each entered into the segment's list in its
// order along the segment whenever the figure is replayed.
constexpr int kPointsOnOneSegment = 48;

struct CrowdedSegment {
  CrowdedSegment() {
    engine.LoadWords(&NoWord);
    engine.SetExecutors(&executors);
    kernel::SeedRandom(48);
    for (const Point2 p : {Point2{-3, -1}, Point2{4, 2}}) {
      engine.tables.xy[engine.tables.last_point + 1] = p;
      engine.history.BeginStep(121, static_cast<std::int16_t>(engine.tables.FindFreeLabel()));
      engine.ExecuteNewStep(nullptr);
    }
    engine.history.BeginStep(111, 0, 1, -1, 0, 0, -1);
    engine.ExecuteNewStep(nullptr);
    for (int k = 0; k < kPointsOnOneSegment; ++k) {
      engine.tables.attrs[engine.tables.last_point + 1].value = kernel::RandomBetween(0, 1);
      engine.history.BeginStep(201, 0, 1, 0);
      engine.ExecuteNewStep(nullptr);
    }
    engine.ReplayConstruction(false);
  }

  StepEngine engine;
  BenchExecutors executors;
};

void BM_ReplayPointsOnOneSegment(benchmark::State& state) {
  static CrowdedSegment figure;
  for (auto _ : state) {
    benchmark::DoNotOptimize(figure.engine.ReplayConstruction(false));
  }
  state.counters["listed"] = figure.engine.tables.lines[0].points.count;
}
BENCHMARK(BM_ReplayPointsOnOneSegment)->Unit(benchmark::kMicrosecond);

// Segments between free points, each with the same number of points placed on it at random, the
// steps of the segments taking turns; the whole history replayed, timed against the floor of the
// 2000-step figure. With a shared end, every segment runs from the first free point (O) to a free
// point of its own, so that a drag of O runs every segment and every placed point again.
constexpr int kPlacedSegments = 40;

struct PlacedPerSegment {
  explicit PlacedPerSegment(int per_segment, int segments = kPlacedSegments, bool shared_end = false) {
    engine.LoadWords(&NoWord);
    engine.SetExecutors(&executors);
    kernel::SeedRandom(per_segment);
    const auto free_point = [this] {
      engine.tables.xy[engine.tables.last_point + 1] = {kernel::RandomBetween(-10, 10), kernel::RandomBetween(-10, 10)};
      engine.history.BeginStep(121, static_cast<std::int16_t>(engine.tables.FindFreeLabel()));
      engine.ExecuteNewStep(nullptr);
      return engine.tables.last_point;
    };
    if (shared_end) shared = free_point();
    std::vector<std::array<int, 2>> ends;
    for (int s = 0; s < segments; ++s) {
      const int a = shared_end ? shared : free_point();
      const int b = free_point();
      engine.history.BeginStep(111, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), -1, 0, 0, -1);
      engine.ExecuteNewStep(nullptr);
      ends.push_back({a, b});
    }
    for (int k = 0; k < per_segment; ++k) {
      for (int s = 0; s < segments; ++s) {
        engine.tables.attrs[engine.tables.last_point + 1].value = kernel::RandomBetween(0, 1);
        engine.history.BeginStep(201, static_cast<std::int16_t>(ends[s][0]), static_cast<std::int16_t>(ends[s][1]),
                                 static_cast<std::int16_t>(s));
        engine.ExecuteNewStep(nullptr);
      }
    }
    engine.ReplayConstruction(false);
  }

  StepEngine engine;
  BenchExecutors executors;
  int shared = -1;  // the end the segments share
};

void BM_ReplayPointsPlacedPerSegment(benchmark::State& state) {
  static PlacedPerSegment& ten = *new PlacedPerSegment(10);
  static PlacedPerSegment& crowded = *new PlacedPerSegment(48);
  PlacedPerSegment& figure = state.range(0) == 10 ? ten : crowded;
  bench::RunAgainstFloor(state, "arithmetic", [&] { benchmark::DoNotOptimize(figure.engine.ReplayConstruction(false)); });
  state.counters["listed"] = figure.engine.tables.lines[0].points.count;
}
BENCHMARK(BM_ReplayPointsPlacedPerSegment)->Arg(10)->Arg(48)->Unit(benchmark::kMicrosecond);

// A drag of the end the segments share, 960 points placed on them, 10, 24 or 48 on each: every
// step but the free points runs again at each move, each placed point entered into its segment's
// list anew. Timed against the floor of the 2000-step figure; "ns_per_point" is the time of a move
// over the points placed, the same whatever their number on a segment when a drag keeps the
// segments' orders as a whole replay does.
constexpr int kPlacedPoints = 960;

void BM_DragPointsPlacedPerSegment(benchmark::State& state) {
  static PlacedPerSegment& ten = *new PlacedPerSegment(10, kPlacedPoints / 10, true);
  static PlacedPerSegment& middle = *new PlacedPerSegment(24, kPlacedPoints / 24, true);
  static PlacedPerSegment& crowded = *new PlacedPerSegment(48, kPlacedPoints / 48, true);
  PlacedPerSegment& figure = state.range(0) == 10 ? ten : state.range(0) == 24 ? middle : crowded;
  StepEngine& e = figure.engine;
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(figure.shared)};
  // Found once, as the window finds them when the drag begins.
  const std::vector<int> steps = engine::DragReplayPositions(e.history, e.ends, moved);
  const bool relabelled = e.RelabelsFrom(steps);
  const Point2 start = e.tables.xy[moved[0]];
  Real step = static_cast<Real>(0.001);
  int n = 0;
  bench::RunAgainstFloor(state, "arithmetic", [&] {
    // Back and forth, so the segments keep their shape.
    if (++n % 200 == 0) step = -step;
    e.tables.xy[moved[0]].x += step;
    benchmark::DoNotOptimize(e.ReplaySteps(steps, relabelled));
  });
  state.counters["steps_replayed"] = static_cast<double>(steps.size());
  state.counters["listed"] = e.tables.lines[0].points.count;
  state.counters["ns_per_point"] = 1e6 * state.counters["ms"] / kPlacedPoints;
  e.tables.xy[moved[0]] = start;
  e.ReplayConstruction(false);
}
BENCHMARK(BM_DragPointsPlacedPerSegment)->Arg(10)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);

// A drag finds the steps downstream of the dragged point once, when it starts: they depend on the
// history only, not on where the point is.
void BM_DragFindDownstream(benchmark::State& state) {
  Figure& f = TheFigure();
  engine::DownstreamFinder finder;
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(f.free_points[f.free_points.size() / 2])};
  std::size_t found = 0;
  for (auto _ : state) {
    found = finder.Find(f.engine.history, f.engine.ends, moved).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["steps_found"] = static_cast<double>(found);
}
BENCHMARK(BM_DragFindDownstream)->Unit(benchmark::kMicrosecond);

// Each move of the drag: the point moves and only the steps downstream of it run again.
void BM_DragReplayDownstream(benchmark::State& state) {
  Figure& f = TheFigure();
  engine::DownstreamFinder finder;
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(f.free_points[f.free_points.size() / 2])};
  const std::vector<int> steps = finder.Find(f.engine.history, f.engine.ends, moved);
  for (auto _ : state) {
    f.engine.tables.xy[moved[0]].x += static_cast<Real>(0.001);
    benchmark::DoNotOptimize(f.engine.ReplaySteps(steps));
  }
  state.counters["steps_replayed"] = static_cast<double>(steps.size());
  f.engine.ReplayConstruction(false);
}
BENCHMARK(BM_DragReplayDownstream)->Unit(benchmark::kMicrosecond);

// The same drag replaying the whole history.
void BM_DragReplayWhole(benchmark::State& state) {
  Figure& f = TheFigure();
  const int moved = f.free_points[f.free_points.size() / 2];
  for (auto _ : state) {
    f.engine.tables.xy[moved].x += static_cast<Real>(0.001);
    benchmark::DoNotOptimize(f.engine.ReplayConstruction(true));
  }
}
BENCHMARK(BM_DragReplayWhole)->Unit(benchmark::kMicrosecond);

}  // namespace
