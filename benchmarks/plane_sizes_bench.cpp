// The plane at the sizes of benchmarks/figure_sizes.h (250, 1000, 4000 objects and what the
// tables hold) and the ordinary figure (size 0 here: 250 objects with fills, measurements, texts
// and markings over the axes), in a 1000 x 800 picture: the whole picture painted with every cached level stale
// (a new view), one frame of a drag of point 0 (half the figure hangs on it) and, for comparison,
// the whole history run again and the whole picture painted. The floor, measured in the same run,
// writes the pixels of the same lines and circle rims straight into a buffer.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_application.h"
#include "bench_plane.h"
#include "engine/step_dependencies.h"
#include "floor_ratio.h"
#include "picture_pixel_floor.h"
#include "plane/drag_repaint_window.h"
#include "plane/geom2_win.h"
#include "platform/bitmap.h"
#include "platform/dc.h"

namespace {

using kernel::Real;

constexpr int kWidth = 1000;
constexpr int kHeight = 800;

// The argument of the ordinary figure.
constexpr int kOrdinary = 0;

plane::TGeom2Win& Plane(int objects) {
  return bench::KeptPlane(objects, [objects] {
    return objects == kOrdinary ? bench::BuildOrdinaryPlane(kWidth, kHeight) : bench::BuildSizedPlane(objects, kWidth, kHeight);
  });
}

int ObjectCount(int objects) { return objects == kOrdinary ? bench::kOrdinaryFigureObjects : objects; }

std::string FloorName(int objects) { return "plane" + std::to_string(objects); }

void BM_PlaneFloor(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  bench::PicturePixels pixels(kWidth, kHeight);
  bench::RunFloor(state, FloorName(objects), [&] {
    pixels.Paint(w);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  });
  const engine::FigureTables& t = w.tables();
  state.counters["points"] = t.last_point + 1;
  state.counters["lines"] = t.last_line + 1;
  state.counters["circles"] = t.last_circle + 1;
}

// The whole picture painted with every cached level stale.
void BM_PlaneRepaint(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  platform::Bitmap bitmap(kWidth, kHeight);
  const std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  bench::RunAgainstFloor(state, FloorName(objects), [&] { bench::RepaintWholePlane(w, *dc); });
  state.counters["perObjectUs"] = state.counters["ms"] * 1e3 / ObjectCount(objects);
}

// One frame of a drag of point 0: the steps downstream of it run again, the boxes of what moves
// are put back from the still picture and the moving objects drawn again.
void BM_PlaneDragHalfTheFigure(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  const std::uint16_t moved[] = {0};
  const std::vector<int> positions = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved);
  const bool relabelled = w.stepEngine.RelabelsFrom(positions);
  state.counters["steps"] = static_cast<double>(positions.size());
  w.moving.Mark(w.stepEngine.ends, positions, moved);
  platform::Bitmap bitmap(kWidth, kHeight);
  const std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  plane::WindowDragLayers layers(w, w.drawLayer, w.moving);
  plane::DragRepaint picture(layers, -1);
  picture.Begin(*dc);
  const kernel::Point2 start = w.tables().xy[0];
  int n = 0;
  bench::RunAgainstFloor(state, FloorName(objects), [&] {
    w.tables().xy[0].x = start.x + 0.01L * (n++ % 2);
    benchmark::DoNotOptimize(w.ReplayFoundSteps(positions, relabelled));
    benchmark::DoNotOptimize(picture.Frame(*dc));
  });
  w.moving = {};
  w.tables().xy[0] = start;
  w.ReplayConstruction(false);
}

// What the same drag frame would cost without the choice of steps and the still picture.
void BM_PlaneWholeReplayAndPaint(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  platform::Bitmap bitmap(kWidth, kHeight);
  const std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  const kernel::Point2 start = w.tables().xy[0];
  int n = 0;
  bench::RunAgainstFloor(state, FloorName(objects), [&] {
    w.tables().xy[0].x = start.x + 0.01L * (n++ % 2);
    w.ReplayConstruction(false);
    w.wing.pictureValid = 0;
    w.PaintInto(*dc);
    benchmark::ClobberMemory();
  });
  w.tables().xy[0] = start;
  w.ReplayConstruction(false);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(kOrdinary);
  for (const int objects : bench::kFigureSizes) b->Arg(objects);
  b->Unit(benchmark::kMillisecond);
}

// The floors first: each benchmark after them prints its multiple of its size's floor.
BENCHMARK(BM_PlaneFloor)->Apply(Sizes);
BENCHMARK(BM_PlaneRepaint)->Apply(Sizes);
BENCHMARK(BM_PlaneDragHalfTheFigure)->Apply(Sizes);
BENCHMARK(BM_PlaneWholeReplayAndPaint)->Apply(Sizes);

}  // namespace
