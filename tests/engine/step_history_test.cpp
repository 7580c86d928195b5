#include "engine/step_history.h"

#include <gtest/gtest.h>

#include <deque>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/relabel_steps.h"
#include "step_engine_fixture.h"

namespace {

using engine::StepHistory;

// The window around the history: texts, fills and the replay, recorded.
class RecordingHooks : public engine::HistoryHooks {
 public:
  explicit RecordingHooks(engine::StepEngine* engine = nullptr) : engine_(engine) {}
  bool CheckEditLock() override { return unlocked; }
  void OwnStepTexts(const kernel::ConstructionRecord& step) override { claims.push_back(step.kind); }
  // Each fill is the identity of the step that added it (0: the user's).
  engine::PlacedFills CutFills(std::uint32_t owner) override {
    engine::PlacedFills cut;
    std::size_t place = 0;
    for (auto it = fills.begin(); it != fills.end(); ++place) {
      if (*it != owner) {
        ++it;
        continue;
      }
      cut.push_back({place, kernel::FillRecord{}, {}});
      cut.back().fill.owner = owner;
      it = fills.erase(it);
    }
    return cut;
  }
  void PutBackFills(engine::PlacedFills back) override {
    for (const engine::PlacedFill& placed : back) {
      fills.insert(fills.begin() + static_cast<std::ptrdiff_t>(std::min(placed.place, fills.size())), placed.fill.owner);
    }
  }
  void ReplayConstruction() override {
    ++replays;
    if (engine_ != nullptr) engine_->ReplayConstruction(true);
  }

  bool unlocked = true;
  std::vector<std::uint32_t> fills;
  int replays = 0;
  std::vector<int> claims;

