/*
 * Runs the graph control dialog on a graph item and keeps the graph window's inventory list in
 * step with the window's graphs. EditGraphItem gives the dialog the caller's record, but Read
 * fills a copy, and the record takes the copy only when OK passes every check. NewItem and
 * EditItem first put the record's colour into the window's colour role, because the dialog's
 * colour button edits that role and Read takes the colour back from it. The inventory's
 * trace-dialog hooks (Records, RemoveRecord, MayHide and the rest) all work on the owner's
 * graphs(), and each change ends in GraphsChanged so the window draws it again.
 */
#include "plane/graph_inventory_dlg.h"

#include <cerrno>
#include <cstdlib>

#include "engine/point_parameter.h"
#include "plane/geom11_win.h"
#include "plane/graph_win.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "shell/message_numbers.h"

namespace plane {

namespace {

constexpr int kMsgMakeSelection = 15;
constexpr int kStringControl = 143;
constexpr int kStringColour = 146;
constexpr int kStringHidden = 877;
constexpr int kListExtent = 1000;
constexpr int kListFontSlot = 0;
// Checked before the count is cast into the 16-bit word9, so a larger count is refused rather than
// wrapped.
constexpr int kLargestSteps = 32767;
// The thickness is cast into the 8-bit high11, so 255 is the largest value that fits.
constexpr int kLargestThickness = 255;

// A whole number as typed (blanks around it allowed); false for anything else.
bool ReadWhole(const std::string& text, long& value) {
  // strtol sets errno only on overflow, so it is cleared first; otherwise a stale error would fail
  // a good number.
  errno = 0;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
  // strtol skips leading blanks, and the loop above skips trailing ones. An end still at the start
  // means no digits were read. So "12 " gives true with 12, while "12a", "" and "  " give false.
  return end != text.c_str() && end != nullptr && *end == '\0' && errno == 0;
}

// The graph control dialog on GRTRACE. It shares its controls and their reading with the trace
// editor but stays its own: a graph's range is two typed numbers (the trace editor computes
// expressions), each bad entry has its own message, a single step is a graph while a trace needs
// two, and a graph has no pen vertex or drawing mode, so its mode word (and its hidden flag) is
// kept as it was.
class TGraphEditDlg : public shell::TDlg {
 public:
  // The record is held by reference and written only in OnOk, after Read has checked every field.
  TGraphEditDlg(TGraphWin& window, kernel::TraceRecord& record)
      : TDlg(&window, "GRTRACE"), window_(window), record_(record) {}

 protected:
  void SetupWindow() override {
    TDlg::SetupWindow();
    // A point control is passed on as -1, which CheckTraceControl takes as the vertex choice.
    // Otherwise word5 is read as a signed slider index.
    const int control = record_.byte4 == kControlPoint ? -1 : static_cast<std::int16_t>(record_.word5);
    engine::CheckTraceControl(*this, control);
    std::string vertex;
    // The vertex box is filled only for a point control; for a slider it is left empty.
    if (control < 0) window_.plane().AppendPointName(vertex, static_cast<std::int16_t>(record_.word5));
    SetItemText(kGraphVertexEdit, vertex);
    SetItemText(kGraphStepsEdit, std::to_string(GraphSteps(record_)));
    SetItemText(kGraphLowEdit, window_.plane().FormatNumber(record_.value17, true));
    SetItemText(kGraphHighEdit, window_.plane().FormatNumber(record_.value27, true));
    SetItemText(kGraphThicknessEdit, std::to_string(record_.high11));
  }

  bool OnCommand(int id) override {
    if (id == kGraphColourButton) {
      window_.EditColor(kGraphColourRole, this);
      return true;
    }
    return TDlg::OnCommand(id);
  }

  void OnOk() override {
    kernel::TraceRecord edited = record_;
    // Read fills a copy, so a bad entry leaves the caller's record untouched.
    const int error = Read(edited);
    if (error != 0) {
      window_.Msg(error);
      return;  // the dialog stays open and the record as it was
    }
    record_ = edited;
    TDlg::OnOk();
  }

 private:
  TGraphWin& window_;
  kernel::TraceRecord& record_;

