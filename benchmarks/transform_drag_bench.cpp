// Dragging a point that thirty transformations hang on, in a plane figure of about 1,000 lines and
// 300 circles: random segments and circles on 100 free points, then mirror images, rotations and
// translations of ranges of 24 of those points, each in the line, about the centre or along the
// vector through the dragged point A. One move replays the thirty transformations with their
// image lines and circles; one frame adds the two-layer repaint of what moves. The floors, in the
// same run: the image points' positions written straight into the table by each step's map (the
// arithmetic a replay cannot do without), and the pixels of the figure's lines and circle rims
// written straight into a buffer. A second figure (below) times a drag that parts 200 images
// from the points they fell on; a third, in the hyperbolic disk, a drag of a source of a magnified
// copy of 40 circles.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench_application.h"
#include "bench_plane.h"
#include "engine/selected_point_maps.h"
#include "engine/step_dependencies.h"
#include "floor_ratio.h"
#include "kernel/labels.h"
#include "kernel/random.h"
#include "kernel/vector2.h"
#include "picture_pixel_floor.h"
#include "plane/drag_repaint_window.h"
#include "plane/geom2_win.h"
#include "platform/bitmap.h"
#include "platform/dc.h"

namespace {

using kernel::Point2;
using kernel::Real;

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kFreePoints = 100;
constexpr int kSegments = 460;
constexpr int kCircles = 100;
constexpr int kTransformations = 30;
constexpr int kRange = 24;
constexpr int kDragged = 0;  // A
constexpr int kPartner = 1;  // B: the other point of the mirror lines and vectors

enum class Map { kMirror, kRotate, kTranslate };

// A transformation step as the floor replays it: its map and the image of each source.
struct StepImages {
  Map map = Map::kMirror;
  Real angle = 0;  // radians, of a rotation
  Real multiple = 0;  // of a translation
  std::vector<std::pair<int, int>> points;  // source, image
};

std::string Name(const engine::FigureTables& t, int point) {
  std::string name;
  kernel::FormatLabel(t.names[point].label, name);
  return name;
}

std::int16_t Op(int v) { return static_cast<std::int16_t>(v); }

// A free point at p, named, made as a command makes it.
void AddFreePoint(plane::TGeom2Win& w, const Point2& p) {
  engine::FigureTables& t = w.tables();
  t.xy[t.last_point + 1] = p;
  w.history().BeginStep(121, Op(t.FindFreeLabel()));
  w.RunNewStep();
}

// `count` steps of the kind (segments or circles), each on two different points drawn at random
// from the `pool` points starting at `first`.
void AddOnRandomPairs(plane::TGeom2Win& w, int kind, int count, int first, int pool) {
  for (int k = 0; k < count; ++k) {
    const int a = static_cast<int>(kernel::Rand31() % pool);
    const int b = (a + 1 + static_cast<int>(kernel::Rand31() % (pool - 1))) % pool;
    w.history().BeginStep(static_cast<kernel::StepKind>(kind), Op(first + a), Op(first + b), -1);
    w.RunNewStep();
  }
}

// One frame after another of a drag of point `moved` on a figure, as the window runs it: the
// replay of the steps downstream of the point, the old boxes of what moves put back from the
// still picture and the moving objects drawn again. Restores the figure when it ends.
class DragFrames {
 public:
  DragFrames(plane::TGeom2Win& w, int moved)
      : w_(w), moved_{static_cast<std::uint16_t>(moved)}, bitmap_(kWidth, kHeight), dc_(bitmap_.CreateDC()),
        layers_(w, w.drawLayer, w.moving), picture_(layers_, -1), start_(w.tables().xy[moved]) {
    positions_ = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved_);
    relabelled_ = w.stepEngine.RelabelsFrom(positions_);
    w.moving.Mark(w.stepEngine.ends, positions_, moved_);
    picture_.Begin(*dc_);
  }
  ~DragFrames() {
    w_.moving = {};
    w_.tables().xy[moved_[0]] = start_;
    w_.ReplayConstruction(false);
  }
  DragFrames(const DragFrames&) = delete;
  DragFrames& operator=(const DragFrames&) = delete;

  // Where the point started.
  const Point2& start() const { return start_; }
  // One frame with the point at p.
  void Frame(const Point2& p) {
    w_.tables().xy[moved_[0]] = p;
    benchmark::DoNotOptimize(w_.ReplayFoundSteps(positions_, relabelled_));
    benchmark::DoNotOptimize(picture_.Frame(*dc_));
  }

