/*
 * Flags, per kind, the points, lines, circles, hypercycles and horocycles a drag moves, then
 * answers which objects and fills move. Mark reads the StepEnds table, which holds for each
 * history position the last index of each kind once that step has run: a step made the objects
 * numbered after the previous entry up to its own. Take copies a finder's marks instead, and
 * MarkAll flags everything. Queries count any index outside a vector as still.
 */
#include "plane/moving_objects.h"

#include <algorithm>

namespace plane {

namespace {

// Clamps to the vector: from -1 through 10 on five flags marks 0 to 4; a range with from past
// through marks nothing.
void MarkRange(std::vector<std::uint8_t>& flags, int from, int through) {
  from = std::max(from, 0);
  through = std::min(through, static_cast<int>(flags.size()) - 1);
  for (int i = from; i <= through; ++i) flags[i] = 1;
}

void Reset(std::vector<std::uint8_t>& flags, std::size_t size) { flags.assign(size, 0); }

bool Flagged(const std::vector<std::uint8_t>& flags, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)] != 0;
}

// A fill's vertex list ends at the first entry of this value or above.
constexpr std::uint16_t kFillVertexEnd = 0x8000;

}  // namespace

void MovingObjects::Mark(std::span<const engine::StepEnds> ends, std::span<const int> positions,
                         std::span<const std::uint16_t> moved) {
  // Index limits are inclusive, hence the +1; every flag is cleared before anything is marked
  // again.
  Reset(points, engine::kPointCapacity);
  Reset(lines, engine::kLastLineLimit + 1);
  Reset(circles, engine::kLastCircleLimit + 1);
  Reset(hypercycles, engine::kLastHypCurveLimit + 1);
  Reset(horocycles, engine::kLastHypCurveLimit + 1);
  everything = false;
  for (const std::uint16_t p : moved) {
    // Moved points past the capacity are skipped rather than written out of bounds.
    if (p < points.size()) points[p] = 1;
  }
  for (const int pos : positions) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= ends.size()) continue;
    // Position 0 counts from a default StepEnds. With ends[pos-1].points = 7 and ends[pos].points
    // = 9, the step made points 8 and 9, and those are marked.
    const engine::StepEnds before = pos == 0 ? engine::StepEnds{} : ends[pos - 1];
    const engine::StepEnds& after = ends[pos];
    MarkRange(points, before.points + 1, after.points);
    MarkRange(lines, before.lines + 1, after.lines);
    MarkRange(circles, before.circles + 1, after.circles);
    MarkRange(hypercycles, before.hypercycles + 1, after.hypercycles);
    MarkRange(horocycles, before.horocycles + 1, after.horocycles);
  }
}

void MovingObjects::Take(const engine::DownstreamFinder& found) {
  const auto take = [&](std::vector<std::uint8_t>& flags, engine::OperandKind kind) {
    const std::span<const std::uint8_t> marked = found.Marked(kind);
    // The sizes follow the finder's spans, not the capacities Mark uses.
    flags.assign(marked.begin(), marked.end());
  };
  take(points, engine::OperandKind::kPoint);
  take(lines, engine::OperandKind::kLine);
  take(circles, engine::OperandKind::kCircle);
  take(hypercycles, engine::OperandKind::kHypercycle);
  take(horocycles, engine::OperandKind::kHorocycle);
  everything = false;
}

void MovingObjects::MarkAll() {
  points.assign(engine::kPointCapacity, 1);
  lines.assign(engine::kLastLineLimit + 1, 1);
  circles.assign(engine::kLastCircleLimit + 1, 1);
  hypercycles.assign(engine::kLastHypCurveLimit + 1, 1);
  horocycles.assign(engine::kLastHypCurveLimit + 1, 1);
  everything = true;
}

bool MovingObjects::MovesPoint(int i) const { return Flagged(points, i); }

bool MovingObjects::MovesFill(const kernel::FillRecord& record) const {
  // A fill inside a circle moves with that circle; otherwise, or as well, it moves when any listed
  // vertex does.
  if (record.mode == kernel::kFillInsideCircle && Flagged(circles, record.circle)) return true;
  for (const std::uint16_t index : record.vertices) {
    // Entries from 0x8000 up end the list, so later slots are never read.
    if (index >= kFillVertexEnd) break;
    if (Flagged(points, index)) return true;
  }
  return false;
}

int StepOfPoint(std::span<const engine::StepEnds> ends, int i) {
  // std::lower_bound assumes the points ends rise along the history. With ends of 3, 3, 6 and i =
  // 5, it stops at position 2, and the previous end 3 < 5 gives 2. With i = 3 it stops at position
  // 0. With i = 7 it reaches the end and gives -1.
  const auto it = std::lower_bound(ends.begin(), ends.end(), i,
                                   [](const engine::StepEnds& e, int point) { return e.points < point; });
  if (it == ends.end()) return -1;
  const int pos = static_cast<int>(it - ends.begin());
  const int before = pos == 0 ? -1 : ends[pos - 1].points;
  return before < i ? pos : -1;
}

}  // namespace plane
