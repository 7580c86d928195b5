/*
 * Builds and edits the filled regions of a plane or spherical figure window through the fill
 * dialog. Two list controls mirror the window: the curve list shows its circles and then its
 * conics, and the fill list shows one row per record in `window_->fills`, each rebuilt through a
 * `ListRows` object only when its rows differ. `Fill` makes a record from the typed vertices or
 * the chosen curve and inserts it beside the selected fill; the delete commands remove records.
 * Every change passes through `FillsChanged`, which renumbers the records, redraws the window and
 * rebuilds the fill list.
 */
#include "plane/fill_dlg.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/windows/geom10_win.h"
#include "plane/conic_inventories.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

// Message numbers passed to `window_->Msg` and returned by `Fill` and `DeleteOne`; the `kString`
// ids below are resource strings read through `Word`.
constexpr int kMsgCouldNotFind = 2;
constexpr int kMsgMakeSelection = 15;
constexpr int kMsgMissingData = 24;
constexpr int kStringCareful = 2;
constexpr int kStringConic = 123;
constexpr int kStringDeleteAll = 147;
// The pattern names are consecutive strings: pattern p is named by string 154 + p, so patterns 0
// to 6 use strings 154 to 160.
constexpr int kStringFirstPattern = 154;
constexpr int kStringWith = 161;
constexpr int kStringNotUsed = 162;
constexpr int kStringPolygon = 796;
constexpr int kStringUnknown = 402;
constexpr int kStringFillCaption = 124;
// Both the vertex field's typing limit and the cut `Fill` makes of its text.
constexpr std::size_t kVertexTextChars = 500;
// `ParsePointList` reads at most this many points, and its buffer holds one entry more.
constexpr int kMostVertices = 100;
constexpr std::uint16_t kListEnd = kernel::kFillListEnd;
// In `FillText`, any vertex word at or above this value ends a vertex list.
constexpr std::uint16_t kVertexEnd = 0x8000;
// The fill colour of a window that has none of its own yet: light blue.
constexpr std::uint16_t kFirstFillColor = 25;

// Loads the string again on every call.
std::string Word(int id) { return resources::LoadString(id); }

// The window's conic lists; none in a window that keeps no conics (the spherical window).
const ConicInventories& ConicsOf(const ConicInventories* lists) {
  // One shared empty inventory, so a window without conic lists shows only its circles in the
  // curve list.
  static const ConicInventories kNoConics;
  return lists != nullptr ? *lists : kNoConics;
}

}  // namespace

TFillDlg::TFillDlg(engine::TGeom10Win* window, const ConicInventories* conics)
    : TDlg(window, kFillDialogTemplate), window_(window), conics_(conics) {}

// Runs when the dialog's window is created: it shows pattern 0's name, uses the window's slot 0
// font in both lists and the vertex field, and starts with a polygon fill inserted after the
// selection.
void TFillDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetItemText(kFillPatternName, Word(kStringFirstPattern + pattern));
  ListSetHorizontalExtent(kFillList, 1000);
  ListSetHorizontalExtent(kFillCurves, 1000);
  const platform::FontSpec font = window_->SlotFont(0);
  for (const int id : {kFillVertices, kFillList, kFillCurves}) SetItemFont(id, font);
  SetTextLimit(kFillVertices, static_cast<int>(kVertexTextChars));
  CheckItem(kFillPolygonChoice, true);
  CheckItem(kFillCurveChoice, false);
  CheckItem(kFillBefore, false);
  CheckItem(kFillAfter, true);
  CheckItem(kFillMouse, false);
  // A fill in the background's colour would not show: a window without a fill colour gets one.
  std::uint16_t& colour = window_->preWin.roles[kFillColorRole];
  // For example, a role of 0, or one equal to role 0, becomes 25; any other colour is kept.
  if (colour == 0 || colour == window_->preWin.roles[0]) colour = kFirstFillColor;
  // The colour of the fills is chosen beside the dialog from the start.
  OpenColorWindow();
  // The lists are filled only after every control is set up.
  Refresh();
}

void TFillDlg::OpenColorWindow() {
  window_->EditColorRole(kStringFillCaption, &window_->preWin.roles[kFillColorRole], kFillColorRole, {}, this);
}

// The curve list is filled first; `FillFillList` then clears the typed vertices and puts the focus
// on them.
void TFillDlg::Refresh() {
  FillCurveList();
  FillFillList();
}

