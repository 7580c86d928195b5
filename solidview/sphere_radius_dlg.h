#pragma once
// The sphere dialog ("SPHERE", modeless): "draw" makes the sphere about the typed centre with the
// typed radius, or through the typed north pole; a pole that names no point draws by the radius.
// "undo" takes back the last sphere drawn so; "close" hides it.

#include "shell/dlg.h"

namespace solidview {

class TGeomRWin;

inline constexpr int kSphereCentre = 211;
inline constexpr int kSphereRadius = 212;
inline constexpr int kSpherePole = 213;
inline constexpr int kSphereByRadius = 251;
inline constexpr int kSphereByPole = 252;
inline constexpr int kSphereDraw = 91;
inline constexpr int kSphereUndo = 98;

class TSphDlg : public shell::TDlg {
 public:
  explicit TSphDlg(TGeomRWin* window);
  // 0, or the message, shown.
  int Draw();
  void Undo();

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnOk() override { Draw(); }
  void OnCancel() override { Hide(); }

 private:
  TGeomRWin* window_;
};

}  // namespace solidview
