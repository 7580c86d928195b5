/*
 * Runs the modeless step dialogs declared in the header: each one reads and checks its fields,
 * then hands the values to a method of its owner window that records and runs one construction
 * step. They share a pattern. SetupWindow fills in default texts and checks, OnCommand sends the
 * action button to Apply, Copy or Draw and the Undo button to undoing a step, and RefreshButtons
 * enables Undo only while the figure's last step has the dialog's kind. TAttrDlg holds the pen
 * style and the thickness parsing, and its circle and line subclasses differ only in how they
 * choose the objects. The ring and arc dialogs also react to control notifications, to show or
 * hide fields or to move the focus.
 */
#include "plane/object_dialogs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/windows/line_attributes.h"
#include "plane/geom11_win.h"

namespace plane {

namespace {

// kMostObjects caps the objects that one pen step may carry.
constexpr int kListExtent = 1000;
constexpr int kLabelFontSlot = 0;
constexpr int kStringAttributes = 232;
constexpr int kPenColourRole = 0;
constexpr std::size_t kThicknessChars = 9;
constexpr std::size_t kLineListChars = 40;
constexpr int kLineListEntries = 107;
constexpr int kMostObjects = 36;

constexpr int kCopyVertices = 211;
constexpr int kCopyFactor = 212;
constexpr int kCopyRotate = 271;
constexpr std::size_t kCopyChars = 255;

constexpr int kRingInner = 211;
constexpr int kRingInnerLabel = 281;
constexpr int kRingRadius = 212;
constexpr int kRingRadiusLabel = 282;
constexpr int kRingCount = 295;
constexpr int kRingClosed = 271;
constexpr int kRingCongruent = 272;
constexpr std::size_t kRingChars = 40;
constexpr int kRingMostCircles = 50;
constexpr int kRingFirstShown = 5;  // "6"
constexpr int kChainAction = 23;
constexpr int kMsgNotEnoughCircles = 146;
constexpr int kMsgTooManyCircles = 147;

constexpr int kArcCentre = 211;
constexpr int kArcPoint = 212;
constexpr int kArcRadius = 213;
constexpr int kArcFirst = 214;
constexpr int kArcSecond = 215;
constexpr int kArcAngle = 216;
constexpr int kArcFirstChoice = 251;
constexpr int kArcChoices = 4;
constexpr int kArcCounterClockwise = 271;
constexpr std::size_t kArcNameChars = 9;
// The circle's radius and the arc's angle are kept whole in the step's three texts.
constexpr std::size_t kArcValueChars = 120;
// Any step of a kind from 91 to 94 can be undone from the arc dialog.
constexpr int kFirstCircleKind = 91;
constexpr int kLastCircleKind = 94;

// Choice k, counted from kArcFirstChoice, types into field kArcChoiceFields[k].
constexpr std::array<int, kArcChoices> kArcChoiceFields{kArcPoint, kArcRadius, kArcSecond, kArcAngle};

}  // namespace

// --- Pen of drawn objects -----------------------------------------------------------------------

TAttrDlg::TAttrDlg(TGeom11Win* owner, std::string_view resource) : TStepDlg(owner, resource) {}

void TAttrDlg::SetupWindow() {
  TStepDlg::SetupWindow();
  // The style starts again at 0 each time the window is set up.
  style = 0;
  SetItemText(kAttrStyleName, owner_->stepEngine.StyleName(style));
  SetItemFont(kAttrThickness, owner_->SlotFont(kLabelFontSlot));
  SetItemText(kAttrThickness, "1");
  // The colour edited is the owner's lineAttributes.colour, which both pen dialogs share and send
  // with each step.
  owner_->EditColorRole(kStringAttributes, &owner_->lineAttributes.colour, kPenColourRole, {}, this);
  RefreshButtons();
}

void TAttrDlg::RefreshButtons() {
  // SetupMenuChecks calls this on every registered dialog, so it must cope with a dialog whose
  // window does not exist yet.
  if (IsCreated()) EnableItem(kStepDlgUndo, LastStepIs(kKind));
}

void TAttrDlg::Hide() {
  TStepDlg::Hide();
  // The owner's colour window is updated after the dialog hides.
  owner_->UpdateColorWindow();
}

bool TAttrDlg::OnCommand(int id) {
  switch (id) {
    case kAttrColor:
      owner_->EditColorRole(kStringAttributes, &owner_->lineAttributes.colour, kPenColourRole, {}, this);
      return true;
    case kAttrStyle:
      // The style cycles through the kLineStyles names and returns to 0 after the last one.
      style = (style + 1) % engine::kLineStyles;
      SetItemText(kAttrStyleName, owner_->stepEngine.StyleName(style));
      return true;
    case kStepDlgAction:
      Apply();
      RefreshButtons();
      return true;
    case kStepDlgUndo:
      UndoLast(kKind);
      RefreshButtons();
      return true;
    default: return TStepDlg::OnCommand(id);
  }
}

// Accepts optional spaces, an optional plus sign, digits, then optional spaces. " 3 " and "+3"
// give 3, and "0" gives 0. An empty text, "-2" or "3x" gives the positive-value message.
int TAttrDlg::ReadThickness(int& thickness) const {
  std::string text = GetItemText(kAttrThickness);
  // Cutting the text to 9 characters keeps the value below 10^9, so the long cannot overflow.
  if (text.size() > kThicknessChars) text.resize(kThicknessChars);
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits = i;
  long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == digits || i != text.size() || negative) return engine::kMsgPositiveValue;
  if (value > engine::kMaxLineThickness) return engine::kMsgOutOfBounds;
  thickness = static_cast<int>(value);
  return 0;
}

