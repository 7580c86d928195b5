#pragma once
// The volume dialog ("VOLUME", modeless): the points typed into its edit span a solid, and
// "calculate" (or Enter) shows the solid's volume, or its surface area, in the caption. Close
// hides it; it keeps the typed list as long as its window lives.

#include <cstdint>
#include <string>

#include "shell/dlg.h"

namespace solidview {

class TGeomQWin;

inline constexpr int kVolSurfVertices = 211;
inline constexpr int kVolSurfCalculate = 91;

class TVolSurfDlg : public shell::TDlg {
 public:
  enum Mode : std::uint8_t { kSurfaceArea = 0, kVolume = 1 };
  TVolSurfDlg(TGeomQWin* window, Mode mode);

  const Mode mode;

  // The measure of the listed points into the caption: true, or false after message 1 when the
  // list names fewer than four points.
  bool Calculate();

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnOk() override { Calculate(); }
  void OnCancel() override { Hide(); }

 private:
  TGeomQWin* window_;
};

}  // namespace solidview