// `chosen` and the fill selection are saved first, because a refill resets `chosen` to 0. If the
// curve list now has fewer rows than `chosen` (for example 3 rows and a `chosen` of 4), the reset
// to row 0 stays. `ListFills` is used instead of `FillFillList` so the typed vertices are kept.
void TFillDlg::FollowFigure() {
  if (!IsCreated()) return;
  const int chose = chosen;
  const int selected = ListCount(kFillList) == 0 ? -1 : ListSelection(kFillList);
  if (FillCurveList() && chose >= 0 && chose < ListCount(kFillCurves)) {
    chosen = chose;
    ListSelect(kFillCurves, chosen);
  }
  if (ListFills() && selected >= 0 && selected < ListCount(kFillList)) ListSelect(kFillList, selected);
}

// Commands 1 and 2 only hide the dialog, so the same object is shown again by the window's
// `ShowFillDialog`.
bool TFillDlg::OnCommand(int id) {
  switch (id) {
    case kFillColor: OpenColorWindow(); return true;
    case kFillPattern: NextPattern(); return true;
    case kFillMake: Fill(); return true;
    case kFillDeleteOne: DeleteOne(); return true;
    case kFillDeleteAll: DeleteAll(); return true;
    case 1:
    case 2: Hide(); return true;
    default: return TDlg::OnCommand(id);
  }
}

// Keeps `chosen` equal to the user's row in the curve list, or -1 when that list is empty.
void TFillDlg::OnNotify(int id, platform::ControlNotification what) {
  // Coming back to the vertices, the user types a new list over the old one.
  if (id == kFillVertices && what == platform::ControlNotification::FocusGained) SelectAllText(kFillVertices);
  if (id == kFillCurves && what == platform::ControlNotification::SelectionChanged) {
    chosen = ListCount(kFillCurves) == 0 ? -1 : ListSelection(kFillCurves);
  }
}

void TFillDlg::NextPattern() {
  // Steps through 0 to 6; from 6 it wraps to 0.
  pattern = (pattern + 1) % kFillPatterns;
  SetItemText(kFillPatternName, Word(kStringFirstPattern + pattern));
}

// The row order is circles 0 to `last_circle`, then the two-foci, three-point, five-point and
// equation conics. `TakeCurve` depends on this order. Returns false without touching `chosen` when
// the rows are unchanged.
bool TFillDlg::FillCurveList() {
  const engine::FigureTables& t = window_->tables();
  const engine::StepEngine& e = window_->stepEngine;
  std::vector<std::string> rows;
  std::string text;
  for (int c = 0; c <= t.last_circle; ++c) {
    e.CircleText(c, text, false, false, false);
    // An unused circle keeps its row, so row c always names circle c.
    if (!t.circles[c].exists) text += " [" + Word(kStringNotUsed) + "]";
    rows.push_back(text);
  }
  const ConicInventories& lists = ConicsOf(conics_);
  for (const auto* list : {&lists.twoFoci, &lists.threePoint}) {
    for (const ConicDefinition& node : *list) {
      const ConicDefinitionFields f = ReadDefinition(node);
      text.clear();
      e.ConicDefinitionText(text, f.points[0], f.points[1], f.points[2], f.text, f.code, f.colour);
      rows.push_back(text);
    }
  }
  for (const kernel::ConicRecord& conic : lists.fivePoint) {
    text = Word(kStringConic) + "(";
    for (const std::uint16_t p : conic.point_slots) t.AppendPointName(text, p);
    rows.push_back(text + ")");
  }
  for (const kernel::EquationRecord& equation : lists.equations) {
    text = Word(kStringConic) + " ";
    kernel::FormatConicEquation(text, equation.coefficient_texts);
    rows.push_back(text);
  }
  if (!curveRows_.Show(*this, std::move(rows))) return false;
  // After a refill the first row is chosen, or -1 when the list is empty.
  chosen = ListCount(kFillCurves) == 0 ? -1 : 0;
  ListSelect(kFillCurves, chosen);
  return true;
}

