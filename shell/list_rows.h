#pragma once
// The rows a dialog's list was last filled with, kept beside it: when the figure changes the list
// is filled again only if the rows it should show differ from them, so that a figure of a
// thousand faces costs one comparison per command rather than a thousand rows added.

#include <string>
#include <vector>

#include "kernel/packed_rows.h"
#include "platform/dialog.h"

namespace shell {

class ListRows {
 public:
  explicit ListRows(int listId) : id_(listId) {}

  // List `listId` of the dialog shows `rows` in order (a sorted list sorts them): filled again
  // unless it holds them already. True when it was filled.
  bool Show(platform::Dialog& dialog, const std::vector<std::string>& rows);
  bool Show(platform::Dialog& dialog, kernel::PackedRowsView rows);
  kernel::PackedRowsView rows() const { return rows_.View(); }
  // How many times the list was filled.
  int fills() const { return fills_; }

 private:
  // Whether the list holds these rows already (a list emptied or made again since, a dialog
  // created anew, is filled whatever it held).
  bool Holds(const platform::Dialog& dialog, std::size_t count) const;

  int id_;
  bool filled_ = false;
  kernel::PackedRows rows_;
  int fills_ = 0;
};

}  // namespace shell
