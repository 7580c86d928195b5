#pragma once
// The modeless dialogs in which the user picks circles (or curves) from lists instead of typing
// their labels: deleting a circle, intersections with a line and of two circles, common tangents,
// tangents from a point, and Soddy circles. Each hands the choice to a step creator of its window
// and offers Undo while the history's last step is of the kind it makes.

#include <array>
#include <string>
#include <vector>

#include "plane/step_dlg.h"
#include "shell/list_rows.h"

namespace plane {

class TGeom11Win;

inline constexpr int kCandidateList = 293;
inline constexpr int kSecondCandidateList = 294;
inline constexpr int kCandidateEdit = 211;
inline constexpr int kCandidateInternal = 271;
inline constexpr int kCandidateAction = 91;
inline constexpr int kCandidateDelete = 52;
inline constexpr int kCandidateUndo = 98;

class TNonLinDlg : public TStepDlg {
 public:
  // lists: 1 or 2; elementKind: what the lists hold (0 circles, 1 curves).
  TNonLinDlg(TGeom11Win* owner, std::string_view resource, int lists, int elementKind);

  // The action button (mark, draw or delete) and Undo.
  virtual void Execute() {}
  virtual void UndoKind() {}
  virtual bool EnableAction() const { return true; }
  virtual bool EnableUndo() const { return true; }

  // Fills the lists again from the figure and sets the buttons.
  void ShowCandidates();
  // Enables the buttons as the choice and the history say.
  void RefreshButtons() override;
  void RefreshLists() override { ShowCandidates(); }
  // The entry of a list the dialog acts on: the only one, else the selected one; -1 for none.
  int ChosenEntry(int listId) const;

  const int elementKind;

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnNotify(int id, platform::ControlNotification what) override;
  // Enter before the choice is complete: the action says what is missing.
  void OnEnterAtGreyDefault() override;
  int ActionButton() const;

  const int lists_;

 private:
  std::array<shell::ListRows, 2> rows_{shell::ListRows{kCandidateList}, shell::ListRows{kSecondCandidateList}};
};

// Edit > Delete > Circle.
class TDelCircDlg : public TNonLinDlg {
 public:
  explicit TDelCircDlg(TGeom11Win* owner);
  void Execute() override;
  void UndoKind() override { UndoLast(kKind); }
  bool EnableUndo() const override { return LastStepIs(kKind); }
  static constexpr int kKind = 143;
};

// Circle > Soddy circles > 3 circles: three circles that touch each other, chosen together; in
// the window in space (element kind 3) four spheres that touch each other.
class TSoddyDlg : public TNonLinDlg {
 public:
  explicit TSoddyDlg(TGeom11Win* owner, int elementKind = 0);
  void Execute() override;
  void UndoKind() override { UndoLast(Kind()); }
  bool EnableAction() const override;
  bool EnableUndo() const override { return LastStepIs(Kind()); }
  static constexpr int kKind = 127;
  static constexpr int kNeeded = 3;
  static constexpr int kSpheres = 3;
  static constexpr int kSphereKind = 427;
  static constexpr int kSpheresNeeded = 4;
  int Kind() const { return elementKind == kSpheres ? kSphereKind : kKind; }
  int Needed() const { return elementKind == kSpheres ? kSpheresNeeded : kNeeded; }

 protected:
  void SetupWindow() override;
};

// Circle > Soddy circles > 2 circles: two touching circles and a line touching both.
class TSoddy2Dlg : public TNonLinDlg {
 public:
  explicit TSoddy2Dlg(TGeom11Win* owner);
  // Fills the list again and chooses two circles of the figure that touch each other and a line
  // that touches both, with the line in the field; a line typed there stays.
  void RefreshLists() override;
  void Execute() override;
  void UndoKind() override { UndoLast(kKind); }
  bool EnableAction() const override;
  bool EnableUndo() const override { return LastStepIs(kKind); }
  // The circles and a line make a Soddy step too.
  static constexpr int kKind = 127;

 protected:
  void SetupWindow() override;

 private:
  void Propose();
  std::string offeredLine_;  // the line the field was last filled with
};

// Point > Intersection > Line-Circle (mode 0) and Line-Conic (mode 1: the list holds the conics).
class TLCIntDlg : public TNonLinDlg {
 public:
  explicit TLCIntDlg(TGeom11Win* owner, int mode = 0);
  // Fills the list again and, for circles, offers a line that meets the chosen circle (else the
  // first circle that one meets, chosen with it) at a point not yet made; the field is left empty
  // where no line does. A line typed there stays.
  void RefreshLists() override;
  void Execute() override;
  void UndoKind() override { UndoLast(StepKind()); }
  bool EnableAction() const override { return ChosenEntry(kCandidateList) >= 0; }
  bool EnableUndo() const override { return LastStepIs(StepKind()); }
  // Undo follows the kind the dialog makes.
  int StepKind() const { return elementKind == 0 ? kKind : kConicKind; }
  static constexpr int kKind = 104;
  static constexpr int kConicKind = 100;

 protected:
  void SetupWindow() override;

 private:
  void Propose();
  std::string offeredLine_;  // the line the field was last filled with
};

// Point > Intersection > Circle-Circle (kind 105) and Line > Tangents > Circle-circle (137); in
// space the lists hold curved elements of listKind (3 spheres) and the common tangent points of
// two spheres are kind 311.
class TCurvCurvDlg : public TNonLinDlg {
 public:
  TCurvCurvDlg(TGeom11Win* owner, int kind, int listKind = 0);
  void Execute() override;
  void UndoKind() override { UndoLast(kind_); }
  bool EnableAction() const override;
  bool EnableUndo() const override { return LastStepIs(kind_); }

 private:
  const int kind_;
};

// Line > Tangents > Point-circle (mode 0): the tangents from a point, or at a point of the circle;
// Point-conic (mode 1): the tangents from a point to a conic of the window's lists.
// In space the list holds curved elements of `kind` (2 circles and disks, 3 spheres): mode 0 makes
// the tangent points from the typed point to the chosen sphere, mode 1 a point on the chosen
// circle at the typed angle in degrees.
class TCurvPtDlg : public TNonLinDlg {
 public:
  explicit TCurvPtDlg(TGeom11Win* owner, int mode = 0);
  TCurvPtDlg(TGeom11Win* owner, int mode, int kind);
  void Execute() override;
  void UndoKind() override;
  bool EnableAction() const override { return ChosenEntry(kCandidateList) >= 0; }
  bool EnableUndo() const override;
  // Shown again, the dialog proposes as a fresh one does.
  void RefreshLists() override;

 protected:
  void SetupWindow() override;

 private:
  void Propose();

  const bool pointOnCircle_ = false;
  // The point last proposed: a point the user typed stays.
  std::string offeredPoint_;
};

// The text a line field starts with: a line of the figure, else the x axis in the Euclidean plane,
// else "could not find".
std::string SuggestedLineText(const TGeom11Win& window);

}  // namespace plane
