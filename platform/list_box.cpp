/*
 * Shows a dialog list in a QListView whose model, ListBoxRows, keeps all rows end to end in one
 * string with the end offset of each row; a row's start is the previous row's end. ListBox keeps a
 * sorted list in order by comparing texts through the program-text to Unicode mapping: a binary
 * search on insert, and a stable sort of a whole fill when it is out of order. The selection calls
 * go through the view's selection model. A horizontal extent gives all rows one size, which turns
 * on uniform item sizes.
 */
#include "platform/list_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QRegion>
#include <algorithm>
#include <cstdint>

#include "kernel/text_encoding.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

// Casting to an unsigned byte makes codes above 127 map by their own value rather than as negative
// chars.
char32_t Shown(char byte) { return kernel::ProgramTextToUnicode(static_cast<std::uint8_t>(byte)); }

// The order of the texts on the screen: character by character as the screen codes them.
bool ShownBefore(std::string_view a, std::string_view b) {
  // Characters compare by their shown code point, not their byte value; a text that is a prefix of
  // another sorts first.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Shown(x) < Shown(y); });
}

// Whether two texts show the same (a few symbols have two codes).
bool ShownAlike(std::string_view a, std::string_view b) {
  // Texts of different lengths never show alike.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Shown(x) == Shown(y); });
}

}  // namespace

// The list is flat: a valid parent stands for a row, and rows have no children.
int ListBoxRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant ListBoxRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  // Program text becomes screen text only when the view asks, so only rows that are drawn or
  // measured are converted.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return ToQString(Text(index.row()));
  // With no row size set, no size hint is given and the view measures the row by its text.
  if (role == Qt::SizeHintRole && rowSize_.isValid()) return rowSize_;
  return {};
}

Qt::ItemFlags ListBoxRows::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

std::string_view ListBoxRows::Text(int row) const {
  const std::size_t start = Start(row);
  // Text "abcdefghi" with ends [3,5,9]: row 1 starts at 3 and has 5-3=2 bytes, "de".
  return std::string_view(text_).substr(start, ends_[static_cast<std::size_t>(row)] - start);
}

void ListBoxRows::Reset(const std::vector<std::string>& rows) {
  beginResetModel();
  std::size_t length = 0;
  for (const std::string& row : rows) length += row.size();
  text_.clear();
  text_.reserve(length);
  ends_.clear();
  ends_.reserve(rows.size());
  for (const std::string& row : rows) {
    text_ += row;
    // Keeps the rule that ends_ never decreases and that its last entry equals the size of text_.
    ends_.push_back(text_.size());
  }
  endResetModel();
}

void ListBoxRows::Reset(kernel::PackedRowsView rows) {
  beginResetModel();
  text_.assign(rows.text);
  ends_.assign(rows.ends.begin(), rows.ends.end());
  endResetModel();
}

void ListBoxRows::Insert(int row, std::string_view text) {
  // Row must lie in 0..Count(); ListBox::Insert clamps it before calling.
  beginInsertRows(QModelIndex(), row, row);
  const std::size_t start = Start(row);
  text_.insert(start, text);
  // Ends [3,5] and inserting "xyz" at row 1: the new end starts at 3, giving [3,3,5], and adding 3
  // from row 1 on gives [3,6,8].
  ends_.insert(ends_.begin() + row, start);
  for (auto end = ends_.begin() + row; end != ends_.end(); ++end) *end += text.size();
  endInsertRows();
}

void ListBoxRows::Remove(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  const std::size_t start = Start(row);
  const std::size_t length = ends_[static_cast<std::size_t>(row)] - start;
  text_.erase(start, length);
  ends_.erase(ends_.begin() + row);
  // Every later row shifts back by the removed length, keeping the offsets in step with text_.
  for (auto end = ends_.begin() + row; end != ends_.end(); ++end) *end -= length;
  endRemoveRows();
}

void ListBoxRows::SetRowSize(QSize size) {
  if (size == rowSize_) return;
  // The layout signals make the views ask again for the size hints that data() returns.
  emit layoutAboutToBeChanged();
  rowSize_ = size;
  emit layoutChanged();
}

