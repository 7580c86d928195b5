#pragma once
// The parallelepiped dialog ("PIPED", modeless): a corner vertex and three edges, each a factor
// times the vector between two named points. "draw" builds the parallelepiped as a step, "undo"
// takes back the last one while it is the figure's last step, "close" hides the dialog.

#include <array>
#include <string>

#include "shell/dlg.h"

namespace solidview {

class TGeomQWin;

inline constexpr int kPipedCorner = 211;
// The factor of edge k is edit 212 + 2k, its vector edit 213 + 2k.
inline constexpr int kPipedFirstFactor = 212;
inline constexpr int kPipedFirstVector = 213;
inline constexpr int kPipedDraw = 91;
inline constexpr int kPipedUndo = 98;

class TPipedDlg : public shell::TDlg {
 public:
  explicit TPipedDlg(TGeomQWin* window);

  // "draw": 0, or the message shown. A corner that names no point, or a vector that does not name
  // exactly two points, is refused with "could not find" before any step is made.
  int Draw();
  // "undo": the last step when it is a parallelepiped.
  void Undo();

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnCancel() override { Hide(); }

 private:
  TGeomQWin* window_;
};

}  // namespace solidview
