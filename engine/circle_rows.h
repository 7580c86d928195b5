#pragma once
// The rows the lists of circles show, one a circle in index order ("center A; points BC", a
// deleted circle marked "not used"), kept beside the figure: when the figure changes only the rows
// of the circles whose text changed (made, deleted, given other points, another arc or other
// labels) are written again, and all of them in another number form (an arc's angle shows in it).
// A slot's row outlives its circle while the slot is unused, so that a circle made again as it
// was (Redo, the same block brought in again) finds its row written.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/step_engine.h"
#include "kernel/line_circle_records.h"
#include "kernel/packed_rows.h"

namespace engine {

class CircleRows {
 public:
  // The rows of circles 0 to the last one of the engine's tables; `notUsed` ends the row of a
  // deleted circle in brackets. The rows looked at stay valid until the next Follow.
  kernel::PackedRowsView Follow(const StepEngine& e, std::string_view notUsed);
  // How many rows Follow has written since the rows were made (a row found unchanged is not
  // written).
  long written() const { return written_; }

 private:
  // What a row's text is made of: the circle's own fields that its text shows and the labels of
  // its centre and its listed points (kNoLabel past the last point, which shows no name).
  struct Key {
    std::int16_t count = -1;
    std::uint8_t exists = 0;
    std::uint8_t fullCircle = 0;
    kernel::Real arcAngle = 0;
    std::array<std::uint16_t, kernel::kCirclePointCapacity + 1> labels{};
    bool operator==(const Key& other) const;
  };
  static constexpr std::uint16_t kNoLabel = 0xFFFF;
  static Key KeyOf(const StepEngine& e, int c);
  // The row of a circle whose key is `key`, appended to `text`.
  void WriteRow(const StepEngine& e, const Key& key, const StepEngine::CircleWords& words, std::string& text) const;

  // The rows written, slot by slot, each with what it was written from.
  std::vector<Key> keys_;
  kernel::PackedRows rows_;
  // The rows after the first one written again, while they are written.
  kernel::PackedRows after_;
  WordLookup words_ = nullptr;       // the words and the mark the rows were written with
  std::string notUsed_;
  int numberWidth_ = -1;             // the number form an arc's angle was written in
  int numberDecimals_ = -1;
  long written_ = 0;
};

}  // namespace engine
