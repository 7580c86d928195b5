// The plane window's label and display settings, point deletion, the Soddy steps of the candidate
// dialogs and the commands that open the object dialogs.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/mouse_hits.h"
#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/label_style_dlg.h"
#include "engine/windows/mark_dlg.h"
#include "engine/windows/trace_dlg.h"
#include "plane/candidate_dialogs.h"
#include "plane/geom11_win.h"
#include "plane/object_dialogs.h"
#include "plane/plane_settings.h"
#include "platform/message_box.h"

namespace plane {

namespace {

// Menu command identifiers. ObjectDialogCommand handles these and returns false for any other
// identifier.
constexpr int kCmdIndividualLabels = 783;
constexpr int kCmdBulletSize = 737;
constexpr int kCmdDotMode = 826;
constexpr int kCmdLettersMode = 823;
constexpr int kCmdLabelsHome = 927;
constexpr int kCmdLabelsOffset = 928;
constexpr int kCmdSwapLabels = 1112;
constexpr int kCmdSaveLabels = 1158;
constexpr int kCmdAttributeCopy = 827;
constexpr int kCmdFillCopy = 828;
constexpr int kCmdShowUnits = 735;
constexpr int kCmdDeletePoints = 741;
constexpr int kCmdLineCircle = 781;
constexpr int kCmdCircleCircle = 782;
constexpr int kCmdCommonTangents = 797;
constexpr int kCmdPointTangents = 803;
constexpr int kCmdLineConic = 818;
constexpr int kCmdConicTangents = 801;
constexpr int kCmdDeleteCircle = 758;
constexpr int kCmdChainOfCircles = 667;
constexpr int kCmdDuplicate = 95;
constexpr int kCmdSoddy3 = 1135;
constexpr int kCmdSoddy2 = 1136;
constexpr int kCmdLineAttributes = 784;
constexpr int kCmdCircleAttributes = 786;
constexpr int kCmdRadiusCenter = 763;

// kSwapAction and kSwapKind go to the swap dialog. kDeletePointKind and kSoddyKind are the kinds
// of the steps that BeginStep opens in this file.
constexpr int kSwapAction = 12;
constexpr int kSwapKind = 123;
constexpr int kDeletePointKind = 141;
constexpr int kSoddyKind = 127;
constexpr int kCirclesAndLine = 13;

// String resource identifiers for the AskValue prompts and the longest input each prompt accepts.
// The deletion list array holds kDeletionEntries + 1 slots.
constexpr int kStringPoints = 103;
constexpr int kStringBulletSize = 104;
constexpr int kStringMakeList = 105;
constexpr int kStringPointDeletion = 218;
constexpr int kBulletChars = 10;
constexpr int kDeletionChars = 41;
constexpr int kDeletionEntries = 99;

// A point farther from a circle's centre than this share beyond its radius lies outside it.
constexpr kernel::Real kOutsideShare = static_cast<kernel::Real>(1e-9);

// NextLettersMode cycles the label mode through -1, 0 and 1.
constexpr int kLowestLettersMode = -1;
constexpr int kHighestLettersMode = 1;

// Narrows an int to the 16-bit operand type that BeginStep takes.
std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

// Whether dot modes a and b mark every existing point alike (a style outside 1 to 4 draws no
// marker).
bool SameMarkers(const engine::FigureTables& t, int a, int b) {
  // A nonzero dot mode replaces each point's own marker, and mode 0 falls back to that own style.
  // So two modes are compared by the style each point would really be drawn with. For example, a
  // point whose own style is 1 looks the same under modes 0 and 1.
  const auto drawn = [](int style) { return style > 0 && style < engine::kMarkerStyles ? style : 0; };
  // Only existing points up to last_point count. With no point at all, the loop is empty and the
  // modes count as alike.
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.PointExists(i)) continue;
    const int own = t.names[static_cast<std::size_t>(i)].marker;
    if (drawn(a != 0 ? a : own) != drawn(b != 0 ? b : own)) return false;
  }
  return true;
}

}  // namespace

// The mirror and attach dialogs go first: they refer to the window while they close.
TGeom11Win::~TGeom11Win() {
  mirrorDialog_.reset();
  attachRegularDialog_.reset();
}

