#include "shell/list_rows.h"

#include <utility>

namespace shell {

bool ListRows::Show(platform::Dialog& dialog, std::vector<std::string> rows) {
  // A list emptied or made again since (a dialog created anew) is filled whatever it held.
  if (filled_ && rows == rows_ && dialog.ListCount(id_) == static_cast<int>(rows_.size())) return false;
  dialog.ListSetRows(id_, rows);
  rows_ = std::move(rows);
  filled_ = true;
  ++fills_;
  return true;
}

}  // namespace shell
