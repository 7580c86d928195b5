/*
 * Caches arc samples by call position within a drawing pass. BeginPass drops the cache when the
 * view changes and rewinds the cursor. Each Next takes the following slot and reports whether its
 * stored samples match the arc, so hits need the same call order every pass.
 */
#include "sphere/arc_sample_memo.h"

namespace sphere {

void ArcSampleMemo::BeginPass(const ArcView& view) {
  if (!viewKnown_ || view != view_) {
    places_.clear();
    view_ = view;
    viewKnown_ = true;
  }
  next_ = 0;
}

std::pair<ArcSamples*, bool> ArcSampleMemo::Next(const ArcInputs& arc) {
  if (next_ == places_.size()) places_.emplace_back();
  Place& place = places_[next_++];
  // On a miss the slot takes the new arc and its samples are emptied for the caller to refill.
  if (place.arc == arc) return {&place.samples, true};
  place.arc = arc;
  place.samples.Clear();
  return {&place.samples, false};
}

void ArcSampleMemo::Clear() {
  places_ = {};
  viewKnown_ = false;
  next_ = 0;
}

}  // namespace sphere
