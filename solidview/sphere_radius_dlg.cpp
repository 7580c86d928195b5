#include "solidview/sphere_radius_dlg.h"

#include <string>

#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kSphereKind = 361;
constexpr std::size_t kTextChars = 39;

}  // namespace

TSphDlg::TSphDlg(TGeomRWin* window) : TDlg(window, "SPHERE"), window_(window) {}

void TSphDlg::SetupWindow() {
  TDlg::SetupWindow();
  CheckItem(kSphereByRadius, true);
  SetItemText(kSphereCentre, "A");
  SetItemText(kSphereRadius, "1.0");
}

bool TSphDlg::OnCommand(int id) {
  switch (id) {
    case kSphereByRadius:
    case kSphereByPole: {
      const int edit = id == kSphereByRadius ? kSphereRadius : kSpherePole;
      FocusItem(edit);
      SelectAllText(edit);
      return true;
    }
    case kSphereDraw:
      Draw();
      return true;
    case kSphereUndo:
      Undo();
      return true;
    default:
      return TDlg::OnCommand(id);
  }
}

int TSphDlg::Draw() {
  const auto text = [this](int id) { return GetItemText(id).substr(0, kTextChars); };
  // The builder checks the room, finds the centre and the pole (a pole not found draws by the
  // radius), numbers the sphere and shows its message.
  const int code = window_->NewSphereStep(text(kSphereCentre), text(kSphereRadius), text(kSpherePole),
                                          IsChecked(kSphereByRadius));
  if (code == 0) window_->RefreshDialogLists();
  Show();
  return code;
}

void TSphDlg::Undo() {
  window_->UndoRedo(kSphereKind, true);
  Show();
}

}  // namespace solidview
