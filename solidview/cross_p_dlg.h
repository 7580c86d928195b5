#pragma once
// The plane-normal dialog ("CROSSPR", modal): the plane as three point names, and the normal BD
// either of a typed length (choice 1) or the vector product BC x BA (choice 2). The texts and the
// choice belong to the caller: "ok" writes them back, "cancel" leaves them as they were.

#include <cstddef>
#include <string>

#include "shell/dlg.h"

namespace solidview {

inline constexpr int kCrossPPlane = 211;
inline constexpr int kCrossPLength = 212;
inline constexpr int kCrossPByLength = 251;
inline constexpr int kCrossPByProduct = 252;

class TCrossPDlg : public shell::TDlg {
 public:
  // Texts are written back cut to limit characters.
  TCrossPDlg(platform::FrameWindow* window, std::string& plane, std::string& length, std::size_t limit, int& choice);

 protected:
  void SetupWindow() override;
  void OnNotify(int id, platform::ControlNotification what) override;
  void OnOk() override;

 private:
  std::string& plane_;
  std::string& length_;
  std::size_t limit_;
  int& choice_;
};

}  // namespace solidview
