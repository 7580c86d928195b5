// The plane at the sizes of benchmarks/figure_sizes.h (250, 1000, 4000 objects and what the
// tables hold) and the ordinary figure (size 0 here: 250 objects with fills, measurements, texts
// and markings over the axes), in a 1000 x 800 picture: the whole picture painted with every cached level stale
// (a new view), one frame of a drag of point 0 (half the figure hangs on it) and, for comparison,
// the whole history run again and the whole picture painted. The floor, measured in the same run,
// writes the pixels of the same lines and circle rims straight into a buffer.
// The press that starts the drag (the steps it will run found, what they move marked), as the
// window makes it, with nothing kept from an earlier press, after a whole replay (as after an Undo
// or an open) and after one step was made, is timed
// against one move of the drag (those steps run again), and a drag frame with a trace of 10 steps
// on a point the drag moves against the same frame without it.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_application.h"
#include "bench_plane.h"
#include "drag_press.h"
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
std::string MoveName(int objects) { return "planeDragMove" + std::to_string(objects); }
std::string FrameName(int objects) { return "planeDragFrame" + std::to_string(objects); }

// Times frames of a drag of point 0 (its steps run again, the picture's boxes painted again)
// against the floor of the size; the frame's time kept under `kept` when not empty.
void TimeDragFrames(benchmark::State& state, plane::TGeom2Win& w, int objects, const std::string& kept) {
  const engine::DragSteps steps = bench::PressDrag(w);
  state.counters["steps"] = static_cast<double>(steps.positions.size());
  platform::Bitmap bitmap(kWidth, kHeight);
  const std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  {
    plane::WindowDragLayers layers(w, w.drawLayer, w.moving);
    plane::DragRepaint picture(layers, -1);
    picture.Begin(*dc);
    const kernel::Point2 start = w.tables().xy[0];
    int n = 0;
    bench::RunAgainstFloor(state, FloorName(objects), [&] {
      w.tables().xy[0].x = start.x + 0.01L * (n++ % 2);
      benchmark::DoNotOptimize(w.ReplayFoundSteps(steps.positions, steps.relabelled));
      benchmark::DoNotOptimize(picture.Frame(*dc));
    });
    w.tables().xy[0] = start;
  }
  if (!kept.empty()) bench::FloorSeconds()[kept] = state.counters["ms"] / 1e3;
  w.moving = {};
  w.ReplayConstruction(false);
}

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
  TimeDragFrames(state, Plane(objects), objects, FrameName(objects));
}

// One move of the drag of point 0 without its picture: the steps downstream of it run again.
void BM_PlaneDragMove(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  const engine::DragSteps steps = bench::PressDrag(w);
  const kernel::Point2 start = w.tables().xy[0];
  int n = 0;
  bench::RunAgainstFloor(state, FloorName(objects), [&] {
    w.tables().xy[0].x = start.x + 0.01L * (n++ % 2);
    benchmark::DoNotOptimize(w.ReplayFoundSteps(steps.positions, steps.relabelled));
  });
  bench::FloorSeconds()[MoveName(objects)] = state.counters["ms"] / 1e3;
  w.moving = {};
  w.tables().xy[0] = start;
  w.ReplayConstruction(false);
}

// The press that starts the drag of point 0: the steps it runs found, what they move marked;
// "xDragMove" is its multiple of one move of the drag.
void BM_PlaneDragPress(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  bench::RunAgainstFloor(state, FloorName(objects), [&] { benchmark::DoNotOptimize(bench::PressDrag(w)); });
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// The same press with nothing kept from an earlier press and nothing noted by a replay: what a
// press costs that must read every step itself.
void BM_PlaneDragPressAfresh(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  engine::DownstreamFinder finder(engine::StepLayouts::kPlane);
  bench::RunAgainstFloor(state, FloorName(objects),
                         [&] { benchmark::DoNotOptimize(bench::PressDragAfresh(w, finder)); });
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// The first press after a whole replay (bench::TimePressesAfterAReplay), as after an Undo or an
// open: the replay noted the steps, so the press reads none of them again.
void BM_PlaneDragPressAfterAReplay(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  state.counters["ms"] = 1e3 * bench::TimePressesAfterAReplay(state, w);
  bench::CompareWith(state, FloorName(objects), "xFloor");
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// The press after one step was made (bench::TimePressesAfterAStep): the figure read again only
// as far as the step made.
void BM_PlaneDragPressAfterAStep(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  plane::TGeom2Win& w = Plane(objects);
  state.counters["ms"] = 1e3 * bench::TimePressesAfterAStep(state, w);
  bench::CompareWith(state, FloorName(objects), "xFloor");
  bench::CompareWith(state, MoveName(objects), "xDragMove");
  w.moving = {};
}

// The sized figure with a trace of 10 steps: the path of the first point on a segment from point 0
// while that point runs along its segment.
plane::TGeom2Win& TracedPlane(int objects) {
  return bench::KeptPlane(objects + 1, [objects] {
    std::unique_ptr<plane::TGeom2Win> w = bench::BuildSizedPlane(objects, kWidth, kHeight);
    // The first point on a segment follows the free points; segment 0 starts at point 0.
    const auto pen = static_cast<std::uint16_t>(bench::MixOfSize(objects).freePoints());
    constexpr int kSteps = 10;
    kernel::TraceRecord trace;
    kernel::InitTraceRecord(trace, /*path*/ 1, /*by a point*/ 0, pen, pen, 0.1L, 0.9L, kSteps, 1, 1);
    w->traces.push_back(trace);
    w->SetTraceCapacity(kSteps);
    w->ReplayConstruction(false);
    return w;
  });
}

// A drag frame of the traced figure: the trace runs its steps at each of its 10 positions;
// "xDragFrame" is its multiple of the same frame without the trace.
void BM_PlaneDragFrameWithTracing(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  TimeDragFrames(state, TracedPlane(objects), objects, "");
  bench::CompareWith(state, FrameName(objects), "xDragFrame");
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

// The sized figures only.
void SizedFigures(benchmark::internal::Benchmark* b) {
  for (const int objects : bench::kFigureSizes) b->Arg(objects);
  b->Unit(benchmark::kMillisecond);
}

// The floors first: each benchmark after them prints its multiple of its size's floor.
BENCHMARK(BM_PlaneFloor)->Apply(Sizes);
BENCHMARK(BM_PlaneRepaint)->Apply(Sizes);
BENCHMARK(BM_PlaneDragHalfTheFigure)->Apply(Sizes);
BENCHMARK(BM_PlaneDragMove)->Apply(Sizes);
BENCHMARK(BM_PlaneDragPress)->Apply(Sizes);
BENCHMARK(BM_PlaneDragPressAfresh)->Apply(Sizes);
BENCHMARK(BM_PlaneDragPressAfterAStep)->Apply(Sizes)->Iterations(256);
BENCHMARK(BM_PlaneDragPressAfterAReplay)->Apply(Sizes)->Iterations(64);
BENCHMARK(BM_PlaneDragFrameWithTracing)->Apply(SizedFigures);
BENCHMARK(BM_PlaneWholeReplayAndPaint)->Apply(Sizes);

}  // namespace