TCircAttrDlg::TCircAttrDlg(TGeom11Win* owner) : TAttrDlg(owner, "CIRCATT") {}

void TCircAttrDlg::SetupWindow() {
  TAttrDlg::SetupWindow();
  RefreshLists();
}

void TCircAttrDlg::RefreshLists() {
  // With no window there is no list to fill.
  if (!IsCreated()) return;
  ListSetHorizontalExtent(kAttrCircles, kListExtent);
  SetItemFont(kAttrCircles, owner_->SlotFont(kLabelFontSlot));
  // A list that shows the circles already keeps the user's choice.
  if (!owner_->ShowElementRows(*this, circleRows_, 0)) return;
  // The newest circle is chosen, so that the pen set applies as it stands.
  const engine::FigureTables& t = owner_->tables();
  // List rows are taken as circle indices. The search starts at the lower of the last circle and
  // the last row, so the newest circle actually shown is chosen.
  for (int c = std::min<int>(t.last_circle, ListCount(kAttrCircles) - 1); c >= 0; --c) {
    if (!t.circles[static_cast<std::size_t>(c)].exists) continue;
    ListSetSelected(kAttrCircles, c, true);
    break;
  }
}

void TCircAttrDlg::Apply() {
  int thickness = 0;
  // The thickness is checked first, so a bad value gives its message even when no circle is
  // chosen.
  if (const int code = ReadThickness(thickness); code != 0) {
    owner_->Msg(code);
    return;
  }
  const std::vector<int> chosen = ListSelections(kAttrCircles);
  if (chosen.empty()) {
    owner_->Msg(kMsgMakeSelection);
    return;
  }
  // One step holds the pen of at most 36 objects.
  if (static_cast<int>(chosen.size()) > kMostObjects) {
    owner_->Msg(engine::kMsgOutOfBounds);
    return;
  }
  std::string text;
  // The chosen circles' names, each followed by a space, become the step's text.
  for (const int c : chosen) {
    std::string name;
    owner_->tables().CircleName(c, name);
    text += name + " ";
  }
  // false marks the objects as circles. Only positive codes are messages.
  if (const int code = owner_->NewColorStep(false, text, chosen, thickness, style, owner_->lineAttributes.colour);
      code > 0) {
    owner_->Msg(code);
  }
}

