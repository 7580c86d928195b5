// Coordinates pasted on the ball: each three numbers a point of the ball in their direction, made
// by a step that the replay keeps; the origin has no direction and refuses the whole paste. In the
// coordinates mode the right button edits the texts of such a point.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "ball_window.h"
#include "platform/scripted_responder.h"
#include "platform/clipboard.h"
#include "shell/child_windows.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {

constexpr int kCmdPasteCoordinates = 734;
constexpr int kPointXYZKind = 422;
constexpr int kModeCoordinates = 125;

// A ball whose mouse can be pressed from the test.
class PressedBall : public sphere::TGeomSMWin {
 public:
  PressedBall() : TGeomSMWin(nullptr, "ball") {}
  void RightPress(const kernel::Point3& at) {
    const engine::PixelPoint pixel = PointToScreen(at);
    platform::MouseEvent e;
    e.x = pixel.x;
    e.y = pixel.y;
    e.button = platform::MouseButton::Right;
    DeliverMouseDown(e);
  }
};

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

TEST_F(PastedBallPoints, TheRightButtonInTheCoordinatesModeEditsAPastedPoint) {
  ball_window::Ptr<PressedBall> w(new PressedBall);
  w->qelWin.writeSettings = 0;
  w->Create();
  w->Show();
  // A point straight in front of the observer, where the mouse finds it.
  char text[128];
  std::snprintf(text, sizeof text, "%.9f %.9f %.9f", static_cast<double>(w->observer.x),
                static_cast<double>(w->observer.y), static_cast<double>(w->observer.z));
  ASSERT_EQ(w->ImportPointsText(text), 0);
  w->qelWin.currentTool = kModeCoordinates;
  platform::ScriptedResponder script;
  script.FillAndPress("XYZEDIT", std::map<int, std::string>{{211, "0"}, {212, "0"}, {213, "-5"}}, platform::IDOK);
  w->RightPress(ball_window::At(*w, 0));
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown().front().caption, "coordinates of A");
  EXPECT_EQ(w->history().steps[0].text[2], "-5");
  EXPECT_REAL_NEAR(ball_window::At(*w, 0).z, -1, 1e-15);
}

}  // namespace
