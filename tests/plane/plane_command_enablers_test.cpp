// The plane window's commands grey and un-grey as the figure grows, and the commands that act on
// the whole figure: point coordinates, the centring of a vertex and autoextend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "support/isolated_folders.h"

namespace {

using plane_test::PlaneWindow;
using PlaneCommandEnablers = IsolatedFolders;

// Command ids as QueryCommand and DispatchCommand take them; the tests below refer to them only by
// these names.
constexpr int kAxes = 109;
constexpr int kParallels = 775;
constexpr int kBounce = 806;
constexpr int kLineEquation = 831;
constexpr int kCircleEquation = 832;
constexpr int kConicEquation = 844;
constexpr int kPoincare = 889;
constexpr int kCoordinateEditor = 759;
constexpr int kEquidistant = 835;
constexpr int kHorocycle = 836;
constexpr int kPointCoordinates = 789;
constexpr int kAutoextend = 1156;

// One row of an enabler table: a command id and whether QueryCommand must report it enabled at
// that stage.
struct Expected {
  int id;
  bool enabled;
};

// Checks every row with EXPECT, so one wrong row does not hide the others, and tags a failure with
// the stage and the id. Only the commands listed are checked; the others may be in either state at
// that stage.
void ExpectEnablers(PlaneWindow& w, const std::vector<Expected>& table, const std::string& stage) {
  for (const Expected& e : table) EXPECT_EQ(w.QueryCommand(e.id).enabled, e.enabled) << stage << ": command " << e.id;
}

// Euclidean window: from an empty figure, the first point enables the parallels and the coordinate
// editor, a segment enables bounce, a circle enables the Poincare command, and showing the axes
// enables the equation commands.
TEST_F(PlaneCommandEnablers, TheEuclideanCommandsFollowTheFigure) {
  PlaneWindow w(0);
  ExpectEnablers(w,
                 {{kBounce, false}, {kLineEquation, false}, {kCircleEquation, false}, {kConicEquation, false},
                  {kPoincare, false}, {kCoordinateEditor, false}, {kParallels, false}},
                 "empty");
  w.FreePoint(0, 0);
  ExpectEnablers(w, {{kParallels, true}, {kBounce, false}, {kCoordinateEditor, true}}, "one point");
  w.FreePoint(3, 0);
  w.FreePoint(0, 4);
  ExpectEnablers(w, {{kBounce, false}}, "three points");
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  ExpectEnablers(w, {{kBounce, true}, {kPoincare, false}}, "a segment");
  ASSERT_EQ(w.Step(92, {0, -1, -1, -1, 0, -1}, {"1"}), 0);
  ExpectEnablers(w, {{kPoincare, true}}, "a circle");
  EXPECT_TRUE(w.DispatchCommand(kAxes));
  ExpectEnablers(w, {{kLineEquation, true}, {kCircleEquation, true}, {kConicEquation, true}}, "axes shown");
  // The same command a second time hides the axes again, so the axes command toggles, unlike point
  // coordinates below.
  EXPECT_TRUE(w.DispatchCommand(kAxes));
  ExpectEnablers(w, {{kLineEquation, false}, {kConicEquation, false}}, "axes hidden");
}

TEST_F(PlaneCommandEnablers, TheHyperbolicCurvesNeedALineAndTheEditorTheDisk) {
  PlaneWindow w(1);
  ExpectEnablers(w, {{kParallels, false}, {kEquidistant, false}, {kHorocycle, false}, {kCoordinateEditor, false}},
                 "empty");
  w.FreePoint(0, 0);
  w.FreePoint(0.5L, 0);
  w.FreePoint(0, 0.5L);
  ExpectEnablers(w, {{kParallels, false}, {kEquidistant, false}, {kHorocycle, false}, {kCoordinateEditor, true}},
                 "points only");
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  ExpectEnablers(w, {{kParallels, true}, {kEquidistant, true}, {kHorocycle, true}}, "a line");
  // The points and the line are still there; only the change of model greys the coordinate editor.
  w.ToggleHalfPlane();
  ExpectEnablers(w, {{kCoordinateEditor, false}}, "upper half-plane");
  // The responder records every dialog and message shown while it lives, so an empty record proves
  // the greyed command opened nothing.
  platform::ScriptedResponder script;
  EXPECT_FALSE(w.DispatchCommand(kCoordinateEditor));  // greyed: nothing happens, nothing is asked
  EXPECT_TRUE(script.shown().empty());
}

TEST_F(PlaneCommandEnablers, PointCoordinatesTurnTheAxesOn) {
  PlaneWindow w(0);
  ASSERT_FALSE(w.axes.axesShown);
  EXPECT_TRUE(w.DispatchCommand(kPointCoordinates));
  EXPECT_TRUE(w.axes.axesShown);
  EXPECT_TRUE(w.DispatchCommand(kPointCoordinates));  // a second time leaves them on
  EXPECT_TRUE(w.axes.axesShown);
}

// CentreVertex reads the name from item 211 of the one-input dialog: for "AB" it moves A to the
// origin and B onto the positive x axis, and the hyperbolic distance from B to C, measured before,
// must survive within 1e-12.
TEST_F(PlaneCommandEnablers, CentringAVertexMovesTheFigureByAHyperbolicMotion) {
  PlaneWindow w(1);
  w.FreePoint(0.3L, 0.4L);
  w.FreePoint(0.3L, -0.2L);
  w.FreePoint(-0.5L, 0.1L);
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  const kernel::Real before = engine::HyperbolicDistance(w.model(), w.tables().xy[1], w.tables().xy[2]);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "AB"}}, 1);
  EXPECT_EQ(w.CentreVertex(), 0);
  const auto& xy = w.tables().xy;
  EXPECT_NEAR(xy[0].x, 0, 1e-15L);
  EXPECT_NEAR(xy[0].y, 0, 1e-15L);
  EXPECT_GT(xy[1].x, 0);
  EXPECT_NEAR(xy[1].y, 0, 1e-15L);
  EXPECT_NEAR(engine::HyperbolicDistance(w.model(), xy[1], xy[2]), before, 1e-12L);
  // A name that is no point moves nothing.
  const kernel::Point2 c = xy[2];
  script.FillAndPress("ONEINPUT", {{211, "Q"}}, 1);
  // xy is a reference into the tables, so it shows the state after this call: -1 and C where it
  // was.
  EXPECT_EQ(w.CentreVertex(), -1);
  EXPECT_EQ(xy[2].x, c.x);
}

