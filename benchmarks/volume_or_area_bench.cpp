// The volume dialog's calculation over every point a figure can hold: the typed range read and
// its 7878 points selected and gathered by the window in space, then their hull measured. The
// floor is the hull's measure alone, on the same points; the difference is the window's work.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_application.h"
#include "engine/figure_tables.h"
#include "kernel/hull_measures3.h"
#include "kernel/labels.h"
#include "kernel/random.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"

namespace {

// A window in space holding every point it can, at random in the cube [-10, 10]^3.
solidview::TGeom3Win& FullWindow() {
  static solidview::TGeom3Win* window = [] {
    bench::EnsureApplication();
    shell::ChildWindows().fill(0);
    auto* w = new solidview::TGeom3Win(nullptr, "volume.kv3");
    w->qelWin.writeSettings = 0;
    w->Create();
    engine::FigureTables& t = w->tables();
    t.AddPoints(engine::kPointCapacity, 0, true, 1, 0);
    kernel::SeedRandom(4321);
    for (int i = 0; i <= t.last_point; ++i) {
      t.xyz[static_cast<std::size_t>(i)] = {kernel::RandomBetween(-10, 10), kernel::RandomBetween(-10, 10),
                                            kernel::RandomBetween(-10, 10)};
    }
    return w;
  }();
  return *window;
}

// "A-Z\"_99": the range of every label.
std::string EveryPointText() {
  std::string first;
  std::string last;
  kernel::FormatLabel(0, first);
  kernel::FormatLabel(engine::kLastPointLimit, last);
  return first + "-" + last;
}

void BM_VolumeOrAreaOfEveryPoint(benchmark::State& state) {
  solidview::TGeom3Win& w = FullWindow();
  const std::string range = EveryPointText();
  bool measured = false;
  for (auto _ : state) {
    std::string text = range;
    measured = w.VolumeOrArea(text, true);
    benchmark::DoNotOptimize(text.data());
  }
  if (!measured) state.SkipWithError("the range named fewer than four points");
}
BENCHMARK(BM_VolumeOrAreaOfEveryPoint)->Unit(benchmark::kMillisecond);

void BM_SolidVolumeOfEveryPointFloor(benchmark::State& state) {
  const engine::FigureTables& t = FullWindow().tables();
  const std::vector<kernel::Point3> points(t.xyz.begin(), t.xyz.begin() + t.last_point + 1);
  for (auto _ : state) {
    kernel::Real volume = 0;
    benchmark::DoNotOptimize(kernel::SolidVolumeArea(points, volume, kernel::SolidMeasure::kVolume));
    benchmark::DoNotOptimize(volume);
  }
}
BENCHMARK(BM_SolidVolumeOfEveryPointFloor)->Unit(benchmark::kMillisecond);

}  // namespace
