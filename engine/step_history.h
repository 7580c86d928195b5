#pragma once
// The history of a figure: the steps in the order they were made, the steps taken back by Undo
// (for Redo) with what Undo took back beside them, the undo marks of the transformations and the
// protections. Plain data the window owns; what Undo and Redo do to the rest of the window (texts,
// fills, replay, repaint) goes through HistoryHooks.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <utility>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/construction_record.h"
#include "kernel/fill_trace_records.h"

namespace engine {

using kernel::ConstructionRecord;

// The steps of a history as a plain pair of iterators, walked by a range-for; a view type of the
// standard library would ask more of the list's iterators than every compiler we build with grants.
struct StepRun {
  std::deque<ConstructionRecord>::iterator first;
  std::deque<ConstructionRecord>::iterator last;
  std::deque<ConstructionRecord>::iterator begin() const { return first; }
  std::deque<ConstructionRecord>::iterator end() const { return last; }
};

// A fill taken out of the window's list: the place it stood at, and the fills that followed it
// there up to the next one taken, by their serials. Put back in order, each comes back before the
// first of its followers still in the list (else before the next one put back, else at the end),
// so the fills keep their order among those that stayed, whatever was made or deleted meanwhile.
struct PlacedFill {
  std::size_t place = 0;
  kernel::FillRecord fill;
  std::vector<std::uint32_t> followers;
};
using PlacedFills = std::vector<PlacedFill>;

// A mark pushed by a command after its step, before it added fills for it (the images of a
// transformation, an attached figure's). The fills a step added carry its identity: Undo of the
// step takes away exactly those, wherever they stand in the list by then.
struct UndoMark {
  std::uint16_t kind = 0;
  std::uint32_t owner = 0;  // the identity of the step the mark belongs to (0: none)
};

// Something a command changed beside its step (an option it turned off, ...): what Undo of the
// step does to give it back, and what Redo does to change it again.
struct SideEffect {
  std::function<void()> undo;
  std::function<void()> redo;
};

// A step taken back by Undo, with the undo marks it owned (oldest first), the fills it added (each with the
// place it stood at in the list), its side effects and the entries of the points it had made (their places,
// names and attributes as they stood when it was undone, which the window keeps here when it has a point
// table): Redo gives them back with it, and whatever drops the step from the redo list drops them too.
struct UndoneStep {
  ConstructionRecord step;
  std::vector<UndoMark> marks;
  PlacedFills fills;
  std::vector<SideEffect> effects;
  std::optional<PointEntries> points;
  // The fills of other commands that named the step's points or circles, each with the place it
  // stood at in the list: they leave with the step and come back to their places with it.
  PlacedFills namingFills;
};

// What Undo and Redo need of the window around the history.
class HistoryHooks {
 public:
  virtual ~HistoryHooks() = default;
  // The figure's edit lock (password with mask 2); false denies Undo and Redo.
  virtual bool CheckEditLock() { return true; }
  // A relabel or swap owns the texts it renamed, given to it as its side effect when it was
  // committed. One that owns none, read from a figure file, takes as its own here, before its
  // Undo, the texts its record names: the window registers them as the step's side effect
  // (AddSideEffect), whose undo renames them back and whose redo renames them again.
  virtual void OwnStepTexts(const ConstructionRecord& /*step*/) {}
  // The fill records: taking those a step added (they carry its identity) out of the list, each
  // with its place among the others; and putting taken ones back there.
  virtual PlacedFills CutFills(std::uint32_t /*owner*/) { return {}; }
  virtual void PutBackFills(PlacedFills /*fills*/) {}
  // Rebuilds the figure from the history.
  virtual void ReplayConstruction() {}
  // After Undo or Redo: the view update, the repaint, the dialog lists and the menu checks.
  virtual void AfterUndoRedo(bool /*update*/) {}
  virtual void UpdateMenuChecks() {}
  // A new step was linked at the end of the history, by whatever command made it (not a step Redo
  // brings back): what the step changes beside the figure is changed here, registered as its side
  // effect, and noted in the step where its file is to keep it.
  virtual void StepAppended(ConstructionRecord& /*step*/) {}
};

class StepHistory {
 public:
  StepHistory();
  StepHistory(const StepHistory&) = delete;
  StepHistory& operator=(const StepHistory&) = delete;