// Makes the dialog on its first use with the window and any extra arguments, and reuses it
// afterwards, so later arguments are ignored. The refreshes follow Show because the list refreshes
// in this code return early while the dialog has no window.
template <class Dialog, class... Args>
Dialog* TGeom11Win::ShowStepDialog(std::unique_ptr<Dialog>& dialog, Args... args) {
  if (!dialog) dialog = std::make_unique<Dialog>(this, args...);
  dialog->Show();
  dialog->RefreshLists();
  dialog->RefreshButtons();
  return dialog.get();
}

// any says whether the figure has an object of the dialog's kind. Without one, the message shows
// and no dialog is made or shown.
template <class Dialog>
void TGeom11Win::ShowPenDialog(bool any, std::unique_ptr<Dialog>& dialog) {
  if (!any) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  ShowStepDialog(dialog);
}

// std::erase drops every occurrence of the pointer from the list the refresh loops walk.
void TGeom11Win::RemoveStepDialog(TStepDlg* dialog) { std::erase(stepDialogs_, dialog); }

void TGeom11Win::RefreshDialogLists() {
  // A hidden dialog fills its lists when it is shown again (ShowStepDialog).
  for (TStepDlg* dialog : stepDialogs_) {
    if (dialog->IsVisible()) dialog->RefreshLists();
  }
}

// The base class runs first. Then every registered dialog, hidden or not, updates its Undo button,
// and the four toggles get their check marks.
void TGeom11Win::SetupMenuChecks(bool redraw) {
  TGeom10Win::SetupMenuChecks(redraw);
  for (TStepDlg* dialog : stepDialogs_) dialog->RefreshButtons();
  CheckMenu(kCmdSaveLabels, history().save_labels != 0);
  CheckMenu(kCmdAttributeCopy, transform.attributeCopy != 0);
  CheckMenu(kCmdFillCopy, transform.fillCopy != 0);
  CheckMenu(kCmdShowUnits, compiler.settings.show_units);
}

void TGeom11Win::TangentsCircleCircle() { ShowStepDialog(commonTangentDialog_, 137); }

void TGeom11Win::TangentsPointCircle() { ShowStepDialog(tangentDialog_); }

// Offers the name of a tangent point for a circle row when kind is 0. It is the newest existing
// point that lies outside the circle and is not one of the circle's listed points, or else the
// circle's first point. It returns empty for any other kind, a row out of range, a deleted circle,
// or a missing centre or first point.
std::string TGeom11Win::TangentPointOffer(int row, int kind) const {
  const engine::FigureTables& t = tables();
  if (kind != 0 || row < 0 || row > t.last_circle) return {};
  const kernel::CircleRecord& c = t.circles[static_cast<std::size_t>(row)];
  if (!c.exists || c.count < 1 || !t.PointExists(c.centre) || !t.PointExists(c.points[0])) return {};
  // The count is clamped to the array size, so a larger count never makes the search end past the
  // stored points.
  const auto listed = c.points.begin() + std::clamp<int>(c.count, 0, static_cast<int>(c.points.size()));
  // The radius is the model's distance from the centre to the circle's first point.
  const kernel::Real radius = engine::Distance(model(), t.xy[c.centre], t.xy[c.points[0]]);
  std::string name;
  // Walks down from the newest point and stops as soon as a name has been appended.
  for (int p = t.last_point; p >= 0 && name.empty(); --p) {
    if (!t.PointExists(p) || std::find(c.points.begin(), listed, static_cast<std::uint16_t>(p)) != listed) continue;
    // The small share keeps points on the circle out. With radius 2 the bound is 2 × (1 + 1e-9),
    // so a point at distance exactly 2 is not offered.
    if (engine::Distance(model(), t.xy[c.centre], t.xy[p]) > radius * (1 + kOutsideShare)) AppendPointName(name, p);
  }
  if (name.empty()) AppendPointName(name, c.points[0]);
  return name;
}

void TGeom11Win::TangentsPointConic() { ShowStepDialog(conicTangentDialog_, 1); }