ListBox::ListBox(QWidget* parent, bool sorted, bool multipleSelection)
    : QListView(parent), rows_(new ListBoxRows(this)), sorted_(sorted) {
  setModel(rows_);
  setSelectionMode(multipleSelection ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::string ListBox::Text(int row) const {
  return row >= 0 && row < Count() ? std::string(rows_->Text(row)) : std::string();
}

int ListBox::Insert(int row, std::string_view text) {
  if (sorted_) {
    int first = 0;
    int last = Count();
    while (first < last) {
      const int middle = first + (last - first) / 2;
      // A lower bound: the first row not shown before the text. Rows "a","b","b","c" with "b"
      // inserted give row 1, before the equal rows.
      if (ShownBefore(rows_->Text(middle), text)) first = middle + 1;
      else last = middle;
    }
    row = first;
  } else if (row < 0 || row > Count()) {
    row = Count();
  }
  rows_->Insert(row, text);
  return row;
}

void ListBox::Delete(int row) {
  if (row >= 0 && row < Count()) rows_->Remove(row);
}

void ListBox::SetRows(const std::vector<std::string>& rows) {
  // A fill already in order is used as given; otherwise a stable sort keeps rows that show alike
  // in their given order.
  if (sorted_ && !std::is_sorted(rows.begin(), rows.end(), ShownBefore)) {
    std::vector<std::string> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), ShownBefore);
    rows_->Reset(sorted);
    return;
  }
  rows_->Reset(rows);
}

void ListBox::SetRows(kernel::PackedRowsView rows) {
  bool inOrder = true;
  // Only adjacent pairs are checked, and the loop stops at the first pair out of order; an
  // unsorted list skips the check entirely.
  for (std::size_t row = 1; sorted_ && inOrder && row < rows.size(); ++row) inOrder = !ShownBefore(rows[row], rows[row - 1]);
  if (!inOrder) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) texts.emplace_back(rows[row]);
    SetRows(texts);
    return;
  }
  rows_->Reset(rows);
}

int ListBox::Find(std::string_view text) const {
  for (int row = 0; row < Count(); ++row)
    if (ShownAlike(rows_->Text(row), text)) return row;
  return -1;
}

int ListBox::Selection() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

std::vector<int> ListBox::Selections() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void ListBox::Select(int row) {
  selectionModel()->clearSelection();
  if (row < 0 || row >= Count()) return;
  const QModelIndex index = rows_->index(row);
  selectionModel()->select(index, QItemSelectionModel::Select);
  // NoUpdate makes the row current without touching the selection just made.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void ListBox::SetSelected(int row, bool selected) {
  if (row < 0 || row >= Count()) return;
  selectionModel()->select(rows_->index(row), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void ListBox::SetHorizontalExtent(int pixels) {
  const int extent = std::max(0, pixels);
  // The first call always applies, even with 0, because extentGiven_ is still false.
  if (extentGiven_ && extent == extent_) return;
  extentGiven_ = true;
  extent_ = extent;
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Rows are shown whole and reached with the scroll bar rather than cut short with an ellipsis.
  setTextElideMode(Qt::ElideNone);
  SizeRows();
}

int ListBox::VisibleRows() {
  if (Count() == 0) return 0;
  // Laying out the items now makes the size hint of row 0 hold the current size rather than a
  // stale one.
  doItemsLayout();
  const int row = sizeHintForRow(0);
  // A viewport 100 pixels high with rows 18 high gives 5 whole rows.
  return row > 0 ? viewport()->height() / row : 0;
}

void ListBox::changeEvent(QEvent* event) {
  // The row height follows the font's metrics, so a new font sizes the rows again.
  if (event->type() == QEvent::FontChange) SizeRows();
  QListView::changeEvent(event);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection&) const { return viewport()->rect(); }

void ListBox::SizeRows() {
  // Extent 300 with a font 14 high gives rows of 300x16; extent 0 turns uniform sizes off and
  // leaves each row to be measured.
  const bool even = extent_ > 0;
  setUniformItemSizes(even);
  rows_->SetRowSize(even ? QSize(extent_, fontMetrics().height() + 2) : QSize());
}

}  // namespace platform
