#pragma once
// The modeless dialogs that intersect curved elements. Both list every curved element of the
// window ("not applicable" for the kinds they cannot use) and keep the kinds of the steps they
// made, newest first, so that their "undo" takes back only their own steps.
//   TSegIntDlg ("SEGSURF"): "mark" adds the points where the typed segment, or a coordinate axis
//   ("XX", "YY", "ZZ"), meets the chosen cylinder, frustum, cone, sphere or disk.
//   TSurfIntDlg ("SURFINT"): "do" adds the curve where a sphere meets the other chosen element
//   (a cylinder, frustum, cone, sphere or disk).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/dlg.h"
#include "shell/list_rows.h"

namespace solidview {

class TGeomRWin;

inline constexpr int kInterSegment = 211;
inline constexpr int kInterList = 293;
inline constexpr int kInterDo = 91;
inline constexpr int kInterUndo = 98;

class TInterDlg : public shell::TDlg {
 public:
  // The list shows the window's curved elements: filled again (no row selected then) when they
  // changed; otherwise the chosen rows stay.
  void FollowElements();
  // The list shows them with no row chosen.
  void FillList();
  // How many times the list was filled.
  int listFills() const { return rows_.fills(); }
  // Takes back the newest step this dialog made, if any.
  void Undo();
  const std::vector<int>& undoKinds() const { return undoKinds_; }

 protected:
  TInterDlg(TGeomRWin* window, const char* resource, std::initializer_list<int> eligibleKinds);
  void SetupWindow() override;
  bool OnCommand(int id) override;
  // Enter does nothing; Escape hides.
  void OnOk() override {}
  void OnCancel() override { Hide(); }
  virtual void Do() = 0;

  bool Eligible(int kind) const { return kind >= 0 && kind < kKinds && eligible_[static_cast<std::size_t>(kind)]; }
  void PushUndo(int kind) { undoKinds_.push_back(kind); }

  TGeomRWin* window_;

 private:
  static constexpr int kKinds = 11;
  std::array<bool, kKinds> eligible_{};
  std::vector<int> undoKinds_;  // the newest last
  shell::ListRows rows_{kInterList};
};

class TSegIntDlg : public TInterDlg {
 public:
  explicit TSegIntDlg(TGeomRWin* window);
  // The step of the typed segment and the chosen element: 0, or the message, shown.
  int Mark();

 protected:
  void SetupWindow() override;
  void Do() override { Mark(); }
};

class TSurfIntDlg : public TInterDlg {
 public:
  explicit TSurfIntDlg(TGeomRWin* window);
  // The curve of the two chosen elements: 0, or the message, shown.
  int Intersect();

 protected:
  void Do() override { Intersect(); }
};

}  // namespace solidview
