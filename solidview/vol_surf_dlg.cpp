#include "solidview/vol_surf_dlg.h"

#include "engine/figure_tables.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kListChars = 1000;
// The edit is read up to one character short of its limit.
constexpr std::size_t kReadChars = 999;
// The dialog offers the first few points of the figure.
constexpr int kOfferedPoints = 4;

}  // namespace

TVolSurfDlg::TVolSurfDlg(TGeomQWin* window, Mode m) : TDlg(window, "VOLUME"), mode(m), window_(window) {}

void TVolSurfDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetTextLimit(kVolSurfVertices, kListChars);
  std::string names;
  window_->tables().ListPointNames(names, kOfferedPoints);
  SetItemText(kVolSurfVertices, names);
}

bool TVolSurfDlg::OnCommand(int id) {
  if (id == kVolSurfCalculate) {
    Calculate();
    return true;
  }
  return TDlg::OnCommand(id);
}

bool TVolSurfDlg::Calculate() {
  std::string text = GetItemText(kVolSurfVertices).substr(0, kReadChars);
  if (!window_->VolumeOrArea(text, mode == kVolume)) {
    window_->Msg(engine::kMsgCannotUnderstand);
    return false;
  }
  SetCaption(text);
  return true;
}

}  // namespace solidview