  int Read(kernel::TraceRecord& r) {
    long steps = 0;
    // The checks run in order and the first failure decides the message. Steps "0" or "x" give
    // kPositiveValue, "40000" gives kOutOfBounds, and neither number field is read until the
    // counts pass.
    if (!ReadWhole(GetItemText(kGraphStepsEdit), steps) || steps <= 0) return shell::kPositiveValue;
    if (steps > kLargestSteps) return shell::kOutOfBounds;
    long thickness = 0;
    if (!ReadWhole(GetItemText(kGraphThicknessEdit), thickness) || thickness < 0 || thickness > kLargestThickness)
      return shell::kOutOfBounds;
    Real low = 0;
    Real high = 0;
    // A parse failure of low or high returns ParseNumber's own error code for OnOk to show.
    if (const int e = window_.plane().ParseNumber(GetItemText(kGraphLowEdit), low); e != 0) return e;
    if (const int e = window_.plane().ParseNumber(GetItemText(kGraphHighEdit), high); e != 0) return e;
    // A negative control means the vertex choice is checked, so the typed name must name an
    // existing point.
    const int control = engine::CheckedTraceControl(*this);
    if (control < 0) {
      const int p = window_.plane().FindPointByName(GetItemText(kGraphVertexEdit));
      if (p < 0 || !window_.plane().tables().PointExists(p)) return shell::kCouldNotFind;
      // Only a point that slides on its object has a parameter for the graph to run.
      if (!engine::PointHasParameter(window_.plane().stepEngine, p)) return shell::kCannotMoveThisPoint;
      r.byte4 = kControlPoint;
      r.word5 = static_cast<std::uint16_t>(p);
    } else {
      r.byte4 = kControlSlider;
      r.word5 = static_cast<std::uint16_t>(control);
    }
    r.word9 = static_cast<std::uint16_t>(steps);
    r.value17 = low;
    r.value27 = high;
    r.high11 = static_cast<std::uint8_t>(thickness);
    // The colour comes from the role the colour button edits, which the caller filled from the
    // record before the dialog opened.
    r.low11 = static_cast<std::uint8_t>(window_.preWin.roles[kGraphColourRole]);
    return 0;
  }
};

}  // namespace

// True only on IDOK; on any other ending the record is as it was.
bool EditGraphItem(TGraphWin& window, kernel::TraceRecord& record) {
  TGraphEditDlg dialog(window, record);
  return dialog.Execute() == platform::IDOK;
}

std::string GraphItemText(TGraphWin& window, const kernel::TraceRecord& record) {
  std::string control;
  if (record.byte4 == kControlPoint) {
    window.plane().AppendPointName(control, static_cast<std::int16_t>(record.word5));
  } else if (record.word5 < kGraphSliderSymbols.size()) {
    control = std::string(1, kGraphSliderSymbols[record.word5]);
  }
  return resources::LoadString(kStringControl) + " " + control + ": " +
         window.plane().FormatNumber(record.value17, true) + " .. " + window.plane().FormatNumber(record.value27, true) +
         " (" + std::to_string(GraphSteps(record)) + "), " + resources::LoadString(kStringColour) + " " +
         std::to_string(GraphColour(record));
}

TGrTraceDlg::TGrTraceDlg(TGraphWin* owner) : TTraceDlg(owner, "GRTRACEINV"), owner_(owner) {}

void TGrTraceDlg::SetupWindow() {
  // The tracing inventory's own set-up fills its list from the window's traces: only the base
  // dialog's is wanted here.
  TDlg::SetupWindow();
  // The two lists and the current-measurement line share one font. The extent lets rows wider than
  // a list scroll sideways.
  const platform::FontSpec listFont = owner_->SlotFont(kListFontSlot);
  SetItemFont(kGraphMeasurementList, listFont);
  ListSetHorizontalExtent(kGraphMeasurementList, kListExtent);
  SetItemFont(kGraphList, listFont);
  ListSetHorizontalExtent(kGraphList, kListExtent);
  SetItemFont(kGraphCurrentMeasurement, listFont);
  // FillList comes last because it ends in UpdateHideButton, which needs the graph list filled.
  FillGraphList();
  ShowCurrentGraph();
  FillList();
}

bool TGrTraceDlg::OnCommand(int id) {
  if (id == kGraphHori) {
    Hori();
    return true;
  }
  return TTraceDlg::OnCommand(id);
}

void TGrTraceDlg::OnNotify(int id, platform::ControlNotification what) {
  // Only a new selection in the graph list can change whether "hide" is offered.
  if (id == kGraphList && what == platform::ControlNotification::SelectionChanged) UpdateHideButton();
}

// Show reports whether the rows were put in again, which happens only when the measurement texts
// changed.
bool TGrTraceDlg::FillGraphList() {
  if (!IsCreated()) return false;
  std::vector<std::string> rows;
  for (const view::TextItem& item : owner_->measurements) rows.push_back(item.text);
  return measurementRows_.Show(*this, std::move(rows));
}

void TGrTraceDlg::ShowCurrentGraph() {
  if (IsCreated()) SetItemText(kGraphCurrentMeasurement, owner_->CurrentMeasurementName());
}

void TGrTraceDlg::FillList() {
  if (!IsCreated()) return;
  ListClear(kGraphList);
  const GraphItems& graphs = owner_->graphs();
  // The loop stops at the shorter of records and companions, so a record without a companion is
  // not listed.
  for (std::size_t i = 0; i < graphs.records.size() && i < graphs.companions.size(); ++i) {
    std::string line;
    if (engine::TraceHidden(graphs.records[i])) line += " [" + resources::LoadString(kStringHidden) + "] ";
    // Companion text 0 is the horizontal measurement and text 1 is the vertical one, as NewItem
    // stores them.
    line += "(" + CompanionText(graphs.companions[i], 0) + "," + CompanionText(graphs.companions[i], 1) + ") ";
    line += GraphItemText(*owner_, graphs.records[i]);
    ListAdd(kGraphList, line);
  }
  UpdateHideButton();
}

int TGrTraceDlg::MeasurementSelection() const {
  const int n = ListCount(kGraphMeasurementList);
  if (n == 0) return -1;
  // With one entry it counts as chosen even when nothing is selected; with more, the selection is
  // returned, and that may be -1.
  return n == 1 ? 0 : ListSelection(kGraphMeasurementList);
}

bool TGrTraceDlg::SelectionIsCurrent() const {
  const int i = SelectedIndex();
  const GraphItems& graphs = owner_->graphs();
  if (i < 0 || i >= static_cast<int>(graphs.companions.size())) return false;
  // A graph is current when its horizontal measurement is the window's current measurement, and
  // only current graphs are drawn.
  return CompanionText(graphs.companions[static_cast<std::size_t>(i)], 0) == owner_->CurrentMeasurementName();
}

void TGrTraceDlg::UpdateHideButton() {
  TTraceDlg::UpdateHideButton();
  EnableItem(kGraphHide, SelectionIsCurrent());
}

std::vector<kernel::TraceRecord>& TGrTraceDlg::Records() { return owner_->graphs().records; }

void TGrTraceDlg::RemoveRecord(int k) {
  GraphItems& graphs = owner_->graphs();
  graphs.Remove(k);
  // When removing this graph leaves none current, the owner chooses a graph of the measurement
  // again.
  if (!graphs.HasCurrent()) owner_->SelectGraphOfMeasurement(false);
}

void TGrTraceDlg::RemoveAllRecords() { owner_->graphs().Clear(); }

// Hiding is allowed only for the selected row, and only when that row's graph is current.
bool TGrTraceDlg::MayHide(int k) const { return k == SelectedIndex() && SelectionIsCurrent(); }

void TGrTraceDlg::AfterHide(int /*k*/) { owner_->SelectGraphOfMeasurement(true); }

void TGrTraceDlg::RecordsChanged() { owner_->GraphsChanged(); }

void TGrTraceDlg::Hori() {
  const int i = MeasurementSelection();
  if (i < 0) {
    owner_->Msg(kMsgMakeSelection);
    return;
  }
  // The selected measurement becomes the horizontal one. The window is painted at once, so the
  // curves change before the label and the hide button are updated.
  owner_->SelectMeasurement(i);
  owner_->RepaintNow();
  ShowCurrentGraph();
  UpdateHideButton();
}

void TGrTraceDlg::NewItem() {
  const int vertical = MeasurementSelection();
  // The selected measurement becomes the vertical one; the horizontal one is the window's current
  // measurement.
  if (vertical < 0 || vertical >= static_cast<int>(owner_->measurements.size())) {
    owner_->Msg(kMsgMakeSelection);
    return;
  }
  GraphItems& graphs = owner_->graphs();
  // A new item starts from the first graph's settings, or from the default when there are no
  // graphs.
  kernel::TraceRecord record = graphs.records.empty() ? DefaultGraphRecord() : graphs.records.front();
  owner_->preWin.roles[kGraphColourRole] = static_cast<std::uint16_t>(GraphColour(record));
  // On cancel nothing is added.
  if (!EditGraphItem(*owner_, record)) return;
  engine::TraceCompanion companion{};
  SetCompanionTexts(companion, owner_->CurrentMeasurementName(),
                    owner_->measurements[static_cast<std::size_t>(vertical)].text);
  // The new graph goes first in the list, so index 0 is listed and shown in the view.
  graphs.AddFirst(record, companion);
  FillList();
  owner_->ShowGraphInView(0);
  owner_->GraphsChanged();
}

void TGrTraceDlg::EditItem() {
  const int i = SelectedIndex();
  GraphItems& graphs = owner_->graphs();
  if (i < 0 || i >= graphs.Count()) return;
  // The record is edited in place; EditGraphItem writes it only on OK, so cancel changes nothing.
  kernel::TraceRecord& record = graphs.records[static_cast<std::size_t>(i)];
  owner_->preWin.roles[kGraphColourRole] = static_cast<std::uint16_t>(GraphColour(record));
  if (!EditGraphItem(*owner_, record)) return;
  owner_->GraphsChanged();
  FillList();
}

}  // namespace plane
