#include "kernel/unit_disk_circles.h"

#include <cmath>

namespace kernel {

namespace {

// 2^-40: the least gap^2 radius^2 and gap^6 radius of a circle well inside the disk.
constexpr Real kLeastClearance = static_cast<Real>(1.0 / (1ULL << 40));

}  // namespace

bool CircleWellInsideUnitDisk(const Point2& centre, const Point2& start) {
  const Real dx = start.x - centre.x;
  const Real dy = start.y - centre.y;
  const Real radius = std::sqrt(dx * dx + dy * dy);
  const Real gap = 1 - std::sqrt(centre.x * centre.x + centre.y * centre.y) - radius;
  // Written so that a NaN anywhere answers false.
  if (!(gap > 0)) return false;
  const Real squared = gap * gap;
  return squared * radius * radius >= kLeastClearance && squared * squared * squared * radius >= kLeastClearance;
}

}  // namespace kernel
