/*
 * Runs the dialog that cuts, projects or reflects a list of vertices by a plane given in one of
 * four forms: an equation, three vertices, a point and a perpendicular line, or a point and two
 * parallel lines. SetupWindow fills in defaults and relabels or hides controls for the mode. Do
 * reads the fields, uppercases the point names, picks the form from the checked option and hands
 * everything to the window's Slice or Map calls, with the step kinds for project or reflect. Undo
 * asks the window to undo the mode's step kinds in turn.
 */
#include "solidview/slice_dialog.h"

#include <array>
#include <cctype>
#include <string>

#include "resources/resource_library.h"
#include "solid/plane_section.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kVertexListChars = 40;
constexpr int kFieldChars = 30;
constexpr int kMsgCoincidentPoints = 127;

// Strings of the projection and reflection dialogs.
constexpr int kStringFromVertex = 257;
constexpr int kStringOntoVertexPlane = 873;
constexpr int kStringOntoPlaneThrough = 874;
constexpr int kStringOntoEquationPlane = 875;
constexpr int kStringProject = 872;
constexpr int kStringReflect = 225;

// The step kinds of each mode: by an equation or three vertices, then by a point and lines.
constexpr int kProjectKind = 440;
constexpr int kProjectByLinesKind = 441;
constexpr int kReflectKind = 447;
constexpr int kReflectByLinesKind = 452;

// What "undo" tries, in order, per mode.
constexpr std::array<std::array<int, 4>, 3> kUndoKinds{
    {{449, 451, 448, 450}, {441, 440, 0, 0}, {447, 452, 0, 0}}};

// The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TSliceDlg::TSliceDlg(TGeomQWin* window, SliceMode mode)
    : TDlg(window, "NEWSLICE"), window_(window), mode_(mode) {}

void TSliceDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetTextLimit(kSliceVertices, kVertexListChars);
  // This loop, and the later CheckItem loops, rely on the control ids in each range being
  // consecutive.
  for (int id = kSlicePlaneVertices; id <= kSliceSecondParallel; ++id) SetTextLimit(id, kFieldChars);
  std::string range;
  window_->tables().PointNameRange(range);
  SetItemText(kSliceVertices, range);
  SetItemText(kSlicePlaneVertices, "ABC");
  const std::array<const char*, 4> coefficients{"1.0", "2.0", "3.0", "4.0"};
  for (int k = 0; k < 4; ++k) SetItemText(kSliceCoefficientA + k, coefficients[static_cast<std::size_t>(k)]);
  std::string last;
  window_->AppendPointName(last, window_->tables().last_point);
  SetItemText(kSliceDiscardVertex, last);
  SetItemText(kSlicePoint, "A");
  SetItemText(kSlicePerpendicularLine, "BC");
  SetItemText(kSliceFirstParallel, "AC");
  SetItemText(kSliceSecondParallel, "AB");
  // Exactly one plane form starts checked: the three-vertex form.
  for (int id = kSliceByVertices; id <= kSliceByParallels; ++id) CheckItem(id, id == kSliceByVertices);
  for (int id = kSliceDiscard; id <= kSliceHideDots; ++id) CheckItem(id, false);

  const auto word = [](int id) { return resources::LoadString(id, 255); };
  if (mode_ == SliceMode::kProject) {
    SetItemText(kSliceDiscard, word(kStringFromVertex));
    SetItemText(kSliceByVertices, word(kStringOntoVertexPlane));
    SetItemText(kSliceThroughText, word(kStringOntoPlaneThrough));
    SetItemText(kSliceByEquation, word(kStringOntoEquationPlane));
    SetCaption(word(kStringProject));
  } else if (mode_ == SliceMode::kReflect) {
    ShowItem(kSliceDiscard, false);
    ShowItem(kSliceDiscardVertex, false);
    SetCaption(word(kStringReflect));
  }
  // Hiding labels or dots is offered only when cutting.
  if (mode_ != SliceMode::kCut) {
    ShowItem(kSliceHideLabels, false);
    ShowItem(kSliceHideDots, false);
  }
}

void TSliceDlg::OnNotify(int id, platform::ControlNotification what) {
  // A plane form chosen: its first field takes the focus with its text selected.
  constexpr std::array<int, 4> kFormFields{kSlicePlaneVertices, kSliceCoefficientA, kSlicePerpendicularLine,
                                           kSliceFirstParallel};
  if (what != platform::ControlNotification::Clicked || id < kSliceByVertices || id > kSliceByParallels)
    return;
  // Index 0 to 3 follows the option ids from kSliceByVertices upward, so those ids must run in the
  // same order as kFormFields.
  const int field = kFormFields[static_cast<std::size_t>(id - kSliceByVertices)];
  FocusItem(field);
  SelectAllText(field);
}

