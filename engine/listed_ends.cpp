/*
 * Replaces reference points a placed point measures from when the line or circle no longer lists
 * them, using the ends or start it lists now.
 */
#include "engine/listed_ends.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kernel/line_circle_records.h"

namespace engine {

void TakeEndsListedNow(const FigureTables& tables, int line, int& a, int& b) {
  const kernel::IndexList& listed = tables.lines[static_cast<std::size_t>(line)].points;
  // The clamp keeps entries[count - 1] inside the entry array; an a or b still listed is left as
  // given.
  const int count = std::min<int>(listed.count, kernel::kLinePointCapacity);
  if (count < 2) return;
  if (kernel::IndexListFind(listed, static_cast<std::uint16_t>(a)) < 0) a = listed.entries[0];
  if (kernel::IndexListFind(listed, static_cast<std::uint16_t>(b)) < 0)
    b = listed.entries[static_cast<std::size_t>(count - 1)];
}

void TakeStartListedNow(const FigureTables& tables, int circle, int& b) {
  const kernel::CircleRecord& c = tables.circles[static_cast<std::size_t>(circle)];
  const auto begin = c.points.begin();
  const auto end = begin + std::clamp<int>(c.count, 0, kernel::kCirclePointCapacity);
  if (begin != end && std::find(begin, end, b) == end) b = *begin;
}

}  // namespace engine
