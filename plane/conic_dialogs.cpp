/*
 * Implements the plane window's conic tool dialogs and its line and circle equation dialogs. Each
 * dialog reads its edit fields and checks the typed points against the owner's figure tables or
 * the coefficients against its expression compiler. It then either reports a message code through
 * the owner, inserts a record at the front of one of the owner's conic lists, or asks the owner
 * for a new step. After a change, the list is rebuilt from the owner's data, the picture is
 * invalidated and the figure marked modified. Buttons such as undo are enabled from the type of
 * the owner's last step, so they are refreshed after most actions.
 */
#include "plane/conic_dialogs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/expr_compiler.h"
#include "engine/figure_tables.h"
#include "kernel/conic_equation_records.h"
#include "platform/modal_responder.h"
#include "plane/geom_c2_win.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

constexpr int kList = 293;
constexpr int kCmdColour = 204;
constexpr int kCmdAnalyticColour = 207;
constexpr int kCmdDraw = 91;
constexpr int kCmdDrawDefinition = 771;
constexpr int kCmdDeleteOne = 52;
constexpr int kCmdDeleteAll = 54;
constexpr int kCmdUndo = 98;
constexpr int kCmdAsymptotes = 913;
constexpr int kCmdFocusVertexLeft = 910;
constexpr int kCmdCentre = 911;
constexpr int kCmdFocusVertexRight = 912;
constexpr int kCmdRefreshLabels = 254;
constexpr int kRadioEllipse = 251;
constexpr int kRadioEccentricity = 252;
constexpr int kRadioHyperbola = 253;
constexpr int kEditPoints = 211;
constexpr int kEditPoint = 212;
constexpr int kEditParameter = 213;
constexpr int kEditEccentricity = 214;
constexpr int kStaticPoints = 231;
constexpr int kStaticPoint = 232;
constexpr int kListFontSlot = 6;
constexpr int kListExtent = 1000;
// Character limits: 39 for typed points and short numbers, 118 for one conic coefficient and 254
// for a line coefficient; the joined text of a step may hold at most 120 characters.
constexpr int kShortField = 39;
constexpr int kCoefficientField = 118;
constexpr int kLineField = 254;
constexpr std::size_t kStepTextLimit = 120;

constexpr int kStringDeleteAll = 147;
constexpr int kStringCareful = 2;
constexpr int kStringDirectrix = 170;
constexpr int kStringFocus = 821;
constexpr int kStringFoci = 822;
constexpr int kStringPointOnConic = 823;
constexpr int kStringTwoPointCaption = 1201;
constexpr int kMsgNotEnoughVertices = 136;
constexpr int kMsgNothingToShow = 10;

// Step types compared with the owner's last step type to decide whether each dialog's undo button
// is enabled.
constexpr int kConicPointKind = 203;
constexpr int kFeatureKind = 211;
constexpr int kAsymptotesKind = 212;
constexpr int kAnalyticLineKind = 205;
constexpr int kAnalyticCircleKind = 206;

