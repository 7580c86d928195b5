#pragma once
// The floor of the picture benchmarks: a whole picture of the given size copied onto the screen
// picture, the least any repaint costs.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"

namespace bench {

inline void RunBlitFloor(benchmark::State& state, int width, int height) {
  EnsureApplication();
  platform::Bitmap target(width, height);
  platform::Bitmap picture(width, height, platform::Color{0, 0, 255});
  for (auto _ : state) {
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    dc->DrawBitmap({0, 0, width, height}, picture, {0, 0}, platform::RasterOp::Copy);
  }
}

}  // namespace bench
