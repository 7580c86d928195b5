/*
 * Finds the point a message should name for point i. It is i itself when i is not of the drawing
 * only. Otherwise it is the first existing point that is not of the drawing only, listed on an
 * existing circle centred at i, with circles searched in order; -1 when there is none.
 */
#include "engine/visible_point.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/drawn_circles.h"

namespace engine {

int VisiblePointFor(const FigureTables& tables, const GeometryModel& model, int i) {
  if (i < 0 || i > tables.last_point) return -1;
  const std::vector<std::uint8_t> only = PointsOfTheDrawingOnly(tables, model);
  const auto seen = [&only, &tables](int p) {
    return tables.PointExists(p) && (static_cast<std::size_t>(p) >= only.size() || only[static_cast<std::size_t>(p)] == 0);
  };
  if (static_cast<std::size_t>(i) >= only.size() || only[static_cast<std::size_t>(i)] == 0) return i;
  for (int c = 0; c <= tables.last_circle; ++c) {
    const kernel::CircleRecord& circle = tables.circles[static_cast<std::size_t>(c)];
    if (!circle.exists || circle.centre != i) continue;
    // The count is clamped to the points array, so a stored count past it, or below 0, reads no
    // further.
    const int count = std::clamp<int>(circle.count, 0, static_cast<int>(circle.points.size()));
    for (int k = 0; k < count; ++k) {
      const int p = circle.points[static_cast<std::size_t>(k)];
      if (seen(p)) return p;
    }
  }
  return -1;
}

}  // namespace engine