// Typed expressions name their functions and measurements in capitals.
std::string Typed(std::string text, int limit) {
  // The text is cut first and then raised: with limit 39, "sin(a)" becomes "SIN(A)", and a
  // 50-character text keeps only its first 39 characters.
  if (text.size() > static_cast<std::size_t>(limit)) text.resize(static_cast<std::size_t>(limit));
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The points typed in a text, at most n of them (each a point index of the tables, existing or
// not); the count.
int TypedPoints(const engine::FigureTables& t, std::string text, int n, std::vector<int>& points) {
  // One slot more than asked for is given to the parser; slots at or above kPointCapacity are not
  // kept, so the count can be smaller than the number of names typed.
  std::vector<std::uint16_t> out(static_cast<std::size_t>(n) + 1, 0);
  const int last = t.ParsePointList(text, out, n);
  points.clear();
  // last is the parser's last filled slot; a negative value yields no points at all.
  for (int k = 0; k <= last && k < n; ++k) {
    if (out[static_cast<std::size_t>(k)] < engine::kPointCapacity) points.push_back(out[static_cast<std::size_t>(k)]);
  }
  return static_cast<int>(points.size());
}

bool AllExist(const engine::FigureTables& t, const std::vector<int>& points) {
  return std::all_of(points.begin(), points.end(), [&](int p) { return t.PointExists(p); });
}

// The vector is taken by value so the caller's order is kept; {3, 7, 3} sorts to {3, 3, 7}, and
// the adjacent pair reports a duplicate.
bool HasDuplicate(std::vector<int> points) {
  std::sort(points.begin(), points.end());
  return std::adjacent_find(points.begin(), points.end()) != points.end();
}

// New conics take the colour currently held for the conic role, the one the Colour button edits.
std::uint16_t ConicColour(const TGeomC2Win& w) { return w.preWin.roles[kConicColourRole]; }

// A coefficient a step can be built from: a step keeps its coefficients joined by commas and
// splits them there, so a comma in one would give the step other coefficients than those shown.
// A coefficient that does not compile is refused too; one whose value fails for now (a slider's
// value out of its domain) may serve later. 0, or "cannot understand".
int CheckCoefficient(TGeomC2Win& w, std::string text) {
  if (text.find(',') != std::string::npos) return engine::kMsgCannotUnderstand;
  engine::ExprValue value;
  const int code = w.CompileExpression(text, value);
  // Only a positive code other than an evaluation failure refuses the text; the computed value
  // itself is thrown away.
  return code > 0 && code != engine::expr_error::kEvaluationFailed ? engine::kMsgCannotUnderstand : 0;
}

template <typename Texts>
int CheckCoefficients(TGeomC2Win& w, const Texts& texts) {
  for (const std::string& text : texts) {
    if (const int code = CheckCoefficient(w, text); code != 0) return code;
  }
  return 0;
}

// A stored conic's coefficients hold no comma (older files may hold one): 0, or "cannot understand".
int CheckStoredCoefficients(const kernel::CoefficientTexts& texts) {
  const bool comma = std::any_of(texts.begin(), texts.end(),
                                 [](const std::string& t) { return t.find(',') != std::string::npos; });
  return comma ? engine::kMsgCannotUnderstand : 0;
}

}  // namespace

// --- Shared --------------------------------------------------------------------------------------

TToolDlg::TToolDlg(TGeomC2Win* owner, std::string_view resource) : TDlg(owner, resource), owner_(owner) {}

// The dialog is hidden, not destroyed, so the next command shows it again with its fields as they
// were; the owner's colour window is brought up to date first.
void TToolDlg::OnCancel() {
  owner_->UpdateColorWindow();
  Hide();
}

void TToolDlg::ListsChanged() {
  // Clearing pictureValid makes the next paint rebuild the picture rather than reuse it; the
  // invalidation asks for that paint.
  owner_->wing.pictureValid = 0;
  owner_->Invalidate(false);
  owner_->SetModified();
}

bool TToolDlg::ConfirmDeleteAll() {
  // Only an explicit Yes deletes; any other answer keeps the list.
  return owner_->AskBox(resources::LoadString(kStringDeleteAll), resources::LoadString(kStringCareful),
                        shell::kAskYesNo) == platform::IDYES;
}

// --- The lists by foci and points ---------------------------------------------------------------

TConikDlg::TConikDlg(TGeomC2Win* owner, int inventoryNumber)
    : TToolDlg(owner, "CONIC3PT"), inventory(inventoryNumber) {}

// Returns -1 on an empty list, which every caller here treats as no selection.
int TConikDlg::Selected() const { return ListCount(kList) > 0 ? ListSelection(kList) : -1; }

// Used by both the two-foci and the three-point dialogs; the eccentricity radio starts checked, so
// the asymptotes button starts enabled.
void TConikDlg::SetupWindow() {
  TDlg::SetupWindow();
  CheckItem(kRadioEccentricity, true);
  SetItemFont(kList, owner_->SlotFont(kListFontSlot));
  ListSetHorizontalExtent(kList, kListExtent);
  for (int id : {kEditPoints, kEditPoint, kEditParameter, kEditEccentricity}) SetTextLimit(id, kShortField);
}

void TConikDlg::FillList() {
  if (!IsCreated()) return;
  ListClear(kList);
  // An inventory of 2 selects the two-foci list and any other value the three-point list; every
  // method that touches the list makes the same test.
  const auto& list = inventory == 2 ? owner_->conics.twoFoci : owner_->conics.threePoint;
  for (const ConicDefinition& record : list) {
    const ConicDefinitionFields f = ReadDefinition(record);
    std::string line;
    owner_->stepEngine.ConicDefinitionText(line, f.points[0], f.points[1], f.points[2], f.text, f.code, f.colour);
    ListAdd(kList, line);
  }
  // The selection is cleared after each refill, since list positions may have shifted.
  ListSelect(kList, -1);
  RefreshButtons();
}

void TConikDlg::RefreshButtons() {
  if (!IsCreated()) return;
  const int last = owner_->LastStepType();
  // Undo is offered only when the last step is a point on a conic or a set of asymptotes, the two
  // step types this dialog asks for; the asymptotes button is disabled while the ellipse radio is
  // checked.
  EnableItem(kCmdUndo, last == kConicPointKind || last == kAsymptotesKind);
  EnableItem(kCmdAsymptotes, !IsChecked(kRadioEllipse));
}

bool TConikDlg::OnCommand(int id) {
  switch (id) {
    case kCmdColour: owner_->EditColor(kConicColourRole, this); return true;
    case kCmdDrawDefinition: DrawConic(); return true;
    // Deleting one record also refreshes every tool list through the window before refilling this
    // one; deleting all refills only this dialog.
    case kCmdDeleteOne:
      DeleteSelected();
      ListsChanged();
      FillList();
      owner_->RefreshDialogLists();
      return true;
    case kCmdDeleteAll:
      if (ConfirmDeleteAll()) {
        DeleteAll();
        ListsChanged();
        FillList();
      }
      return true;
    case kCmdDraw: MarkPoint(); return true;
    case kCmdAsymptotes: Asymptotes(); return true;
    case kCmdUndo:
      owner_->UndoRedo(0, true);
      RefreshButtons();
      return true;
    default: return TDlg::OnCommand(id);
  }
}

void TConikDlg::DeleteSelected() {
  auto& list = inventory == 2 ? owner_->conics.twoFoci : owner_->conics.threePoint;
  const int at = Selected();
  // An out-of-range selection is ignored, so deleting with nothing selected changes no list but
  // still redraws.
  if (at >= 0 && static_cast<std::size_t>(at) < list.size()) list.erase(list.begin() + at);
}

void TConikDlg::DeleteAll() { (inventory == 2 ? owner_->conics.twoFoci : owner_->conics.threePoint).clear(); }

void TConikDlg::MarkPoint() {
  const int at = Selected();
  if (at < 0) return;
  // The selected index and the typed parameter, upper-cased and cut to 39 characters, go to the
  // owner with this dialog's inventory number.
  const int code = owner_->NewConicPointStep(at, Typed(GetItemText(kEditParameter), kShortField), inventory);
  if (code > 0) owner_->Msg(code);
  RefreshButtons();
}

void TConikDlg::Asymptotes() {
  const int at = Selected();
  const auto& list = inventory == 2 ? owner_->conics.twoFoci : owner_->conics.threePoint;
  if (at < 0 || static_cast<std::size_t>(at) >= list.size()) return;
  const ConicDefinitionFields f = ReadDefinition(list[static_cast<std::size_t>(at)]);
  int code = 0;
  if (f.code == kDefinitionTwoFoci) {
    code = owner_->NewAsymptotesStep(f.points[0], f.points[1], f.points[2], 0, f.text);
  } else if (f.code == kDefinitionEccentricity) {
    // The step names the focus first, then the directrix.
    code = owner_->NewAsymptotesStep(f.points[2], f.points[0], f.points[1], 1, f.text);
  } else if (f.code == kDefinitionHyperbola) {
    // Hyperbola records pass their points in stored order with the fixed text "2" instead of their
    // stored text.
    code = owner_->NewAsymptotesStep(f.points[0], f.points[1], f.points[2], 2, "2");
  } else {
    code = kMsgNothingToShow;  // an ellipse has none
  }
  if (code > 0) owner_->Msg(code);
  RefreshButtons();
}

void TConic2Dlg::SetupWindow() {
  TConikDlg::SetupWindow();
  SetCaption(resources::LoadString(kStringTwoPointCaption));
  // This dialog shares the three-point layout: hiding the points edit and the ellipse and
  // hyperbola radios leaves the eccentricity form, and the single point edit takes the two foci.
  for (int id : {kEditPoints, kRadioEllipse, kRadioHyperbola}) ShowItem(id, false);
  std::string names;
  // Two new point names are proposed as the default foci text.
  owner_->tables().AppendNewPointNames(names, 2, engine::kLastPointLimit);
  SetItemText(kEditPoint, names);
  SetItemText(kStaticPoint, resources::LoadString(kStringFoci));
  SetItemText(kEditEccentricity, "0.6");
  SetItemText(kEditParameter, "1.0");
  FillList();
}

void TConic2Dlg::DrawConic() {
  const engine::FigureTables& t = owner_->tables();
  std::vector<int> foci;
  // Up to nine points are read, so typing three or more gives a count other than 2 and is refused
  // as inconsistent rather than cut to two.
  const int n = TypedPoints(t, GetItemText(kEditPoint).substr(0, kShortField), 9, foci);
  int code = 0;
  if (n != 2) {
    code = engine::kMsgInconsistentData;
  } else if (!AllExist(t, foci)) {
    code = engine::kMsgCouldNotFind;
  } else if (foci[0] == foci[1]) {
    code = engine::kMsgDuplicateLabel;
  }
  const std::string text = Typed(GetItemText(kEditEccentricity), kShortField);
  kernel::Real e = 0;
  // The eccentricity is parsed only once the foci have passed; 0 is accepted and a negative value
  // refused, so "0.6" is stored as 0.6 together with its text.
  if (code == 0) code = owner_->ParseNumber(text, e);
  if (code == 0 && e < 0) code = engine::kMsgPositiveValue;
  if (code != 0) {
    owner_->Msg(code);
    return;
  }
  auto& list = owner_->conics.twoFoci;
  // New records go to the front, so the newest is the list's first line; the second focus fills
  // the third point slot as well.
  list.insert(list.begin(), MakeDefinition({{foci[0], foci[1], foci[1]}, ConicColour(*owner_), kDefinitionTwoFoci, text, e}));
  owner_->RefreshDialogLists();
  FillList();
  ListsChanged();
}

void TConic3Dlg::SetupWindow() {
  TConikDlg::SetupWindow();
  const engine::FigureTables& t = owner_->tables();
  // Proposes the last point as the single point and the two before it as the pair: with last_point
  // 5, points 3 and 4 form the pair and point 5 the single point; below 2 the pair is left empty.
  const int last = t.last_point;
  std::string point;
  t.GetPointName(last, point);
  SetItemText(kEditPoint, point);
  std::string two;
  if (last >= 2) {
    t.GetPointName(last - 2, two);
    t.AppendPointName(two, last - 1);
  }
  SetItemText(kEditPoints, two);
  SetItemText(kEditParameter, "1.0");
  SetItemText(kEditEccentricity, "1.0");
  FillList();
  SetLabels();
}

void TConic3Dlg::SetLabels() {
  const bool eccentricity = IsChecked(kRadioEccentricity);
  // In the eccentricity form the pair is the directrix and the single point the focus, the order
  // Asymptotes reads them back in; otherwise the pair is the foci and the single point lies on the
  // conic.
  SetItemText(kStaticPoints, resources::LoadString(eccentricity ? kStringDirectrix : kStringFoci));
  SetItemText(kStaticPoint, resources::LoadString(eccentricity ? kStringFocus : kStringPointOnConic));
  RefreshButtons();
}

bool TConic3Dlg::OnCommand(int id) {
  if (id != kCmdRefreshLabels) return TConikDlg::OnCommand(id);
  SetLabels();
  return true;
}

void TConic3Dlg::OnNotify(int id, platform::ControlNotification what) {
  if (what != platform::ControlNotification::Clicked) return;
  if (id == kRadioEllipse || id == kRadioHyperbola || id == kRadioEccentricity) {
    SetLabels();
    // Focus moves to the field the chosen form needs next: the eccentricity for the eccentricity
    // form, the pair of points for the others.
    const int edit = id == kRadioEccentricity ? kEditEccentricity : kEditPoints;
    FocusItem(edit);
    SelectAllText(edit);
  }
}

void TConic3Dlg::DrawConic() {
  const engine::FigureTables& t = owner_->tables();
  std::vector<int> two;
  std::vector<int> one;
  // Points that do not make a conic are refused without a word.
  if (TypedPoints(t, GetItemText(kEditPoints).substr(0, kShortField), 9, two) != 2) return;
  if (TypedPoints(t, GetItemText(kEditPoint).substr(0, kShortField), 9, one) != 1) return;
  // Stored order is the pair first and the single point last.
  const std::vector<int> all{two[0], two[1], one[0]};
  if (!AllExist(t, all) || HasDuplicate(all)) return;
  const std::uint16_t code = IsChecked(kRadioEccentricity) ? kDefinitionEccentricity
                             : IsChecked(kRadioHyperbola)  ? kDefinitionHyperbola
                                                           : kDefinitionEllipse;
  // Ellipse and hyperbola keep the fixed text "1.0" and value 1; only the eccentricity form reads
  // and checks its field, accepting 0 but not a negative value.
  std::string text = "1.0";
  kernel::Real e = 1;
  if (code == kDefinitionEccentricity) {
    text = Typed(GetItemText(kEditEccentricity), kShortField);
    int result = owner_->ParseNumber(text, e);
    if (result == 0 && e < 0) result = engine::kMsgPositiveValue;
    if (result != 0) {
      owner_->Msg(result);
      return;
    }
  }
  auto& list = owner_->conics.threePoint;
  list.insert(list.begin(), MakeDefinition({{all[0], all[1], all[2]}, ConicColour(*owner_), code, text, e}));
  FillList();
  ListsChanged();
}

// --- The five-point and equation lists -----------------------------------------------------------

int TConicDlg::Selected() const { return ListCount(kList) > 0 ? ListSelection(kList) : -1; }

// Shared by the five-point and equation dialogs; the list is filled as soon as the window exists.
void TConicDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetItemFont(kList, owner_->SlotFont(kListFontSlot));
  ListSetHorizontalExtent(kList, kListExtent);
  FillList();
}

