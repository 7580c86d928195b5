// Redo of a translation that copied 1000 fills: a plane figure of 3000 points, 500 segments and
// 1000 filled triangles, all of it translated with Transf > Fill copy on, then Undo (untimed) and
// Redo (timed): the replay of the history, the step again and its 1000 image fills put back among
// the others. Reported against the same Redo in the same figure translated with Fill copy off
// ("xNoFillCopies"): putting the fills back should cost about as much as making them once more.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench_plane.h"
#include "floor_ratio.h"
#include "kernel/fill_trace_records.h"
#include "kernel/random.h"
#include "plane/geom2_win.h"

namespace {

constexpr int kPoints = 3000;
constexpr int kSegments = 500;
constexpr int kFills = 1000;

// The figure, translated by [1,0] with Fill copy on or off.
std::unique_ptr<plane::TGeom2Win> BuildTranslated(bool fillCopy) {
  std::unique_ptr<plane::TGeom2Win> window = bench::MakeBenchPlane(800, 600);
  plane::TGeom2Win& w = *window;
  engine::FigureTables& t = w.tables();
  kernel::SeedRandom(2025);
  for (int i = 0; i < kPoints; ++i) {
    t.xy[static_cast<std::size_t>(t.last_point + 1)] = {kernel::RandomBetween(-10, 10), kernel::RandomBetween(-8, 8)};
    w.history().BeginStep(121, static_cast<std::int16_t>(t.FindFreeLabel()));
    w.RunNewStep();
  }
  for (int k = 0; k < kSegments; ++k) {
    w.history().BeginStep(111, static_cast<std::int16_t>(2 * k), static_cast<std::int16_t>(2 * k + 1), -1);
    w.SetStepAttributes(3);
    w.RunNewStep();
  }
  for (int k = 0; k < kFills; ++k) {
    kernel::FillRecord fill;
    kernel::InitFillRecord(fill);
    fill.mode = kernel::kFillPolygon;
    for (int v = 0; v < 3; ++v) fill.vertices[static_cast<std::size_t>(v)] = static_cast<std::uint16_t>(3 * k + v);
    fill.vertices[3] = kernel::kFillListEnd;
    w.fills.push_back(fill);
  }
  w.transform.fillCopy = fillCopy ? 1 : 0;
  std::string all;
  t.PointNameRange(all);
  w.TranslateStep("1", "[1,0]", all);
  return window;
}

plane::TGeom2Win& Translated(bool fillCopy) {
  return bench::KeptPlane(fillCopy ? 1 : 0, [fillCopy] { return BuildTranslated(fillCopy); });
}

double TimeRedo(benchmark::State& state, plane::TGeom2Win& w) {
  const double start = bench::ThreadSeconds();
  double undoing = 0;
  for (auto _ : state) {
    const double before = bench::ThreadSeconds();
    state.PauseTiming();
    w.UndoRedo(0, true);
    state.ResumeTiming();
    undoing += bench::ThreadSeconds() - before;
    benchmark::DoNotOptimize(w.UndoRedo(-1, true));
  }
  state.counters["fills"] = static_cast<double>(w.fills.size());
  state.counters["points"] = w.tables().last_point + 1;
  const double seconds = bench::ThreadSeconds() - start - undoing;
  return state.iterations() == 0 ? 0 : seconds / static_cast<double>(state.iterations());
}

void BM_RedoTranslationWithoutFillCopies(benchmark::State& state) {
  const double seconds = TimeRedo(state, Translated(false));
  bench::FloorSeconds()["no fill copies"] = seconds;
  state.counters["ms"] = 1e3 * seconds;
}
BENCHMARK(BM_RedoTranslationWithoutFillCopies)->Unit(benchmark::kMillisecond);

void BM_RedoTranslationWithFillCopies(benchmark::State& state) {
  state.counters["ms"] = 1e3 * TimeRedo(state, Translated(true));
  bench::CompareWith(state, "no fill copies", "xNoFillCopies");
}
BENCHMARK(BM_RedoTranslationWithFillCopies)->Unit(benchmark::kMillisecond);

}  // namespace
