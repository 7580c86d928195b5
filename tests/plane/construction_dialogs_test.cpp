// The construction dialog (mark, undo, close) on the plane window's intersection command, and the
// label style and macro definition dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/label_style_dlg.h"
#include "engine/windows/macro_def_dlg.h"
#include "kernel/vector2.h"
#include "platform/message_box.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "resources/resource_files.h"
#include "resources/resource_script.h"
#include "support/isolated_folders.h"
#include "support/point_drags.h"

namespace {

using plane_test::PlaneWindow;

using ConstructionDialogs = IsolatedFolders;

// A square ABCD with its diagonals AC and BD drawn.
void SquareWithDiagonals(PlaneWindow& w) {
  w.FreePoint(0, 0);
  w.FreePoint(2, 0);
  w.FreePoint(2, 2);
  w.FreePoint(0, 2);
  ASSERT_EQ(w.SegmentsLinesRays(111, "AC/BD"), 0);
}

int Count(PlaneWindow& w, int kind) {
  int n = 0;
  for (const kernel::ConstructionRecord& step : w.history().steps) n += step.kind == kind ? 1 : 0;
  return n;
}

TEST_F(ConstructionDialogs, MarkAppliesNewTextsOnceAndUndoFollowsTheLastStep) {
  PlaneWindow w(0);
  SquareWithDiagonals(w);
  ASSERT_TRUE(w.DispatchCommand(780));
  engine::TDoUndoDlg* dialog = w.intersectionDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsVisible());
  // The first two drawn lines are offered.
  EXPECT_EQ(dialog->GetItemText(211), "AC");
  EXPECT_EQ(dialog->GetItemText(212), "BD");
  EXPECT_FALSE(dialog->IsItemEnabled(98));

  platform::ScriptedResponder script;
  for (int k = 0; k < 4; ++k) script.AnswerMessage(platform::IDOK);
  dialog->PressButton(91);
  EXPECT_EQ(Count(w, 103), 1);
  EXPECT_TRUE(dialog->IsItemEnabled(98));
  // Lower case is upper-cased before the comparison: unchanged, nothing to do.
  dialog->SetItemText(211, "ac");
  dialog->PressButton(91);
  EXPECT_EQ(Count(w, 103), 1);

  // Another kind of step last: Undo is off until that step is undone.
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  EXPECT_FALSE(dialog->IsItemEnabled(98));
  ASSERT_EQ(w.UndoRedo(0, false), 1);
  EXPECT_TRUE(dialog->IsItemEnabled(98));

  // Undo, then the same texts build the object again.
  dialog->PressButton(98);
  EXPECT_EQ(Count(w, 103), 0);
  EXPECT_FALSE(dialog->IsItemEnabled(98));
  dialog->PressButton(91);
  EXPECT_EQ(Count(w, 103), 1);
  // Once another step follows them, the same texts act again and the figure answers, as it answers
  // a dialog opened afresh on a file of the figure.
  ASSERT_EQ(w.SegmentsLinesRays(111, "CD"), 0);
  dialog->PressButton(91);
  EXPECT_EQ(Count(w, 103), 1);

  // A failed action leaves its texts unapplied: the same wrong texts are reported again.
  dialog->SetItemText(212, "AB");
  dialog->PressButton(91);
  dialog->PressButton(91);
  EXPECT_EQ(Count(w, 103), 1);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"nothing to do", "lines meet at E", "cannot understand",
                                                        "cannot understand"}));
  EXPECT_TRUE(script.Unexpected().empty());

  // Close hides the dialog; the command shows the same one again.
  dialog->PressButton(2);
  EXPECT_FALSE(dialog->IsVisible());
  ASSERT_TRUE(w.DispatchCommand(780));
  EXPECT_EQ(w.intersectionDialog(), dialog);
  EXPECT_TRUE(dialog->IsVisible());
}

// A second press right after the first is a double press; once the user did something else in
// the window (a command, a drag), the same texts act again and the figure answers them, as
// a dialog opened afresh on a file of the figure does: a window that keeps its dialog open and one
// that opened the figure later agree on what the press makes.
TEST_F(ConstructionDialogs, TheSameTextsActAgainOnceTheUserDidSomethingElse) {
  PlaneWindow w(0);
  SquareWithDiagonals(w);
  ASSERT_TRUE(w.DispatchCommand(780));
  engine::TDoUndoDlg* dialog = w.intersectionDialog();
  ASSERT_NE(dialog, nullptr);
  platform::ScriptedResponder script;
  for (int k = 0; k < 4; ++k) script.AnswerMessage(platform::IDOK);
  dialog->PressButton(91);
  ASSERT_EQ(Count(w, 103), 1);
  const auto pressAgainSays = [&](const char* what) {
    SCOPED_TRACE(what);
    const std::size_t said = script.Messages().size();
    dialog->PressButton(91);
    EXPECT_EQ(Count(w, 103), 1);
    const std::vector<std::string> messages = script.Messages();
    return std::vector<std::string>(messages.begin() + static_cast<std::ptrdiff_t>(said), messages.end());
  };
  const std::vector<std::string> doublePress{"nothing to do"};
  const std::vector<std::string> answered{"lines meet at E"};
  EXPECT_EQ(pressAgainSays("at once"), doublePress);
  ASSERT_TRUE(test_support::DragPoint(w, 0, {static_cast<kernel::Real>(0.5), static_cast<kernel::Real>(-0.5)}));
  EXPECT_EQ(pressAgainSays("after a drag"), answered);
  // Made again after the dialog's undo; then a command between the presses.
  dialog->PressButton(98);
  dialog->PressButton(91);
  ASSERT_EQ(Count(w, 103), 1);
  EXPECT_EQ(pressAgainSays("at once after the undo"), doublePress);
  ASSERT_TRUE(w.DispatchCommand(780));  // the menu shows the dialog again
  EXPECT_EQ(pressAgainSays("after a command"), answered);
  EXPECT_EQ(script.Unexpected(), std::vector<std::string>{});
}

