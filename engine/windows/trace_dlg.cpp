/*
 * Manages a window's traces through two dialogs. TTraceDlg is the modeless list: it shows each
 * record of the window's traces, marked when hidden, and after every change marks the window
 * modified and repaints it. For new and edit it opens TTrEditDlg modally on a copy of a record and
 * writes the copy back only on OK. The editor loads the record's fields into its controls, checks
 * them all on OK before storing anything, and lends the window's trace colour role to the colour
 * picker for the time it is open. Hiding is kept in word2 as the mode plus kTraceOff.
 */
#include "engine/windows/trace_dlg.h"

#include <algorithm>
#include <string>

#include "engine/point_parameter.h"
#include "engine/windows/geom_win.h"
#include "kernel/number_text.h"
#include "platform/message_box.h"
#include "resources/resource_library.h"
#include "shell/message_numbers.h"
#include "view/dialog_integers.h"

namespace engine {

namespace {

constexpr int kStringCareful = 2;
constexpr int kStringDrawing = 126;
constexpr int kStringDeleteAll = 147;
constexpr int kStringHide = 877;
constexpr int kStringShow = 878;
constexpr int kNameChars = 30;
constexpr int kTraceOff = 1000;
constexpr int kTraceColourRole = 6;
constexpr int kListFontSlot = 0;
constexpr int kBadRange = -4;
constexpr int kNoPenVertex = -5;
constexpr int kMostThickness = 128;
// The steps of a trace are read as a signed 16-bit count.
constexpr int kMostSteps = 32767;
constexpr int kTimeSymbol = 6;

std::string Fixed(kernel::Real v) { return kernel::FormatLD(static_cast<double>(v), 6, 4); }

}  // namespace

kernel::TraceRecord NewTraceRecord() {
  kernel::TraceRecord r;
  kernel::InitTraceRecord(r, 1, 1, 0, 0, 0, 1, 100, 4, 0);
  return r;
}

// For example, a word2 of 2 becomes 1002 (hidden), and 1002 becomes 2 again.
void ToggleTraceHidden(kernel::TraceRecord& record) {
  // A damaged word of 2000 or more counts as hidden and is shown again like any hidden one.
  const int rest = record.word2 % kTraceOff;
  record.word2 = static_cast<std::uint16_t>(TraceHidden(record) ? rest : rest + kTraceOff);
}

bool TraceHidden(const kernel::TraceRecord& record) { return record.word2 >= kTraceOff; }

// A control of 0..5 checks that symbol's button, 6 or more checks time, and a negative one checks
// the vertex button; the other buttons are cleared.
void CheckTraceControl(shell::TDlg& dialog, int control) {
  for (int k = 0; k < kTimeSymbol; ++k) dialog.CheckItem(kTraceFirstSymbol + k, control == k);
  dialog.CheckItem(kTraceTime, control >= kTimeSymbol);
  dialog.CheckItem(kTraceVertex, control < 0);
}

// Time takes precedence. Otherwise the highest checked symbol is returned, and -1, meaning the
// vertex, when none is checked.
int CheckedTraceControl(const shell::TDlg& dialog) {
  if (dialog.IsChecked(kTraceTime)) return kTimeSymbol;
  int control = -1;
  for (int k = 0; k < kTimeSymbol; ++k)
    if (dialog.IsChecked(kTraceFirstSymbol + k)) control = k;
  return control;
}

// --- The editor -----------------------------------------------------------------------------

TTrEditDlg::TTrEditDlg(TGeomWin* window, kernel::TraceRecord* record)
    : TDlg(window, "TRACEEDIT"), window_(window), record_(record) {}

void TTrEditDlg::SetupWindow() {
  TDlg::SetupWindow();
  const kernel::TraceRecord& r = *record_;
  // word5 is a slider symbol when byte4 is set (a negative one shows as the first symbol), and
  // otherwise a point whose name fills the vertex edit.
  const int control = static_cast<std::int16_t>(r.word5);
  if (r.byte4 != 0) {
    CheckTraceControl(*this, std::max(control, 0));
  } else {
    CheckTraceControl(*this, -1);
    std::string name;
    window_->tables().GetPointName(control, name);
    SetItemText(kTraceVertexName, name);
  }
  const int mode = r.word2 % kTraceOff;
  std::string pen;
  window_->tables().GetPointName(static_cast<std::int16_t>(r.word7), pen);
  SetItemText(kTracePenVertex, pen);
  // Modes below 2 mean pen on vertex, 2 and above the whole figure, and modes above 2 add labels.
  CheckItem(mode < 2 ? kTracePenOnVertex : kTraceWholeFigure, true);
  CheckItem(kTraceWithLabels, mode > 2);
  SetItemText(kTraceLow, Fixed(r.value17));
  SetItemText(kTraceHigh, Fixed(r.value27));
  SetItemText(kTraceSteps, std::to_string(r.word9));
  SetItemText(kTraceThickness, std::to_string(std::max<int>(r.high11, 1)));
  // The colour window edits the item's colour in the window's trace colour.
  windowTraceColour_ = window_->preWin.roles[kTraceColourRole];
  window_->preWin.roles[kTraceColourRole] = r.low11;
  // The vertex choice exists only in 2D windows.
  if (window_->dimension() != 2) {
    ShowItem(kTraceVertex, false);
    ShowItem(kTraceVertexName, false);
  }
}

bool TTrEditDlg::OnCommand(int id) {
  switch (id) {
    case kTraceVertex:
      FocusItem(kTraceVertexName);
      SelectAllText(kTraceVertexName);
      return true;
    case kTraceColor:
      // The picker edits the borrowed role in place, which is where OnOk reads the chosen colour.
      window_->EditColorRole(kStringDrawing, &window_->preWin.roles[kTraceColourRole], kTraceColourRole, {}, this);
      return true;
    default: return TDlg::OnCommand(id);
  }
}

void TTrEditDlg::OnOk() {
  // Work is done on a copy, so the record stays untouched unless every check passes.
  kernel::TraceRecord r = *record_;
  int control = CheckedTraceControl(*this);
  r.byte4 = 1;
  if (control < 0) {
    r.byte4 = 0;
    control = window_->FindPointByName(GetItemText(kTraceVertexName).substr(0, kNameChars));
  }
  for (auto [id, value] : {std::pair{kTraceLow, &r.value17}, std::pair{kTraceHigh, &r.value27}}) {
    std::string text = GetItemText(id);
    ExprValue result;
    // A range expression that fails to compile keeps the record's previous value.
    if (window_->CompileExpression(text, result) <= 0) *value = result.x;
  }
  const int steps = view::ReadDialogInteger(GetItemText(kTraceSteps));
  // Each error is folded into control as a negative code so that one check reports them all; a
  // vertex name not found is negative already. Steps must lie in 2..32767, and low must not exceed
  // high.
  if (steps < 2 || steps > kMostSteps || r.value17 > r.value27) control = kBadRange;
  const int penVertex = window_->FindPointByName(GetItemText(kTracePenVertex).substr(0, kNameChars));
  int mode = IsChecked(kTracePenOnVertex) ? 1 : 2;
  if (mode == 2 && IsChecked(kTraceWithLabels)) mode = 3;
  // Pen on vertex needs a pen vertex that was found.
  if (mode == 1 && penVertex < 0) control = kNoPenVertex;
  int thickness = view::ReadDialogInteger(GetItemText(kTraceThickness));
  const bool thicknessOk = thickness >= 0 && thickness <= kMostThickness;
  // 0 is accepted and stored as thickness 1.
  if (thickness == 0) thickness = 1;
  if (!thicknessOk || control < 0) {
    window_->Msg(kMsgCannotUnderstand);
    return;
  }
  // Only a point that slides on its object has a parameter to run: any other one would leave the
  // figure where it is at every step.
  if (r.byte4 == 0 && !PointHasParameter(window_->stepEngine, control)) {
    window_->Msg(shell::kCannotMoveThisPoint);
    return;
  }
  r.word5 = static_cast<std::uint16_t>(control);
  r.word2 = static_cast<std::uint16_t>(mode);
  // When no pen vertex was found (allowed in whole-figure modes), 0 is stored.
  r.word7 = static_cast<std::uint16_t>(std::max(penVertex, 0));
  r.word9 = static_cast<std::uint16_t>(steps);
  r.high11 = static_cast<std::uint8_t>(thickness);
  r.low11 = static_cast<std::uint8_t>(window_->preWin.roles[kTraceColourRole]);
  *record_ = r;
  TDlg::OnOk();
}

void TTrEditDlg::OnDestroying() {
  // Only on OK does the window's trace colour stay as the chosen one; any other ending gives the
  // saved colour back.
  if (result() != platform::IDOK) window_->preWin.roles[kTraceColourRole] = windowTraceColour_;
  TDlg::OnDestroying();
}

// --- The inventory --------------------------------------------------------------------------

TTraceDlg::TTraceDlg(TGeomWin* window) : TTraceDlg(window, "TRACEINV") {}

TTraceDlg::TTraceDlg(TGeomWin* window, std::string_view templateName)
    : TDlg(window, templateName), window_(window) {}

void TTraceDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetItemFont(kTraceList, window_->SlotFont(kListFontSlot));
  FillList();
}

