/*
 * Dialogs in which the user picks circles (or other curves, or spheres) from one or two candidate
 * lists to delete them, draw Soddy circles, intersect them with lines or with each other, or draw
 * tangents. The base dialog fills its lists through the owner's ShowElementRows, sends the action
 * button, the undo button and Enter to the virtual Execute and UndoKind, and then calls
 * RefreshButtons so that EnableAction and EnableUndo can grey out what no longer applies. The
 * dialogs with a text field put a proposed line or point into it, but only while the field is
 * empty or still holds the last proposal, so text the user typed survives a refresh.
 */
#include "plane/candidate_dialogs.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "plane/geom11_win.h"
#include "plane/soddy_line_offer.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

constexpr int kListExtent = 1000;
constexpr int kLabelFontSlot = 0;
constexpr int kStringCouldNotFind = 402;
constexpr int kLineChars = 20;
constexpr int kPointChars = 49;
constexpr int kLineFieldLimit = 255;

constexpr int kTangentsFromPointKind = 135;
constexpr int kTangentAtPointKind = 136;
constexpr int kConicTangentKind = 210;
// In space: the tangent points from a point to a sphere, and a point on a circle.
constexpr int kSphereElements = 3;
constexpr int kSphereTangentPointsKind = 310;
constexpr int kPointOnCircleKind = 404;

constexpr int kSoddyPrompt = 231;
// The axes as the steps name them.
constexpr int kXAxisLine = -10;
constexpr int kYAxisLine = -20;
constexpr int kStringFourSpheres = 825;
constexpr int kStringSoddySpheres = 826;

}  // namespace

// Uses the first existing line with at least two listed points and returns the names of those two
// points, such as "AB". With no such line, hyperbolic and spherical windows get the loaded "could
// not find" text, and a Euclidean window gets "XX", which names the x axis.
std::string SuggestedLineText(const TGeom11Win& window) {
  const engine::FigureTables& t = window.tables();
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
    if (!line.exists || line.points.count < 2) continue;
    std::string text;
    t.AppendPointName(text, line.points.entries[0]);
    t.AppendPointName(text, line.points.entries[1]);
    return text;
  }
  if (window.model().Hyperbolic || window.model().Spherical) return resources::LoadString(kStringCouldNotFind);
  return "XX";
}

// --- The base -----------------------------------------------------------------------------------

TNonLinDlg::TNonLinDlg(TGeom11Win* owner, std::string_view resource, int lists, int kind)
    : TStepDlg(owner, resource), elementKind(kind), lists_(lists) {}

// The base setup runs first so the controls exist before the lists are filled.
void TNonLinDlg::SetupWindow() {
  TStepDlg::SetupWindow();
  ShowCandidates();
}

// Each of the lists_ lists (one or two) gets a 1000-unit horizontal extent, so long rows can
// scroll sideways, and the label font from slot 0. The buttons are refreshed after the rows
// change.
void TNonLinDlg::ShowCandidates() {
  if (!IsCreated()) return;
  const platform::FontSpec font = owner_->SlotFont(kLabelFontSlot);
  for (int k = 0; k < lists_; ++k) {
    const int id = k == 0 ? kCandidateList : kSecondCandidateList;
    ListSetHorizontalExtent(id, kListExtent);
    SetItemFont(id, font);
    owner_->ShowElementRows(*this, rows_[static_cast<std::size_t>(k)], elementKind);
  }
  RefreshButtons();
}

// A resource that has a delete button uses it as the action button, and the others use the generic
// one, so OnCommand and RefreshButtons handle both the same way.
int TNonLinDlg::ActionButton() const { return HasItem(kCandidateDelete) ? kCandidateDelete : kCandidateAction; }

void TNonLinDlg::RefreshButtons() {
  if (!IsCreated()) return;
  EnableItem(ActionButton(), EnableAction());
  if (HasItem(kCandidateUndo)) EnableItem(kCandidateUndo, EnableUndo());
}

// A list with a single row counts that row as chosen even when it is not selected, so a figure
// with one circle needs no click. An empty list gives -1.
int TNonLinDlg::ChosenEntry(int listId) const {
  if (!IsCreated()) return -1;
  const int n = ListCount(listId);
  if (n == 1) return 0;
  if (n == 0) return -1;
  return ListSelection(listId);
}

