#pragma once
// The plane window the plane benchmarks build their figures in: created and shown as the program
// shows it, with a client area of width x height, looking at the square of half width 11 about the
// origin; the figures of benchmarks/figure_sizes.h built in it, and the ordinary figure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "bench_application.h"
#include "figure_sizes.h"
#include "engine/windows/markings.h"
#include "kernel/fill_trace_records.h"
#include "kernel/labels.h"
#include "kernel/random.h"
#include "kernel/real.h"
#include "plane/geom2_win.h"
#include "platform/dc.h"
#include "shell/pre_win.h"
#include "view/qel_wing.h"
#include "view/text_item.h"

namespace bench {

// The plane window a benchmark keeps for the whole run under `key`, built by `build` the first
// time it is asked for. Kept until the process ends, as the application is: a window destroyed
// among the static objects at exit would outlive the toolkit's own.
template <typename Build>
plane::TGeom2Win& KeptPlane(int key, Build build) {
  static auto* planes = new std::map<int, std::unique_ptr<plane::TGeom2Win>>;
  std::unique_ptr<plane::TGeom2Win>& w = (*planes)[key];
  if (w == nullptr) w = build();
  return *w;
}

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
  AddSegmentsAndCircles(w, recipe);
  w.ReplayConstruction(false);
  return window;
}

// The ordinary figure: the figure of 250 objects (110 labelled points, 127 segments, 13 circles)
// with what a worked figure shows besides: three filled triangles, ten measured lengths, five
// texts and six markings on its segments, over the axes. None of the extras hangs on point 0.
inline std::unique_ptr<plane::TGeom2Win> BuildOrdinaryPlane(int width, int height) {
  std::unique_ptr<plane::TGeom2Win> window = BuildSizedPlane(kOrdinaryFigureObjects, width, height);
  plane::TGeom2Win& w = *window;
  const engine::FigureTables& t = w.tables();
  const auto label = [&](int point) {
    std::string text;
    kernel::FormatLabel(t.names[point].label, text);
    return text;
  };
  for (int k = 0; k < 3; ++k) {
    kernel::FillRecord fill;
    kernel::InitFillRecord(fill);
    fill.mode = kernel::kFillPolygon;
    fill.style = static_cast<std::uint16_t>(3 + k);
    for (int v = 0; v < 3; ++v) fill.vertices[v] = static_cast<std::uint16_t>(1 + 3 * k + v);
    fill.vertices[3] = kernel::kFillListEnd;
    w.fills.push_back(fill);
  }
  for (int k = 0; k < 10; ++k) w.AddTextItem(label(11 + 2 * k) + label(12 + 2 * k), -1, true);
  for (int k = 0; k < 5; ++k) {
    view::TextItem text;
    text.text = "A text of the figure " + std::to_string(k);
    text.tie = view::kTieFigure;
    text.x = -9 + 4 * k;
    text.y = 6 - 3 * k;
    w.textItems.plain.push_back(text);
  }
  // The segments from the second half on join two free points other than point 0.
  const int segments = t.last_line + 1;
  for (int k = 0; k < 6; ++k) {
    const int line = segments / 2 + 1 + 3 * k;
    const kernel::SegmentRecord& s = t.lines[line];
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    const engine::MarkingFields marking{i16(s.points.entries[0]), i16(s.points.entries[s.points.count - 1]),
                                        i16(line), static_cast<std::uint16_t>(1 + k % 5), 2};
    w.markings.push_back(engine::MarkingOfFields(marking));
  }
  w.DispatchCommand(view::kCmdAxes);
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
