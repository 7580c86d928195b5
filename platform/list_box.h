#pragma once
// A dialog's list box (platform-internal): a list view over rows kept as the program's own texts.
// Filling it anew is one reset of its rows, and a row is turned into screen text and drawn only
// when it comes into sight. A list that scrolls across a set width gives every row the same size,
// so it measures none; any other list measures its rows when it is next laid out, so that the
// widest sets how far it scrolls across.

#include <QAbstractListModel>
#include <QListView>
#include <QSize>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/packed_rows.h"

namespace platform {

// The rows of a list box, in the order shown, kept back to back in one text: filled anew, the
// rows take no memory of their own.
class ListBoxRows : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int Count() const { return static_cast<int>(ends_.size()); }
  std::string_view Text(int row) const;
  // Puts these rows in place of all the rows held: the views start afresh, nothing selected.
  void Reset(const std::vector<std::string>& rows);
  void Reset(kernel::PackedRowsView rows);
  void Insert(int row, std::string_view text);
  void Remove(int row);
  // The size every row takes; an invalid size lets each row be measured by its text.
  void SetRowSize(QSize size);

 private:
  std::size_t Start(int row) const { return row == 0 ? 0 : ends_[static_cast<std::size_t>(row - 1)]; }

  std::string text_;
  std::vector<std::size_t> ends_;  // where each row's text ends in text_
  QSize rowSize_;
};

class ListBox : public QListView {
 public:
  ListBox(QWidget* parent, bool sorted, bool multipleSelection);

  int Count() const { return rows_->Count(); }
  // Empty for a row that is not there.
  std::string Text(int row) const;
  // A sorted list puts the text where it sorts (before rows equal to it); any other list at `row`
  // (-1 or past the end: at the end). Returns the row it went to.
  int Insert(int row, std::string_view text);
  void Delete(int row);
  // These rows in place of all (a sorted list sorts them).
  void SetRows(const std::vector<std::string>& rows);
  void SetRows(kernel::PackedRowsView rows);
  // The first row that shows exactly this text; -1 when none does.
  int Find(std::string_view text) const;

  // The first selected row as the selection was made (-1 for none), and every selected row in order.
  int Selection() const;
  std::vector<int> Selections() const;
  // Only `row` is selected and current (none when it is not a row).
  void Select(int row);
  void SetSelected(int row, bool selected);

  // The width the list scrolls across (0: its own width); its rows are then never cut.
  void SetHorizontalExtent(int pixels);
  int HorizontalExtent() const { return extent_; }
  // Whole rows in sight at once, laid out now rather than at the next turn of the event loop.
  int VisibleRows();

 protected:
  void changeEvent(QEvent* event) override;
  // A change of selection repaints what is in sight rather than laying out every row to find the
  // rows it touched.
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;

 private:
  // Rows of a list that scrolls across its extent are all as wide as it and one line of the
  // font high.
  void SizeRows();

  ListBoxRows* rows_;  // the view's own
  bool sorted_;
  int extent_ = 0;
  bool extentGiven_ = false;
};

}  // namespace platform
