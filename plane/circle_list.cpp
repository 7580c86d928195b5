/*
 * Fills a dialog list with one row per circle, giving its index, a colon and its text, and marks
 * the circles CircleText reports as unused; the earlier selection is kept when it still fits.
 * ChosenCircle reads the picked row, and takes a lone row as chosen.
 */
#include "plane/circle_list.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/step_engine.h"
#include "kernel/packed_rows.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

constexpr int kStringNotUsed = 162;
// The list scrolls across lines wider than itself.
constexpr int kListExtentPixels = 1000;

}  // namespace

void FillCircleList(platform::Dialog& dialog, int id, const engine::StepEngine& engine) {
  // Read before the rows are replaced, so the same row can be selected again.
  const int selected = dialog.ListSelection(id);
  dialog.ListSetHorizontalExtent(id, kListExtentPixels);
  // The rows are written back to back, with the circles' words looked up once.
  kernel::PackedRows rows;
  const engine::StepEngine::CircleWords words = engine.LoadCircleWords();
  const std::string notUsed = " (" + resources::LoadString(kStringNotUsed) + ")";
  std::string text;
  for (int c = 0; c <= engine.tables.last_circle; ++c) {
    const bool used = engine.CircleText(c, text, words, false, false, false) != 0;
    std::string& row = rows.text();
    // Twelve characters hold any 32-bit int in decimal, sign included.
    std::array<char, 12> number{};
    const auto end = std::to_chars(number.data(), number.data() + number.size(), c).ptr;
    row.append(number.data(), end);
    row += ": ";
    row += text;
    if (!used) row += notUsed;
    rows.EndRow();
  }
  dialog.ListSetRows(id, rows.View());
  // A selection past the end of a shorter list is dropped.
  if (selected >= 0 && selected < dialog.ListCount(id)) dialog.ListSelect(id, selected);
}

int ChosenCircle(const platform::Dialog& dialog, int id) {
  const int count = dialog.ListCount(id);
  if (count == 0) return -1;
  if (count == 1) return 0;
  return dialog.ListSelection(id);
}

}  // namespace plane