bool TSliceDlg::OnCommand(int id) {
  switch (id) {
    case kSliceDo:
      Do();
      return true;
    case kSliceUndo:
      Undo();
      return true;
    default:
      return TDlg::OnCommand(id);
  }
}

// Gives -1 with neither box ticked, 0 for dots only, 1 for labels only and 2 for both.
int TSliceDlg::HideCode() const {
  int code = -1;
  if (IsChecked(kSliceHideLabels)) code = 1;
  if (IsChecked(kSliceHideDots)) code += 1;
  return code;
}

int TSliceDlg::Do() {
  const auto text = [this](int id, int limit) {
    return GetItemText(id).substr(0, static_cast<std::size_t>(limit));
  };
  const auto points = [&](int id) { return Upper(text(id, kFieldChars)); };
  const bool discard = mode_ != SliceMode::kReflect && IsChecked(kSliceDiscard);
  const int hide = HideCode();
  const std::string vertices = Upper(text(kSliceVertices, kVertexListChars));
  const std::string discardVertex = points(kSliceDiscardVertex);
  const std::string planeVertices = points(kSlicePlaneVertices);
  const std::string point = points(kSlicePoint);
  std::array<std::string, 4> abcd;
  for (int k = 0; k < 4; ++k) abcd[static_cast<std::size_t>(k)] = text(kSliceCoefficientA + k, kFieldChars);

  int fromVertex = -1;
  // Only a projection from a vertex needs one. An unknown name leaves -1, and a vertex among the
  // selection is refused with message 127 before any step.
  if (mode_ == SliceMode::kProject && discard) {
    fromVertex = window_->FindPointByName(discardVertex);
    if (fromVertex >= 0 && !solid::PointDistinctFromSelection(window_->tables(), vertices, fromVertex)) {
      window_->Msg(kMsgCoincidentPoints);
      return kMsgCoincidentPoints;
    }
  }

  enum class Form { kEquation, kVertices, kPerpendicular, kParallels };
  // With no other form checked, the parallel-lines form is used.
  Form form = Form::kParallels;
  if (IsChecked(kSliceByEquation)) {
    form = Form::kEquation;
  } else if (IsChecked(kSliceByVertices)) {
    form = Form::kVertices;
  } else if (IsChecked(kSliceByPerpendicular)) {
    form = Form::kPerpendicular;
  }
  const bool parallel = form == Form::kParallels;
  // The parallel form reads both parallel fields. The perpendicular form reads the one line field,
  // and its second line is empty.
  const std::string firstLine = points(parallel ? kSliceFirstParallel : kSlicePerpendicularLine);
  const std::string secondLine = parallel ? points(kSliceSecondParallel) : std::string();

  // The flag is raised only for the length of the call and lowered even when the call fails.
  // Positive codes are shown as messages and returned.
  window_->slicing = 1;
  int code = 0;
  if (mode_ == SliceMode::kCut) {
    switch (form) {
      case Form::kEquation:
        code = window_->SliceByEquation(vertices, abcd[0], abcd[1], abcd[2], abcd[3], discardVertex, discard,
                                        hide);
        break;
      case Form::kVertices:
        code = window_->SliceByVertexPlane(vertices, planeVertices, discardVertex, discard, hide);
        break;
      default:
        code = window_->SliceByLinePlane(vertices, point, firstLine, secondLine, discardVertex, discard, hide,
                                         parallel);
        break;
    }
  } else {
    const bool project = mode_ == SliceMode::kProject;
    const int kind = project ? kProjectKind : kReflectKind;
    const int byLinesKind = project ? kProjectByLinesKind : kReflectByLinesKind;
    switch (form) {
      case Form::kEquation:
        code = window_->MapByEquation(vertices, abcd[0], abcd[1], abcd[2], abcd[3], kind, fromVertex);
        break;
      case Form::kVertices:
        code = window_->MapByVertexPlane(vertices, planeVertices, kind, fromVertex);
        break;
      default:
        code = window_->MapByLinePlane(vertices, point, firstLine, secondLine, parallel, byLinesKind,
                                       fromVertex);
        break;
    }
  }
  window_->slicing = 0;
  if (code > 0) window_->Msg(code);
  return code;
}

void TSliceDlg::Undo() {
  // Stops at the first kind for which the window reports an undo.
  for (const int kind : kUndoKinds[static_cast<std::size_t>(mode_)]) {
    if (kind != 0 && window_->UndoRedo(kind, true) != 0) return;
  }
}

}  // namespace solidview