 private:
  engine::StepEngine* engine_;
};

void Append(StepHistory& h, int kind) {
  h.BeginStep(static_cast<kernel::StepKind>(kind));
  h.AppendStep();
}

TEST(StepHistory, AppendNumbersStepsAndEmptiesTheRedoList) {
  StepHistory h;
  RecordingHooks hooks;
  Append(h, 121);
  EXPECT_EQ(h.LastStepType(), -1);  // only the first step
  Append(h, 145);
  EXPECT_EQ(h.steps.back().sequence, 1);
  EXPECT_EQ(h.LastStepType(), 145);
  EXPECT_TRUE(h.LastStepRepeatable());
  EXPECT_TRUE(h.IsModified());
  ASSERT_EQ(h.UndoRedo(0, true, hooks), 1);
  EXPECT_EQ(h.redo.size(), 1u);
  EXPECT_FALSE(h.LastStepRepeatable());
  // Redone, the transformation is the last step again and can be repeated.
  ASSERT_EQ(h.UndoRedo(-1, true, hooks), 1);
  EXPECT_TRUE(h.LastStepRepeatable());
  ASSERT_EQ(h.UndoRedo(0, true, hooks), 1);
  Append(h, 111);
  EXPECT_TRUE(h.redo.empty());
  EXPECT_EQ(h.UndoRedo(-1, true, hooks), 0);
}

TEST(StepHistory, UndoRefusals) {
  StepHistory h;
  RecordingHooks hooks;
  EXPECT_EQ(h.UndoRedo(0, true, hooks), 0);  // empty
  Append(h, 121);
  EXPECT_EQ(h.UndoRedo(0, true, hooks), 0);  // the first step stays
  EXPECT_EQ(h.UndoRedo(-1, true, hooks), 0);  // nothing to redo
  Append(h, 121);
  Append(h, 120);
  EXPECT_EQ(h.UndoRedo(123, true, hooks), 0);  // a dialog of another kind
  hooks.unlocked = false;
  EXPECT_EQ(h.UndoRedo(0, true, hooks), 0);
  hooks.unlocked = true;
  h.protected_step = 2;
  EXPECT_EQ(h.UndoRedo(0, true, hooks), 0);
  EXPECT_EQ(h.steps.size(), 3u);
  EXPECT_EQ(hooks.replays, 0);
  h.protected_step = 1;
  EXPECT_EQ(h.UndoRedo(120, true, hooks), 1);
  EXPECT_EQ(h.UndoRedo(0, true, hooks), 0);  // step 1 is protected
}

TEST(StepHistory, UndoTakesAwayTheFillsItsStepAddedAndRedoGivesThemBack) {
  StepHistory h;
  RecordingHooks hooks;
  Append(h, 121);
  Append(h, 145);
  const std::uint32_t id = h.steps.back().id;
  ASSERT_NE(id, 0u);
  h.PushUndoMark(145);
  // The user's fill put at the head after the step's images were added stays.
  hooks.fills = {0, 0, id, 0, id};
  ASSERT_EQ(h.UndoRedo(0, true, hooks), 1);
  EXPECT_EQ(hooks.fills, (std::vector<std::uint32_t>{0, 0, 0}));
  EXPECT_TRUE(h.marks.empty());
  h.save_labels = 0;
  ASSERT_EQ(h.UndoRedo(-1, true, hooks), 1);
  // The step comes back as it was made, whatever the save-labels option says now.
  EXPECT_EQ(h.steps.back().operands[39], kernel::kNoOperand);
  EXPECT_EQ(h.steps.back().id, id);
  // The images' fills come back to their places among the user's.
  EXPECT_EQ(hooks.fills, (std::vector<std::uint32_t>{0, 0, id, 0, id}));
  ASSERT_EQ(h.marks.size(), 1u);
  EXPECT_EQ(h.marks[0].owner, id);
  // A mark of another kind stays.
  EXPECT_EQ(h.PopUndoMark(150), 0u);
  h.LastStep().operands[39] = 1;
  h.save_labels = 1;
  h.UndoRedo(0, true, hooks);
  h.UndoRedo(-1, true, hooks);
  EXPECT_EQ(h.steps.back().operands[39], 1);
}

TEST(StepHistory, UndoCountsCopies) {
  StepHistory h;
  RecordingHooks hooks;
  for (int kind : {121, 121, 457, 111}) Append(h, kind);
  h.copy_counter = 1;
  h.UndoRedo(0, true, hooks);
  h.UndoRedo(0, true, hooks);
  EXPECT_EQ(h.copy_counter, 0);
  h.UndoRedo(-1, true, hooks);
  EXPECT_EQ(h.copy_counter, 1);
  EXPECT_EQ(h.steps.back().sequence, 2);
}

// The macro is its steps, not their places: Undo takes a step out of it and Redo brings it back,
// a step made later never joins it, a step taken out of the middle leaves it, and a macro whose
// steps are all gone is undefined ({0, 0}). Steps read from a file take part once identified.
TEST(StepHistory, TheMacroKeepsItsStepsByTheirIdentities) {
  using Positions = std::pair<int, int>;
  StepHistory h;
  RecordingHooks hooks;
  for (int kind : {121, 121, 121}) Append(h, kind);
  for (int kind : {124, 111, 111}) {
    kernel::ConstructionRecord read;
    read.kind = static_cast<kernel::StepKind>(kind);
    read.sequence = static_cast<std::int16_t>(h.steps.size());
    std::deque<kernel::ConstructionRecord> steps = h.steps;
    steps.push_back(read);  // as a file reader leaves them: no identity yet
    h.ReplaceSteps(std::move(steps));
  }
  h.IdentifySteps();
  h.SetMacroSteps(3, 4);
  EXPECT_EQ(h.MacroStepPositions(), (Positions{3, 4}));
  h.UndoRedo(0, true, hooks);
  EXPECT_EQ(h.MacroStepPositions(), (Positions{3, 4}));
  h.UndoRedo(0, true, hooks);
  EXPECT_EQ(h.MacroStepPositions(), (Positions{3, 3}));
  h.UndoRedo(-1, true, hooks);
  EXPECT_EQ(h.MacroStepPositions(), (Positions{3, 4}));
  h.UndoRedo(0, true, hooks);
  Append(h, 111);
  EXPECT_EQ(h.MacroStepPositions(), (Positions{3, 3}));
  EXPECT_FALSE(h.InMacro(h.steps.back()));
  // A step before the macro taken out moves it; its own step taken out leaves it undefined.
  h.EraseStep(1);
  h.StepsTakenOut();
  EXPECT_EQ(h.MacroStepPositions(), (Positions{2, 2}));
  h.EraseStep(2);
  h.StepsTakenOut();
  EXPECT_EQ(h.MacroStepPositions(), (Positions{0, 0}));
  h.SetMacroSteps(1, 2);
  EXPECT_EQ(h.MacroStepPositions(), (Positions{1, 2}));
  h.SetMacroSteps(0, 0);
  EXPECT_EQ(h.MacroStepPositions(), (Positions{0, 0}));
}

using RelabelTest = engine_test::StepFixture;

// A relabel or swap as the commands make it: begun, then run and committed as every new step.
int CommitRelabelOrSwap(engine::StepEngine& e, std::string t1, std::string t2) {
  const int code = engine::BeginRelabelOrSwap(e, std::move(t1), std::move(t2));
  if (e.history.pending() != nullptr) {
    EXPECT_EQ(e.ExecuteNewStep(nullptr), 0);
  }
  return code;
}
int CommitRelabelPointTo(engine::StepEngine& e, int point, std::string typed) {
  const int code = engine::BeginRelabelPointTo(e, point, std::move(typed));
  if (e.history.pending() != nullptr) {
    EXPECT_EQ(e.ExecuteNewStep(nullptr), 0);
  }
  return code;
}

// A relabel renames its old label into its new one in the texts, once the tables stand as it
// leaves them. A relabel that owns no texts, as one read from a figure file, is asked to take them
// before its Undo, and only then.
TEST_F(RelabelTest, ARelabelRenamesItsOldLabelIntoItsNewOne) {
  const int a = FreePoint(0, 0);
  FreePoint(1, 0);
  ASSERT_EQ(CommitRelabelOrSwap(engine, "A", "Q"), 0);
  EXPECT_EQ(engine.tables.names[a].label, 16);
  EXPECT_EQ(engine.tables.label_map[0], -1);
  EXPECT_EQ(engine.tables.FindPointByName("Q"), a);
  const kernel::ConstructionRecord& step = engine.history.steps.back();
  const std::optional<engine::StepLabelRenames> renames = engine::LabelRenamesOfStep(step, engine.tables);
  ASSERT_TRUE(renames);
  EXPECT_FALSE(renames->swap);
  std::vector<std::string> texts{"[SEG](AB)", "A", "Quarter of QB"};
  for (std::string& text : texts) {
    std::optional<std::uint16_t> mask;
    ASSERT_TRUE(engine::RenameLabelsMarking(text, renames->Pairs(), mask));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"[SEG](QB)", "Q", "Quarter of QB"}));

  RecordingHooks hooks(&engine);
  ASSERT_EQ(engine.history.UndoRedo(0, true, hooks), 1);
  EXPECT_EQ(hooks.claims, (std::vector<int>{120}));
  EXPECT_EQ(engine.tables.names[a].label, 0);
  ASSERT_EQ(engine.history.UndoRedo(-1, true, hooks), 1);
  EXPECT_EQ(hooks.claims.size(), 1u);
  EXPECT_EQ(engine.tables.names[a].label, 16);
  // Refused by its executor (the tables do not stand as it leaves them): it renames nothing.
  kernel::ConstructionRecord refused = engine.history.steps.back();
  refused.operands[2] = 17;
  EXPECT_FALSE(engine::LabelRenamesOfStep(refused, engine.tables));
}