  // The steps in order; each one's sequence number is its position. Read here; the list changes
  // only through the history's own operations (a step committed, Undo, Redo, a step taken out, a
  // history read from a file), so whatever a step owns beside the figure comes and goes with it.
  const std::deque<ConstructionRecord>& steps{steps_};
  // Steps taken back by Undo; the most recent is the last. Read here, changed as the steps are.
  const std::vector<UndoneStep>& redo{redo_};
  std::vector<UndoMark> marks;  // the top mark is the last

  // The step being built by a command (not yet committed) or, during a replay, the step being
  // executed. Points either at pending or into steps.
  ConstructionRecord* current = nullptr;

  std::int16_t protected_step = -1;  // steps up to it belong to a starting figure
  std::int16_t copy_counter = 0;
  std::uint8_t save_labels = 1;
  std::uint8_t replaying = 0;
  std::uint8_t modified = 0;

  // Starts a new step: a fresh record of the kind and operands, made current.
  ConstructionRecord& BeginStep(kernel::StepKind kind, std::int16_t op0 = -1, std::int16_t op1 = -1,
                                std::int16_t op2 = -1, std::int16_t op3 = -1, std::int16_t op4 = -1,
                                std::int16_t op5 = -1);
  ConstructionRecord* pending() { return pending_.get(); }
  // Starts a new step as a copy of a step made before (a macro's): the copy keeps its source's
  // revision and marks, and the engine writes none into it (engine/step_marks.h).
  ConstructionRecord& BeginCopiedStep(const ConstructionRecord& source);
  // Whether the pending step is such a copy; false for a step a command began.
  bool PendingIsCopy() const { return pending_ != nullptr && pending_copy_; }

  // Links the pending step at the end of the history and empties the redo list.
  void AppendStep(HistoryHooks* hooks = nullptr);
  // Commits the pending step and returns 1, or drops it when cancelled and returns 0.
  int EndStep(bool cancelled, HistoryHooks* hooks = nullptr);
  void ClearHistory();
  void ClearRedo() { redo_.clear(); }
  // The steps of a history read from a file (the caller cleared the history before), or the
  // steps left when steps were taken out of the list as a whole (the caller then calls
  // StepsTakenOut): nothing else of the history changes.
  void ReplaceSteps(std::deque<ConstructionRecord> read);
  // Takes the step at position `at` out for good (the element editor's removal); the caller
  // renumbers with StepsTakenOut.
  void EraseStep(std::size_t at);
  // A step of the history to edit in place: the replay writes what the executor found into its
  // record, and commands that move the whole figure rewrite typed coordinates. The list stays as
  // it is.
  ConstructionRecord& StepAt(std::size_t at) { return steps_[at]; }
  // Every step in order, to run again and edit in place (a whole replay walks them so).
  StepRun StepsToRun() { return {steps_.begin(), steps_.end()}; }
  ConstructionRecord& LastStep() { return steps_.back(); }
  // The steps Undo keeps for Redo, to edit what they keep (the places and labels of their points,
  // typed coordinates) as the figure they belong to is moved or relabelled; the list stays as it is.
  std::span<UndoneStep> UndoneSteps() { return redo_; }
  // A stretch of the history run again step by step on its own (a macro applied from its window):
  // SetAsideSteps keeps the first `first` steps and hands back the whole list, RehearseStep links
  // one more step as it stands (no identity, no hooks, the redo list untouched), and ReplaceSteps
  // gives the whole list back as it was.
  std::deque<ConstructionRecord> SetAsideSteps(std::size_t first);
  void RehearseStep(const ConstructionRecord& step) { steps_.push_back(step); }
  // Puts back a redo list kept before a block of steps that was refused (the block is gone again).
  void RestoreRedo(std::vector<UndoneStep> kept) { redo_ = std::move(kept); }
  // The kind of the last step; -1 when the history is empty or holds only its first step.
  int LastStepType() const;