void TConicDlg::RefreshButtons() {
  // Undo is offered only when the owner's last step type is kFeatureKind.
  if (IsCreated()) EnableItem(kCmdUndo, owner_->LastStepType() == kFeatureKind);
}

bool TConicDlg::OnCommand(int id) {
  switch (id) {
    case kCmdColour: owner_->EditColor(kConicColourRole, this); return true;
    // The list is refilled and the picture redrawn even when DrawConic refused the input.
    case kCmdDraw:
      DrawConic();
      FillList();
      ListsChanged();
      return true;
    // Each subclass's DeleteSelected does its own refilling and redrawing.
    case kCmdDeleteOne: DeleteSelected(); return true;
    case kCmdDeleteAll:
      if (ConfirmDeleteAll()) {
        DeleteAll();
        ListsChanged();
        FillList();
      }
      return true;
    // Each feature button passes its feature number, point count and line count; only the
    // asymptotes pass a nonzero third argument.
    case kCmdFocusVertexLeft: MakeFeatureStep(2, 2, 0); return true;
    case kCmdCentre: MakeFeatureStep(0, 1, 0); return true;
    case kCmdFocusVertexRight: MakeFeatureStep(1, 2, 0); return true;
    case kCmdAsymptotes: MakeFeatureStep(3, 3, 2); return true;
    case kCmdUndo:
      owner_->UndoRedo(kFeatureKind, false);
      RefreshButtons();
      return true;
    default: return TDlg::OnCommand(id);
  }
}

