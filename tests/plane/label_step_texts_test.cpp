// The texts a relabel or a swap renames belong to the step whichever path made it: Edit > Labels >
// Swap in the window, the same step read back from the figure's file, or a swap applied by a
// macro (an attachment brings no such step, and a macro holds no relabel). The
// step renames whole labels only, in one pass, and its Undo gives the texts back as they were, its
// Redo as it left them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/windows/macro_def_dlg.h"
#include "plane/mac_win.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"

namespace {
namespace label_step_texts {

using plane_test::PlaneWindow;
using platform::ScriptedResponder;

using LabelStepTexts = IsolatedFolders;

constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kCmdDefineMacro = 1121;
constexpr int kApplyTextField = 211;

// The points A, B, C and D, as the user places them.
void FourPoints(plane::TGeomEWin& w) {
  for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {1, 3}, {3, 2}}) plane_test::FreePointIn(w, x, y);
}

// Edit > Labels > Swap with its two texts: a swap of two points' labels, or a relabel when the
// second is a free label.
void SwapOrRelabel(plane::TGeomEWin& w, std::string first, std::string second) {
  ASSERT_EQ(w.DoRelabelOrSwap(first, second), 0);
}

// The plain texts placed on the figure, in order.
std::vector<std::string> PlainTexts(const PlaneWindow& w) {
  std::vector<std::string> texts;
  for (const view::TextItem& item : w.textItems.plain) texts.push_back(item.text);
  return texts;
}

// The paths a relabel or swap reaches the target window by.
enum class Path { kMenu, kFileOpenedAgain, kMacro };

void MakeStep(PlaneWindow& target, Path path, const std::string& first, const std::string& second) {
  switch (path) {
    case Path::kMenu:
      SwapOrRelabel(target, first, second);
      return;
    case Path::kFileOpenedAgain: {
      SwapOrRelabel(target, first, second);
      const std::string file = std::string(std::getenv("XDG_CONFIG_HOME")) + "/labels.kv2";
      ASSERT_TRUE(plane_test::SaveFigureTo(target, file));
      ASSERT_EQ(plane_test::ReadFigureFrom(target, file), 0);
      return;
    }
    case Path::kMacro: {
      // A macro window with A, B, C, D and the step, defined over the step with its four points
      // given, and applied to the target's A, B, C, D.
      plane_test::LinkedWindow macro(target.OpenMacroWindow());
      ASSERT_NE(macro, nullptr);
      FourPoints(*macro);
      SwapOrRelabel(*macro, first, second);
      // The given points by the names they carry after the step.
      std::string given;
      for (int i = 0; i < 4; ++i) {
        if (i > 0) given += ",";
        macro->AppendPointName(given, i);
      }
      ScriptedResponder script;
      script.OnDialog("MACDEF", [&given](platform::Dialog& d) {
        d.ListSelect(engine::kMacroSteps, 4);
        d.PressButton(engine::kMacroStart);
        d.ListSelect(engine::kMacroSteps, 4);
        d.PressButton(engine::kMacroStop);
        d.SetItemText(engine::kMacroVariables, given);
        d.SetItemText(engine::kMacroReturns, given);
        d.PressButton(platform::IDOK);
      });
      ASSERT_TRUE(macro->DispatchCommand(kCmdDefineMacro));
      script.FillAndPress("ONEINPUT", {{kApplyTextField, "ABCD"}}, platform::IDOK);
      ASSERT_EQ(macro->ApplyCommand(false, false), 0);
      EXPECT_TRUE(script.Unexpected().empty());
      EXPECT_TRUE(script.Messages().empty());
      return;
    }
  }
}