TLineAttrDlg::TLineAttrDlg(TGeom11Win* owner) : TAttrDlg(owner, "LINEATT") {}

void TLineAttrDlg::SetupWindow() {
  TAttrDlg::SetupWindow();
  SetItemFont(kAttrLines, owner_->SlotFont(kLabelFontSlot));
  // The field starts with the points A and B, typed as one list.
  SetItemText(kAttrLines, "AB");
}

void TLineAttrDlg::Apply() {
  int thickness = 0;
  if (const int code = ReadThickness(thickness); code != 0) {
    owner_->Msg(code);
    return;
  }
  // The field is read in upper case and cut to 40 characters.
  const std::string typed = UpperText(kAttrLines, kLineListChars);
  std::string parsed = typed;
  std::array<std::uint16_t, kLineListEntries + 1> list{};
  const engine::FigureTables& t = owner_->tables();
  // ParsePointList returns the last filled index, so adding 1 gives the count.
  const int n = t.ParsePointList(parsed, list, kLineListEntries) + 1;
  std::vector<int> lines;
  // Each pair of neighbours in the list names a line, so "ABC" gives AB and BC. Pairs with a
  // repeated or missing point, or with no line through them, are skipped, and collection stops at
  // kMostObjects lines.
  for (int i = 1; i < n && static_cast<int>(lines.size()) < kMostObjects; ++i) {
    const int p = list[static_cast<std::size_t>(i - 1)];
    const int q = list[static_cast<std::size_t>(i)];
    if (p == q || !t.PointExists(p) || !t.PointExists(q)) continue;
    if (const int line = owner_->FindLineThrough(p, q); line >= 0) lines.push_back(line);
  }
  if (lines.empty()) {
    owner_->Msg(engine::kMsgNothingToDo);
    return;
  }
  // true marks the objects as lines. The typed text, not the parsed copy, becomes the step's text.
  if (const int code = owner_->NewColorStep(true, typed, lines, thickness, style, owner_->lineAttributes.colour);
      code > 0) {
    owner_->Msg(code);
  }
}

// --- Duplicate ----------------------------------------------------------------------------------

TCopyDlg::TCopyDlg(TGeom11Win* owner) : TStepDlg(owner, "COPY") {}

void TCopyDlg::SetupWindow() {
  TStepDlg::SetupWindow();
  SetItemText(kCopyFactor, "1.0");
  CheckItem(kCopyRotate, true);
  RefreshButtons();
}

// The window is created here if needed, so the vertex field can be set before the dialog shows.
void TCopyDlg::ShowWithPoints() {
  if (!IsCreated()) Create();
  std::string range;
  owner_->tables().PointNameRange(range);
  SetItemText(kCopyVertices, range);
  Show();
  RefreshButtons();
}

void TCopyDlg::RefreshButtons() {
  // The step kind checked depends on the dimension, and undo at OnCommand uses the same choice.
  if (IsCreated()) EnableItem(kStepDlgUndo, LastStepIs(owner_->dimension() > 2 ? 390 : 90));
}

void TCopyDlg::Copy() {
  std::string list = GetItemText(kCopyVertices);
  std::string factor = GetItemText(kCopyFactor);
  // Both texts are cut to 255 characters before they reach the step.
  if (list.size() > kCopyChars) list.resize(kCopyChars);
  if (factor.size() > kCopyChars) factor.resize(kCopyChars);
  owner_->NewListFactorStep(list, factor, IsChecked(kCopyRotate));
  // Shown again after the step runs.
  Show();
}

bool TCopyDlg::OnCommand(int id) {
  switch (id) {
    case kStepDlgAction: Copy(); RefreshButtons(); return true;
    case kStepDlgUndo:
      UndoLast(owner_->dimension() > 2 ? 390 : 90);
      RefreshButtons();
      return true;
    default: return TStepDlg::OnCommand(id);
  }
}

// --- Chain of circles ---------------------------------------------------------------------------

TRingDlg::TRingDlg(TGeom11Win* owner) : TStepDlg(owner, "CIRRING") {}