void TConic5Dlg::SetupWindow() {
  TConicDlg::SetupWindow();
  SetTextLimit(kEditPoints, kShortField);
  const engine::FigureTables& t = owner_->tables();
  std::string names;
  // Proposes the last five points: with last_point 7 they are points 3 through 7; with fewer
  // points the start is clamped to 0 and fewer names appear.
  for (int i = std::max(0, t.last_point - 4); i <= t.last_point; ++i) t.AppendPointName(names, i);
  SetItemText(kEditPoints, names);
}

void TConic5Dlg::FillList() {
  if (!IsCreated()) return;
  ListClear(kList);
  for (const kernel::ConicRecord& record : owner_->conics.fivePoint) {
    std::string line;
    // Each line lists the record's five point names followed by the colour pair text of its
    // drawing word.
    for (std::uint16_t p : record.point_slots) owner_->tables().AppendPointName(line, p);
    owner_->stepEngine.AppendColorPairText(line, record.drawing_word);
    ListAdd(kList, line);
  }
  ListSelect(kList, -1);
  RefreshButtons();
}

void TConic5Dlg::DrawConic() {
  const engine::FigureTables& t = owner_->tables();
  std::vector<int> five;
  // Only five points are read, so any typed beyond the fifth are ignored; fewer than five, or one
  // missing from the figure, gives the not-enough-vertices message.
  const int n = TypedPoints(t, GetItemText(kEditPoints).substr(0, kShortField), 5, five);
  if (n < 5 || !AllExist(t, five)) {
    owner_->Msg(kMsgNotEnoughVertices);
  } else if (HasDuplicate(five)) {
    owner_->Msg(engine::kMsgDuplicateLabel);
  } else {
    auto& list = owner_->conics.fivePoint;
    list.insert(list.begin(), MakeFivePointRecord({five[0], five[1], five[2], five[3], five[4]}, ConicColour(*owner_)));
  }
}