TEST_F(LabelStepTexts, TheStepRenamesItsTextsAndUndoGivesThemBackWhicheverPathMadeIt) {
  // Texts placed on the figure, each as it reads before the step and after it.
  using Texts = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    std::string first;
    std::string second;
    Texts texts;
    bool relabel = false;  // a macro cannot hold one (Define refuses it)
  };
  const std::vector<Case> cases{
      // The E of a word is no label.
      {"a relabel", "A", "E", {{"Euler line of ABC", "Euler line of EBC"}}, true},
      {"a swap", "A", "B",
       {{"AB C", "BA C"},
        {"A A' [SEG](AB)", "B A' [SEG](BA)"},  // a label that starts with A, a keyword
        {"C```D", "C```D"}}},                   // what a user types is never taken for a label
      {"a swap beside typed semicolons", "C", "D", {{"A;;;B", "A;;;B"}, {"CD", "DC"}}},
  };
  for (const Path path : {Path::kMenu, Path::kFileOpenedAgain, Path::kMacro}) {
    for (const Case& c : cases) {
      if (c.relabel && path == Path::kMacro) continue;
      const char* by = path == Path::kMenu ? " by the menu" : path == Path::kFileOpenedAgain ? " read from its file" : " by a macro";
      SCOPED_TRACE(std::string(c.what) + by);
      PlaneWindow target(0);
      FourPoints(target);
      std::vector<std::string> before;
      std::vector<std::string> after;
      for (const auto& [b, a] : c.texts) {
        target.textItems.plain.push_back(plane_test::FigureText(b, 0.5L, 0.5L));
        before.push_back(b);
        after.push_back(a);
      }
      MakeStep(target, path, c.first, c.second);
      if (HasFatalFailure()) return;
      EXPECT_EQ(PlainTexts(target), after);
      ASSERT_TRUE(target.DispatchCommand(kCmdUndo));
      EXPECT_EQ(PlainTexts(target), before);
      ASSERT_TRUE(target.DispatchCommand(kCmdRedo));
      EXPECT_EQ(PlainTexts(target), after);
      target.fileMsg.modified = 0;
      target.Destroy();
    }
  }
}

// A relabel or swap read back from its file undoes exactly what it renamed: a text written after it
// and the letters a user typed that read as the new label stay as they are. A step of an earlier
// build, whose file says nothing of its texts, leaves every text as it is at its Undo.
TEST_F(LabelStepTexts, AStepReadFromItsFileUndoesExactlyWhatItRenamed) {
  struct Case {
    const char* what;
    std::string first;
    std::string second;
    std::vector<std::string> before;  // texts written before the step
    std::vector<std::string> later;   // texts written after it
    bool olderForm;
    std::vector<std::string> renamed;  // every text once the step has run
    std::vector<std::string> undone;   // every text after Undo
  };
  const std::vector<Case> cases{
      {"a swap, a text written after it", "A", "B", {}, {"AB is a side"}, false, {"AB is a side"}, {"AB is a side"}},
      {"a relabel beside typed letters", "A", "E", {"BEAD and AE"}, {"AE"}, false, {"BEED and EE", "AE"},
       {"BEAD and AE", "AE"}},
      {"a swap among other texts", "C", "D", {"CD", "x", "D;C"}, {}, false, {"DC", "x", "C;D"}, {"CD", "x", "D;C"}},
      {"a relabel keeping nothing beside its labels", "A", "E", {"BEAD and AE"}, {}, true, {"BEED and EE"}, {"BEED and EE"}},
  };
  const std::string file = std::string(std::getenv("XDG_CONFIG_HOME")) + "/reopened-labels.kv2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      PlaneWindow w(0);
      FourPoints(w);
      for (const std::string& text : c.before) w.textItems.plain.push_back(plane_test::FigureText(text, 0.5L, 0.5L));
      SwapOrRelabel(w, c.first, c.second);
      for (const std::string& text : c.later) w.textItems.plain.push_back(plane_test::FigureText(text, 0.5L, 0.5L));
      ASSERT_EQ(PlainTexts(w), c.renamed);
      if (c.olderForm) {
        // The step as older files hold it: nothing beside its labels.
        kernel::ConstructionRecord& step = w.history().LastStep();
        step.flag = 0;
        for (std::size_t k = 3; k < step.operands.size(); ++k) step.operands[k] = kernel::kNoOperand;
      }
      ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
      w.fileMsg.modified = 0;
      w.Destroy();
    }
    PlaneWindow r(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(r, file), 0);
    ASSERT_EQ(PlainTexts(r), c.renamed);
    ASSERT_TRUE(r.DispatchCommand(kCmdUndo));
    EXPECT_EQ(r.tables().FindPointByName(c.first), c.first[0] - 'A');  // A, B, C, D are points 0 to 3
    EXPECT_EQ(PlainTexts(r), c.undone);
    ASSERT_TRUE(r.DispatchCommand(kCmdRedo));
    EXPECT_EQ(PlainTexts(r), c.renamed);
    r.fileMsg.modified = 0;
    r.Destroy();
  }
}