std::string TFillDlg::FillText(const kernel::FillRecord& record) const {
  const engine::FigureTables& t = window_->tables();
  const engine::StepEngine& e = window_->stepEngine;
  std::string text;
  switch (record.mode) {
    case kernel::kFillPolygon:
      text = Word(kStringPolygon) + " ";
      for (const std::uint16_t p : record.vertices) {
        if (p >= kVertexEnd) break;
        t.AppendPointName(text, p);
      }
      break;
    case kernel::kFillInsideCircle: e.CircleText(record.circle, text, false, false, false); break;
    // Mode 2 passes its second point in both the second and the third place; mode 3 passes three
    // distinct vertices.
    case 2:
    case 3:
      e.ConicDefinitionText(text, record.vertices[0], record.vertices[1], record.mode == 3 ? record.vertices[2] : record.vertices[1],
                            record.expression, record.word4, record.word212);
      break;
    case 5:
      text = Word(kStringConic) + " ";
      for (int k = 0; k < 5 && record.vertices[static_cast<std::size_t>(k)] < kVertexEnd; ++k) {
        t.AppendPointName(text, record.vertices[static_cast<std::size_t>(k)]);
      }
      break;
    case 4:
      text = Word(kStringConic) + " ";
      kernel::FormatConicEquation(text, record.texts);
      break;
    default: text = Word(kStringUnknown); break;
  }
  // A stored pattern outside 0 to 6 shows the nearest name: 9 shows pattern 6, and a negative
  // value shows pattern 0.
  const int patternIndex = std::clamp<int>(record.word214, 0, kFillPatterns - 1);
  text += " " + Word(kStringWith) + " " + Word(kStringFirstPattern + patternIndex) + " " + window_->RgbText(record.style);
  return text;
}

bool TFillDlg::ListFills() {
  std::vector<std::string> rows;
  rows.reserve(window_->fills.size());
  // Row i is always `fills[i]`; `Fill` and `DeleteOne` use row indices as positions in `fills`.
  for (const kernel::FillRecord& record : window_->fills) rows.push_back(FillText(record));
  return fillRows_.Show(*this, std::move(rows));
}

void TFillDlg::FillFillList() {
  ListFills();
  SetItemText(kFillVertices, "");
  FocusItem(kFillVertices);
}

// Rows 0 to `last_circle` are circles; later rows index the conic inventories. For example, with
// `last_circle` 5, `chosen` 3 takes circle 3, and `chosen` 8 takes conic entry 2. An unused circle
// or a missing entry returns message 2.
int TFillDlg::TakeCurve(kernel::FillRecord& record) const {
  if (chosen < 0) return kMsgMakeSelection;
  const engine::FigureTables& t = window_->tables();
  if (chosen <= t.last_circle) {
    if (!t.circles[chosen].exists) return kMsgCouldNotFind;
    record.mode = kernel::kFillInsideCircle;
    record.circle = static_cast<std::int16_t>(chosen);
    return 0;
  }
  const ConicInventories& lists = ConicsOf(conics_);
  const ConicInventories::Entry entry = lists.EntryAt(chosen - t.last_circle - 1);
  if (!entry.Found()) return kMsgCouldNotFind;
  const CurveListPlace& place = entry.place;
  switch (place.list) {
    case kCurveListTwoFoci:
    case kCurveListThreePoint: {
      const ConicDefinitionFields f = ReadDefinition(*entry.definition);
      // The list's number becomes the record's mode. The definition's points fill vertices 0 to
      // n-1, and the end mark goes at index n.
      const int n = place.list == kCurveListTwoFoci ? 2 : 3;
      record.mode = static_cast<std::uint16_t>(place.list);
      for (int k = 0; k < n; ++k) record.vertices[static_cast<std::size_t>(k)] = f.points[static_cast<std::size_t>(k)];
      record.vertices[static_cast<std::size_t>(n)] = kListEnd;
      record.word4 = f.code;
      record.word212 = f.colour;
      record.expression = f.text.substr(0, kernel::kFillExpressionChars);
      record.value276 = f.value;
      return 0;
    }
    case kCurveListFivePoint: {
      const kernel::ConicRecord& conic = *entry.conic;
      record.mode = kCurveListFivePoint;
      // Every point slot is copied, and the end mark is written at index 5.
      std::copy(conic.point_slots.begin(), conic.point_slots.end(), record.vertices.begin());
      record.vertices[5] = kListEnd;
      record.word212 = conic.drawing_word;
      return 0;
    }
    default: {
      const kernel::EquationRecord& equation = *entry.equation;
      record.mode = kCurveListEquation;
      // The texts are sized before copying; each coefficient text is cut to `kFillTextChars`.
      kernel::AllocFillTexts(record);
      for (std::size_t k = 0; k < record.texts.size(); ++k) {
        record.texts[k] = equation.coefficient_texts[k].substr(0, kernel::kFillTextChars);
      }
      record.word212 = equation.word;
      return 0;
    }
  }
}

