#include "engine/circle_rows.h"

#include <algorithm>

#include "kernel/labels.h"

namespace engine {

bool CircleRows::Key::operator==(const Key& other) const {
  if (count != other.count || exists != other.exists || fullCircle != other.fullCircle) return false;
  // The arc's angle shows only on an arc.
  if (fullCircle == 0 && arcAngle != other.arcAngle) return false;
  const auto shown = static_cast<std::size_t>(std::clamp<int>(count, 0, kernel::kCirclePointCapacity)) + 1;
  return std::equal(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(shown), other.labels.begin());
}

CircleRows::Key CircleRows::KeyOf(const StepEngine& e, int c) {
  const FigureTables& t = e.tables;
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
  const auto label = [&t](int p) {
    return p < 0 || p > t.last_point ? kNoLabel : t.names[static_cast<std::size_t>(p)].label;
  };
  Key key;
  key.count = circle.count;
  key.exists = circle.exists;
  key.fullCircle = circle.full_circle;
  key.arcAngle = circle.arc_angle;
  const int count = std::clamp<int>(circle.count, 0, kernel::kCirclePointCapacity);
  key.labels[0] = label(circle.centre);
  for (int k = 0; k < count; ++k) key.labels[static_cast<std::size_t>(k + 1)] = label(circle.points[static_cast<std::size_t>(k)]);
  return key;
}

void CircleRows::WriteRow(const StepEngine& e, const Key& key, const StepEngine::CircleWords& words,
                          std::string& text) const {
  // As the engine's circle text without numbers, written straight from the key.
  text += words.centre;
  kernel::AppendLabel(key.labels[0], text);
  text += words.points;
  const auto count = static_cast<std::size_t>(std::clamp<int>(key.count, 0, kernel::kCirclePointCapacity));
  for (std::size_t k = 1; k <= count; ++k) kernel::AppendLabel(key.labels[k], text);
  if (key.fullCircle == 0) {
    text += words.arc;
    text += e.FormatNumber(key.arcAngle);
    text += words.degrees;
  }
  if (key.exists == 0) {
    text += " [";
    text += notUsed_;
    text += "]";
  }
}

kernel::PackedRowsView CircleRows::Follow(const StepEngine& e, std::string_view notUsed) {
  if (e.words != words_ || notUsed != notUsed_ || e.number_width != numberWidth_ ||
      e.number_decimals != numberDecimals_) {
    keys_.clear();
    rows_.Clear();
    words_ = e.words;
    notUsed_ = notUsed;
    numberWidth_ = e.number_width;
    numberDecimals_ = e.number_decimals;
  }
  const int n = std::clamp<int>(e.tables.last_circle + 1, 0, static_cast<int>(e.tables.circles.size()));
  const auto slots = std::max(keys_.size(), static_cast<std::size_t>(n));
  // Rows from the first one written again are written anew, behind the rows before it that hold;
  // the rows after it that hold are taken from a copy (a block of new circles writes no row twice).
  const auto shown = static_cast<std::size_t>(n);
  const auto holds = [this](const Key& key, std::size_t k) { return key.count >= 0 && key == keys_[k]; };
  std::size_t first = 0;
  while (first < shown && first < keys_.size() && holds(KeyOf(e, static_cast<int>(first)), first)) ++first;
  if (first < shown) {
    after_.Clear();
    const kernel::PackedRowsView held = rows_.View();
    for (std::size_t k = first + 1; k < held.size(); ++k) after_.Add(held[k]);
    rows_.Truncate(first);
    keys_.resize(slots);
    const kernel::PackedRowsView kept = after_.View();
    // The words of the rows, looked up once.
    const StepEngine::CircleWords words = e.LoadCircleWords();
    for (std::size_t k = first; k < slots; ++k) {
      // Slots past the last circle keep their rows; so does a circle that shows as its row does.
      if (k >= shown) {
        rows_.Add(kept[k - first - 1]);
        continue;
      }
      const Key key = KeyOf(e, static_cast<int>(k));
      if (k != first && holds(key, k)) {
        rows_.Add(kept[k - first - 1]);
        continue;
      }
      WriteRow(e, key, words, rows_.text());
      rows_.EndRow();
      keys_[k] = key;
      ++written_;
    }
  }
  return rows_.View().First(shown);
}

}  // namespace engine