// A swap or relabel read back from its file gives back every text it renamed, however many: more
// than it keeps one by one, in every list of texts, also beside texts written after it and texts
// that name the new label as typed letters. A text edited since is no longer the step's: Undo then
// gives back those the step kept one by one that still read as it left them.
TEST_F(LabelStepTexts, EveryRenamedTextComesBackAfterTheFileIsOpenedAgain) {
  struct Case {
    const char* what;
    std::string first;
    std::string second;
    int renamed;              // texts "<first> is point k" on the figure before the step
    std::string typed;        // one more text, named by what the user typed ("" for none)
    std::string measurement;  // a measurement before the step ("" for none)
    bool editedAfter;         // the user edits the first renamed text after the step
    std::size_t givenBack;    // how many of the renamed texts Undo gives back
    bool olderForm = false;   // the step as older files hold it: its first 12 texts alone
  };
  const std::vector<Case> cases{
      {"a swap of fourteen texts", "A", "B", 14, "", "", false, 14},
      {"a swap of forty texts and a measurement", "A", "B", 40, "", "[SEG](AC)", false, 41},
      // Typed letters that read as the new label: E was free when the step ran.
      {"a relabel of fourteen texts beside typed letters", "A", "E", 14, "BEAD and AE", "", false, 15},
      {"a relabel of a measurement beside typed letters", "A", "E", 14, "", "[SEG](AC)+BEAD", false, 15},
      {"a swap of fourteen texts, one edited since", "A", "B", 14, "", "", true, 11},
      {"a swap of fourteen texts in a file of the older form", "A", "B", 14, "", "", false, 12, true},
  };
  const std::string file = std::string(std::getenv("XDG_CONFIG_HOME")) + "/many-texts.kv2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> before;
    for (int k = 0; k < c.renamed; ++k) before.push_back(c.first + " is point " + std::to_string(k));
    if (!c.typed.empty()) before.push_back(c.typed);
    {
      PlaneWindow w(0);
      for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {1, 3}}) plane_test::FreePointIn(w, x, y);
      ASSERT_EQ(w.Step(111, {0, 1, 0xFFFF, 0, 0, 0}), 0);
      for (const std::string& text : before) w.textItems.plain.push_back(plane_test::FigureText(text, 0.5L, 0.5L));
      if (!c.measurement.empty()) w.textItems.measurements.push_back(plane_test::FigureText(c.measurement, 1, 1));
      SwapOrRelabel(w, c.first, c.second);
      // Written after the step: not the step's.
      w.textItems.plain.push_back(plane_test::FigureText(c.first + "C is new", 1, 1));
      if (c.editedAfter) w.textItems.plain[0].text += " (edited)";
      if (c.olderForm) w.history().LastStep().parameters.fill(0);
      ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
      w.fileMsg.modified = 0;
      w.Destroy();
    }
    PlaneWindow r(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(r, file), 0);
    const std::vector<std::string> renamed = PlainTexts(r);
    const std::string measurement = c.measurement.empty() ? "" : r.textItems.measurements[0].text;
    ASSERT_TRUE(r.DispatchCommand(kCmdUndo));
    std::size_t givenBack = 0;
    for (std::size_t k = 0; k < before.size(); ++k) givenBack += r.textItems.plain[k].text == before[k] ? 1 : 0;
    if (!c.measurement.empty()) givenBack += r.textItems.measurements[0].text == c.measurement ? 1 : 0;
    EXPECT_EQ(givenBack, c.givenBack);
    EXPECT_EQ(r.textItems.plain.back().text, c.first + "C is new");
    ASSERT_TRUE(r.DispatchCommand(kCmdRedo));
    EXPECT_EQ(PlainTexts(r), renamed);
    if (!c.measurement.empty()) {
      EXPECT_EQ(r.textItems.measurements[0].text, measurement);
    }
    r.fileMsg.modified = 0;
    r.Destroy();
  }
}

// A text the new label would make too long is left as it was, and the command says so; the
// others follow the label.
TEST_F(LabelStepTexts, ATextTooLongForTheNewLabelStaysAndTheCommandSaysSo) {
  PlaneWindow w(0);
  FourPoints(w);
  const std::string full = std::string(59, '.') + "A";
  for (const std::string& text : {full, std::string("A")}) w.textItems.plain.push_back(plane_test::FigureText(text, 0, 0));
  std::string first = "A";
  std::string second = "Q_12";
  EXPECT_EQ(w.DoRelabelOrSwap(first, second), engine::kMsgTextsTooLong);
  EXPECT_EQ(w.tables().FindPointByName("Q_12"), 0);
  EXPECT_EQ(w.textItems.plain[0].text, full);
  EXPECT_EQ(w.textItems.plain[1].text, "Q_12");
  w.fileMsg.modified = 0;
  w.Destroy();
}

}  // namespace label_step_texts
}  // namespace
