/*
 * Keeps a figure's steps in a deque, with one uncommitted record held apart until it is committed.
 * A command calls BeginStep or BeginCopiedStep and fills the record through current. EndStep then
 * appends it with the next sequence number and a fresh identity, and empties the redo list. Undo
 * moves the last step to the redo list through TakeLastStep, together with its marks, fills and
 * side effects; Redo links it back and runs the side effects again. After steps are erased or the
 * list is replaced, StepsTakenOut renumbers the steps and drops marks and effects whose owner step
 * is gone.
 */
#include "engine/step_history.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kRelabelKind = 120;
constexpr int kSwapKind = 123;
constexpr int kCopyKind = 457;

// TakeLastStep asks the hooks to give such a step its texts when it has no side effects registered
// yet.
bool RenamesLabels(const ConstructionRecord& step) {
  return step.kind == kRelabelKind || step.kind == kSwapKind;
}

}  // namespace

StepHistory::StepHistory() = default;

bool StepHistory::IsRepeatableKind(int kind) {
  return kind == 145 || kind == 146 || kind == 150 || (kind >= 443 && kind <= 446);
}

ConstructionRecord& StepHistory::BeginStep(kernel::StepKind kind, std::int16_t op0, std::int16_t op1,
                                           std::int16_t op2, std::int16_t op3, std::int16_t op4,
                                           std::int16_t op5) {
  // A second BeginStep before EndStep discards the earlier uncommitted record.
  pending_ = std::make_unique<ConstructionRecord>();
  pending_copy_ = false;
  kernel::InitConstruction(*pending_, kind, op0, op1, op2, op3, op4, op5, 0, 0, 0, 0, 0, 0);
  current = pending_.get();
  return *pending_;
}

ConstructionRecord& StepHistory::BeginCopiedStep(const ConstructionRecord& source) {
  // BeginStep clears pending_copy_, so the flag is set only after the copy is made.
  ConstructionRecord& step = BeginStep(source.kind);
  kernel::CopyConstruction(step, source);
  step.sequence = -1;
  pending_copy_ = true;
  return step;
}

void StepHistory::AppendStep(HistoryHooks* hooks) {
  if (!pending_) return;
  // The number is one past the last step's number rather than the size. For example, a last
  // sequence of 4 gives 5, and an empty history gives 0, the first step.
  pending_->sequence = steps_.empty() ? 0 : static_cast<std::int16_t>(steps_.back().sequence + 1);
  pending_->next = nullptr;
  // ClearHistory never resets last_id_, so identities keep growing for the object's whole life.
  pending_->id = ++last_id_;
  steps_.push_back(std::move(*pending_));
  pending_.reset();
  // current moves from the record just released to its committed copy in the deque.
  current = &steps_.back();
  modified = 1;
  if (hooks != nullptr) {
    hooks->StepAppended(steps_.back());
    hooks->UpdateMenuChecks();
  }
  redo_.clear();
}

int StepHistory::EndStep(bool cancelled, HistoryHooks* hooks) {
  if (cancelled) {
    // During a replay current may point into the steps, and then it is left alone.
    if (current == pending_.get()) current = nullptr;
    pending_.reset();
    return 0;
  }
  AppendStep(hooks);
  return 1;
}

void StepHistory::ReplaceSteps(std::deque<ConstructionRecord> read) {
  steps_ = std::move(read);
  current = nullptr;
}

void StepHistory::EraseStep(std::size_t at) {
  if (at >= steps_.size()) return;
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(at));
  current = nullptr;
}

std::deque<ConstructionRecord> StepHistory::SetAsideSteps(std::size_t first) {
  std::deque<ConstructionRecord> whole = std::move(steps_);
  // With first = 3 of 10 steps, three copies stay and all ten are returned. std::min keeps a first
  // past the end from overrunning.
  steps_.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(std::min(first, whole.size())));
  current = nullptr;
  return whole;
}

void StepHistory::ClearHistory() {
  steps_.clear();
  pending_.reset();
  current = nullptr;
  redo_.clear();
  effects_.clear();
  macro_steps_.clear();
}