void TRingDlg::SetupWindow() {
  TStepDlg::SetupWindow();
  // A closed ring of the six circles first offered around a circle of radius 1 fits the plane; in
  // the hyperbolic plane it needs an inner radius below ln 2.
  SetItemText(kRingInner, owner_->model().Hyperbolic ? "0.5" : "1.0");
  SetItemText(kRingRadius, "1.0");
  CheckItem(kRingClosed, true);
  ListClear(kRingCount);
  // Row i - 1 holds the count i, so the selected row plus 1 is the number of circles.
  for (int i = 1; i <= kRingMostCircles; ++i) ListAdd(kRingCount, std::to_string(i));
  // Row 5 is the count 6.
  ListSelect(kRingCount, kRingFirstShown);
  const bool euclidean = !owner_->model().Hyperbolic && !owner_->model().Spherical;
  CheckItem(kRingCongruent, false);
  // The congruent option appears only in a non-Euclidean model.
  ShowItem(kRingCongruent, !euclidean);
  ShowFields();
  RefreshButtons();
}

void TRingDlg::ShowFields() {
  const bool euclidean = !owner_->model().Hyperbolic && !owner_->model().Spherical;
  const bool congruent = !euclidean && IsChecked(kRingCongruent);
  // Congruent circles need neither radius field and are always a closed ring, so the closed box is
  // forced on.
  if (congruent) {
    for (const int id : {kRingInner, kRingInnerLabel, kRingRadius, kRingRadiusLabel}) ShowItem(id, false);
    CheckItem(kRingClosed, true);
    return;
  }
  ShowItem(kRingInner, true);
  ShowItem(kRingInnerLabel, true);
  const bool ring = IsChecked(kRingClosed);
  // The circles' radius is asked for only for an open chain.
  ShowItem(kRingRadius, !ring);
  ShowItem(kRingRadiusLabel, !ring);
}

void TRingDlg::RefreshButtons() {
  if (IsCreated()) EnableItem(kStepDlgUndo, LastStepIs(kKind));
}

void TRingDlg::Draw() {
  std::string inner = GetItemText(kRingInner);
  std::string radius = GetItemText(kRingRadius);
  if (inner.size() > kRingChars) inner.resize(kRingChars);
  if (radius.size() > kRingChars) radius.resize(kRingChars);
  const int n = ListSelection(kRingCount) + 1;
  const bool euclidean = !owner_->model().Hyperbolic && !owner_->model().Spherical;
  // Mode 0 is an open chain, 1 a closed ring and 2 a congruent ring.
  int mode = IsChecked(kRingClosed) ? 1 : 0;
  if (!euclidean && IsChecked(kRingCongruent)) mode = 2;
  int code = 0;
  // A closed ring needs at least 3 circles, a hyperbolic congruent ring at least 7, and a
  // spherical congruent ring at most 5.
  if ((mode == 1 && n < 3) || (owner_->model().Hyperbolic && mode == 2 && n < 7)) code = kMsgNotEnoughCircles;
  if (owner_->model().Spherical && mode == 2 && n > 5) code = kMsgTooManyCircles;
  const engine::FigureTables& t = owner_->tables();
  // Room is checked for 3n + 1 more points and n + 1 more circles. For n = 6, last_point + 19 must
  // not pass the limit. A count below 1 gets the same message.
  if (n < 1 || t.last_point + 3 * n + 1 > engine::kLastPointLimit || t.last_circle + n + 1 > engine::kLastCircleLimit) {
    code = engine::kMsgNoMoreRoom;
  }
  // Later checks overwrite earlier codes, so a lack of room is the message shown.
  if (code != 0) {
    owner_->Msg(code);
    return;
  }
  engine::DialogTexts texts{inner, radius, "", "", ""};
  owner_->DoDialogAction(kChainAction, texts, n, mode);
}