  // Undo (type 0, or the kind the last step must have) or Redo (type -1); 1 when done, 0 when
  // refused (nothing changes then).
  int UndoRedo(int type, bool update, HistoryHooks& hooks);
  // Takes the last step out of the history for good, as a block of steps taken back as a whole
  // does (Import Undo): what it owned goes with it as on Undo (its undo marks and fills, its side
  // effects, whose undo runs, among them the texts a relabel or swap renamed), and nothing is kept
  // for Redo.
  // The figure is not rebuilt: the caller does that once after the block. The step taken out;
  // none when the last step is protected, or is the first step and not firstToo (a block refused
  // before it was ever committed goes whole).
  std::optional<ConstructionRecord> DropLastStep(HistoryHooks& hooks, bool firstToo = false);

  // The steps of the figure's macro, kept by their identities: a step taken out of the history
  // (Undo, the removal of steps, the element editor) leaves the macro and Redo brings it back,
  // and a step made after the macro was defined never joins it.
  // Sets the macro to the steps at positions first to last; none when last is 0 (or first > last).
  void SetMacroSteps(int first, int last);
  // The positions of the first and last of the macro's steps in the history now; {0, 0} when none
  // is left (a macro with no steps is undefined).
  std::pair<int, int> MacroStepPositions() const;
  // Whether the step belongs to the macro.
  bool InMacro(const ConstructionRecord& step) const;
  // Gives every step that has no identity yet (steps read from a file) its own, in history order.
  void IdentifySteps();

  // The identity of the last step of the history (given now when it has none); 0 when empty.
  std::uint32_t LastStepId();
  // Gives every step that has none an identity, in history order (a history read from a file).
  void GiveStepsIds();
  // The last identity given: every step appended later gets a greater one, which renumbering
  // does not change (a step Redo brings back keeps its own). Marks that bracket a block of steps
  // keep it rather than a step's position.
  std::uint32_t LastIdGiven() const { return last_id_; }

  // Pushes a mark of the kind owned by the last step of the history.
  void PushUndoMark(std::uint16_t kind);
  // When the top mark belongs to kind: pops it and returns the identity of its step; else 0.
  std::uint32_t PopUndoMark(std::uint16_t kind);
  void ClearUndoMarks() { marks.clear(); }

  // Registers a side effect of the command that made the last step: Undo of that step runs its
  // undo, Redo its redo. Nothing happens when the history is empty.
  void AddSideEffect(SideEffect effect);
  // The side effects of the steps in the history, by their identities.
  const std::map<std::uint32_t, std::vector<SideEffect>>& side_effects() const { return effects_; }
  // After steps were taken out of the history: it is numbered again in order, and what was kept
  // for steps no longer there is dropped.
  void StepsTakenOut();

  void SetModified() { modified = 1; }
  bool IsModified() const { return !steps.empty() && modified != 0; }

  // Kinds whose step may be repeated by Transf > Last repeat.
  static bool IsRepeatableKind(int kind);
  // Whether Transf > Last repeat has a step to repeat: the last step is of such a kind. Read from
  // the steps alone, so a window that undid a step and one that opened its file offer the same.
  bool LastStepRepeatable() const { return !steps_.empty() && IsRepeatableKind(steps_.back().kind); }

 private:
  // Takes the last step out of the history with what it owned, for Undo and DropLastStep.
  UndoneStep TakeLastStep(HistoryHooks& hooks);

  std::deque<ConstructionRecord> steps_;
  std::vector<UndoneStep> redo_;
  std::unique_ptr<ConstructionRecord> pending_;
  bool pending_copy_ = false;
  std::uint32_t last_id_ = 0;
  std::vector<std::uint32_t> macro_steps_;
  std::map<std::uint32_t, std::vector<SideEffect>> effects_;
};

}  // namespace engine
