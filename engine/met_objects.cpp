/*
 * Answers, for the four kinds of object a meeting step reads, whether an index names a standing
 * object and which points it lists. The index is range-checked against the table's last used slot
 * before any record is read.
 */
#include "engine/met_objects.h"

#include <algorithm>

#include "engine/figure_tables.h"
#include "kernel/line_circle_records.h"

namespace engine {

bool MetObjectExists(const FigureTables& t, MetObject object, int i) {
  switch (object) {
    case MetObject::kLine: return i >= 0 && i <= t.last_line && t.lines[static_cast<std::size_t>(i)].exists;
    case MetObject::kCircle: return i >= 0 && i <= t.last_circle && t.circles[static_cast<std::size_t>(i)].exists;
    case MetObject::kHypercycle:
      // Hypercycle and horocycle existence is read from their point-list tables, not from the
      // curve records.
      return i >= 0 && i <= t.last_hypercycle && t.hypercycle_points[static_cast<std::size_t>(i)].exists;
    case MetObject::kHorocycle:
      return i >= 0 && i <= t.last_horocycle && t.horocycle_points[static_cast<std::size_t>(i)].exists;
  }
  return false;
}

std::span<const std::uint16_t> PointsListedOn(const FigureTables& t, MetObject object, int i) {
  if (!MetObjectExists(t, object, i)) return {};
  const auto listed = [](const kernel::IndexList& list) {
    // The clamp keeps a negative or oversized stored count from making the span run past the
    // entries.
    const int count = std::clamp<int>(list.count, 0, static_cast<int>(list.entries.size()));
    return std::span<const std::uint16_t>(list.entries.data(), static_cast<std::size_t>(count));
  };
  switch (object) {
    case MetObject::kLine:
      return listed(t.lines[static_cast<std::size_t>(i)].points);
    case MetObject::kCircle: {
      // Circles keep their count and point array directly rather than as an IndexList, so they get
      // their own clamp.
      const kernel::CircleRecord& c = t.circles[static_cast<std::size_t>(i)];
      const int count = std::clamp<int>(c.count, 0, static_cast<int>(c.points.size()));
      return std::span<const std::uint16_t>(c.points.data(), static_cast<std::size_t>(count));
    }
    case MetObject::kHypercycle:
      return listed(t.hypercycle_points[static_cast<std::size_t>(i)].points);
    case MetObject::kHorocycle:
      return listed(t.horocycle_points[static_cast<std::size_t>(i)].points);
  }
  return {};
}

}  // namespace engine