void TConic5Dlg::DeleteSelected() {
  auto& list = owner_->conics.fivePoint;
  const int at = Selected();
  if (at >= 0 && static_cast<std::size_t>(at) < list.size()) list.erase(list.begin() + at);
  // Every tool list is refreshed through the window, then the picture is invalidated and this list
  // refilled.
  owner_->RefreshDialogLists();
  ListsChanged();
  FillList();
}

// Only the five-point list: the equations are the equation dialog's.
void TConic5Dlg::DeleteAll() { owner_->conics.fivePoint.clear(); }

// Copies the selected record's five point slots and passes them with the feature choice; with no
// valid selection nothing happens.
void TConic5Dlg::MakeFeatureStep(int feature, int points, int lines) {
  const auto& list = owner_->conics.fivePoint;
  const int at = Selected();
  if (at < 0 || static_cast<std::size_t>(at) >= list.size()) return;
  std::array<int, 5> five{};
  for (std::size_t i = 0; i < 5; ++i) five[i] = list[static_cast<std::size_t>(at)].point_slots[i];
  const int code = owner_->NewConicFeatureStepFromPoints(feature, points, lines, five);
  if (code > 0) owner_->Msg(code);
  RefreshButtons();
}

void TConicEDlg::SetupWindow() {
  TConicDlg::SetupWindow();
  // The ellipse 40xx - 24xy + 33yy - 16x - 54y - 263 = 0.
  const std::array<const char*, 6> start{"40.0", "-24.0", "33.0", "-16.0", "-54.0", "-263.0"};
  // kEditPoints through kEditPoints+5 serve here as the six coefficient fields, each limited to
  // 118 characters.
  for (int i = 0; i < 6; ++i) {
    SetTextLimit(kEditPoints + i, kCoefficientField);
    SetItemText(kEditPoints + i, start[static_cast<std::size_t>(i)]);
  }
}

