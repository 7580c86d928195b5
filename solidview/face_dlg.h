#pragma once
// Edit > Linear elements of the window in space ("FACES", modeless): the faces and segments of
// the model listed by their vertex names, numbered or not. The user adds and deletes them, colours
// a face, toggles its transparency and cuts it into pieces; each change is a step of the figure.
// "undo" takes back the last step made here while it is still the figure's last step. Close hides
// the dialog; it lives, with its undo list, as long as its window.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/dlg.h"

namespace solidview {

class TGeomRWin;

// Control ids of the dialog.
inline constexpr int kFaceDlgList = 295;
inline constexpr int kFaceDlgAdd = 791;
inline constexpr int kFaceDlgDelete = 52;
inline constexpr int kFaceDlgUndo = 98;
inline constexpr int kFaceDlgLabels = 783;
inline constexpr int kFaceDlgColor = 209;
inline constexpr int kFaceDlgTransparent = 790;
inline constexpr int kFaceDlgCentral = 865;
inline constexpr int kFaceDlgMidpoint = 866;
inline constexpr int kFaceDlgSort = 823;

// The list entry of face `face` with these vertex names: "007.  ABCD" while faces are numbered
// (at least three digits, more when the model has that many faces), else the names alone.
std::string FaceEntryText(int face, int lastFace, bool numbered, const std::string& names);

class TFaceDlg : public shell::TDlg {
 public:
  explicit TFaceDlg(TGeomRWin* window);

  // The face colour the colour window edits (role 4).
  std::uint16_t colour = 1;
  // The face the list names, -1 for none.
  int selectedFace() const { return selectedFace_; }
  bool numbered() const { return !hideNumbers_; }
  // The step kinds made here, the last one last.
  const std::vector<std::uint16_t>& undoKinds() const { return undoKinds_; }

  // The list made again from the model; the entry of face `locate` (hidden by now) is where the
  // entry after it lands: its position, or -1.
  int FillList(int locate = -1);
  // The list made again after the model changed, its first entry chosen.
  void Refill();
  // The list made again, as Refill does, only when it no longer shows the model's faces as they
  // stand: true when it was.
  bool Follow();
  // How many times the list was filled.
  int fills() const { return fills_; }
  // Entry `position` chosen as the user would choose it.
  void SelectEntry(int position);
  // The list entry of face i; empty for a face the model does not show.
  std::string EntryOf(int i) const;
  // The face the list's text names: its vertex names, with or without the number in front; -1
  // when the text names none (fewer than two characters, a leading "~", or no face with that
  // cyclic sequence of vertices).
  int FindTypedFace() const;

  // A face of at least three vertices that the model shows.
  bool IsEditable(int face) const;

  void CmAdd();
  void CmDelete();
  void CmUndo();
  void CmLabels();
  void CmColor();
  void CmTransparent();
  void CmSubdivide(bool central);
  void CmSort();
  void CmClose();

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnNotify(int id, platform::ControlNotification what) override;
  void OnOk() override {}
  void OnCancel() override { CmClose(); }

 private:
  // The entries of the faces the model shows, in face order; with `found`, the position of the
  // entry after face `locate`.
  std::vector<std::string> Entries(int locate, int* found) const;
  void ShowEntries(std::vector<std::string> entries);
  // What follows the user's change of the list's choice: the face, its colour, the colour window.
  void SelectionChanged();
  // Entry `position` chosen (0 when it is past the end), the face read again.
  void ShowEntry(int position);
  // The face the list names taken, the window repainted; true when it is editable (its colour
  // then taken too).
  bool ReadSelectedFace();
  // The colour window shows and edits this dialog's colour.
  bool EditingColour() const;
  void Done(int kind);
  void Repaint();

  TGeomRWin* window_;
  std::vector<std::uint16_t> undoKinds_;
  // The entries the list was last filled with, in face order.
  std::vector<std::string> entries_;
  int selectedFace_ = -1;
  bool hideNumbers_ = false;
  bool colourWindowUsed_ = false;
  int fills_ = 0;
};

}  // namespace solidview