// The record takes the current fill colour (role 5) and the dialog's pattern before its shape is
// added.
int TFillDlg::Fill() {
  kernel::FillRecord record;
  kernel::InitFillRecord(record);
  record.style = window_->preWin.roles[kFillColorRole];
  record.word214 = static_cast<std::uint16_t>(pattern);
  int code = 0;
  if (IsChecked(kFillPolygonChoice)) {
    std::string text = GetItemText(kFillVertices).substr(0, kVertexTextChars);
    // Upper-casing lets lower-case input name the same points as upper-case input.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<std::uint16_t> list(kMostVertices + 1, 0);
    const engine::FigureTables& t = window_->tables();
    const int last = t.ParsePointList(text, list, kMostVertices);
    // The leading points that exist; the list ends at the first entry that names none.
    int n = 0;
    // Only the leading points that exist are kept: with input "A B X C", where X names no point,
    // the vertices are A and B, n is 2, and message 24 follows.
    while (n <= last && t.PointExists(list[static_cast<std::size_t>(n)])) {
      record.vertices[static_cast<std::size_t>(n)] = list[static_cast<std::size_t>(n)];
      ++n;
    }
    record.vertices[static_cast<std::size_t>(n)] = kListEnd;
    record.mode = kernel::kFillPolygon;
    // With fewer than three vertices nothing is added.
    if (n < 3) code = kMsgMissingData;
    else kernel::DropClosingVertex(record);
  } else {
    code = TakeCurve(record);
  }
  // On any message the fills are left untouched.
  if (code != 0) {
    window_->Msg(code);
    return code;
  }
  std::vector<kernel::FillRecord>& fills = window_->fills;
  const int selected = ListCount(kFillList) == 0 ? -1 : ListSelection(kFillList);
  const bool before = IsChecked(kFillBefore);
  // With a row i selected, the record goes to position i ("before") or i + 1 ("after"); with no
  // selection it goes to the head or the end. The `min` keeps the position inside the list.
  std::size_t at = fills.size();
  if (selected < 0) at = before ? 0 : fills.size();
  else at = static_cast<std::size_t>(selected) + (before ? 0 : 1);
  fills.insert(fills.begin() + static_cast<std::ptrdiff_t>(std::min(at, fills.size())), std::move(record));
  FillsChanged();
  window_->SetModified();
  return 0;
}

int TFillDlg::DeleteOne() {
  const int count = ListCount(kFillList);
  // With a single fill, that fill is taken even when no row is selected.
  const int selected = count == 1 ? 0 : ListSelection(kFillList);
  std::vector<kernel::FillRecord>& fills = window_->fills;
  if (count == 0 || selected < 0 || static_cast<std::size_t>(selected) >= fills.size()) {
    window_->Msg(kMsgMakeSelection);
    return kMsgMakeSelection;
  }
  fills.erase(fills.begin() + selected);
  FillsChanged();
  window_->SetModified();
  const int left = ListCount(kFillList);
  // The same row stays selected, or row 0 when the last row was removed: deleting row 2 of 3
  // selects row 0.
  if (left > 0) ListSelect(kFillList, selected < left ? selected : 0);
  return 0;
}

bool TFillDlg::DeleteAll() {
  // A "no" answer changes nothing.
  if (window_->AskBox(Word(kStringDeleteAll), Word(kStringCareful), shell::kAskYesNo) != platform::IDYES)
    return false;
  // With no fills, false is returned and nothing is marked modified.
  if (window_->fills.empty()) return false;
  window_->TruncateItemList(0);
  window_->SetModified();
  FillsChanged();
  return true;
}

// Numbers the records 0, 1, 2 … in list order in `word0`, clears `pictureValid` and invalidates
// the window. Finally it rebuilds the fill list, which also empties the vertex field.
void TFillDlg::FillsChanged() {
  std::uint16_t sequence = 0;
  for (kernel::FillRecord& record : window_->fills) record.word0 = sequence++;
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
  FillFillList();
}

}  // namespace plane
