/*
 * Shows the observer dialog's three edits and applies them. SetupWindow limits the edits and fills
 * them from the window's observer. The apply command parses all three, tests the position against
 * the window's distance checks and a trial view frame, then stores it, marks the figure modified
 * and redraws.
 */
#include "solid/obs_dlg.h"

#include <array>
#include <string>

#include "engine/figure_tables.h"
#include "kernel/central_projection.h"
#include "solid/geom_p_win.h"

namespace solid {

namespace {

constexpr std::size_t kTextChars = 30;

}  // namespace

TObsDlg::TObsDlg(TGeomPWin* window) : TDlg(window, "OBSKV"), window_(window) {}

void TObsDlg::SetupWindow() {
  TDlg::SetupWindow();
  for (int i = 0; i < 3; ++i) SetTextLimit(kObserverFirstEdit + i, static_cast<int>(kTextChars));
  ShowObserver();
}

void TObsDlg::ShowObserver() {
  // Before the dialog is created there are no edits to fill.
  if (!IsCreated()) return;
  const kernel::Point3& o = window_->observer;
  SetItemText(kObserverFirstEdit, window_->FormatNumber(o.x, false));
  SetItemText(kObserverFirstEdit + 1, window_->FormatNumber(o.y, false));
  SetItemText(kObserverFirstEdit + 2, window_->FormatNumber(o.z, false));
}

int TObsDlg::Apply() {
  std::array<kernel::Real, 3> p{};
  int code = 0;
  for (int i = 0; i < 3 && code == 0; ++i) {
    // Each edit is cut to 30 characters before parsing, and the loop stops at the first edit that
    // fails, keeping its code.
    const std::string text = GetItemText(kObserverFirstEdit + i).substr(0, kTextChars);
    code = window_->ParseNumber(text, p[static_cast<std::size_t>(i)]);
  }
  const kernel::Point3 observer{p[0], p[1], p[2]};
  if (code == 0) {
    // Straight above or below the view centre there is no view to compute.
    kernel::ViewFrame probe;
    // The frame is computed only to test the position; a failure is reported as too close.
    if (window_->ObserverTooClose(observer) || !kernel::ComputeViewFrame(observer, window_->viewCentre, probe)) {
      code = kMsgViewerTooClose;
    } else if (window_->ObserverTooFar(observer)) {
      code = engine::kMsgOutOfBounds;
    }
  }
  if (code != 0) {
    window_->Msg(code);
    return code;
  }
  window_->observer = observer;
  // The figure file keeps the observer, as after the View menu's moves.
  window_->SetModified();
  window_->FreeTrail();
  window_->Redraw(1);
  return 0;
}

bool TObsDlg::OnCommand(int id) {
  if (id == kObserverApply) {
    // The result is dropped because Apply has already shown any message.
    Apply();
    return true;
  }
  return TDlg::OnCommand(id);
}

}  // namespace solid
