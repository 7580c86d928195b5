#pragma once
// Edit > Curved elements of the window in space ("CURVS", modeless): every curve and curved
// surface of the model listed by its description, the hidden ones marked "not used: ". The user
// hides one and shows it again, sets its pen and fill colours, and toggles its transparency.
// Hiding, colouring and making transparent are steps of the figure; showing again and making
// opaque again take the step that did it out of the history. Close hides the dialog; it lives as
// long as its window.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/dlg.h"

namespace solidview {

class TGeomRWin;

// Control ids of the dialog.
inline constexpr int kCurvDlgList = 293;
inline constexpr int kCurvDlgLabels = 783;
inline constexpr int kCurvDlgDelete = 52;
inline constexpr int kCurvDlgUndelete = 861;
inline constexpr int kCurvDlgPenColor = 209;
inline constexpr int kCurvDlgFillColor = 208;
inline constexpr int kCurvDlgTransparent = 790;

class TCurvDlg : public shell::TDlg {
 public:
  explicit TCurvDlg(TGeomRWin* window);

  // The colours the colour window edits: fill (role 5) and pen (role 6).
  std::uint16_t fillColour = 0;
  std::uint16_t penColour = 0;

  // The element the list has chosen, -1 for none.
  int selectedElement() const { return ListSelection(kCurvDlgList); }

  // The list made again from the model, the first element shown chosen (else entry 0).
  void FillList();
  // Whether the list no longer shows the model's curved elements as they stand.
  bool Stale() const;
  // Entry `position` chosen as the user would choose it.
  void SelectEntry(int position);

  void CmDelete();
  void CmUndelete();
  void CmTransparent();
  void CmLabels();
  void CmColor(bool fill);
  void CmClose();

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnNotify(int id, platform::ControlNotification what) override;
  void OnOk() override {}
  void OnCancel() override { CmClose(); }

 private:
  bool IsShown(int element) const;
  // The list entry of element i: its description, "not used: " before it when it is hidden.
  std::string EntryOf(int i) const;
  // The buttons as the chosen element allows, its colours taken, it marked in the window.
  void SelectionChanged();
  void Redraw();

  TGeomRWin* window_;
  // The entries the list was last filled with.
  std::vector<std::string> entries_;
};

}  // namespace solidview