TEST_F(RelabelTest, SwapKeepsEveryIndexAndExchangesTheLabelsInOnePass) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(1, 0);
  ASSERT_EQ(CommitRelabelOrSwap(engine, "A", "B"), 0);
  EXPECT_EQ(engine.tables.names[a].label, 1);
  EXPECT_EQ(engine.tables.names[b].label, 0);
  EXPECT_EQ(engine.tables.label_map[0], b);
  EXPECT_EQ(engine.history.steps.back().kind, 123);
  const std::optional<engine::StepLabelRenames> renames =
      engine::LabelRenamesOfStep(engine.history.steps.back(), engine.tables);
  ASSERT_TRUE(renames);
  EXPECT_TRUE(renames->swap);
  std::vector<std::string> texts{"[SEG](AB)", "B", "A;;;B```", "Bob"};
  for (std::string& text : texts) {
    std::optional<std::uint16_t> mask;
    ASSERT_TRUE(engine::RenameLabelsMarking(text, renames->Pairs(), mask));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"[SEG](BA)", "A", "B;;;A```", "Bob"}));
  engine.ReplayConstruction(true);
  EXPECT_EQ(engine.tables.names[a].label, 1);
  EXPECT_EQ(engine.tables.last_point, 1);
}

TEST_F(RelabelTest, RelabelCodes) {
  const int a = FreePoint(0, 0);
  FreePoint(1, 0);
  EXPECT_EQ(CommitRelabelOrSwap(engine, "X", "Y"), engine::kMsgCouldNotFind);
  EXPECT_EQ(CommitRelabelOrSwap(engine, "A", "A"), engine::kMsgNothingToDo);
  EXPECT_EQ(CommitRelabelOrSwap(engine, "A", "+"), engine::kMsgCannotUnderstand);
  EXPECT_EQ(CommitRelabelPointTo(engine, a, "B"), engine::kMsgLabelInUse);
  EXPECT_EQ(CommitRelabelPointTo(engine, a, "a"), -2);
  EXPECT_EQ(CommitRelabelPointTo(engine, a, "?"), engine::kMsgCannotUnderstand);
  EXPECT_EQ(engine.history.steps.size(), 2u);
  // Only the second text names a point: it is relabelled with the first.
  EXPECT_EQ(CommitRelabelOrSwap(engine, "Z", "B"), 0);
  EXPECT_EQ(engine.tables.FindPointByName("Z"), 1);
}

}  // namespace