int StepHistory::LastStepType() const {
  // A history that holds only its first step (sequence 0) reports -1, as an empty one does.
  if (steps_.empty() || steps_.back().sequence == 0) return -1;
  return steps_.back().kind;
}

std::uint32_t StepHistory::LastStepId() {
  if (steps_.empty()) return 0;
  // Steps read from a file may carry 0, so an identity is given on demand.
  if (steps_.back().id == 0) steps_.back().id = ++last_id_;
  return steps_.back().id;
}

void StepHistory::GiveStepsIds() {
  for (ConstructionRecord& step : steps_) {
    if (step.id == 0) step.id = ++last_id_;
  }
}

void StepHistory::PushUndoMark(std::uint16_t kind) { marks.push_back({kind, LastStepId()}); }

std::uint32_t StepHistory::PopUndoMark(std::uint16_t kind) {
  // A top mark of another kind is left in place, and the call returns 0 as it does for an empty
  // stack.
  if (marks.empty() || marks.back().kind != kind) return 0;
  const std::uint32_t owner = marks.back().owner;
  marks.pop_back();
  return owner;
}

void StepHistory::AddSideEffect(SideEffect effect) {
  const std::uint32_t owner = LastStepId();
  // With an empty history the owner is 0 and the effect is dropped.
  if (owner != 0) effects_[owner].push_back(std::move(effect));
}

void StepHistory::StepsTakenOut() {
  // The steps still carry their old numbers: a number kept beside the history moves to the step
  // it named, or to the last one before it that is left.
  const auto last_at_or_before = [this](int mark) {
    // This counts the steps whose old number is at most mark. For example, a mark of 4 over
    // remaining numbers 0, 1, 2, 5, 6 becomes position 2. -1 (nothing protected) stays -1.
    if (mark < 0) return mark;
    int at = -1;
    for (const ConstructionRecord& step : steps_) {
      if (step.sequence > mark) break;
      ++at;
    }
    return at;
  };
  protected_step = static_cast<std::int16_t>(last_at_or_before(protected_step));
  std::int16_t n = 0;
  for (ConstructionRecord& step : steps_) step.sequence = n++;
  current = nullptr;
  const auto gone = [this](std::uint32_t owner) {
    for (const ConstructionRecord& step : steps_) {
      if (step.id == owner) return false;
    }
    return true;
  };
  // Marks and effects are matched by identity, so steps that remain keep theirs across
  // renumbering.
  std::erase_if(marks, [&](const UndoMark& mark) { return gone(mark.owner); });
  std::erase_if(effects_, [&](const auto& entry) { return gone(entry.first); });
  modified = 1;
}

int StepHistory::UndoRedo(int type, bool update, HistoryHooks& hooks) {
  if (steps_.empty()) return 0;
  // Redo does nothing when the redo list is empty, and the edit lock is consulted only after that.
  if (type < 0 && redo_.empty()) return 0;
  if (!hooks.CheckEditLock()) return 0;
  ConstructionRecord& last = steps_.back();
  if (type > 0 && last.kind != type) return 0;
  // Protection limits Undo only; Redo is not checked against it.
  if (type >= 0 && last.sequence <= protected_step) return 0;

  PlacedFills given_back;
  std::vector<SideEffect> effects;
  if (type < 0) {
    UndoneStep undone = std::move(redo_.back());
    redo_.pop_back();
    ConstructionRecord& step = undone.step;
    // The step comes back as it was made: its save-labels word too, whatever the option says now
    // (a copy always makes new points, and a transformation keeps the choice it was made with).
    // It takes the place after the last step, which steps taken out since may have moved.
    step.next = nullptr;
    step.sequence = static_cast<std::int16_t>(last.sequence + 1);
    // This mirrors the decrement in TakeLastStep, so the counter tracks the copies present.
    if (step.kind == kCopyKind) ++copy_counter;
    steps_.push_back(std::move(step));
    // Its marks, fills (each to the place it stood at) and side effects come back with it.
    for (UndoMark& mark : undone.marks) marks.push_back(mark);
    given_back = std::move(undone.fills);
    for (const SideEffect& effect : undone.effects) {
      if (effect.redo) effect.redo();
    }
    // The restored step keeps its own identity, so its effects are filed under it again.
    if (!undone.effects.empty()) effects_[steps_.back().id] = std::move(undone.effects);
  } else {
    // The first step is never undone.
    if (last.sequence == 0) return 0;
    redo_.push_back(TakeLastStep(hooks));
  }
  current = nullptr;
  // Fills are put back only after the figure has been rebuilt from the history.
  hooks.ReplayConstruction();
  if (!given_back.empty()) hooks.PutBackFills(std::move(given_back));
  hooks.AfterUndoRedo(update);
  hooks.UpdateMenuChecks();
  modified = 1;
  return 1;
}

