#include "platform/list_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "kernel/text_encoding.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

char32_t Shown(char byte) { return kernel::ProgramTextToUnicode(static_cast<std::uint8_t>(byte)); }

// The order of the texts on the screen: character by character as the screen codes them.
bool ShownBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Shown(x) < Shown(y); });
}

// Whether two texts show the same (a few symbols have two codes).
bool ShownAlike(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Shown(x) == Shown(y); });
}

}  // namespace

int ListBoxRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant ListBoxRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return ToQString(Text(index.row()));
  if (role == Qt::SizeHintRole && rowSize_.isValid()) return rowSize_;
  return {};
}

Qt::ItemFlags ListBoxRows::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ListBoxRows::Reset(std::vector<std::string> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void ListBoxRows::Insert(int row, std::string text) {
  beginInsertRows(QModelIndex(), row, row);
  rows_.insert(rows_.begin() + row, std::move(text));
  endInsertRows();
}

void ListBoxRows::Remove(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ListBoxRows::SetRowSize(QSize size) {
  if (size == rowSize_) return;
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

std::string ListBox::Text(int row) const { return row >= 0 && row < Count() ? rows_->Text(row) : std::string(); }

int ListBox::Insert(int row, std::string text) {
  if (sorted_) {
    int first = 0;
    int last = Count();
    while (first < last) {
      const int middle = first + (last - first) / 2;
      if (ShownBefore(rows_->Text(middle), text)) first = middle + 1;
      else last = middle;
    }
    row = first;
  } else if (row < 0 || row > Count()) {
    row = Count();
  }
  rows_->Insert(row, std::move(text));
  return row;
}

void ListBox::Delete(int row) {
  if (row >= 0 && row < Count()) rows_->Remove(row);
}

void ListBox::SetRows(std::vector<std::string> rows) {
  if (sorted_ && !std::is_sorted(rows.begin(), rows.end(), ShownBefore))
    std::stable_sort(rows.begin(), rows.end(), ShownBefore);
  rows_->Reset(std::move(rows));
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
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void ListBox::SetSelected(int row, bool selected) {
  if (row < 0 || row >= Count()) return;
  selectionModel()->select(rows_->index(row), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void ListBox::SetHorizontalExtent(int pixels) {
  extent_ = std::max(0, pixels);
  if (horizontalScrollBarPolicy() != Qt::ScrollBarAsNeeded) setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideNone);
  SizeRows();
}

int ListBox::VisibleRows() {
  if (Count() == 0) return 0;
  doItemsLayout();
  const int row = sizeHintForRow(0);
  return row > 0 ? viewport()->height() / row : 0;
}

void ListBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) SizeRows();
  QListView::changeEvent(event);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection&) const { return viewport()->rect(); }

void ListBox::SizeRows() {
  const bool even = extent_ > 0;
  setUniformItemSizes(even);
  rows_->SetRowSize(even ? QSize(extent_, fontMetrics().height() + 2) : QSize());
}

}  // namespace platform
