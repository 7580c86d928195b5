#include "sphere/ball_antipode_index.h"

#include <algorithm>

#include "engine/step_engine.h"
#include "plane/step_operands.h"

namespace sphere {

namespace {

constexpr int kLinesMeetKind = 103;
// The operands of a meeting of two lines: the two lines, and the point both list, if any.
constexpr int kMetLineOperand = 4;
constexpr int kCommonPointOperand = 6;

}  // namespace

void BallAntipodeIndex::Cover(const engine::StepEngine& e, std::size_t before) {
  // What was read holds while the shape changed only by steps appended since, as long as the last
  // step read still ends where it did.
  const bool holds = engine_ == &e && serial_ >= e.ShapeAppendedSince() && read_ <= e.ends.size() &&
                     read_ <= e.history.steps.size() && (read_ == 0 || lastEnds_ == e.ends[read_ - 1]);
  if (!holds) Clear();
  engine_ = &e;
  serial_ = e.ShapeSerial();
  for (std::size_t s = read_; s < before; ++s) Read(e, s);
}

void BallAntipodeIndex::Clear() {
  read_ = 0;
  lastEnds_ = {};
  meetings_.clear();
  lastLink_.assign(engine::kPointCapacity, -1);
  links_.clear();
}

void BallAntipodeIndex::Read(const engine::StepEngine& e, std::size_t s) {
  read_ = s + 1;
  lastEnds_ = e.ends[s];
  const kernel::ConstructionRecord& step = e.history.steps[s];
  if (step.kind != kLinesMeetKind) return;
  Meeting m;
  m.position = s;
  m.first = plane::Op(step, kMetLineOperand);
  m.second = plane::Op(step, kMetLineOperand + 1);
  m.common = plane::Op(step, kCommonPointOperand);
  m.from = std::max(s == 0 ? 0 : e.ends[s - 1].points + 1, 0);
  m.to = e.ends[s].points;
  const int index = static_cast<int>(meetings_.size());
  meetings_.push_back(m);
  Link(m.common, index);
  for (int q = m.from; q <= m.to; ++q) {
    if (q != m.common) Link(q, index);
  }
}

void BallAntipodeIndex::Link(int p, int meeting) {
  if (p < 0 || static_cast<std::size_t>(p) >= lastLink_.size()) return;
  links_.push_back({meeting, lastLink_[static_cast<std::size_t>(p)]});
  lastLink_[static_cast<std::size_t>(p)] = static_cast<int>(links_.size()) - 1;
}

}  // namespace sphere
