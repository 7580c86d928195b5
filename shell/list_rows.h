#pragma once
// The rows a dialog's list was last filled with, kept beside it: when the figure changes the list
// is filled again only if the rows it should show differ from them, so that a figure of a
// thousand faces costs one comparison per command rather than a thousand rows added.

#include <string>
#include <vector>

#include "platform/dialog.h"

namespace shell {

class ListRows {
 public:
  explicit ListRows(int listId) : id_(listId) {}

  // List `listId` of the dialog shows `rows` in order (a sorted list sorts them): filled again
  // unless it holds them already. True when it was filled.
  bool Show(platform::Dialog& dialog, std::vector<std::string> rows);
  const std::vector<std::string>& rows() const { return rows_; }
  // How many times the list was filled.
  int fills() const { return fills_; }

 private:
  int id_;
  bool filled_ = false;
  std::vector<std::string> rows_;
  int fills_ = 0;
};

}  // namespace shell
