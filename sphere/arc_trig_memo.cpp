#include "sphere/arc_trig_memo.h"

#include <cmath>

#include "engine/figure_tables.h"

namespace sphere {

namespace {

// More arcs than the tables hold lines and circles.
constexpr std::size_t kMostArcs = engine::kLastLineLimit + engine::kLastCircleLimit + 2;

bool Same(kernel::Real a, kernel::Real b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

const kernel::WalkStart& ArcTrig::Start() {
  if (!startKnown_) {
    start_ = kernel::StartOfWalk(first_, step_);
    startKnown_ = true;
  }
  return start_;
}

void ArcTrig::End(kernel::Real& cosine, kernel::Real& sine) {
  if (!endKnown_) {
    cosLast_ = std::cos(last_);
    sinLast_ = std::sin(last_);
    endKnown_ = true;
  }
  cosine = cosLast_;
  sine = sinLast_;
}

const kernel::ArcEnds& ArcTrig::Ends() {
  if (!endsKnown_) {
    ends_ = kernel::MeasureArcEnds(first_, last_);
    endsKnown_ = true;
  }
  return ends_;
}

bool ArcTrig::Takes(kernel::Real first, kernel::Real step, kernel::Real last) const {
  return Same(first, first_) && Same(step, step_) && Same(last, last_);
}

ArcTrig& ArcTrigMemo::Next(kernel::Real first, kernel::Real step, kernel::Real last) {
  if (next_ == places_.size() && places_.size() < kMostArcs) places_.emplace_back(first, step, last);
  ArcTrig& place = next_ < places_.size() ? places_[next_++] : beyond_;
  if (!place.Takes(first, step, last)) place = ArcTrig(first, step, last);
  return place;
}

}  // namespace sphere