// Returns true when the id is handled. The toggle cases break out of the switch to refresh the
// menu checks, while the other cases return at once.
bool TGeom11Win::ObjectDialogCommand(int id) {
  switch (id) {
    case kCmdIndividualLabels: {
      // Global label mode and global marker go to 0 so that each point's own settings show. The
      // picture is redrawn before the dialog and again after it.
      labelDisplay.labelMode = 0;
      labelDisplay.globalMarker = 0;
      wing.pictureValid = 0;
      Invalidate(false);
      engine::TLabDlg dialog(this);
      dialog.Execute();
      SetModified();
      wing.pictureValid = 0;
      Invalidate(false);
      return true;
    }
    case kCmdBulletSize: AskBulletSize(); return true;
    case kCmdDotMode: NextDotMode(); return true;
    case kCmdLettersMode: NextLettersMode(); return true;
    case kCmdLabelsHome: SetLabelOffsets(0); return true;
    case kCmdLabelsOffset: SetLabelOffsets(10); return true;
    case kCmdSwapLabels: {
      // The swap dialog is made once, prefilled with the names of the lowest- and highest-numbered
      // existing points. Only this first time does a figure with no points give the message
      // instead.
      if (!swapDialog_) {
        std::string first;
        std::string last;
        for (int i = 0; i <= tables().last_point && first.empty(); ++i) {
          if (tables().PointExists(i)) AppendPointName(first, i);
        }
        for (int i = tables().last_point; i >= 0 && last.empty(); --i) {
          if (tables().PointExists(i)) AppendPointName(last, i);
        }
        if (first.empty()) {
          Msg(engine::kMsgNothingToDo);
          return true;
        }
        swapDialog_ = std::make_unique<engine::TDoUndoDlg>(this, "SWAPBOX", kSwapAction, kSwapKind,
                                                           engine::kDoUndoTextLimit,
                                                           engine::DialogTexts{first, last, "", "", ""});
      }
      swapDialog_->Show();
      return true;
    }
    // Each toggle flips between 0 and 1, and any nonzero value counts as on.
    case kCmdSaveLabels: history().save_labels = history().save_labels != 0 ? 0 : 1; break;
    case kCmdAttributeCopy: transform.attributeCopy = transform.attributeCopy != 0 ? 0 : 1; break;
    case kCmdFillCopy: transform.fillCopy = transform.fillCopy != 0 ? 0 : 1; break;
    case kCmdShowUnits:
      compiler.settings.show_units = !compiler.settings.show_units;
      // The text picture is rebuilt only when there are text items that can show units.
      if (!textItems.plain.empty() || !textItems.evaluated.empty() || !textItems.measurements.empty()) {
        TextPictureChanged();
        Invalidate(false);
      }
      break;
    case kCmdDeletePoints: CmDeletePoints(); return true;
    case kCmdLineCircle: ShowStepDialog(lineCircleDialog_); return true;
    case kCmdCircleCircle: ShowStepDialog(circleCircleDialog_, 105); return true;
    case kCmdCommonTangents: TangentsCircleCircle(); return true;
    case kCmdPointTangents: TangentsPointCircle(); return true;
    case kCmdLineConic: ShowStepDialog(lineConicDialog_, 1); return true;
    case kCmdConicTangents: TangentsPointConic(); return true;
    case kCmdDeleteCircle: ShowStepDialog(deleteCircleDialog_); return true;
    case kCmdSoddy3: {
      // The window in space makes the spheres that touch four touching spheres.
      const bool inSpace = dimension() == 3 && !model().Spherical;
      ShowStepDialog(soddyDialog_, inSpace ? TSoddyDlg::kSpheres : 0);
      return true;
    }
    case kCmdSoddy2: ShowStepDialog(soddy2Dialog_); return true;
    case kCmdChainOfCircles: ShowStepDialog(ringDialog_); return true;
    case kCmdCircleAttributes: ShowPenDialog(tables().AnyCircleLeft(), circleAttributeDialog_); return true;
    case kCmdLineAttributes: ShowPenDialog(tables().AnyLineLeft(), lineAttributeDialog_); return true;
    case kCmdRadiusCenter: ShowStepDialog(arcDialog_); return true;
    // The vertex field is refilled with the figure's point names on each open, not just on the
    // first.
    case kCmdDuplicate:
      if (!copyDialog_) copyDialog_ = std::make_unique<TCopyDlg>(this);
      copyDialog_->ShowWithPoints();
      return true;
    default: return false;
  }
  // The toggles.
  SetupMenuChecks(false);
  return true;
}

// --- Labels -------------------------------------------------------------------------------------