// The buttons are refreshed after acting or undoing, because the step may have changed what can be
// chosen or undone.
bool TNonLinDlg::OnCommand(int id) {
  if (id == ActionButton()) {
    Execute();
    RefreshButtons();
    return true;
  }
  if (id == kCandidateUndo) {
    UndoKind();
    RefreshButtons();
    return true;
  }
  return TStepDlg::OnCommand(id);
}

// Pressing Enter while the default button is grey still runs the action, the same as the action
// button.
void TNonLinDlg::OnEnterAtGreyDefault() {
  Execute();
  RefreshButtons();
}

void TNonLinDlg::OnNotify(int id, platform::ControlNotification what) {
  if ((id == kCandidateList || id == kSecondCandidateList) && what == platform::ControlNotification::SelectionChanged) {
    RefreshButtons();
  }
}

// --- Delete a circle ----------------------------------------------------------------------------

TDelCircDlg::TDelCircDlg(TGeom11Win* owner) : TNonLinDlg(owner, "DELCIRC", 1, 0) {}

// A positive return code is a message number and is shown to the user. Zero or a negative code
// shows nothing.
void TDelCircDlg::Execute() {
  const int circle = ChosenEntry(kCandidateList);
  if (circle < 0) {
    owner_->Msg(kMsgMakeSelection);
    return;
  }
  if (const int code = owner_->NewCircleDeletionStep(circle); code > 0) owner_->Msg(code);
}

// --- Soddy circles ------------------------------------------------------------------------------

TSoddyDlg::TSoddyDlg(TGeom11Win* owner, int kind) : TNonLinDlg(owner, "SODDY", 1, kind) {}

// Only the sphere kind replaces the caption and the prompt. Circle dialogs keep the resource's own
// texts.
void TSoddyDlg::SetupWindow() {
  TNonLinDlg::SetupWindow();
  if (elementKind != kSpheres) return;
  SetCaption(resources::LoadString(kStringSoddySpheres));
  SetItemText(kSoddyPrompt, resources::LoadString(kStringFourSpheres));
}

// "draw" is offered once as many circles as it needs are chosen.
bool TSoddyDlg::EnableAction() const {
  return IsCreated() && static_cast<int>(ListSelections(kCandidateList).size()) == Needed();
}

// An empty selection and a selection of the wrong size give different messages. The sphere kind
// hands over the whole selection, while the circle kind passes only the first three chosen rows.
void TSoddyDlg::Execute() {
  const std::vector<int> chosen = ListSelections(kCandidateList);
  if (chosen.empty()) {
    owner_->Msg(kMsgMakeSelection);
    return;
  }
  if (static_cast<int>(chosen.size()) != Needed()) {
    owner_->Msg(engine::kMsgInconsistentData);
    return;
  }
  const int code = elementKind == kSpheres ? owner_->ElementHook373(chosen)
                                           : owner_->NewSoddyStep({chosen[0], chosen[1], chosen[2]});
  if (code > 0) owner_->Msg(code);
}

TSoddy2Dlg::TSoddy2Dlg(TGeom11Win* owner) : TNonLinDlg(owner, "SODDY2", 1, 0) {}

// The line field holds at most 20 characters, the same limit that Execute applies when it reads
// the field back.
void TSoddy2Dlg::SetupWindow() {
  TNonLinDlg::SetupWindow();
  SetTextLimit(kCandidateEdit, kLineChars);
  Propose();
}

void TSoddy2Dlg::RefreshLists() {
  ShowCandidates();
  Propose();
}

// When FindSoddyLineOffer finds a pair (first >= 0), both circles are selected in the list. The
// offered line replaces the field only when the field is empty or still shows the previous offer.
void TSoddy2Dlg::Propose() {
  if (!IsCreated()) return;
  const SoddyLineOffer offer = FindSoddyLineOffer(owner_->tables(), owner_->model());
  if (offer.first >= 0) {
    ListSetSelected(kCandidateList, offer.first, true);
    ListSetSelected(kCandidateList, offer.second, true);
    RefreshButtons();
  }
  const std::string typed = GetItemText(kCandidateEdit);
  if (typed.empty() || typed == offeredLine_) {
    offeredLine_ = offer.line;
    SetItemText(kCandidateEdit, offeredLine_);
  }
}

// Exactly two circles must be chosen, matching the check in Execute.
bool TSoddy2Dlg::EnableAction() const { return IsCreated() && ListSelections(kCandidateList).size() == 2; }