bool TRingDlg::OnCommand(int id) {
  switch (id) {
    case kStepDlgAction: Draw(); RefreshButtons(); return true;
    case kStepDlgUndo:
      UndoLast(kKind);
      RefreshButtons();
      return true;
    default: return TStepDlg::OnCommand(id);
  }
}

// Any notification re-reads the check boxes and sets which fields are visible.
void TRingDlg::OnNotify(int /*id*/, platform::ControlNotification /*what*/) { ShowFields(); }

// --- Circle or arc by its centre ----------------------------------------------------------------

TArcDlg::TArcDlg(TGeom11Win* owner) : TStepDlg(owner, "CENRAD") {}

void TArcDlg::SetupWindow() {
  TStepDlg::SetupWindow();
  const engine::FigureTables& t = owner_->tables();
  std::string last;
  std::string first;
  // The centre field starts with the newest point's name, and the first-point field with the
  // oldest existing point's name.
  owner_->AppendPointName(last, t.last_point);
  for (int i = 0; i <= t.last_point && first.empty(); ++i) {
    if (t.PointExists(i)) owner_->AppendPointName(first, i);
  }
  for (const int id : {kArcCentre, kArcPoint, kArcFirst, kArcSecond}) SetTextLimit(id, static_cast<int>(kArcNameChars));
  SetTextLimit(kArcRadius, static_cast<int>(kArcValueChars));
  SetTextLimit(kArcAngle, static_cast<int>(kArcValueChars));
  SetItemText(kArcCentre, last);
  SetItemText(kArcFirst, first);
  SetItemText(kArcRadius, "1.00");
  SetItemText(kArcAngle, "120.00");
  // The radius choice, the second one, is checked by default.
  for (int k = 0; k < kArcChoices; ++k) CheckItem(kArcFirstChoice + k, k == 1);
  CheckItem(kArcCounterClockwise, false);
  RefreshButtons();
}

void TArcDlg::RefreshButtons() {
  if (!IsCreated()) return;
  const int kind = owner_->LastStepType();
  // Undo is enabled while the last step is a circle kind from 91 to 94.
  EnableItem(kStepDlgUndo, kind >= kFirstCircleKind && kind <= kLastCircleKind);
}

void TArcDlg::Draw() {
  // The mode is the number, 1 to 4, of the last checked choice. With none checked it stays 1.
  int mode = 1;
  for (int k = 0; k < kArcChoices; ++k) {
    if (IsChecked(kArcFirstChoice + k)) mode = k + 1;
  }
  engine::ArcDialogTexts texts;
  texts.centre = UpperText(kArcCentre, kArcNameChars);
  texts.point = UpperText(kArcPoint, kArcNameChars);
  texts.first = UpperText(kArcFirst, kArcNameChars);
  texts.second = UpperText(kArcSecond, kArcNameChars);
  // Longer values than the step keeps reach the step as they are, and are refused there.
  texts.radius = GetItemText(kArcRadius);
  texts.angle = GetItemText(kArcAngle);
  owner_->CmArcDialogOk(mode, texts, IsChecked(kArcCounterClockwise));
}

void TArcDlg::OnNotify(int id, platform::ControlNotification what) {
  if (what != platform::ControlNotification::Clicked) return;
  // A choice clicked: its field takes the typing.
  for (int k = 0; k < kArcChoices; ++k) {
    if (id != kArcFirstChoice + k) continue;
    const int field = kArcChoiceFields[static_cast<std::size_t>(k)];
    FocusItem(field);
    SelectAllText(field);
  }
}

bool TArcDlg::OnCommand(int id) {
  switch (id) {
    case kStepDlgAction: Draw(); RefreshButtons(); return true;
    case kStepDlgUndo: {
      const int kind = owner_->LastStepType();
      // The kind is checked again at the click, since the figure may have changed after the button
      // was enabled.
      if (kind >= kFirstCircleKind && kind <= kLastCircleKind) owner_->UndoRedo(0, true);
      RefreshButtons();
      return true;
    }
    default: return TStepDlg::OnCommand(id);
  }
}

}  // namespace plane