void TGeom11Win::NextDotMode() {
  // last_point below 0 means the figure has never had a point.
  if (tables().last_point < 0) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  // A mode that marks every point as the mode shown does is passed over (every own style 1 makes
  // modes 0 and 1 one look), so that each press shows.
  int& mode = labelDisplay.globalMarker;
  int next = mode;
  // Tries at most one full cycle, wrapping from the highest mode to the lowest. It stops at the
  // first mode that draws some point differently.
  for (int k = kLowestDotMode; k <= kHighestDotMode; ++k) {
    next = next >= kHighestDotMode ? kLowestDotMode : next + 1;
    if (!SameMarkers(tables(), mode, next)) break;
  }
  // After the loop, next still looks like the current mode only when no mode in the cycle differs.
  if (SameMarkers(tables(), mode, next)) {
    // No point left to mark.
    Msg(engine::kMsgNothingToDo);
    return;
  }
  mode = next;
  wing.pictureValid = 0;
  Invalidate(false);
  SetModified();
}

void TGeom11Win::NextLettersMode() {
  int& mode = labelDisplay.labelMode;
  // The cycle goes -1 → 0 → 1 → -1. A stored value outside that range also restarts at -1, for
  // example 5 → -1.
  mode = mode >= kHighestLettersMode || mode < kLowestLettersMode ? kLowestLettersMode : mode + 1;
  wing.pictureValid = 0;
  Invalidate(false);
  SetModified();
}

void TGeom11Win::SetLabelOffsets(std::uint16_t offset) {
  // Every label: those of the figure, those of the points Undo keeps for Redo (a step redone
  // later brings its points back among the others as if it had not been undone), and the blank
  // entry, which the slots Undo frees later take, as the slots still empty do now.
  std::vector<std::span<engine::PointNameRecord>> labels{tables().names, {&tables().blank_point.name, 1}};
  // Only undone steps that carry point records add their names.
  for (engine::UndoneStep& undone : history().UndoneSteps()) {
    if (undone.points) labels.emplace_back(undone.points->names);
  }
  const auto atOffset = [offset](const engine::PointNameRecord& name) { return name.dx == offset && name.dy == offset; };
  // The default offsets must match as well, because labels created later take them.
  if (defaultLabelOffset == offset && secondLabelOffset == offset &&
      std::all_of(labels.begin(), labels.end(),
                  [&](const auto& names) { return std::all_of(names.begin(), names.end(), atOffset); })) {
    // Every label, and every label still to come, is there already.
    Msg(engine::kMsgNothingToDo);
    return;
  }
  defaultLabelOffset = offset;
  secondLabelOffset = offset;
  for (const std::span<engine::PointNameRecord> names : labels) {
    for (engine::PointNameRecord& name : names) {
      // The offsets passed here are 0 and 10, which fit the 16-bit fields.
      name.dx = static_cast<std::int16_t>(offset);
      name.dy = static_cast<std::int16_t>(offset);
    }
  }
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
}

void TGeom11Win::AskBulletSize() {
  // The prompt opens with the current marker size. Cancelling leaves everything unchanged.
  std::string text = std::to_string(labelDisplay.markerSize);
  if (AskValue(kStringBulletSize, kStringPoints, text, kBulletChars) != platform::IDOK) return;
  const std::string_view digits = text;
  int size = 0;
  // At most eight digits, so size stays below 100,000,000 and the int cannot overflow.
  bool number = !digits.empty() && digits.size() < 9;
  for (const char c : digits) {
    // A single non-digit, including a space or a sign, rejects the whole text. "12a" is refused,
    // and "0" fails the size < 1 check below.
    if (c < '0' || c > '9') number = false;
    if (number) size = size * 10 + (c - '0');
  }
  if (!number || size < 1) {
    Msg(engine::kMsgPositiveValue);
    return;
  }
  labelDisplay.markerSize = size;
  wing.pictureValid = 0;
  Invalidate(false);
  SetModified();
}

// --- Point deletion -----------------------------------------------------------------------------

int TGeom11Win::PointDeletionRefusal(int p) const { return engine::FindObjectOfPoint(tables(), p); }

void TGeom11Win::CmDeletePoints() {
  std::string text;
  if (AskValue(kStringPointDeletion, kStringMakeList, text, kDeletionChars) != platform::IDOK) return;
  // Only positive codes are messages. 0 means at least one point was deleted and none was refused.
  if (const int code = DeletePoints(std::move(text)); code > 0) Msg(code);
}