void TSoddy2Dlg::Execute() {
  const std::vector<int> chosen = ListSelections(kCandidateList);
  if (chosen.empty()) {
    owner_->Msg(kMsgMakeSelection);
    return;
  }
  if (chosen.size() != 2) {
    owner_->Msg(engine::kMsgInconsistentData);
    return;
  }
  const std::string line = UpperText(kCandidateEdit, kLineChars);
  if (const int code = owner_->NewSoddyLineStep(chosen[0], chosen[1], line); code > 0) owner_->Msg(code);
}

// --- Intersections and tangents -----------------------------------------------------------------

TLCIntDlg::TLCIntDlg(TGeom11Win* owner, int mode) : TNonLinDlg(owner, "INTLC", 1, mode) {}

// Mode 0 proposes a circle together with a line that meets it. Other modes only fill the field
// with the first line of the figure.
void TLCIntDlg::SetupWindow() {
  TNonLinDlg::SetupWindow();
  SetTextLimit(kCandidateEdit, kLineFieldLimit);
  if (elementKind == 0) {
    Propose();
  } else {
    SetItemText(kCandidateEdit, SuggestedLineText(*owner_));
  }
}

void TLCIntDlg::RefreshLists() {
  ShowCandidates();
  if (elementKind == 0) Propose();
}

namespace {

// The lines a line field can name, in the figure's order: two listed points of each, then the
// axes of the Euclidean plane.
std::vector<std::pair<int, std::string>> NameableLines(const TGeom11Win& window) {
  const engine::FigureTables& t = window.tables();
  std::vector<std::pair<int, std::string>> lines;
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(i)];
    if (!line.exists || line.points.count < 2) continue;
    if (!t.PointExists(line.points.entries[0]) || !t.PointExists(line.points.entries[1])) continue;
    std::string text;
    t.AppendPointName(text, line.points.entries[0]);
    t.AppendPointName(text, line.points.entries[1]);
    lines.emplace_back(i, std::move(text));
  }
  if (!window.model().Hyperbolic && !window.model().Spherical) {
    lines.emplace_back(kXAxisLine, "XX");
    lines.emplace_back(kYAxisLine, "YY");
  }
  return lines;
}

}  // namespace

// lineFor takes the first nameable line, in figure order, for which LineCircleGivesPoint holds for
// that row. With no row chosen, the rows are tried from the top, and the first row that gets an
// offer is selected along with its line.
void TLCIntDlg::Propose() {
  if (!IsCreated()) return;
  const std::vector<std::pair<int, std::string>> lines = NameableLines(*owner_);
  const auto lineFor = [&](int circle) {
    for (const auto& [line, text] : lines) {
      if (owner_->LineCircleGivesPoint(line, circle)) return text;
    }
    return std::string();
  };
  // The chosen circle, else the first circle that a line meets at a new point, chosen with it.
  std::string offer;
  int row = ChosenEntry(kCandidateList);
  if (row >= 0) {
    offer = lineFor(row);
  } else {
    for (int r = 0; r < ListCount(kCandidateList) && offer.empty(); ++r) {
      offer = lineFor(r);
      if (!offer.empty()) row = r;
    }
    if (row >= 0) ListSelect(kCandidateList, row);
    RefreshButtons();
  }
  // A line the user typed stays.
  const std::string typed = GetItemText(kCandidateEdit);
  if (typed.empty() || typed == offeredLine_) {
    offeredLine_ = offer;
    SetItemText(kCandidateEdit, offeredLine_);
  }
}

// Mode 1 passes the row straight to NewLineCurveIntersection without the circle-table check. The
// other modes reject a row beyond last_circle or a deleted circle before parsing the line. A line
// text that cannot be parsed gives "could not find" in both paths.
void TLCIntDlg::Execute() {
  const int circle = ChosenEntry(kCandidateList);
  const std::string text = UpperText(kCandidateEdit, kLineChars);
  int line = -1;
  int code = 0;
  if (circle < 0) {
    code = kMsgMakeSelection;
  } else if (elementKind == 1) {
    code = owner_->ParseLineText(text, line) != 0 ? engine::kMsgCouldNotFind
                                                   : owner_->NewLineCurveIntersection(line, circle);
  } else if (circle > owner_->tables().last_circle || !owner_->tables().circles[static_cast<std::size_t>(circle)].exists) {
    code = engine::kMsgCouldNotFind;
  } else if (owner_->ParseLineText(text, line) != 0) {
    code = engine::kMsgCouldNotFind;
  } else {
    code = owner_->NewLineCircleIntersection(line, circle);
  }
  if (code > 0) owner_->Msg(code);
}

