/*
 * Hands out each arc's cached trig in the order a paint asks for arcs. Next keeps one ArcTrig
 * place per arc position and reuses it only when its angles match exactly; otherwise it puts a
 * fresh ArcTrig there. An ArcTrig's Start, End and Ends are each computed on first request and
 * then kept.
 */
#include "sphere/arc_trig_memo.h"

#include <cmath>

#include "engine/figure_tables.h"

namespace sphere {

namespace {

// More arcs than the tables hold lines and circles.
constexpr std::size_t kMostArcs = engine::kLastLineLimit + engine::kLastCircleLimit + 2;

}  // namespace

const kernel::WalkStart& ArcTrig::Start() {
  if (!startKnown_) {
    start_ = kernel::StartOfWalk(angles_.first.value, angles_.step.value);
    startKnown_ = true;
  }
  return start_;
}

void ArcTrig::End(kernel::Real& cosine, kernel::Real& sine) {
  if (!endKnown_) {
    cosLast_ = std::cos(angles_.last.value);
    sinLast_ = std::sin(angles_.last.value);
    endKnown_ = true;
  }
  cosine = cosLast_;
  sine = sinLast_;
}

const kernel::ArcEnds& ArcTrig::Ends() {
  if (!endsKnown_) {
    ends_ = kernel::MeasureArcEnds(angles_.first.value, angles_.last.value);
    endsKnown_ = true;
  }
  return ends_;
}

ArcTrig& ArcTrigMemo::Next(kernel::Real first, kernel::Real step, kernel::Real last) {
  const WalkAngles angles{{first}, {step}, {last}};
  if (next_ == places_.size() && places_.size() < kMostArcs) places_.emplace_back(angles);
  // Past kMostArcs every arc shares beyond_, so that place keeps only the latest arc's values.
  ArcTrig& place = next_ < places_.size() ? places_[next_++] : beyond_;
  if (!place.Takes(angles)) place = ArcTrig(angles);
  return place;
}

}  // namespace sphere
