/*
 * Builds the step index in position order: Cover keeps or clears what was read, then Read appends
 * one step at a time. Reading stops at the first step whose ends fall back, and Cover returns
 * false from then until the next clear.
 */
#include "plane/circle_source_index.h"

#include <algorithm>

#include "engine/step_engine.h"
#include "engine/step_kinds.h"

namespace plane {

bool CircleSourceIndex::Cover(const engine::StepEngine& e, std::size_t before) {
  const std::size_t read = ends_.size();
  // What was read holds while the shape changed only by steps appended since, as long as the
  // last step read still ends where it did.
  const bool holds = engine_ == &e && serial_ >= e.ShapeAppendedSince() && read <= e.ends.size() &&
                     read <= e.history.steps.size() && (read == 0 || ends_.back() == e.ends[read - 1]);
  // A clear raises the generation, so anything tied to the old one lapses.
  if (!holds) Clear();
  engine_ = &e;
  serial_ = e.ShapeSerial();
  for (std::size_t s = ends_.size(); s < before && ascends_; ++s) Read(e, s);
  return ascends_;
}

std::pair<int, int> CircleSourceIndex::CirclesMadeBy(std::size_t s) const {
  // Example: the previous step ends at circle 4 and this one at 7, giving 5 to 7; a step that
  // makes none gives (5, 4).
  return {s == 0 ? 0 : ends_[s - 1].circles + 1, ends_[s].circles};
}

bool CircleSourceIndex::ReadsCircle(int s, int c) const {
  if (s < 0) return false;
  const std::span<const std::uint16_t> read = CirclesReadBy(static_cast<std::size_t>(s));
  return std::find(read.begin(), read.end(), static_cast<std::uint16_t>(c)) != read.end();
}

void CircleSourceIndex::Clear() {
  ++generation_;
  ascends_ = true;
  ends_.clear();
  pointMakers_.clear();
  circleMakers_.clear();
  // A leading 0 lets entries s and s + 1 bound the reads of step s.
  circleReadsFrom_.assign(1, 0);
  circleReads_.clear();
  lastReader_.assign(engine::kPointCapacity, -1);
  readers_.clear();
}

void CircleSourceIndex::Read(const engine::StepEngine& e, std::size_t s) {
  const engine::StepEnds& end = e.ends[s];
  const engine::StepEnds previous = s == 0 ? engine::StepEnds{} : e.ends[s - 1];
  // The maker tables must end exactly at the previous step's ends, so that steps are read in order
  // with no gap.
  if (end.points < previous.points || end.circles < previous.circles ||
      pointMakers_.size() != static_cast<std::size_t>(previous.points + 1) ||
      circleMakers_.size() != static_cast<std::size_t>(previous.circles + 1)) {
    ascends_ = false;
    return;
  }
  ends_.push_back(end);
  const int position = static_cast<int>(s);
  // Only the new indices take this position; earlier indices keep their makers.
  pointMakers_.resize(static_cast<std::size_t>(end.points + 1), position);
  circleMakers_.resize(static_cast<std::size_t>(end.circles + 1), position);
  const bool makesCircles = end.circles > previous.circles;
  const kernel::ConstructionRecord& step = e.history.steps[s];
  engine::ForEachObjectOperand(step, engine::StepKindEntry(step.kind), [&](engine::OperandKind kind, int i) {
    if (kind == engine::OperandKind::kCircle) {
      circleReads_.push_back(static_cast<std::uint16_t>(i));
    } else if (kind == engine::OperandKind::kPoint && makesCircles && i < engine::kPointCapacity) {
      // The new entry links to the point's previous last, so a walk of the chain visits the latest
      // reader first.
      readers_.push_back({position, lastReader_[static_cast<std::size_t>(i)]});
      lastReader_[static_cast<std::size_t>(i)] = static_cast<int>(readers_.size()) - 1;
    }
  });
  // Pushed even for a step that reads no circle, so the ranges stay aligned by position.
  circleReadsFrom_.push_back(static_cast<std::uint32_t>(circleReads_.size()));
}

}  // namespace plane
