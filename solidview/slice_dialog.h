#pragma once
// The modeless cutting-plane dialog of the window in space. One class serves three commands: it
// cuts the listed solid by a plane (and may then discard one side of it), projects the listed
// vertices onto a plane, or reflects them in one. The plane is given through three vertices, by an
// equation ax + by + cz = d, through a point perpendicular to a line, or through a point parallel to
// two lines. "do" hands the texts to the window's operation, "undo" takes back the last step of the
// dialog's kinds, "close" hides the dialog; the window keeps one dialog per command.

#include <cstdint>

#include "shell/dlg.h"

namespace solidview {

class TGeomQWin;

enum class SliceMode : std::uint8_t { kCut = 0, kProject = 1, kReflect = 2 };

// Control ids of the dialog.
inline constexpr int kSliceVertices = 211;
inline constexpr int kSlicePlaneVertices = 212;
inline constexpr int kSliceCoefficientA = 213;  // a, b, c, d in 213 to 216
inline constexpr int kSliceDiscardVertex = 217;
inline constexpr int kSlicePoint = 218;
inline constexpr int kSlicePerpendicularLine = 219;
inline constexpr int kSliceFirstParallel = 220;
inline constexpr int kSliceSecondParallel = 221;
inline constexpr int kSliceByVertices = 251;
inline constexpr int kSliceByEquation = 252;
inline constexpr int kSliceByPerpendicular = 253;
inline constexpr int kSliceByParallels = 254;
inline constexpr int kSliceDiscard = 271;
inline constexpr int kSliceHideLabels = 272;
inline constexpr int kSliceHideDots = 273;
inline constexpr int kSliceThroughText = 29;
inline constexpr int kSliceDo = 91;
inline constexpr int kSliceUndo = 98;

class TSliceDlg : public shell::TDlg {
 public:
  TSliceDlg(TGeomQWin* window, SliceMode mode);

  SliceMode mode() const { return mode_; }

  // "do": the plane of the first checked of "ax+by+cz=d", "3-vertex plane" and "perpendicular",
  // else "parallel", handed to the operation of the mode. In the projection mode a "from vertex"
  // that coincides with a listed vertex gives 127; one that names no point projects orthogonally.
  // 0, or the message shown.
  int Do();
  // "undo": the last step of the history, when it is one of the dialog's kinds (the removal of a
  // side before the cut it follows).
  void Undo();
  // The hide code of the check boxes: -1 none, 1 "hide new labels", 0 "hide new dots", 2 both.
  int HideCode() const;

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnNotify(int id, platform::ControlNotification what) override;
  void OnCancel() override { Hide(); }

 private:
  TGeomQWin* window_;
  SliceMode mode_;
};

}  // namespace solidview