// Kind 105 opens the intersection resource and any other kind opens the tangent resource. Both use
// two candidate lists.
TCurvCurvDlg::TCurvCurvDlg(TGeom11Win* owner, int kind, int listKind)
    : TNonLinDlg(owner, kind == 105 ? "INTCC" : "TANCC", 2, listKind), kind_(kind) {}

// Offered once both lists have their circle.
bool TCurvCurvDlg::EnableAction() const {
  return ChosenEntry(kCandidateList) >= 0 && ChosenEntry(kSecondCandidateList) >= 0;
}

void TCurvCurvDlg::Execute() {
  const int first = ChosenEntry(kCandidateList);
  const int second = ChosenEntry(kSecondCandidateList);
  if (first < 0 || second < 0) {
    owner_->Msg(kMsgMakeSelection);
    return;
  }
  if (kind_ == 105) {
    owner_->NewCircleCircleIntersection(first, second);
  } else {
    // A resource without the internal check box always asks for external tangents (0).
    const bool internal = HasItem(kCandidateInternal) && IsChecked(kCandidateInternal);
    owner_->NewCommonTangentStep(first, second, internal ? 1 : 0, kind_);
  }
}

TCurvPtDlg::TCurvPtDlg(TGeom11Win* owner, int mode) : TNonLinDlg(owner, "TANBOX", 1, mode) {}

// This constructor takes the element kind separately, and mode 1 turns the dialog into the
// point-on-circle form.
TCurvPtDlg::TCurvPtDlg(TGeom11Win* owner, int mode, int kind)
    : TNonLinDlg(owner, "TANBOX", 1, kind), pointOnCircle_(mode == 1) {}

void TCurvPtDlg::SetupWindow() {
  TNonLinDlg::SetupWindow();
  SetTextLimit(kCandidateEdit, kPointChars);
  Propose();
}

void TCurvPtDlg::RefreshLists() {
  ShowCandidates();
  Propose();
}

// The point-on-circle form and kind 1 offer the name of the newest point. Otherwise the rows are
// scanned from the bottom, and the newest one with a non-empty TangentPointOffer is chosen and its
// point is offered.
void TCurvPtDlg::Propose() {
  if (!IsCreated()) return;
  std::string offer;
  if (pointOnCircle_ || elementKind == 1) {
    owner_->AppendPointName(offer, owner_->tables().last_point);
  } else {
    // The newest circle (or sphere) with a point to draw tangents from, chosen, and that point.
    int row = ChosenEntry(kCandidateList);
    if (row < 0) {
      for (int r = ListCount(kCandidateList) - 1; r >= 0 && row < 0; --r) {
        if (!owner_->TangentPointOffer(r, elementKind).empty()) row = r;
      }
      if (row >= 0) ListSelect(kCandidateList, row);
    }
    if (row >= 0) offer = owner_->TangentPointOffer(row, elementKind);
    RefreshButtons();
  }
  const std::string typed = GetItemText(kCandidateEdit);
  if (typed.empty() || typed == offeredPoint_) {
    offeredPoint_ = offer;
    SetItemText(kCandidateEdit, offeredPoint_);
  }
}

// The point-on-circle form passes the typed text cut to 49 characters without upper-casing it,
// while tangent steps get the upper-cased text.
void TCurvPtDlg::Execute() {
  if (pointOnCircle_) {
    owner_->ElementHook377(ChosenEntry(kCandidateList), GetItemText(kCandidateEdit).substr(0, kPointChars));
    return;
  }
  const std::string point = UpperText(kCandidateEdit, kPointChars);
  owner_->NewTangentStep(ChosenEntry(kCandidateList), point, elementKind);
}

// Undo is offered only when the last step is the kind this dialog makes: 404, 310, 210, or 135 or
// 136 for circle tangents.
bool TCurvPtDlg::EnableUndo() const {
  if (pointOnCircle_) return LastStepIs(kPointOnCircleKind);
  if (elementKind == kSphereElements) return LastStepIs(kSphereTangentPointsKind);
  if (elementKind == 1) return LastStepIs(kConicTangentKind);
  return LastStepIs(kTangentsFromPointKind) || LastStepIs(kTangentAtPointKind);
}

// EnableUndo is checked again here, so the undo button can never remove a step of another kind.
void TCurvPtDlg::UndoKind() {
  if (EnableUndo()) owner_->UndoRedo(0, true);
}

}  // namespace plane
