#pragma once
// The plane window the plane benchmarks build their figures in: created and shown as the program
// shows it, with a client area of width x height, looking at the square of half width 11 about the
// origin; and the figures of benchmarks/figure_sizes.h built in it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench_application.h"
#include "figure_sizes.h"
#include "kernel/random.h"
#include "kernel/real.h"
#include "plane/geom2_win.h"
#include "platform/dc.h"
#include "shell/pre_win.h"

namespace bench {

inline std::unique_ptr<plane::TGeom2Win> MakeBenchPlane(int width, int height) {
  EnsureApplication();
  auto window = std::make_unique<plane::TGeom2Win>(nullptr, "bench", 0);
  ShowAtClientSize(*window, width, height);
  window->SetView(0, 0, 11, 11 * height / static_cast<kernel::Real>(width), false);
  return window;
}

// The figure of `objects` objects (figure_sizes.h) in a new bench plane of width x height: the free
// points at random in the view, each named, then the segments with the points on them, then the
// circles; the history replayed once.
inline std::unique_ptr<plane::TGeom2Win> BuildSizedPlane(int objects, int width, int height) {
  const auto op = [](int v) { return static_cast<std::int16_t>(v); };
  std::unique_ptr<plane::TGeom2Win> window = MakeBenchPlane(width, height);
  plane::TGeom2Win& w = *window;
  engine::FigureTables& t = w.tables();
  kernel::SeedRandom(2024);
  FigureRecipe recipe(objects);
  const FigureMix& mix = recipe.mix();
  for (int i = 0; i < mix.freePoints(); ++i) {
    t.xy[t.last_point + 1] = {kernel::RandomBetween(-10, 10), kernel::RandomBetween(-8, 8)};
    w.history().BeginStep(121, op(t.FindFreeLabel()));
    w.RunNewStep();
  }
  for (int k = 0; k < mix.segments; ++k) {
    const auto [a, b] = recipe.Ends(k, mix.segments);
    w.history().BeginStep(111, op(a), op(b), -1);
    w.SetStepAttributes(3);
    w.RunNewStep();
    const int line = t.last_line;
    for (int q = 0; q < recipe.PointsOnSegment(k); ++q) {
      t.attrs[t.last_point + 1].value = kernel::RandomBetween(0.1L, 0.9L);
      w.history().BeginStep(201, op(a), op(b), op(line));
      w.RunNewStep();
    }
  }
  for (int k = 0; k < mix.circles; ++k) {
    const auto [a, b] = recipe.Ends(k, mix.circles);
    w.history().BeginStep(91, op(a), op(b), -1);
    w.SetStepAttributes(3);
    w.RunNewStep();
  }
  w.ReplayConstruction(false);
  return window;
}

// The whole picture of the plane painted on dc with every cached level stale (as after a new view).
inline void RepaintWholePlane(plane::TGeom2Win& w, platform::DC& dc) {
  w.InvalidateBuffer(shell::kBackgroundBitmap);
  w.PaintInto(dc);
  benchmark::ClobberMemory();
}

}  // namespace bench