 private:
  plane::TGeom2Win& w_;
  const std::uint16_t moved_[1];
  std::vector<int> positions_;
  bool relabelled_ = false;
  platform::Bitmap bitmap_;
  std::unique_ptr<platform::DC> dc_;
  plane::WindowDragLayers layers_;
  plane::DragRepaint picture_;
  Point2 start_;
};

struct Figure {
  Figure() {
    window = bench::MakeBenchPlane(kWidth, kHeight);
    plane::TGeom2Win& w = *window;
    engine::FigureTables& t = w.tables();
    kernel::SeedRandom(2025);
    for (int i = 0; i < kFreePoints; ++i) {
      const Real x = kernel::RandomBetween(-6, 6);
      AddFreePoint(w, {x, kernel::RandomBetween(-5, 5)});
    }
    AddOnRandomPairs(w, 111, kSegments, 0, kFreePoints);
    AddOnRandomPairs(w, 91, kCircles, 0, kFreePoints);
    const std::string ab = Name(t, kDragged) + Name(t, kPartner);
    for (int s = 0; s < kTransformations; ++s) {
      // Ranges of the free points other than A and B, by label.
      const int first = 2 + (s * 7) % (kFreePoints - 2 - kRange);
      std::string objects = Name(t, first) + "-" + Name(t, first + kRange - 1);
      StepImages step;
      step.map = static_cast<Map>(s % 3);
      int code = 0;
      if (step.map == Map::kMirror) {
        std::string line = ab;
        code = w.DoReflect(line, objects);
      } else if (step.map == Map::kRotate) {
        step.angle = (10 + s) * std::acos(Real{-1}) / 180;
        kernel::ConstructionRecord& rotation = w.history().BeginStep(146);
        rotation.operands[0] = kDragged;
        rotation.operands[39] = kernel::kNoOperand;  // with Save labels, as a new window has it
        rotation.text[0] = std::to_string(10 + s);
        rotation.text[1] = "1.0";
        rotation.text[2] = objects;
        code = w.RunNewStep();
      } else {
        step.multiple = static_cast<Real>(0.05) * (1 + s % 4);
        code = w.TranslateStep(std::to_string(static_cast<double>(step.multiple)), ab, objects);
      }
      if (code != 0) std::abort();
      const std::vector<int>& image_of = w.transformImages.image_of;
      for (int p = 0; p < static_cast<int>(image_of.size()); ++p) {
        const int image = image_of[static_cast<std::size_t>(p)];
        if (image >= 0) step.points.emplace_back(p, image);
      }
      steps.push_back(std::move(step));
    }
    w.ReplayConstruction(false);
  }

  std::unique_ptr<plane::TGeom2Win> window;
  std::vector<StepImages> steps;
};

Figure& TheFigure() {
  static auto* figure = new Figure;
  return *figure;
}

// Floor: each step's map taken from A and B as they stand, and every image point's position
// written straight from its source's.
void BM_FloorImageArithmetic(benchmark::State& state) {
  Figure& f = TheFigure();
  engine::FigureTables& t = f.window->tables();
  bench::RunFloor(state, "arithmetic", [&] {
    const Point2 a = t.xy[kDragged];
    const Point2 b = t.xy[kPartner];
    for (const StepImages& step : f.steps) {
      if (step.map == Map::kMirror) {
        const Point2 d = b - a;
        const Real dd = kernel::Dot2(d, d);
        for (const auto& [source, image] : step.points) {
          const Point2 r = t.xy[source] - a;
          const Real u = kernel::Dot2(r, d) / dd;
          t.xy[image] = a + 2 * u * d - r;
        }
      } else if (step.map == Map::kRotate) {
        const Real c = std::cos(step.angle);
        const Real s = std::sin(step.angle);
        for (const auto& [source, image] : step.points) {
          const Point2 r = t.xy[source] - a;
          t.xy[image] = {a.x + c * r.x - s * r.y, a.y + s * r.x + c * r.y};
        }
      } else {
        const Point2 v = step.multiple * (b - a);
        for (const auto& [source, image] : step.points) t.xy[image] = t.xy[source] + v;
      }
    }
    benchmark::ClobberMemory();
  });
  f.window->ReplayConstruction(false);
  state.counters["lines"] = t.last_line + 1;
  state.counters["circles"] = t.last_circle + 1;
  state.counters["points"] = t.last_point + 1;
}
BENCHMARK(BM_FloorImageArithmetic)->Unit(benchmark::kMicrosecond);