UndoneStep StepHistory::TakeLastStep(HistoryHooks& hooks) {
  ConstructionRecord& last = steps_.back();
  // The texts are registered through AddSideEffect, which gives the step an identity if needed.
  // This must run before the find on the next line, so that the new effects are taken along.
  if (RenamesLabels(last) && (last.id == 0 || !effects_.contains(last.id))) hooks.OwnStepTexts(last);
  const auto owned = effects_.find(last.id);
  UndoneStep undone;
  // The marks pushed after the step belong to it, whatever command pushed them, and so do the
  // fills and side effects it registered: they go with it.
  while (!marks.empty() && last.id != 0 && marks.back().owner == last.id) {
    // Marks are popped from the top and inserted at the front, which keeps them oldest first.
    undone.marks.insert(undone.marks.begin(), marks.back());
    marks.pop_back();
  }
  if (last.id != 0) undone.fills = hooks.CutFills(last.id);
  if (last.id != 0 && owned != effects_.end()) {
    undone.effects = std::move(owned->second);
    effects_.erase(owned);
    // The undos run newest first, the reverse of their registration.
    for (auto it = undone.effects.rbegin(); it != undone.effects.rend(); ++it) {
      if (it->undo) it->undo();
    }
  }
  if (last.kind == kCopyKind) --copy_counter;
  undone.step = std::move(last);
  steps_.pop_back();
  current = nullptr;
  return undone;
}

std::optional<ConstructionRecord> StepHistory::DropLastStep(HistoryHooks& hooks, bool firstToo) {
  // The call refuses an empty history, a protected last step, and the first step unless firstToo
  // is set.
  if (steps_.empty() || (steps_.back().sequence == 0 && !firstToo) || steps_.back().sequence <= protected_step) {
    return std::nullopt;
  }
  UndoneStep dropped = TakeLastStep(hooks);
  modified = 1;
  return std::move(dropped.step);
}

void StepHistory::IdentifySteps() {
  for (ConstructionRecord& step : steps_) {
    if (step.id == 0) step.id = ++last_id_;
  }
}

void StepHistory::SetMacroSteps(int first, int last) {
  macro_steps_.clear();
  // A last of 0 or less means no macro. A negative first is clamped to 0, and a last past the end
  // is cut at the end.
  if (last <= 0 || first > last) return;
  IdentifySteps();
  for (int k = std::max(first, 0); k <= last && k < static_cast<int>(steps_.size()); ++k) {
    macro_steps_.push_back(steps_[static_cast<std::size_t>(k)].id);
  }
}

bool StepHistory::InMacro(const ConstructionRecord& step) const {
  return step.id != 0 && std::find(macro_steps_.begin(), macro_steps_.end(), step.id) != macro_steps_.end();
}

std::pair<int, int> StepHistory::MacroStepPositions() const {
  int first = -1;
  int last = -1;
  for (std::size_t k = 0; k < steps_.size(); ++k) {
    if (!InMacro(steps_[k])) continue;
    if (first < 0) first = static_cast<int>(k);
    last = static_cast<int>(k);
  }
  // A macro found nowhere, or only at position 0, is reported as {0, 0}.
  if (last <= 0) return {0, 0};
  return {first, last};
}

}  // namespace engine