void TConicEDlg::FillList() {
  if (!IsCreated()) return;
  ListClear(kList);
  for (const kernel::EquationRecord& record : owner_->conics.equations) {
    std::string line;
    kernel::FormatConicEquation(line, record.coefficient_texts);
    owner_->stepEngine.AppendColorPairText(line, record.word);
    ListAdd(kList, line);
  }
  ListSelect(kList, -1);
  RefreshButtons();
}

void TConicEDlg::DrawConic() {
  kernel::CoefficientTexts texts;
  // Each coefficient is upper-cased and cut to 118 characters before the checks.
  for (int i = 0; i < 6; ++i) texts[static_cast<std::size_t>(i)] = Typed(GetItemText(kEditPoints + i), kCoefficientField);
  if (const int code = CheckCoefficients(*owner_, texts); code != 0) {
    owner_->Msg(code);
    return;
  }
  // The steps built from the conic keep its six texts in their 120 characters.
  std::string joined;
  kernel::JoinSixStrings(joined, texts);
  if (joined.size() > kStepTextLimit) {
    owner_->Msg(engine::kMsgOutOfBounds);
    return;
  }
  auto& list = owner_->conics.equations;
  // The record cuts each text to kCoefficientTextChars; OnCommand refills the list after this
  // returns, whether or not a record was added.
  list.insert(list.begin(), MakeEquationRecord(texts, ConicColour(*owner_)));
}

