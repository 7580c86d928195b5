// Edit > Linear elements and Edit > Curved elements of the window in space: their dialogs, the
// colour steps of the faces and curved elements they have chosen, and the steps they take out of
// the history again.
#include <memory>
#include <string>

#include "engine/solid_tables.h"
#include "shell/col_win.h"
#include "solidview/curv_dlg.h"
#include "solidview/face_dlg.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

// History step kinds this file builds (face, face colour, fill, pen) or searches for (delete
// surface, opacity), compared against ConstructionRecord::kind.
constexpr int kFaceKind = 380;
constexpr int kFaceColourKind = 381;
constexpr int kFillKind = 382;
constexpr int kPenKind = 385;
constexpr int kDeleteSurfaceKind = 379;
constexpr int kOpacityKind = 384;
// Role kinds the colour window hands to ElementColourChanged: 4 for a face colour, 5 for a fill;
// any other role is handled as a pen colour.
constexpr int kFaceColourRole = 4;
constexpr int kFillColourRole = 5;
// Operand slots: a face step's vertex count sits at 39, the opacity step's surface serial at 9,
// and a pen step's copied words start at 3.
constexpr int kFaceCountOperand = 39;
constexpr int kOpacitySurfaceOperand = 9;
constexpr int kPenWordsOperand = 3;

std::uint16_t Op(int value) {
  return static_cast<std::uint16_t>(value);
}

// The serial is the element's code divided by 100, e.g. code 1234 gives 12; history steps name
// elements by this serial.
int Serial(const kernel::SurfaceRecord& r) {
  return r.code / 100;
}

// Step `at` taken out of the history: the others numbered again in order, and what was kept for
// the step goes with it. What Redo held was recorded against the history as it was and goes.
void TakeOutStep(engine::TGeomWin& w, std::size_t at) {
  // The step is erased before the rest are renumbered, then the saved table ends and the Redo
  // steps are dropped, since both describe the history from before.
  engine::StepHistory& h = w.history();
  h.EraseStep(at);
  h.StepsTakenOut();
  w.stepEngine.ends.clear();  // where the tables ended after each step: the next drag replays all
  w.ClearRedo();
}

// The first step of the history, after those of a starting figure, that `matches`; -1 when none.
template <typename Match>
int FindStep(const engine::StepHistory& h, Match matches) {
  for (std::size_t k = 0; k < h.steps.size(); ++k) {
    const kernel::ConstructionRecord& step = h.steps[k];
    // Steps with a sequence at or below protected_step belong to the starting figure and are never
    // returned.
    if (step.sequence > h.protected_step && matches(step)) return static_cast<int>(k);
  }
  return -1;
}

}  // namespace

// The dialog is made once and reused on later calls; clearing pictureValid makes the next paint
// redraw the picture with the dialog's selection.
TFaceDlg* TGeomRWin::CmLinearElements() {
  if (!faceDialog_) faceDialog_ = std::make_unique<TFaceDlg>(this);
  faceDialog_->Show();
  faceDialog_->closed = 0;
  wing.pictureValid = 0;
  Invalidate(false);
  return faceDialog_.get();
}

TCurvDlg* TGeomRWin::CmCurvedElements() {
  // Worked out before any dialog is created, so a dialog made just now is not refilled here; only
  // one that already existed and was closed gets FillList.
  const bool reopened = curvDialog_ && curvDialog_->closed != 0;
  if (!curvDialog_) curvDialog_ = std::make_unique<TCurvDlg>(this);
  curvDialog_->Show();
  curvDialog_->closed = 0;
  if (reopened) curvDialog_->FillList();
  return curvDialog_.get();
}

int TGeomRWin::HighlightedFace() const {
  if (!faceDialog_ || faceDialog_->closed != 0) return -1;
  // Returns -1 unless the dialog is open and its chosen face is in range and visible.
  const int face = faceDialog_->selectedFace();
  return face >= 0 && face <= solid().last_face && solid().faces[static_cast<std::size_t>(face)].visible
             ? face
             : -1;
}

void TGeomRWin::RefreshFaceDialog() {
  // Nothing is refreshed while ListsWait() holds; the face dialog's Follow decides for itself
  // whether its list changed.
  if (faceDialog_ && faceDialog_->IsCreated() && !ListsWait()) faceDialog_->Follow();
}

void TGeomRWin::RefreshCurvDialog() {
  // The curved list is refilled only when the dialog reports itself Stale.
  if (curvDialog_ && curvDialog_->IsCreated() && !ListsWait() && curvDialog_->Stale()) curvDialog_->FillList();
}

void TGeomRWin::FollowFigure() {
  TGeomQWin::FollowFigure();
  FollowElementLists();
}

void TGeomRWin::HideElementEditors() {
  if (faceDialog_) faceDialog_->Hide();
  if (curvDialog_) {
    curvDialog_->Hide();
    // -1 clears the element marked over the figure.
    HighlightElement(-1);
  }
}

void TGeomRWin::CloseElementEditors() {
  // The colour window must not keep editing a colour of a dialog that goes.
  if (const shell::TColWin* colours = colorWindow()) {
    // The comparison has to happen before the reset below, because the pointer being compared is
    // to a field of a dialog that is about to be destroyed.
    const std::uint16_t* editing = colours->currentIndex();
    if ((faceDialog_ && editing == &faceDialog_->colour) ||
        (curvDialog_ && (editing == &curvDialog_->fillColour || editing == &curvDialog_->penColour))) {
      UpdateColorWindow();
    }
  }
  faceDialog_.reset();
  curvDialog_.reset();
}

