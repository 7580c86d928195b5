/*
 * Fills a dialog list and keeps the rows in a PackedRows copy, so that Show skips the fill when
 * the copy, the list's own count and filled_ agree.
 */
#include "shell/list_rows.h"

namespace shell {

bool ListRows::Holds(const platform::Dialog& dialog, std::size_t count) const {
  return filled_ && rows_.size() == count && dialog.ListCount(id_) == static_cast<int>(count);
}

bool ListRows::Show(platform::Dialog& dialog, const std::vector<std::string>& rows) {
  if (Holds(dialog, rows.size())) {
    const kernel::PackedRowsView held = rows_.View();
    std::size_t row = 0;
    while (row < rows.size() && held[row] == rows[row]) ++row;
    if (row == rows.size()) return false;
  }
  dialog.ListSetRows(id_, rows);
  rows_.Clear();
  for (const std::string& row : rows) rows_.Add(row);
  filled_ = true;
  ++fills_;
  return true;
}

bool ListRows::Show(platform::Dialog& dialog, kernel::PackedRowsView rows) {
  if (Holds(dialog, rows.size()) && rows_.View() == rows) return false;
  dialog.ListSetRows(id_, rows);
  rows_.Assign(rows);
  filled_ = true;
  ++fills_;
  return true;
}

}  // namespace shell