void TConicEDlg::DeleteSelected() {
  auto& list = owner_->conics.equations;
  const int at = Selected();
  if (at >= 0 && static_cast<std::size_t>(at) < list.size()) list.erase(list.begin() + at);
  // Only this dialog's list is refilled here, after the picture is invalidated.
  ListsChanged();
  FillList();
}

void TConicEDlg::DeleteAll() { owner_->conics.equations.clear(); }

void TConicEDlg::MakeFeatureStep(int feature, int points, int lines) {
  const auto& list = owner_->conics.equations;
  const int at = Selected();
  if (at < 0 || static_cast<std::size_t>(at) >= list.size()) return;
  const kernel::CoefficientTexts& texts = list[static_cast<std::size_t>(at)].coefficient_texts;
  std::string joined;
  kernel::JoinSixStrings(joined, texts);
  // A record from an older file may hold more than a step keeps, or a comma: refused, never cut
  // or split elsewhere.
  int code = CheckStoredCoefficients(texts);
  if (code == 0 && joined.size() > kStepTextLimit) code = engine::kMsgOutOfBounds;
  // The step gets the same joined text whose length was just checked.
  if (code == 0) code = owner_->NewConicFeatureStep(feature, points, lines, joined);
  if (code > 0) owner_->Msg(code);
  RefreshButtons();
}

// --- Lines and circles by equation ---------------------------------------------------------------

void TEquationDlg::RefreshButtons() {
  // Each equation dialog enables undo only when the last step is of its own type, the analytic
  // line or the analytic circle kind given at construction.
  if (IsCreated()) EnableItem(kCmdUndo, owner_->LastStepType() == stepKind_);
}

bool TEquationDlg::OnCommand(int id) {
  switch (id) {
    case kCmdAnalyticColour: owner_->EditColor(kAnalyticColourRole, this); return true;
    case kCmdDraw: Draw(); return true;
    case kCmdUndo:
      owner_->UndoRedo(stepKind_, true);
      RefreshButtons();
      return true;
    default: return TDlg::OnCommand(id);
  }
}

TEqnLnDlg::TEqnLnDlg(TGeomC2Win* owner) : TEquationDlg(owner, "EQNLN", kAnalyticLineKind) {}

TEqnCiDlg::TEqnCiDlg(TGeomC2Win* owner) : TEquationDlg(owner, "EQNCI", kAnalyticCircleKind) {}

// Radio 252 selects form 1 and radio 253 form 2; anything else gives form 0.
int TEqnLnDlg::Form() const { return IsChecked(252) ? 1 : IsChecked(253) ? 2 : 0; }

