// The coordinate editor of the window in space: the texts of the step that typed a point are
// replaced when they all read as numbers, and the point follows them; anything else leaves the
// step as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solid/model_projection.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"

namespace {

using EditorWindowPtr = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class CoordinateEditor : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    window.reset(new solidview::TGeom3Win(nullptr, "noname.kv3"));
    window->qelWin.writeSettings = 0;
    window->Create();
    // A typed point, a movable one, then a point relative to both (kind 401).
    ASSERT_EQ(window->ImportPointsText("1 2 3 4 5 6"), 0);
    kernel::ConstructionRecord& step = window->history().BeginStep(401);
    step.operands[0] = 1;
    step.operands[1] = 0;
    step.operands[2] = 1;
    step.text[0] = "0.5";
    ASSERT_EQ(window->RunNewStep(), 0);
  }
  void TearDown() override {
    window.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  int Edit(int i, std::map<int, std::string> texts, int button = platform::IDOK) {
    platform::ScriptedResponder script;
    script.FillAndPress("XYZEDIT", std::move(texts), button);
    const int code = window->EditCoordinates(i);
    captions = script.shown().empty() ? "" : script.shown().front().caption;
    return code;
  }

  EditorWindowPtr window;
  std::string captions;
};

TEST_F(CoordinateEditor, NewTextsMoveThePointAndTheHistoryKeepsItsIndices) {
  solidview::TGeom3Win& w = *window;
  ASSERT_EQ(Edit(0, {{211, "2*3"}}), 0);
  EXPECT_EQ(captions, "coordinates of A");
  EXPECT_EQ(w.tables().xyz[0].x, 6);
  EXPECT_EQ(w.history().steps[0].text[0], "2*3");
  EXPECT_EQ(w.history().steps[0].operands[0], kernel::kNoOperand);
  EXPECT_EQ(w.tables().last_point, 2);
  EXPECT_EQ(w.tables().xyz[2].x, 5);  // halfway from (6,2,3) to (4,5,6)
  EXPECT_TRUE(w.fileMsg.modified != 0);
}

// As after a move by the sliders: new texts measure the model's box again, as an opening of the
// saved figure does, and the point that stood still keeps its pixel, however far the moved one went.
TEST_F(CoordinateEditor, NewTextsMeasureTheModelAgainAndKeepWhatStoodStillOnItsPixel) {
  solidview::TGeom3Win& w = *window;
  const kernel::Point3 corner = w.tables().xyz[1];
  const kernel::Point3 eye = w.observer, middle = w.viewCentre;
  const engine::PixelPoint before = solid::PointToScreen(w.frame, w.mapping, corner);
  ASSERT_EQ(Edit(0, {{211, "60"}}), 0);
  kernel::Point3 low, high;
  const kernel::ModelBoxView measured = w.MeasureModelBox(low, high);
  EXPECT_GE(w.boxMax.x, 60);
  EXPECT_TRUE(w.boxMin == low && w.boxMax == high);
  EXPECT_EQ(w.modelEpsilon, measured.epsilon);
  EXPECT_TRUE(w.observer == eye && w.viewCentre == middle);
  const engine::PixelPoint now = solid::PointToScreen(w.frame, w.mapping, corner);
  EXPECT_TRUE(before.x >= 0 && before.x < w.ClientWidth() && before.y >= 0 && before.y < w.ClientHeight());
  EXPECT_TRUE(std::abs(now.x - before.x) <= 1 && std::abs(now.y - before.y) <= 1);
}

TEST_F(CoordinateEditor, AnUndefinedNameAnEmptyFieldOrCancelLeaveTheStep) {
  solidview::TGeom3Win& w = *window;
  const kernel::ConstructionRecord before = w.history().steps[0];
  w.fileMsg.modified = 0;
  const std::map<int, std::string> edits[] = {{{211, "qq"}}, {{212, ""}}};
  for (const auto& texts : edits) {
    ASSERT_EQ(Edit(0, texts), 0);
    EXPECT_EQ(w.history().steps[0].text, before.text);
    EXPECT_EQ(w.history().steps[0].operands, before.operands);
    EXPECT_EQ(w.tables().xyz[0].x, 1);
    EXPECT_EQ(w.tables().last_point, 2);
    EXPECT_EQ(w.fileMsg.modified, 0);
  }
  ASSERT_EQ(Edit(0, {{211, "7"}}, platform::IDCANCEL), 0);
  EXPECT_EQ(w.tables().xyz[0].x, 1);
}

TEST_F(CoordinateEditor, APointNotTypedByItsCoordinatesCannotBeEdited) {
  EXPECT_EQ(window->EditCoordinates(2), 18);
  EXPECT_EQ(window->EditCoordinates(40), 18);
}

}  // namespace
