#pragma once
// The spherical window the ball benchmarks paint and drag: made once per figure, shown on no
// screen at the benchmark's size, with its paint and step engine in reach.
#include <memory>

#include "bench_application.h"
#include "kernel/vector3.h"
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
  w->Create();
  w->SetClientSize(width, height);
  w->Show();
  return w;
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

}  // namespace bench
