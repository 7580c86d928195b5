#pragma once
// The spherical window the ball benchmarks paint and drag: made once per figure, shown on no
// screen at the benchmark's size, with its paint and step engine in reach.
#include "bench_application.h"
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

}  // namespace bench
