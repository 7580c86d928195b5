/*
 * The dialog edits the caller's two texts and choice through references it holds for its whole
 * life. The caller's objects must outlive it. SetupWindow shows the texts cut to limit, and OnOk
 * writes the edited texts and the choice back.
 */
#include "solidview/cross_p_dlg.h"

#include "platform/modal_responder.h"

namespace solidview {

TCrossPDlg::TCrossPDlg(platform::FrameWindow* window, std::string& plane, std::string& length, std::size_t limit,
                       int& choice)
    : TDlg(window, "CROSSPR"), plane_(plane), length_(length), limit_(limit), choice_(choice) {}

void TCrossPDlg::SetupWindow() {
  TDlg::SetupWindow();
  SetTextLimit(kCrossPPlane, static_cast<int>(limit_));
  SetTextLimit(kCrossPLength, static_cast<int>(limit_));
  SetItemText(kCrossPPlane, plane_.substr(0, limit_));
  SetItemText(kCrossPLength, length_.substr(0, limit_));
  // The caller's incoming choice is never read: the dialog opens with the typed length chosen each
  // time.
  CheckItem(kCrossPByLength, true);
}

void TCrossPDlg::OnNotify(int id, platform::ControlNotification what) {
  // Choosing the typed length leads straight to the length.
  if (id == kCrossPByLength && what == platform::ControlNotification::Clicked) {
    FocusItem(kCrossPLength);
    SelectAllText(kCrossPLength);
  }
}

void TCrossPDlg::OnOk() {
  plane_ = GetItemText(kCrossPPlane).substr(0, limit_);
  length_ = GetItemText(kCrossPLength).substr(0, limit_);
  // Anything other than the length option being checked is reported as choice 2.
  choice_ = IsChecked(kCrossPByLength) ? 1 : 2;
  EndDialog(platform::IDOK);
}

}  // namespace solidview