void TEqnLnDlg::SetupWindow() {
  TDlg::SetupWindow();
  // Form 0 is the default, and the fields start at 3, 4, 12 and 1.
  CheckItem(251, true);
  const std::array<const char*, 4> start{"3.0", "4.0", "12.0", "1.0"};
  for (int i = 0; i < 4; ++i) {
    SetTextLimit(211 + i, kLineField);
    SetItemText(211 + i, start[static_cast<std::size_t>(i)]);
  }
  ShowForm();
}

void TEqnLnDlg::ShowForm() {
  // Form 0 labels the fields a, b, c and hides the fourth; form 1 labels them h, k, hides the
  // third and shows m; form 2 shows all four as h, k, a, b.
  const int form = Form();
  SetItemText(231, form == 0 ? "a =" : "h =");
  SetItemText(232, form == 0 ? "b =" : "k =");
  ShowItem(233, form != 1);
  ShowItem(213, form != 1);
  SetItemText(233, form == 0 ? "c =" : "a =");
  ShowItem(234, form != 0);
  ShowItem(214, form != 0);
  SetItemText(234, form == 1 ? "m =" : "b =");
  RefreshButtons();
}

void TEqnLnDlg::OnNotify(int id, platform::ControlNotification what) {
  // Only clicks on the three form radios, 251 to 253, relabel the fields.
  if (what == platform::ControlNotification::Clicked && id >= 251 && id <= 253) ShowForm();
}

void TEqnLnDlg::Draw() {
  // Every field is read, the hidden one too.
  std::array<std::string, 4> texts;
  std::string joined;
  int code = 0;
  for (int i = 0; i < 4; ++i) {
    // An empty field sets nothing-to-do but the loop goes on, so a later length overflow replaces
    // that code. Each text is followed by a comma, so the defaults join to "3.0,4.0,12.0,1.0," of
    // 17 characters.
    const std::string& text = texts[static_cast<std::size_t>(i)] = Typed(GetItemText(211 + i), kLineField);
    if (text.empty()) code = engine::kMsgNothingToDo;
    joined += text + ",";
  }
  if (joined.size() > kStepTextLimit) code = engine::kMsgOutOfBounds;
  // The coefficients are checked only after the length test, and all four are checked, the hidden
  // one included.
  if (code == 0) code = CheckCoefficients(*owner_, texts);
  if (code == 0) code = owner_->NewAnalyticLineStep(joined, Form());
  if (code > 0) owner_->Msg(code);
  RefreshButtons();
}

// Radio 252 selects the general form 1; otherwise form 0 is used, with centre and radius.
int TEqnCiDlg::Form() const { return IsChecked(252) ? 1 : 0; }

void TEqnCiDlg::SetupWindow() {
  TDlg::SetupWindow();
  CheckItem(251, true);
  const std::array<const char*, 3> start{"0.0", "0.0", "1.0"};
  for (int i = 0; i < 3; ++i) {
    SetTextLimit(211 + i, kShortField);
    SetItemText(211 + i, start[static_cast<std::size_t>(i)]);
  }
  ShowForm();
}

void TEqnCiDlg::ShowForm() {
  const bool general = Form() == 1;
  // Form 1 labels the fields a, b, c; form 0 labels them x, y, r.
  SetItemText(231, general ? "a =" : "x =");
  SetItemText(232, general ? "b =" : "y =");
  SetItemText(233, general ? "c =" : "r =");
  RefreshButtons();
}

void TEqnCiDlg::OnNotify(int id, platform::ControlNotification what) {
  if (what == platform::ControlNotification::Clicked && (id == 251 || id == 252)) ShowForm();
}

void TEqnCiDlg::Draw() {
  std::array<std::string, 3> texts;
  for (int i = 0; i < 3; ++i) {
    texts[static_cast<std::size_t>(i)] = Typed(GetItemText(211 + i), kShortField);
    if (texts[static_cast<std::size_t>(i)].empty()) return;  // an empty field: nothing, silently
  }
  // Any nonzero code from the owner is shown, not only a positive one.
  const int code = owner_->NewAnalyticCircleStep(texts[0], texts[1], texts[2], Form());
  if (code != 0) owner_->Msg(code);
  RefreshButtons();
}

}  // namespace plane
