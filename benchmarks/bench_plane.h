#pragma once
// The plane window the plane benchmarks build their figures in: never shown, its picture sized
// width x height, looking at the square of half width 11 about the origin.
#include <memory>

#include "bench_application.h"
#include "kernel/real.h"
#include "plane/geom2_win.h"

namespace bench {

inline std::unique_ptr<plane::TGeom2Win> MakeBenchPlane(int width, int height) {
  EnsureApplication();
  auto window = std::make_unique<plane::TGeom2Win>(nullptr, "bench", 0);
  window->preWin.width = width;
  window->preWin.height = height;
  window->SetView(0, 0, 11, 11 * height / static_cast<kernel::Real>(width), false);
  return window;
}

}  // namespace bench
