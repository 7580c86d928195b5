/*
 * Lets the user see a named point's coordinates, move the point to typed coordinates, and undo the
 * last move once. Each command reads the vertex field and looks its coordinates up through the
 * access's get. It then writes x_, y_ and vertex_ back to the three edit fields. Move keeps the
 * looked-up place before passing the typed text to set, and Undo passes that place back.
 */
#include "plane/grid_coordinates_dlg.h"

#include <utility>

#include "engine/windows/geom10_win.h"

namespace plane {

namespace {

// Field cuts every field it reads to this many characters.
constexpr std::size_t kFieldChars = 19;

}  // namespace

TEdGridDlg::TEdGridDlg(engine::TGeom10Win* window, GridCoordinateAccess access)
    : TDlg(window, "GRIDEDIT"), window_(window), access_(std::move(access)) {
  const engine::FigureTables& t = window->tables();
  // A negative last_point means there is no point, so the fields open with empty strings.
  if (t.last_point >= 0) {
    window->AppendPointName(vertex_, t.last_point);
    access_.get(x_, y_, vertex_);
  }
}

void TEdGridDlg::SetupWindow() {
  TDlg::SetupWindow();
  ShowTexts();
  // Cleared after setup, so undo is offered only once a Move succeeds.
  undoAvailable_ = false;
}

void TEdGridDlg::ShowTexts() {
  SetItemText(kGridEditX, x_);
  SetItemText(kGridEditY, y_);
  SetItemText(kGridEditVertex, vertex_);
}

std::string TEdGridDlg::Field(int id) const { return GetItemText(id).substr(0, kFieldChars); }

bool TEdGridDlg::OnCommand(int id) {
  switch (id) {
    case kGridEditSee: See(); return true;
    case kGridEditMove: Move(); return true;
    case kGridEditUndo: Undo(); return true;
    default: return TDlg::OnCommand(id);
  }
}

void TEdGridDlg::See() {
  vertex_ = Field(kGridEditVertex);
  if (!access_.get(x_, y_, vertex_)) {
    window_->Msg(engine::kMsgCouldNotFind);
    return;
  }
  ShowTexts();
}

void TEdGridDlg::Move() {
  vertex_ = Field(kGridEditVertex);
  if (!access_.get(x_, y_, vertex_)) {
    window_->Msg(engine::kMsgCouldNotFind);
    return;
  }
  // The place before the move is what "undo" goes back to.
  savedX_ = x_;
  savedY_ = y_;
  savedVertex_ = vertex_;
  x_ = Field(kGridEditX);
  y_ = Field(kGridEditY);
  const int code = access_.set(x_, y_, vertex_);
  // A positive code is the message refusing the coordinates, and this move does not set the undo
  // flag.
  if (code > 0) {
    window_->Msg(code);
    return;
  }
  undoAvailable_ = true;
  ShowTexts();
}

void TEdGridDlg::Undo() {
  if (!undoAvailable_) {
    // With nothing recorded, Undo shows a message and moves nothing.
    window_->Msg(engine::kMsgNoMoreRoom);
    return;
  }
  x_ = savedX_;
  y_ = savedY_;
  vertex_ = savedVertex_;
  // The return code is ignored, and the flag is cleared below, so a second Undo is refused.
  access_.set(x_, y_, vertex_);
  ShowTexts();
  undoAvailable_ = false;
}

}  // namespace plane
