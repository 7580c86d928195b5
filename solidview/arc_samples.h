#pragma once
// The projected points of a sampled curve with a flag per point (1 = seen and in the view).

#include <cstdint>
#include <vector>

#include "kernel/real.h"

namespace solidview {

struct ArcSample {
  std::vector<kernel::Point2> points;
  std::vector<std::uint8_t> flags;
  void Clear() {
    points.clear();
    flags.clear();
  }
};

}  // namespace solidview
