// What the ball's construction dialogs open with: Enter on it makes the step; and what Line-Line
// says of two lines that are one or meet only at a point they both list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ball_window.h"
#include "engine/windows/do_undo_dlg.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point3;

using BallDialogProposals = IsolatedFolders;

// Points A to D on the ball, and the segments AB, BC (kind 111) or the great circles (kind 116)
// through them.
void BallOfferFigure(sphere::TGeomSWin& w, int kind) {
  for (Point3 p : {Point3{1, 0, 0.2L}, Point3{0.2L, 1, 0}, Point3{0, 0.3L, 1}, Point3{-1, 0.2L, 0.3L}}) {
    kernel::Normalize3(p);
    w.tables().xyz[static_cast<std::size_t>(w.tables().last_point + 1)] = p;
    w.history().BeginStep(121);
    ASSERT_EQ(w.RunNewStep(), 0);
  }
  for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}}) {
    w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
    w.SetStepAttributes(3);
    ASSERT_EQ(w.RunNewStep(), 0);
  }
}

int BallOfferedSteps(const sphere::TGeomSWin& w, int kind) {
  int n = 0;
  for (const kernel::ConstructionRecord& step : w.history().steps) n += step.kind == kind ? 1 : 0;
  return n;
}

TEST_F(BallDialogProposals, EnterOnWhatTheBallOffersMakesTheStep) {
  struct Case {
    const char* what;
    int command;
    std::vector<std::string> offered;
    int kind;
  };
  const std::vector<Case> cases{
      // The newest segment, though the newest points C and D bound none.
      {"on segment", 794, {"BC", "1/2"}, 101},
      // A point of the sphere: the origin is the ball's centre, no direction.
      {"coordinates", 789, {"0.0", "0.0", "1.0", "A"}, 422},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ball_window::Ball w = ball_window::NewBall();
    BallOfferFigure(*w, 111);
    ASSERT_TRUE(w->DispatchCommand(c.command));
    engine::TDoUndoDlg* dialog = c.command == 794 ? w->relativePointDialog(1) : w->pointCoordinatesDialog();
    ASSERT_NE(dialog, nullptr);
    for (std::size_t i = 0; i < c.offered.size(); ++i) {
      EXPECT_EQ(dialog->GetItemText(engine::kDoUndoFirstEdit + static_cast<int>(i)), c.offered[i]);
    }
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    dialog->PressKey(resources::kKeyEnter);
    EXPECT_EQ(BallOfferedSteps(*w, c.kind), 1);
    EXPECT_TRUE(script.Messages().empty());
  }
}

TEST_F(BallDialogProposals, LineLineNamesThePointWhereSegmentsMeetAndMakesTheAntipodeOfLines) {
  for (const int kind : {111, 116}) {
    SCOPED_TRACE(kind);
    ball_window::Ball w = ball_window::NewBall();
    BallOfferFigure(*w, kind);
    ASSERT_TRUE(w->DispatchCommand(780));
    engine::TDoUndoDlg* dialog = w->intersectionDialog();
    ASSERT_NE(dialog, nullptr);
    const int points = w->tables().last_point;
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
    dialog->SetItemText(engine::kDoUndoFirstEdit, "AB");
    dialog->SetItemText(engine::kDoUndoFirstEdit + 1, "AB");
    EXPECT_FALSE(dialog->Mark());
    dialog->SetItemText(engine::kDoUndoFirstEdit + 1, "BC");
    if (kind == 111) {
      // Two arcs from B meet nowhere else.
      EXPECT_FALSE(dialog->Mark());
      EXPECT_EQ(script.Messages(), (std::vector<std::string>{"coincident lines", "lines meet at B"}));
      EXPECT_EQ(w->tables().last_point, points);
      EXPECT_EQ(BallOfferedSteps(*w, 103), 0);
    } else {
      // Two great circles through B meet again at its antipode.
      EXPECT_TRUE(dialog->Mark());
      EXPECT_EQ(script.Messages(), (std::vector<std::string>{"coincident lines"}));
      std::vector<int> made;
      for (int p = points + 1; p <= w->tables().last_point; ++p) {
        if (w->tables().PointExists(p)) made.push_back(p);
      }
      ASSERT_EQ(made.size(), 1U);
      const Point3 sum = w->tables().xyz[static_cast<std::size_t>(made[0])] + w->tables().xyz[1];
      EXPECT_LT(kernel::TaxiDist3(sum, {0, 0, 0}), 1e-15L);
    }
    w->fileMsg.modified = 0;
  }
}

}  // namespace