// Two points are made by step 81 on segment AB from (0,0) to (4,0), then their values are set
// straight in the tables and replayed with Autoextend on: 1.2 puts the first at 1.2 × 4 = 4.8,
// past B.
TEST_F(PlaneCommandEnablers, SwitchingAutoextendOffBringsPointsBackOntoTheirSegments) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(4, 0);
  ASSERT_EQ(w.SegmentsLinesRays(111, "AB"), 0);
  w.autoExtend = true;
  ASSERT_EQ(w.Step(81, {0, 1, 0}), 0);
  ASSERT_EQ(w.Step(81, {0, 1, 0}), 0);
  auto& t = w.tables();
  t.attrs[2].value = 1.2L;
  t.attrs[3].value = 0.3L;
  w.ReplayConstruction(true);
  EXPECT_NEAR(t.xy[2].x, 4.8L, 1e-15L);
  // Switching off resets the value 1.2, outside 0 to 1, to 0.5, so the point goes to 2; the value
  // 0.3 lies on the segment and keeps its point at 0.3 × 4 = 1.2. Switching on again does not
  // bring back 1.2.
  EXPECT_TRUE(w.DispatchCommand(kAutoextend));
  EXPECT_FALSE(w.autoExtend);
  EXPECT_FALSE(*w.QueryCommand(kAutoextend).checked);
  EXPECT_EQ(t.attrs[2].value, 0.5L);
  EXPECT_NEAR(t.xy[2].x, 2, 1e-15L);
  EXPECT_EQ(t.attrs[3].value, 0.3L);
  EXPECT_NEAR(t.xy[3].x, 1.2L, 1e-15L);
  EXPECT_TRUE(w.DispatchCommand(kAutoextend));
  EXPECT_TRUE(w.autoExtend);
  EXPECT_EQ(t.attrs[3].value, 0.3L);
}

// Segments that cross only on their extensions, met while Autoextend is on (in the plane and the
// disk): switching Autoextend off takes the meeting away, and switching it on again makes it at once,
// as the saved file, which keeps the option, makes it when opened.
TEST_F(PlaneCommandEnablers, SwitchingAutoextendOnMakesTheMeetingsOnTheExtensions) {
  // A(-0.5, 0) and B(-0.1, 0) lie on the x axis, C(0.3, -0.2) and D(0.3, 0.2) on x = 0.3; the two
  // lines meet at (0.3, 0), past B, so only on the extension of AB.
  for (const int window : {0, 1}) {
    PlaneWindow w(window);
    for (const auto& [x, y] : std::vector<std::pair<kernel::Real, kernel::Real>>{
             {-0.5L, 0}, {-0.1L, 0}, {0.3L, -0.2L}, {0.3L, 0.2L}}) {
      w.FreePoint(x, y);
    }
    ASSERT_EQ(w.Step(111, {0, 1, -1, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(111, {2, 3, -1, 0, 0, 0}), 0);
    w.autoExtend = true;
    const std::size_t steps = w.history().steps.size();
    // The return of this step is not checked; the history growing by one shows that it was
    // recorded.
    w.Step(103, {0, 1, 2, 3, 0, 1});
    ASSERT_EQ(w.history().steps.size(), steps + 1) << window;
    const int meeting = w.tables().last_point;
    ASSERT_TRUE(w.tables().PointExists(meeting)) << window;
    EXPECT_TRUE(w.DispatchCommand(kAutoextend));
    EXPECT_FALSE(w.tables().PointExists(meeting)) << window;
    EXPECT_TRUE(w.DispatchCommand(kAutoextend));
    EXPECT_TRUE(w.tables().PointExists(meeting)) << window;
    w.Destroy();
  }
}

}  // namespace