TEST_F(ConstructionDialogs, WithoutLinesTheAxesAreOffered) {
  PlaneWindow w(0);
  w.FreePoint(1, 1);
  ASSERT_TRUE(w.DispatchCommand(780));
  EXPECT_EQ(w.intersectionDialog()->GetItemText(211), "XX");
  EXPECT_EQ(w.intersectionDialog()->GetItemText(212), "YY");
}

TEST_F(ConstructionDialogs, LabelStyleSetsMarkersAndLabelsOfTheListedPoints) {
  PlaneWindow w(0);
  for (int i = 0; i < 4; ++i) w.FreePoint(i, 0);
  engine::TLabDlg dialog(&w);
  dialog.Create();
  EXPECT_EQ(dialog.GetItemText(engine::kLabelPoints), "A-D");
  EXPECT_TRUE(dialog.IsChecked(engine::kLabelFirstMarker));
  EXPECT_TRUE(dialog.IsChecked(engine::kLabelShown));

  dialog.SetItemText(engine::kLabelPoints, "a-c");
  dialog.PressButton(engine::kLabelFirstMarker + 2);
  dialog.PressButton(engine::kLabelShown);
  dialog.PressButton(engine::kLabelApply);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w.tables().names[i].shown, 0);
    EXPECT_EQ(w.tables().names[i].marker, 2);
  }
  EXPECT_EQ(w.tables().names[3].shown, 1);
}

TEST_F(ConstructionDialogs, MacroRangesRefuseStepsAMacroCannotReplay) {
  struct Case {
    std::vector<int> kinds;  // steps 0, 1, 2, ... of the history
    int message;
  };
  const std::vector<Case> cases{
      {{121, 111, 116}, 0},    // the range below starts at step 1
      {{121, 60, 111}, 113},   // a random triangle
      {{121, 120, 60}, 113},   // the later refusal decides
      {{121, 60, 120}, 110},
      {{121, 144, 90}, 113},
      {{121, 121, 111}, 111},  // mouse data
  };
  for (const Case& c : cases) {
    PlaneWindow w(0);
    for (const int kind : c.kinds) {
      w.history().BeginStep(static_cast<kernel::StepKind>(kind));
      w.history().AppendStep();
    }
    engine::MacroRange range{1, static_cast<std::int16_t>(c.kinds.size() - 1)};
    std::string variables;
    std::string returns;
    engine::TMacDlg dialog(&w, "", &range, &variables, &returns);
    EXPECT_EQ(dialog.CheckRange(), c.message);
  }
}

TEST_F(ConstructionDialogs, MacroStartAndStopKeepTheRangeInOrder) {
  PlaneWindow w(0);
  engine::MacroRange range{0, 0};
  std::string variables = "A";
  std::string returns = "B";
  w.fontWin.fonts[6].faceName = "Courier New";  // Other > Fonts > Tables and lists
  engine::TMacDlg dialog(&w, "0 point\r\n1 segment\r\n2 line\r\n3 cut", &range, &variables, &returns);
  dialog.Create();
  for (const int id : {engine::kMacroSteps, engine::kMacroVariables, engine::kMacroReturns})
    EXPECT_EQ(dialog.ItemFontFace(id), "Courier New") << id;
  // The last line has no carriage return and is not listed.
  EXPECT_EQ(dialog.ListCount(engine::kMacroSteps), 3);
  EXPECT_EQ(dialog.GetItemText(engine::kMacroVariables), "A");

  dialog.ListSelect(engine::kMacroSteps, 2);
  dialog.PressButton(engine::kMacroStart);
  dialog.ListSelect(engine::kMacroSteps, 1);
  dialog.PressButton(engine::kMacroStop);
  EXPECT_EQ(dialog.Range().first, 2);
  EXPECT_EQ(dialog.Range().last, 2);
  EXPECT_EQ(dialog.Caption(), "macro = steps 2 ... 2");

  // OK hands the range and the texts to the caller.
  dialog.SetItemText(engine::kMacroVariables, "P Q");
  dialog.PressButton(1);
  EXPECT_EQ(range.first, 2);
  EXPECT_EQ(range.last, 2);
  EXPECT_EQ(variables, "P Q");
  EXPECT_EQ(returns, "B");
}

}  // namespace