// Floor of the picture: the background and the pixels of the same lines and circle rims.
void BM_FloorPicturePixels(benchmark::State& state) {
  Figure& f = TheFigure();
  bench::PicturePixels pixels(kWidth, kHeight);
  bench::RunFloor(state, "pixels", [&] {
    pixels.Paint(*f.window);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_FloorPicturePixels)->Unit(benchmark::kMicrosecond);

// Times the moves of a drag of A on w, to and fro by 0.01 along x, against the floor of the
// arithmetic: each runs again only the steps downstream of A. The figure is put back; the number
// of steps a move runs.
std::size_t TimeDragReplayOfA(benchmark::State& state, plane::TGeom2Win& w) {
  const std::uint16_t moved[] = {kDragged};
  const std::vector<int> positions = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved);
  const bool relabelled = w.stepEngine.RelabelsFrom(positions);
  const Point2 start = w.tables().xy[kDragged];
  int n = 0;
  bench::RunAgainstFloor(state, "arithmetic", [&] {
    w.tables().xy[kDragged].x = start.x + static_cast<Real>(0.01) * (n++ % 2);
    benchmark::DoNotOptimize(w.ReplayFoundSteps(positions, relabelled));
  });
  w.tables().xy[kDragged] = start;
  w.ReplayConstruction(false);
  return positions.size();
}

// One move of the drag of A: the thirty transformations (and the steps after them) run again.
void BM_TransformDragReplay(benchmark::State& state) {
  state.counters["steps"] = static_cast<double>(TimeDragReplayOfA(state, *TheFigure().window));
}
BENCHMARK(BM_TransformDragReplay)->Unit(benchmark::kMicrosecond);

// One whole frame of the drag as the window runs it: the replay, the old boxes of what moves put
// back from the still picture and the moving objects drawn again.
void BM_TransformDragFrame(benchmark::State& state) {
  DragFrames drag(*TheFigure().window, kDragged);
  const Point2 start = drag.start();
  int n = 0;
  bench::RunAgainstFloor(state, "pixels", [&] {
    drag.Frame({start.x + static_cast<Real>(0.01) * (n++ % 2), start.y});
  });
}
BENCHMARK(BM_TransformDragFrame)->Unit(benchmark::kMicrosecond);

// Dragging B of a figure whose translation along AB carried 200 points onto 200 others when it
// was made: a grid of 21 columns of 10 points one unit apart, 600 segments and 150 circles on
// them, then the first 20 columns translated by AB = (1, 0), each image falling on the point of the
// next column. Every move of B parts the 200 images from the points they fell on, and each frame
// takes them away again with what stood on them. The floor: the pixels of the figure's lines and
// circle rims.
constexpr int kGridColumns = 21;
constexpr int kGridRows = 10;
constexpr int kGridSegments = 600;
constexpr int kGridCircles = 150;

struct PartedFigure {
  PartedFigure() {
    window = bench::MakeBenchPlane(kWidth, kHeight);
    plane::TGeom2Win& w = *window;
    engine::FigureTables& t = w.tables();
    AddFreePoint(w, {0, -7});  // A
    AddFreePoint(w, {1, -7});  // B
    for (int c = 0; c < kGridColumns; ++c) {
      for (int r = 0; r < kGridRows; ++r) AddFreePoint(w, {static_cast<Real>(c - 10), static_cast<Real>(r) - 4.5L});
    }
    kernel::SeedRandom(2026);
    const int grid = kGridColumns * kGridRows;
    AddOnRandomPairs(w, 111, kGridSegments, 2, grid);
    AddOnRandomPairs(w, 91, kGridCircles, 2, grid);
    const int before = t.last_point;
    const std::string objects = Name(t, 2) + "-" + Name(t, 1 + (kGridColumns - 1) * kGridRows);
    if (w.TranslateStep("1", Name(t, kDragged) + Name(t, kPartner), objects) != 0) std::abort();
    for (const int image : w.transformImages.image_of) merged += image >= 0 && image <= before ? 1 : 0;
    w.ReplayConstruction(false);
  }

  std::unique_ptr<plane::TGeom2Win> window;
  int merged = 0;
};

PartedFigure& ThePartedFigure() {
  static auto* figure = new PartedFigure;
  return *figure;
}

void BM_FloorPartedPicturePixels(benchmark::State& state) {
  PartedFigure& f = ThePartedFigure();
  bench::PicturePixels pixels(kWidth, kHeight);
  bench::RunFloor(state, "parted pixels", [&] {
    pixels.Paint(*f.window);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_FloorPartedPicturePixels)->Unit(benchmark::kMicrosecond);

// One frame of the drag of B: the translation runs again with its 200 images parted from their
// points, and the moving objects are drawn again.
void BM_DragPartingMergedImages(benchmark::State& state) {
  PartedFigure& f = ThePartedFigure();
  DragFrames drag(*f.window, kPartner);
  const Point2 start = drag.start();
  int n = 0;
  bench::RunAgainstFloor(state, "parted pixels", [&] {
    // Never back at the start, where the images meet their points again.
    drag.Frame({start.x, start.y + static_cast<Real>(0.01) * (1 + n++ % 2)});
  });
  state.counters["merged"] = f.merged;
  state.counters["parted"] = static_cast<double>(f.window->transformImages.parted.size());
}
BENCHMARK(BM_DragPartingMergedImages)->Unit(benchmark::kMicrosecond);

// In the disk: 80 free points, 120 segments and 40 circles on them, and a copy of them all at
// half the size (Units > Duplicate), which stays whole where it was made: each move of the drag
// of a source runs the copy again, its images and the centres of its circles taken as it keeps
// them. Moved, the whole figure is then carried as Edit > Center vertex carries it (the last
// point to the disk's centre), and the copy draws by its map as the motion carried it. Timed
// against the floor of the first figure's arithmetic.
constexpr int kDiskPoints = 80;
constexpr int kDiskSegments = 120;
constexpr int kDiskCircles = 40;

struct DiskCopyFigure {
  explicit DiskCopyFigure(bool moved) {
    bench::EnsureApplication();
    window = std::make_unique<plane::TGeom2Win>(nullptr, "bench", 1);
    bench::ShowAtClientSize(*window, kWidth, kHeight);
    plane::TGeom2Win& w = *window;
    engine::FigureTables& t = w.tables();
    kernel::SeedRandom(2046);
    for (int i = 0; i < kDiskPoints; ++i) {
      AddFreePoint(w, {kernel::RandomBetween(-0.3L, 0.3L), kernel::RandomBetween(-0.3L, 0.3L)});
    }
    AddOnRandomPairs(w, 111, kDiskSegments, 0, kDiskPoints);
    AddOnRandomPairs(w, 91, kDiskCircles, 0, kDiskPoints);
    kernel::ConstructionRecord& copy = w.history().BeginStep(90);
    copy.parameters[0] = 0.5L;
    copy.text[0] = "0.5";
    copy.text[1] = Name(t, 0) + "-" + Name(t, kDiskPoints - 1);
    if (w.RunNewStep() != 0) std::abort();
    w.ReplayConstruction(false);
    if (moved) {
      const kernel::Point2 last = t.xy[kDiskPoints - 1];
      w.MoveWholeFigure([last](kernel::Point2& p, kernel::Point3&) {
        engine::DiskTranslate(last, {0, 0}, {std::span<kernel::Point2>(&p, 1), {}, 0, 0});
      });
      w.ReplayConstruction(false);
    }
  }

  std::unique_ptr<plane::TGeom2Win> window;
};

// Each figure is built when a row first asks for it.
DiskCopyFigure& TheDiskCopyFigure(bool moved) {
  if (moved) {
    static auto* movedFigure = new DiskCopyFigure(true);
    return *movedFigure;
  }
  static auto* figure = new DiskCopyFigure(false);
  return *figure;
}

// One move of the drag of A: the copy runs again.
void BM_DragSourceOfDiskCopy(benchmark::State& state) {
  plane::TGeom2Win& w = *TheDiskCopyFigure(false).window;
  TimeDragReplayOfA(state, w);
  state.counters["circles"] = static_cast<double>(w.tables().last_circle + 1);
}
BENCHMARK(BM_DragSourceOfDiskCopy)->Unit(benchmark::kMicrosecond);

void BM_DragSourceOfMovedDiskCopy(benchmark::State& state) {
  plane::TGeom2Win& w = *TheDiskCopyFigure(true).window;
  TimeDragReplayOfA(state, w);
  state.counters["circles"] = static_cast<double>(w.tables().last_circle + 1);
}
BENCHMARK(BM_DragSourceOfMovedDiskCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
