#pragma once
// The modeless construction dialog: up to five typed fields (edits 211 to 215), a choice among up
// to three radio buttons (251 to 253), "mark" (91) to build the object from the texts, "undo" (98)
// to take back the last step of the dialog's kind, and "close" (2), which hides it. The dialog
// stays open so that several objects can be made in a row. A second press of "mark" on texts just
// applied is taken for a double press and refused (message 9) unless the dialog allows repeats;
// once the user did anything else in the window (a command, a press in the figure, a step,
// Undo or Redo) the same texts act again, as they would in the dialog opened afresh.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/windows/dialog_actions.h"
#include "kernel/construction_record.h"
#include "shell/dlg.h"

namespace engine {

class TGeom10Win;

inline constexpr int kDoUndoFirstEdit = 211;
inline constexpr int kDoUndoFirstChoice = 251;
inline constexpr int kDoUndoMark = 91;
inline constexpr int kDoUndoUndo = 98;
inline constexpr int kDoUndoChoices = 3;
// Characters per field every construction dialog takes.
inline constexpr int kDoUndoTextLimit = 40;

class TDoUndoDlg : public shell::TDlg {
 public:
  // Fields whose initial text is empty have no edit of their own and stay empty, except the first
  // openFields ones: those the figure had nothing to offer for, left for the user to type.
  TDoUndoDlg(TGeom10Win* window, std::string_view resource, int actionKind, int undoKind, int textLimit,
             const DialogTexts& initialTexts, int openFields = 0);
  ~TDoUndoDlg() override;

  const int actionKind;
  const int undoKind;
  const int textLimit;
  // When set, "mark" acts even on texts applied before.
  std::uint8_t repeatAllowed = 0;

  const DialogTexts& currentTexts() const { return current_; }
  // The texts of the last action, while nothing else was done in the window since.
  const DialogTexts& appliedTexts();
  bool HasField(int i) const { return hasField_[static_cast<std::size_t>(i)]; }

  // "mark": reads and upper-cases the fields and hands them to the window's operation; true when
  // the operation succeeded.
  bool Mark();
  // "undo": takes back the last step of the undo kind; the texts may then be applied again.
  void Undo();
  // Enables "undo" exactly while the history's last step has the dialog's undo kind.
  void RefreshUndo();
  // The checked choice, 1 to 3 (the last checked one counts).
  int Choice() const;

 protected:
  void SetupWindow() override;
  bool OnCommand(int id) override;
  void OnCancel() override { Hide(); }

 private:
  TGeom10Win* window_;
  DialogTexts current_;
  DialogTexts applied_;
  // The window's input serial, the history's length and its last step right after the last action.
  std::uint64_t appliedInput_ = 0;
  std::size_t appliedSteps_ = 0;
  std::optional<kernel::ConstructionRecord> appliedLast_;
  std::array<bool, 5> hasField_{};
};

}  // namespace engine
