#include "engine/circle_rows.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

constexpr std::size_t kRowRoom = 48;

}  // namespace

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

std::span<const std::string> CircleRows::Follow(const StepEngine& e, std::string_view notUsed) {
  if (e.words != words_ || notUsed != notUsed_ || e.number_width != numberWidth_ ||
      e.number_decimals != numberDecimals_) {
    keys_.clear();
    rows_.clear();
    words_ = e.words;
    notUsed_ = notUsed;
    numberWidth_ = e.number_width;
    numberDecimals_ = e.number_decimals;
  }
  const int n = std::clamp<int>(e.tables.last_circle + 1, 0, static_cast<int>(e.tables.circles.size()));
  if (static_cast<int>(keys_.size()) < n) {
    keys_.resize(static_cast<std::size_t>(n));
    rows_.resize(static_cast<std::size_t>(n));
  }
  // The words of the rows, looked up once the first row is written.
  std::optional<StepEngine::CircleWords> words;
  for (int c = 0; c < n; ++c) {
    const auto k = static_cast<std::size_t>(c);
    const Key key = KeyOf(e, c);
    if (key.count >= 0 && key == keys_[k]) continue;
    if (!words) words = e.LoadCircleWords();
    std::string& row = rows_[k];
    // Room for a row of a few points in one go, rather than growing it name by name.
    row.reserve(kRowRoom);
    if (e.CircleText(c, row, *words, false, false, false) == 0) {
      row += " [";
      row += notUsed;
      row += "]";
    }
    keys_[k] = key;
    ++written_;
  }
  return std::span<const std::string>(rows_).first(static_cast<std::size_t>(n));
}

}  // namespace engine