bool TTraceDlg::OnCommand(int id) {
  switch (id) {
    case kTraceNew: NewItem(); return true;
    case kTraceEdit: EditItem(); return true;
    case kTraceDelete: DeleteItem(); return true;
    case kTraceDeleteAll: DeleteAll(); return true;
    case kTraceHide: HideItem(); return true;
    // Command 1 is swallowed and 2 only hides the panel, so neither closes the modeless list.
    case 1: return true;
    case 2: Hide(); return true;
    default: return TDlg::OnCommand(id);
  }
}

void TTraceDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kTraceList && what == platform::ControlNotification::SelectionChanged) UpdateHideButton();
}

// A single row counts as selected even when the list has no selection.
int TTraceDlg::SelectedIndex() const {
  const int count = ListCount(kTraceList);
  if (count == 0) return -1;
  if (count == 1) return 0;
  return ListSelection(kTraceList);
}

std::vector<kernel::TraceRecord>& TTraceDlg::Records() { return window_->traces; }

void TTraceDlg::RemoveRecord(int k) { window_->DeleteTrace(k); }

void TTraceDlg::RemoveAllRecords() { window_->ClearTraceLists(); }

void TTraceDlg::AfterHide(int k) { window_->SelectTraceByName(k); }

void TTraceDlg::RecordsChanged() {
  window_->SetModified();
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
}