int TGeom11Win::DeletePoints(std::string text) {
  // Lower-case letters are raised, so typed names match the upper-case point names.
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::array<std::uint16_t, kDeletionEntries + 1> list{};
  // ParsePointList returns the last filled index, so adding 1 gives the count. The array keeps one
  // slot beyond the entry limit.
  const int n = tables().ParsePointList(text, list, kDeletionEntries) + 1;
  int error = 0;
  int deleted = 0;
  for (int k = 0; k < n; ++k) {
    const int p = list[static_cast<std::size_t>(k)];
    // Numbers that are out of range or already deleted are passed over silently.
    if (p > tables().last_point || !tables().PointExists(p)) continue;
    // A refused point does not stop the others. The last refusal seen is the one returned.
    if (const int refusal = PointDeletionRefusal(p); refusal != 0) {
      error = refusal;
      continue;
    }
    // Each point is deleted by its own step, with the point as operand and its name as the step's
    // text.
    kernel::ConstructionRecord& step = history().BeginStep(kDeletePointKind, Op(p));
    AppendPointName(step.text[0], p);
    // A result of 0 or below counts as a success, as elsewhere in this code where only positive
    // codes are messages.
    if (RunNewStep() <= 0) ++deleted;
  }
  // The picture is invalidated and the open dialogs' lists are refilled only when something was
  // actually deleted.
  if (deleted > 0) {
    wing.pictureValid = 0;
    RefreshDialogLists();
  }
  // A refusal wins even when other points were deleted. With no refusal and no deletion, the
  // result is nothing-to-do.
  if (error == 0 && deleted == 0) error = engine::kMsgNothingToDo;
  return error;
}

// --- Soddy circles ------------------------------------------------------------------------------

int TGeom11Win::NewSoddyStep(const std::array<int, 3>& circles) {
  // Every circle index must be in range and must name an existing circle before a step is opened.
  const engine::FigureTables& t = tables();
  for (const int c : circles) {
    if (c < 0 || c > t.last_circle || !t.circles[static_cast<std::size_t>(c)].exists) return engine::kMsgCouldNotFind;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kSoddyKind);
  for (int i = 0; i < 3; ++i) {
    // Operand slots 0 to 2 take the circles' centres and slots 7 to 9 take the circle indices. The
    // line variant below reuses the same layout.
    step.operands[static_cast<std::size_t>(i)] = t.circles[static_cast<std::size_t>(circles[i])].centre;
    step.operands[static_cast<std::size_t>(7 + i)] = static_cast<std::uint16_t>(circles[static_cast<std::size_t>(i)]);
  }
  SetStepAttributes(4);
  step.flag = 1;
  const int code = RunNewStep();
  // The dialog lists are refilled only when the step ran without a message.
  if (code <= 0) RefreshDialogLists();
  return code;
}

// Two circles and a typed line. The line takes slot 9, where the third circle goes in the
// three-circle step.
int TGeom11Win::NewSoddyLineStep(int circle1, int circle2, const std::string& lineText) {
  const engine::FigureTables& t = tables();
  for (const int c : {circle1, circle2}) {
    if (c < 0 || c > t.last_circle || !t.circles[static_cast<std::size_t>(c)].exists) return engine::kMsgCouldNotFind;
  }
  int line = -1;
  // A line text that does not parse refuses the step before anything is recorded.
  if (ParseLineText(lineText, line) != 0) return engine::kMsgCouldNotFind;
  kernel::ConstructionRecord& step = history().BeginStep(kSoddyKind);
  step.operands[0] = t.circles[static_cast<std::size_t>(circle1)].centre;
  step.operands[1] = t.circles[static_cast<std::size_t>(circle2)].centre;
  step.operands[7] = static_cast<std::uint16_t>(circle1);
  step.operands[8] = static_cast<std::uint16_t>(circle2);
  step.operands[9] = static_cast<std::uint16_t>(line);
  // Operand 13 set to kCirclesAndLine marks this variant, as opposed to three circles.
  step.operands[13] = kCirclesAndLine;
  SetStepAttributes(4);
  step.flag = 1;
  const int code = RunNewStep();
  if (code <= 0) RefreshDialogLists();
  return code;
}

}  // namespace plane
