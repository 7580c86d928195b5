// Coordinates pasted on the ball: each three numbers a point of the ball in their direction, made
// by a step that the replay keeps; the origin has no direction and refuses the whole paste.
#include <gtest/gtest.h>

#include "ball_window.h"
#include "platform/clipboard.h"
#include "shell/child_windows.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {

constexpr int kCmdPasteCoordinates = 734;
constexpr int kPointXYZKind = 422;

class PastedBallPoints : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
  void TearDown() override {
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }
};

TEST_F(PastedBallPoints, PastedCoordinatesAreDirectionsOfPointsOnTheBall) {
  ball_window::Ball w = ball_window::NewBall();
  platform::CopyTextToClipboard("0 0 2\n3, 0, 4");
  ASSERT_TRUE(w->DispatchCommand(kCmdPasteCoordinates));
  ASSERT_EQ(w->tables().last_point, 1);
  EXPECT_REAL_NEAR(ball_window::At(*w, 0).z, 1, 1e-15);
  EXPECT_REAL_NEAR(ball_window::At(*w, 1).x, 0.6L, 1e-15);
  EXPECT_REAL_NEAR(ball_window::At(*w, 1).z, 0.8L, 1e-15);
  ASSERT_EQ(w->history().steps.size(), 2u);
  EXPECT_EQ(w->history().steps[1].kind, kPointXYZKind);

  w->ReplayConstruction(true);
  EXPECT_EQ(w->tables().last_point, 1);
  EXPECT_REAL_NEAR(ball_window::At(*w, 1).x, 0.6L, 1e-15);

  // The origin is no point of the ball: nothing of the paste is made.
  EXPECT_EQ(w->ImportPointsText("1 0 0 0 0 0"), 6);
  EXPECT_EQ(w->tables().last_point, 1);
  EXPECT_EQ(w->history().steps.size(), 2u);
}

}  // namespace
