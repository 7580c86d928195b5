// The plane window's commands of filled regions, user functions, the fill mix modes and the
// bounce path.
#include "plane/geom_e_win.h"

namespace plane {

namespace {
constexpr int kCmdFillRegions = 788;
constexpr int kCmdBounce = 806;
constexpr int kCmdRandomShapes = 7778;
}  // namespace

void TGeomEWin::ShowFillDialog() {
  if (!fillDialog_) fillDialog_ = std::make_unique<TFillDlg>(this, conicLists());
  if (fillDialog_->IsCreated()) fillDialog_->Refresh();
  fillDialog_->Show();
}

void TGeomEWin::FillListChanged() {
  if (ListsWait()) {
    FigureChanged();
    return;
  }
  // The lists stay as they are while a point is dragged.
  if (fillDialog_ && !dragging) fillDialog_->FollowFigure();
}

void TGeomEWin::FollowFigure() {
  TGeomDWin::FollowFigure();
  FillListChanged();
  RefreshConicLists();
}

bool TGeomEWin::FillCommand(int id) {
  switch (id) {
    case kCmdFillRegions: ShowFillDialog(); return true;
    case kCmdBounce: Bounce(); return true;
    case kCmdRandomShapes: AnimateShapes(); return true;
    default: return false;
  }
}

}  // namespace plane
