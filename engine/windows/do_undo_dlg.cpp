#include "engine/windows/do_undo_dlg.h"

#include <deque>

#include "engine/figure_tables.h"
#include "engine/windows/geom10_win.h"

namespace engine {

namespace {

constexpr std::size_t kFieldBufferChars = 255;

// Two records alike as a step: the same kind, operands, parameters, flag and texts.
bool SameStep(const kernel::ConstructionRecord& a, const kernel::ConstructionRecord& b) {
  return a.kind == b.kind && a.operands == b.operands && a.flag == b.flag && a.text == b.text &&
         a.parameters == b.parameters;
}

void UpperCase(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

}  // namespace

TDoUndoDlg::TDoUndoDlg(TGeom10Win* window, std::string_view resource, int actionKindValue, int undoKindValue,
                       int textLimitValue, const DialogTexts& initialTexts, int openFields)
    : TDlg(window, resource),
      actionKind(actionKindValue),
      undoKind(undoKindValue),
      textLimit(textLimitValue),
      window_(window),
      current_(initialTexts) {
  for (std::size_t i = 0; i < current_.size(); ++i) {
    hasField_[i] = !current_[i].empty() || static_cast<int>(i) < openFields;
  }
  window_->AddConstructionDialog(this);
}

TDoUndoDlg::~TDoUndoDlg() { window_->RemoveConstructionDialog(this); }

void TDoUndoDlg::SetupWindow() {
  TDlg::SetupWindow();
  for (std::size_t i = 0; i < current_.size(); ++i) {
    const int id = kDoUndoFirstEdit + static_cast<int>(i);
    if (!hasField_[i] || !HasItem(id)) continue;
    SetTextLimit(id, textLimit);
    SetItemText(id, current_[i]);
  }
  for (int k = 0; k < kDoUndoChoices; ++k) {
    if (HasItem(kDoUndoFirstChoice + k)) CheckItem(kDoUndoFirstChoice + k, k == 0);
  }
  RefreshUndo();
}

bool TDoUndoDlg::OnCommand(int id) {
  switch (id) {
    case kDoUndoMark: Mark(); return true;
    case kDoUndoUndo: Undo(); return true;
    default: return TDlg::OnCommand(id);
  }
}

int TDoUndoDlg::Choice() const {
  int choice = 1;
  for (int k = 0; k < kDoUndoChoices; ++k) {
    if (HasItem(kDoUndoFirstChoice + k) && IsChecked(kDoUndoFirstChoice + k)) choice = k + 1;
  }
  return choice;
}

const DialogTexts& TDoUndoDlg::appliedTexts() {
  const std::deque<kernel::ConstructionRecord>& steps = window_->history().steps;
  // Only right after the action: once the user did something else in the window (a command, a
  // drag, a save) or the history changed (another step, the action's step taken back), the same
  // texts act again and the construction itself says what they give, as it does in a dialog
  // opened afresh on the same figure in another window.
  const bool stillMade = window_->InputSerial() == appliedInput_ && steps.size() == appliedSteps_ &&
                         (!appliedLast_ || SameStep(steps.back(), *appliedLast_));
  if (!stillMade) {
    for (std::string& text : applied_) text.clear();
    appliedSteps_ = 0;
    appliedLast_.reset();
  }
  return applied_;
}

bool TDoUndoDlg::Mark() {
  const int choice = Choice();
  const DialogTexts& applied = appliedTexts();
  bool changed = false;
  for (std::size_t i = 0; i < current_.size(); ++i) {
    const int id = kDoUndoFirstEdit + static_cast<int>(i);
    if (!hasField_[i] || !HasItem(id)) continue;
    std::string text = GetItemText(id);
    text.resize(std::min({text.size(), kFieldBufferChars, static_cast<std::size_t>(textLimit)}));
    UpperCase(text);
    current_[i] = text;
    if (text != applied[i]) changed = true;
  }
  if (!changed && repeatAllowed == 0) {
    window_->Msg(kMsgNothingToDo);
    return false;
  }
  DialogTexts texts = current_;
  if (!window_->DoDialogAction(actionKind, texts, choice, 0)) {
    RefreshUndo();
    return false;
  }
  applied_ = current_;
  const std::deque<kernel::ConstructionRecord>& steps = window_->history().steps;
  appliedInput_ = window_->InputSerial();
  appliedSteps_ = steps.size();
  appliedLast_.reset();
  if (!steps.empty()) appliedLast_ = steps.back();
  RefreshUndo();
  return true;
}

void TDoUndoDlg::Undo() {
  window_->UndoRedo(undoKind, true);
  for (std::string& text : applied_) text.clear();
  RefreshUndo();
}

void TDoUndoDlg::RefreshUndo() {
  if (IsCreated() && HasItem(kDoUndoUndo)) EnableItem(kDoUndoUndo, window_->LastStepType() == undoKind);
}

}  // namespace engine