void TTraceDlg::FillList() {
  // The previous selection is kept by position, as long as that row still exists after the
  // rebuild.
  const int selected = ListSelection(kTraceList);
  ListClear(kTraceList);
  for (const kernel::TraceRecord& r : window_->traces) {
    std::string line;
    if (TraceHidden(r)) line = " [" + resources::LoadString(kStringHide) + "] ";
    ListAdd(kTraceList, line + window_->TraceItemText(r));
  }
  if (selected >= 0 && selected < ListCount(kTraceList)) ListSelect(kTraceList, selected);
  UpdateHideButton();
}

void TTraceDlg::UpdateHideButton() {
  const int k = SelectedIndex();
  const std::vector<kernel::TraceRecord>& records = Records();
  const bool hidden = k >= 0 && static_cast<std::size_t>(k) < records.size() &&
                      TraceHidden(records[static_cast<std::size_t>(k)]);
  SetItemText(kTraceHide, resources::LoadString(hidden ? kStringShow : kStringHide));
}

// The window's trace capacity is grown to at least the record's step count before the trace is
// selected and the list redrawn.
void TTraceDlg::Confirmed(int k) {
  const kernel::TraceRecord& r = window_->traces[static_cast<std::size_t>(k)];
  if (r.word9 > window_->traceCapacity) window_->SetTraceCapacity(r.word9);
  window_->SelectTraceByName(k);
  RecordsChanged();
  FillList();
}

void TTraceDlg::NewItem() {
  kernel::TraceRecord r = NewTraceRecord();
  TTrEditDlg editor(window_, &r);
  if (editor.Execute() != platform::IDOK) return;
  // A new record is numbered by its position at the end of the list.
  r.word0 = static_cast<std::uint16_t>(window_->traces.size());
  window_->traces.push_back(r);
  Confirmed(static_cast<int>(window_->traces.size()) - 1);
}

void TTraceDlg::EditItem() {
  const int k = SelectedIndex();
  if (k < 0 || static_cast<std::size_t>(k) >= window_->traces.size()) return;
  kernel::TraceRecord r = window_->traces[static_cast<std::size_t>(k)];
  TTrEditDlg editor(window_, &r);
  if (editor.Execute() != platform::IDOK) return;
  window_->traces[static_cast<std::size_t>(k)] = r;
  Confirmed(k);
}

void TTraceDlg::DeleteItem() {
  const int k = SelectedIndex();
  if (k < 0 || static_cast<std::size_t>(k) >= Records().size()) return;
  RemoveRecord(k);
  RecordsChanged();
  FillList();
}

void TTraceDlg::DeleteAll() {
  if (window_->AskBox(resources::LoadString(kStringDeleteAll), resources::LoadString(kStringCareful),
                      shell::kAskYesNo) != platform::IDYES)
    return;
  RemoveAllRecords();
  RecordsChanged();
  FillList();
}

void TTraceDlg::HideItem() {
  const int k = SelectedIndex();
  // MayHide can refuse the toggle, and an empty or out-of-range selection does nothing.
  if (k < 0 || static_cast<std::size_t>(k) >= Records().size() || !MayHide(k)) return;
  ToggleTraceHidden(Records()[static_cast<std::size_t>(k)]);
  AfterHide(k);
  RecordsChanged();
  FillList();
  // The same record stays selected, so that hide, pressed again, shows it again.
  if (k < ListCount(kTraceList)) ListSelect(kTraceList, k);
  UpdateHideButton();
}

}  // namespace engine