int TGeomRWin::NewDeleteFaceStep(int face) {
  // An out-of-range face returns kMsgCouldNotFind before any step is begun.
  if (face < 0 || face > solid().last_face) return engine::kMsgCouldNotFind;
  const kernel::FaceRecord& f = solid().faces[static_cast<std::size_t>(face)];
  kernel::ConstructionRecord& step = history().BeginStep(kFaceKind);
  step.flag = 0;
  // Operand 0 holds the face index, and text[0] the vertex names cut to the width of a text field.
  step.operands[0] = Op(face);
  std::string names;
  for (int k = 0; k < f.count; ++k) AppendPointName(names, f.vertices[static_cast<std::size_t>(k)]);
  step.operands[kFaceCountOperand] = Op(f.count);
  step.text[0] = names.substr(0, kernel::kConstructionTextFieldChars);
  // TFaceDlg takes a positive result to mean that no step was made.
  return RunEditorStep();
}

void TGeomRWin::ElementColourChanged(int roleKind) {
  if (roleKind == kFaceColourRole) {
    if (!faceDialog_ || faceDialog_->closed != 0) return;
    const int face = faceDialog_->selectedFace();
    if (face < 0 || face > solid().last_face) return;
    const kernel::FaceRecord& f = solid().faces[static_cast<std::size_t>(face)];
    const std::uint16_t colour = faceDialog_->colour;
    kernel::ConstructionRecord& step = history().BeginStep(kFaceColourKind);
    step.operands[0] = Op(face);
    step.operands[1] = colour;
    std::string names;
    for (int k = 0; k < f.count; ++k) {
      // The face's vertices are copied from operand 2 on, one per vertex.
      step.operands[static_cast<std::size_t>(2 + k)] = f.vertices[static_cast<std::size_t>(k)];
      AppendPointName(names, f.vertices[static_cast<std::size_t>(k)]);
    }
    step.operands[kFaceCountOperand] = Op(f.count);
    step.text[0] = names.substr(0, kernel::kConstructionTextFieldChars);
    // text[1] holds the colour as RGB text, cut to the width of a text field.
    step.text[1] = RgbText(colour).substr(0, kernel::kConstructionTextFieldChars);
    RunEditorStep();
    return;
  }
  // Any role other than the face and fill roles builds a pen step.
  const bool filling = roleKind == kFillColourRole;
  if (!curvDialog_ || curvDialog_->closed != 0) return;
  const int j = curvDialog_->selectedElement();
  if (j < 0 || j > solid().last_surface) return;
  const kernel::SurfaceRecord& r = solid().surfaces[static_cast<std::size_t>(j)];
  kernel::ConstructionRecord& step = history().BeginStep(filling ? kFillKind : kPenKind);
  step.operands[0] = Op(j);
  step.operands[1] = filling ? curvDialog_->fillColour : curvDialog_->penColour;
  // Operand 2 holds the element's serial, which UndeleteSurface and RemoveSurfaceTransparency also
  // use to find steps.
  step.operands[2] = Op(Serial(r));
  if (!filling) {
    // The element's points and the two words after them, and its second parameter.
    for (std::size_t k = 0; k < r.points.size(); ++k) step.operands[kPenWordsOperand + k] = Op(r.points[k]);
    // Each pair of bytes is packed low byte first: bytes 0x12 and 0x34 give the word 0x3412.
    step.operands[kPenWordsOperand + 4] = Op(r.construction_data[0] | (r.construction_data[1] << 8));
    step.operands[kPenWordsOperand + 5] = Op(r.construction_data[2] | (r.construction_data[3] << 8));
    step.parameters[1] = r.param1;
  }
  RunEditorStep();
}

bool TGeomRWin::UndeleteSurface(int j) {
  if (j < 0 || j > solid().last_surface) return false;
  const int serial = Serial(solid().surfaces[static_cast<std::size_t>(j)]);
  // The element's delete step is looked up by serial; taking it out restores the element without
  // adding a new step.
  const int at = FindStep(history(), [serial](const kernel::ConstructionRecord& step) {
    return step.kind == kDeleteSurfaceKind && step.operands[0] == serial;
  });
  if (at < 0) return false;
  TakeOutStep(*this, static_cast<std::size_t>(at));
  // The active flag is set here as well as the step being taken out, so the element counts as
  // active straight away.
  solid().surfaces[static_cast<std::size_t>(j)].active = 1;
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
  return true;
}

bool TGeomRWin::RemoveSurfaceTransparency(int j) {
  if (j < 0 || j > solid().last_surface) return false;
  const int serial = Serial(solid().surfaces[static_cast<std::size_t>(j)]);
  const int at = FindStep(history(), [serial](const kernel::ConstructionRecord& step) {
    // Only an opacity step whose flag is nonzero and which names this serial at operand 9 matches.
    return step.kind == kOpacityKind && step.flag != 0 && step.operands[kOpacitySurfaceOperand] == serial;
  });
  if (at < 0) return false;
  TakeOutStep(*this, static_cast<std::size_t>(at));
  solid().surfaces[static_cast<std::size_t>(j)].transparent = 0;
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
  return true;
}

}  // namespace solidview
