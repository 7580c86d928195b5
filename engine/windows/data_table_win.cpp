// The data table of a geometry window: rows of its first measurements recorded while a slider
// moves, listed in the window's data window.
#include <string>

#include "engine/windows/data_collection.h"
#include "engine/windows/geom10_win.h"
#include "kernel/file_names.h"
#include "platform/message_box.h"
#include "resources/resource_library.h"
#include "shell/data_win.h"

namespace engine {

namespace {

// Resource string ids read through resources::LoadString: the two texts of the question before
// deleting the data, and the data window's title, which is also the stem of its file name.
constexpr int kStringCareful = 2;
constexpr int kStringData = 102;
constexpr int kStringDeleteData = 109;

}  // namespace

// Columns are taken from the measurements in order. Hidden ones are skipped, and so is any whose
// text does not compile (a positive code). A point fills Dimension() columns and any other value
// fills one. An item that would overflow kDataColumns is skipped, but a later one-column item can
// still take the room left: with two columns free in space, a point (3) is passed over and a
// following length (1) fits.
std::vector<DataColumnItem> TGeom10Win::DataTableColumns() {
  std::vector<DataColumnItem> items;
  int columns = 0;
  for (const view::TextItem& item : textItems.measurements) {
    if (columns >= kDataColumns) break;
    if (!item.shown) continue;
    std::string text = item.text;
    ExprValue value;
    const int code = CompileExpression(text, value);
    if (code > 0) continue;
    // A code that is not positive gives the value's kind as its negation, so -code equal to kPoint
    // marks a point.
    const bool point = -code == static_cast<int>(ValueKind::kPoint);
    const int values = point ? Dimension() : 1;
    if (columns + values > kDataColumns) continue;
    items.push_back({item.text, values});
    columns += values;
  }
  return items;
}

int TGeom10Win::RecordDataRow() {
  // Rows are recorded only while the data are collected (Other > Data > Collect), so a slider
  // moved without it never brings the data window up.
  if (!DataCollecting(*this) || dataWindow_->editor().IsModified()) return 0;
  // Recompiles each column's text to read its current value, writing up to item.values of x, y, z
  // into the row. A row that stays all zero (no column written) or equals a row already kept adds
  // nothing. The function returns 1 only when a row was added.
  DataRow row{};
  int column = 0;
  for (const DataColumnItem& item : DataTableColumns()) {
    std::string text = item.text;
    ExprValue value;
    if (CompileExpression(text, value) > 0) continue;
    const Real values[3] = {value.x, value.y, value.z};
    // The column bound keeps writes inside the row even if the column list and the values
    // disagree.
    for (int k = 0; k < item.values && column < kDataColumns; ++k) row[static_cast<std::size_t>(column++)] = values[k];
  }
  if (column == 0 || !AddDistinctRow(dataRows, row)) return 0;
  // The first row rebuilds the whole listing. Each later row appends only its own line: the third
  // distinct row calls ListingText(2).
  ListingText(dataRows.size() == 1 ? shell::kWholeListing : static_cast<int>(dataRows.size()) - 1);
  return 1;
}

// Any index outside dataRows (shell::kWholeListing among them) rebuilds the text from every row
// and brings the window up. A valid index appends that row's single line.
void TGeom10Win::ListingText(int row) {
  shell::TDataWin* window = dataWindow();
  const shell::NumberFormat& f = window->numberFormat;
  DataTableFormat format;
  format.width = f.fieldWidth;
  format.decimals = f.decimals;
  format.separatorMode = f.tabbed != 0;
  const std::vector<DataColumnItem> items = DataTableColumns();
  if (row < 0 || static_cast<std::size_t>(row) >= dataRows.size()) {
    window->preText.text = DataTableText(items, dataRows, format);
    window->ShowText();
    window->Show();
    return;
  }
  const std::string line = DataRowLine(dataRows[static_cast<std::size_t>(row)], DataColumnCount(items), format);
  // A line that would take the text to kDataTextLimit or past it is not listed, though its row
  // stays in dataRows.
  if (window->preText.text.size() + line.size() >= kDataTextLimit) return;
  window->preText.text += line;
  platform::TextEditor& editor = window->editor();
  editor.SetText(window->preText.text);
  const int end = editor.Length();
  editor.SetSelection(end, end);
  // Clearing the modified mark lets RecordDataRow keep appending. That mark is set only by the
  // user's own edits, and those stop collection so the typed text is never overwritten.
  editor.SetModified(false);
}

// Does nothing to a data window that was never made.
void TGeom10Win::FreeDataRows() {
  dataRows.clear();
  // The window's listing goes with them unless the user edited it.
  if (dataWindow_ != nullptr && !dataWindow_->editor().IsModified()) {
    dataWindow_->preText.text.clear();
    dataWindow_->ShowText();
  }
}

// Returns 0 without asking when there are no rows, and 0 when the user declines. Returns 1 once
// the rows are gone.
int TGeom10Win::CmZeroData() {
  if (dataRows.empty()) return 0;
  if (AskBox(resources::LoadString(kStringDeleteData), resources::LoadString(kStringCareful),
             shell::kAskYesNo) != platform::IDYES)
    return 0;
  dataRows.clear();
  SetupMenuChecks(false);
  shell::TDataWin* window = dataWindow();
  if (!window->editor().IsModified()) {
    // Rebuilds the listing from the now empty rows.
    ListingText(shell::kWholeListing);
  } else {
    // An edited listing is emptied outright and the window shown.
    window->preText.text.clear();
    window->ShowText();
    window->Show();
  }
  return 1;
}

// Makes the window on first use, hidden (fileMsg.hidden = 1). DataCollecting reads that as not
// collecting, so making it for a listing does not start collection. A field width taken before the
// window existed is applied here.
shell::TDataWin* TGeom10Win::dataWindow() {
  if (!dataWindow_) {
    const std::string title = resources::LoadString(kStringData);
    dataWindow_ = new shell::TDataWin(this, title, title + ".txt", {}, fontWin.textSlot);
    dataWindow_->fileMsg.hidden = 1;
    dataWindow_->Create();
    UpdateDataCaption();
    TakeDataFieldWidth(dataFieldWidthFromFile_);
  }
  return dataWindow_;
}

// The width is always stored so that a window made later takes it. It is applied only when it is
// at least the smallest width and leaves two characters beyond the decimals: with 4 decimals it
// must be 6 or more. Otherwise the current width stays.
void TGeom10Win::TakeDataFieldWidth(int width) {
  dataFieldWidthFromFile_ = width;
  if (!dataWindow_) return;
  shell::NumberFormat& format = dataWindow_->numberFormat;
  if (width >= format.smallestFieldWidth && width >= format.decimals + 2)
    format.fieldWidth = static_cast<std::int16_t>(width);
}

// Uses dataWindowIfMade so that asking never creates the window.
bool DataCollecting(const TGeom10Win& window) {
  const shell::TDataWin* data = window.dataWindowIfMade();
  return data != nullptr && data->fileMsg.hidden == 0;
}

// Creates the window if needed. The flag is cleared before Show and set after Hide, so the flag
// and the visible state switch together.
void ToggleDataWindow(TGeom10Win& window) {
  shell::TDataWin* data = window.dataWindow();
  if (data->fileMsg.hidden != 0) {
    data->fileMsg.hidden = 0;
    data->Show();
  } else {
    data->Hide();
    data->fileMsg.hidden = 1;
  }
}

void TGeom10Win::UpdateDataCaption() {
  if (!dataWindow_) return;
  // Caption: the data title, three spaces, then the name part of the geometry window's file.
  dataWindow_->SetFileCaption(resources::LoadString(kStringData) + "   ", kernel::FileNamePart(fileMsg.fileName, false), {});
}

}  // namespace engine
