#pragma once
// Rows of text kept back to back in one text, with where each row ends: a list of a thousand rows
// is one text and one table of ends rather than a thousand texts of their own, so that filling,
// copying and comparing it costs no allocation a row.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// A look at packed rows kept elsewhere: row i runs from the end of row i - 1 (0 for the first)
// to ends[i] in text.
struct PackedRowsView {
  std::string_view text;
  std::span<const std::size_t> ends;

  std::size_t size() const { return ends.size(); }
  bool empty() const { return ends.empty(); }
  std::string_view operator[](std::size_t row) const {
    const std::size_t start = row == 0 ? 0 : ends[row - 1];
    return text.substr(start, ends[row] - start);
  }
  // The first `count` rows.
  PackedRowsView First(std::size_t count) const {
    return count == 0 ? PackedRowsView{} : PackedRowsView{text.substr(0, ends[count - 1]), ends.first(count)};
  }
  // The same rows: the same text cut at the same places.
  bool operator==(const PackedRowsView& other) const {
    return text == other.text && std::ranges::equal(ends, other.ends);
  }
};

// Packed rows of one's own, written one after another: a row is appended to text() and closed
// with EndRow. Emptied and written again, they keep their memory.
class PackedRows {
 public:
  void Clear() {
    text_.clear();
    ends_.clear();
  }
  std::string& text() { return text_; }
  void EndRow() { ends_.push_back(text_.size()); }
  void Add(std::string_view row) {
    text_ += row;
    EndRow();
  }
  // Keeps the first `count` rows only.
  void Truncate(std::size_t count) {
    text_.resize(count == 0 ? 0 : ends_[count - 1]);
    ends_.resize(count);
  }
  void Assign(PackedRowsView rows) {
    text_.assign(rows.text);
    ends_.assign(rows.ends.begin(), rows.ends.end());
  }
  std::size_t size() const { return ends_.size(); }
  PackedRowsView View() const { return {text_, ends_}; }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

}  // namespace kernel