namespace {

TEST_F(ConstructionDialogs, TheCoordinateDialogPlacesPointsAtTypedExpressions) {
  PlaneWindow w(0);
  ASSERT_TRUE(w.DispatchCommand(789));
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  engine::TDoUndoDlg dialog(&w, "XYINPUT", 13, 122, engine::kDoUndoTextLimit, {"0.0", "0.0", "", "", ""});
  dialog.Create();
  dialog.SetItemText(211, "1+1");
  dialog.SetItemText(212, "3");
  EXPECT_TRUE(dialog.Mark());
  ASSERT_EQ(w.tables().last_point, 0);
  EXPECT_EQ(w.tables().xy[0], (kernel::Point2{2, 3}));
  // The history's first step is never taken back.
  EXPECT_FALSE(dialog.IsItemEnabled(98));
  dialog.SetItemText(212, "4");
  EXPECT_TRUE(dialog.Mark());
  EXPECT_TRUE(dialog.IsItemEnabled(98));
  dialog.SetItemText(212, "3*");
  EXPECT_FALSE(dialog.Mark());
  EXPECT_EQ(w.tables().last_point, 1);
  EXPECT_EQ(script.Messages().size(), 1U);
}

// Every refusal says why: a coordinate whose value cannot be had (beyond what the expressions
// compute, or outside a function's domain) is out of bounds, and nothing is placed.
TEST_F(ConstructionDialogs, ACoordinateWithoutAValueIsRefusedAsOutOfBounds) {
  PlaneWindow w(0);
  ASSERT_TRUE(w.DispatchCommand(789));
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  engine::TDoUndoDlg dialog(&w, "XYINPUT", 13, 122, engine::kDoUndoTextLimit, {"0.0", "0.0", "", "", ""});
  dialog.Create();
  for (const char* x : {"10^300", "[LN](0)"}) {
    dialog.SetItemText(211, x);
    dialog.SetItemText(212, "0");
    EXPECT_FALSE(dialog.Mark()) << x;
  }
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"out of bounds", "out of bounds"}));
  ASSERT_FALSE(script.shown().empty());
  EXPECT_EQ(script.shown()[0].caption, "hmm ...");
  EXPECT_EQ(w.tables().last_point, -1);
  EXPECT_TRUE(script.Unexpected().empty());
}

// The templates of dialogs with an action button (91, the default) and an Undo button (98).
std::vector<std::string> ActionUndoTemplates() {
  std::vector<std::string> names;
  for (const resources::ResourceFile& file : resources::EmbeddedFiles()) {
    const std::string_view name = file.name;
    if (name.size() < 3 || name.substr(name.size() - 3) != ".rc") continue;
    resources::ResourceScript script;
    EXPECT_FALSE(resources::ParseResourceScript(file.bytes, name, script).has_value()) << name;
    for (const auto& [dialogName, dialog] : script.dialogs) {
      bool action = false;
      bool undo = false;
      for (const resources::ControlTemplate& c : dialog.controls) {
        action = action || (c.id == 91 && c.kind == resources::ControlKind::DefButton);
        undo = undo || c.id == 98;
      }
      if (action && undo) names.push_back(dialogName);
    }
  }
  return names;
}

// Enter in a construction dialog shown again presses its action button, whichever of its fields
// and buttons has the keyboard focus, and never takes a step back, though Undo is enabled.
TEST_F(ConstructionDialogs, EnterInAReopenedDialogNeverUndoes) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  const std::size_t steps = w.history().steps.size();
  const int lastKind = w.LastStepType();
  const std::vector<std::string> templates = ActionUndoTemplates();
  ASSERT_GE(templates.size(), 40u);
  platform::ScriptedResponder script;
  for (const std::string& name : templates) {
    // Action kind 0 has no operation: "mark" makes nothing.
    engine::TDoUndoDlg dialog(&w, name, 0, lastKind, engine::kDoUndoTextLimit, {"A", "A", "A", "A", "A"});
    dialog.Show();
    dialog.Hide();
    dialog.Show();
    ASSERT_TRUE(dialog.IsItemEnabled(98)) << name;
    for (const int id : {211, 212, 213, 214, 215, 91, 98}) {
      if (!dialog.HasItem(id) || !dialog.IsItemShown(id)) continue;
      dialog.FocusItem(id);
      dialog.PressKeyInItem(id, resources::kKeyEnter);
      EXPECT_EQ(w.history().steps.size(), steps) << name << ", Enter in control " << id;
    }
    dialog.PressKey(resources::kKeyEnter);
    EXPECT_EQ(w.history().steps.size(), steps) << name;
  }
}

}  // namespace
