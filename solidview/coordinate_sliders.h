#pragma once
// The modal dialog that moves one point of a figure in space by its coordinates (template
// XYZSLIDE): the three coordinates typed (Enter moves the point) or one of them, chosen by its
// radio button, slid between a low and a high bound. Every move moves the point (with its solid),
// runs the figure again and repaints it, so the construction follows while the slider moves.

#include <array>

#include "kernel/real.h"
#include "shell/dlg.h"

namespace solidview {

class TGeomQWin;

inline constexpr int kCoordEditX = 211;
inline constexpr int kCoordEditY = 212;
inline constexpr int kCoordEditZ = 213;
inline constexpr int kCoordAxisX = 251;
inline constexpr int kCoordAxisY = 252;
inline constexpr int kCoordAxisZ = 253;
inline constexpr int kCoordSlider = 295;
inline constexpr int kCoordSetLow = 804;
inline constexpr int kCoordSetHigh = 805;
inline constexpr int kCoordEnter = 91;

// One axis of the dialog: the bounds of its slider and the coordinate it stands at.
struct SliderAxis {
  kernel::Real low = 0;
  kernel::Real current = 0;
  kernel::Real high = 0;
};

// The slider position of the axis on a scroll bar of 0 to steps: the share of the way from low
// to high, rounded and kept within 0 to steps; 0 when the bounds are equal.
int SliderPositionOf(const SliderAxis& axis, int steps);
// The coordinate at a slider position.
kernel::Real SliderValueOf(const SliderAxis& axis, int position, int steps);

class TCoordDlg : public shell::TDlg {
 public:
  // The bounds start at the window's model box; the dialog widens them and keeps them to itself.
  TCoordDlg(TGeomQWin* window, int point);

  int point() const { return point_; }
  const SliderAxis& axis(int k) const { return axes_[static_cast<std::size_t>(k)]; }
  int activeAxis() const { return active_; }

  // The three edits read as numbers and the point moved there: 0, or the code of the field that
  // failed (z before y before x; the point then stays), or 2 when the point is gone.
  int Apply();

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  // A click on x, y or z makes that axis the slider's; the point stays.
  void OnNotify(int id, platform::ControlNotification what) override;
  void OnScroll(int id, platform::ScrollKind kind, int position) override;

 private:
  int Steps() const;
  void ShowSliderOfActive();
  void ShowPointCoordinates();
  void Slide(int position);
  void SetLow();
  void SetHigh();
  void Enter();

  TGeomQWin* window_;
  int point_;
  std::array<SliderAxis, 3> axes_{};
  int active_ = 0;
};

}  // namespace solidview
