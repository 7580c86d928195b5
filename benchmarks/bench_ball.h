#pragma once
// The spherical window the ball benchmarks paint and drag: made once per figure, shown on no
// screen at the benchmark's size, with its paint and step engine in reach.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_application.h"
#include "engine/step_dependencies.h"
#include "figure_sizes.h"
#include "kernel/random.h"
#include "kernel/vector3.h"
#include "plane/drag_repaint_window.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "sphere/geom_sm_win.h"

namespace bench {

class BenchBall : public sphere::TGeomSMWin {
 public:
  BenchBall() : TGeomSMWin(nullptr, "bench") {}
  using TGeomSMWin::PaintPicture;
  using TGeomSMWin::PrepareStepEngine;
};

// A new ball window, shown with a client area of width x height; it lives until the process ends.
inline BenchBall* ShowBenchBall(int width, int height) {
  EnsureApplication();
  auto* w = new BenchBall;
  ShowAtClientSize(*w, width, height);
  return w;
}

// `count` free points at random on the sphere, each a step.
inline void AddRandomBallPoints(BenchBall& w, int count) {
  engine::FigureTables& t = w.tables();
  for (int i = 0; i < count; ++i) {
    const kernel::Real z = kernel::RandomBetween(-1, 1);
    const kernel::Real a = kernel::RandomBetween(0, 2 * kernel::Pi);
    t.xyz[static_cast<std::size_t>(t.last_point + 1)] = {std::cos(a) * std::sqrt(1 - z * z),
                                                         std::sin(a) * std::sqrt(1 - z * z), z};
    w.history().BeginStep(121);
    w.RunNewStep();
  }
}

// The figure of `objects` objects (figure_sizes.h) made on the ball from the random seed given:
// the free points, then the segments with the points on them, then the circles; not replayed.
inline void AddSizedBallFigure(BenchBall& w, int objects, std::uint32_t seed) {
  kernel::SeedRandom(seed);
  FigureRecipe recipe(objects);
  AddRandomBallPoints(w, recipe.mix().freePoints());
  AddSegmentsAndCircles(w, recipe);
}

// One frame of the drag the whole figure follows: point 0 moved off `start` on odd frames and
// back on even ones, the whole history replayed and the whole picture painted into `target`.
inline void ReplayAndPaintWithPointMoved(BenchBall& w, const kernel::Point3& start, int frame,
                                         platform::Bitmap& target) {
  kernel::Point3 p = start + kernel::Point3{0.01L * (frame % 2), 0, 0};
  kernel::Normalize3(p);
  w.tables().xyz[0] = p;
  w.ReplayConstruction(true);
  const std::unique_ptr<platform::DC> dc = target.CreateDC();
  w.PaintPicture(*dc);
}

// A drag of one point of the ball as the mouse layer runs it: the steps downstream of the point
// marked moving and the still picture painted once into a target of width x height; each Frame
// moves the point off its place on odd frames and back on even ones, runs those steps again,
// projects the points and paints what moves over the still picture. The point and the window's
// moving objects are put back when it ends.
class BallPointDrag {
 public:
  BallPointDrag(BenchBall& w, int point, int width, int height)
      : w_(w),
        point_(static_cast<std::size_t>(point)),
        start_(w.tables().xyz[point_]),
        target_(width, height),
        dc_(target_.CreateDC()),
        layers_(w, w.drawLayer, w.moving),
        picture_(layers_, -1) {
    const std::uint16_t moved[] = {static_cast<std::uint16_t>(point)};
    positions_ = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved,
                                             engine::StepLayouts::kPlane, &w.tables());
    relabelled_ = w.stepEngine.RelabelsFrom(positions_);
    w.MarkMovingObjects(positions_, moved);
    picture_.Begin(*dc_);
  }
  ~BallPointDrag() {
    w_.moving = {};
    w_.tables().xyz[point_] = start_;
  }
  BallPointDrag(const BallPointDrag&) = delete;
  BallPointDrag& operator=(const BallPointDrag&) = delete;

  // The steps each frame runs again.
  std::size_t Steps() const { return positions_.size(); }
  // One mouse move; what the frame painted, for the benchmark to keep.
  auto Frame(int frame) {
    kernel::Point3 p = start_ + kernel::Point3{0.01L * (frame % 2), 0, 0};
    kernel::Normalize3(p);
    w_.tables().xyz[point_] = p;
    w_.PrepareStepEngine();
    w_.stepEngine.ReplaySteps(positions_, relabelled_);
    w_.UpdateProjection(-1);
    return picture_.Frame(*dc_);
  }

 private:
  BenchBall& w_;
  std::size_t point_;
  kernel::Point3 start_;
  platform::Bitmap target_;
  std::unique_ptr<platform::DC> dc_;
  plane::WindowDragLayers layers_;
  plane::DragRepaint picture_;
  std::vector<int> positions_;
  bool relabelled_ = false;  // a relabel or swap follows the steps
};

}  // namespace bench
