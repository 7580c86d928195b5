#include "engine/replay_labels.h"

#include <algorithm>

namespace engine {

void ReplayLabels::Hide(FigureTables& t, int after, int through) {
  labels_.resize(kPointCapacity);
  hidden_.resize(kPointCapacity);
  const int first = std::max(after + 1, 0);
  last_ = std::min(through, kPointCapacity - 1);
  shown_ = first - 1;
  // Only the entries of the points hidden now are read until the next Hide.
  if (first <= last_) std::fill(hidden_.begin() + first, hidden_.begin() + last_ + 1, 0);
  for (int i = first; i <= last_; ++i) {
    const std::uint16_t label = t.names[i].label;
    labels_[i] = label;
    const bool held = label < kPointCapacity && t.label_map[label] == i;
    // A step run again that keeps the slot empty keeps it under this label.
    t.NoteLabelHad(i, label, held);
    if (held) {
      t.FreeLabel(label);
      hidden_[i] = 1;
    }
  }
}

void ReplayLabels::ShowThrough(FigureTables& t, int through) {
  for (int i = shown_ + 1; i <= std::min(through, last_); ++i) {
    if (hidden_[i] == 0) continue;
    // A step run again may have written over the entry of a later point on its way.
    t.names[i].label = labels_[i];
    t.label_map[labels_[i]] = static_cast<std::int16_t>(i);
    hidden_[i] = 0;
  }
  shown_ = std::max(shown_, std::min(through, last_));
}

bool ReplayLabels::Kept(const FigureTables& t, int first, int last) const {
  for (int i = std::max(first, shown_ + 1); i <= std::min(last, last_); ++i) {
    if (t.names[i].label != labels_[i]) return false;
    // A slot that holds its label now and did not then, or the other way round, takes or frees a
    // name a later point may be given.
    const bool held = labels_[i] < kPointCapacity && t.label_map[labels_[i]] == i;
    if (held != (hidden_[i] != 0)) return false;
  }
  return true;
}

}  // namespace engine
