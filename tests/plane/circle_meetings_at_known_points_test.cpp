// Two circles meet at the points their construction put on both, in the plane, the disk and the
// half-plane: at the vertices two circumcircles share, at a vertex of one circle's triangle that
// the other lists (and once more, its mirror image in the line of the centres), and, in the plane,
// where two circles of an array touch (once). A point that merely lies near a meeting is not that
// meeting, whatever the zoom. A step of the revision before keeps its own rule.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/figure_difference.h"
#include "support/isolated_folders.h"

namespace circle_meetings_at_known_points {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using CircleMeetingsAtKnownPoints = IsolatedFolders;

constexpr int kCircle = 91;
constexpr int kCircumcircle = 131;
constexpr int kCircleCircle = 105;

enum class Model { kPlane, kDisk, kHalfPlane };

const char* Name(Model m) { return m == Model::kPlane ? "plane" : m == Model::kDisk ? "disk" : "half-plane"; }

// The circumcircles of ABC and ABD (both list A alone), and the circle about E through C.
struct Figure {
  int a = -1, b = -1, c = -1, d = -1, e = -1;
  int abc = -1, abd = -1, aboutE = -1;
};

// Built in the disk's places (the plane takes the same), and in the half-plane converted from them.
void Make(PlaneWindow& w, Model model, Figure& f) {
  f.a = w.FreePoint(-0.3L, -0.2L);
  f.b = w.FreePoint(0.35L, -0.15L);
  f.c = w.FreePoint(0.05L, 0.4L);
  f.d = w.FreePoint(0.1L, -0.55L);
  f.e = w.FreePoint(0.45L, 0.35L);
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(w.Step(kCircumcircle, {f.a, f.b, f.c, -1, -1, -1}), 0);
  f.abc = t.last_circle;
  ASSERT_EQ(w.Step(kCircumcircle, {f.a, f.b, f.d, -1, -1, -1}), 0);
  f.abd = t.last_circle;
  ASSERT_EQ(w.Step(kCircle, {f.e, f.c}), 0);
  f.aboutE = t.last_circle;
  if (model == Model::kHalfPlane) w.ToggleHalfPlane();
}

Real Distance(PlaneWindow& w, int p, int q) {
  return engine::Distance(w.model(), w.tables().xy[static_cast<std::size_t>(p)],
                          w.tables().xy[static_cast<std::size_t>(q)]);
}

// The circle-circle step on circles i and j, as a command fills its operands.
int MeetStep(PlaneWindow& w, int i, int j, std::uint8_t flag = 0) {
  const engine::FigureTables& t = w.tables();
  const kernel::CircleRecord& c1 = t.circles[static_cast<std::size_t>(i)];
  const kernel::CircleRecord& c2 = t.circles[static_cast<std::size_t>(j)];
  return w.Step(kCircleCircle, {c1.centre, c1.points[0], c2.centre, c2.points[0], i, j}, {}, flag);
}

// Point > Intersection > Circle-circle on circles i and j, a refusal answered: the result, and the
// refusal said as "nothing to do" where there is nothing to do.
int Command(PlaneWindow& w, int i, int j) {
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  const int code = w.NewCircleCircleIntersection(i, j);
  if (code == engine::kMsgNothingToDo) {
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
  }
  return code;
}

bool OnCircle(const engine::FigureTables& t, int circle, int p) {
  return kernel::CirclePointFind(t.circles[static_cast<std::size_t>(circle)], static_cast<std::uint16_t>(p)) >= 0;
}

// Circumcircles of ABC and ABD meet at A and B: nothing to do, and a step makes no point. The
// circumcircle of ABC meets the circle about E through C at C, which is not doubled, and once more.
TEST_F(CircleMeetingsAtKnownPoints, TwoCirclesMeetAtThePointsTheirConstructionPutOnBoth) {
  for (const Model model : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    PlaneWindow w(model == Model::kPlane ? 0 : 1);
    Figure f;
    ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
    const engine::FigureTables& t = w.tables();
    const std::size_t steps = w.history().steps.size();
    EXPECT_EQ(Command(w, f.abc, f.abd), engine::kMsgNothingToDo);
    EXPECT_EQ(w.history().steps.size(), steps);
    int before = t.last_point;
    EXPECT_EQ(MeetStep(w, f.abc, f.abd), engine::kMsgCouldNotFind);
    EXPECT_EQ(t.last_point, before);

    before = t.last_point;
    ASSERT_EQ(Command(w, f.aboutE, f.abc), 0);
    ASSERT_EQ(t.last_point, before + 2);
    EXPECT_FALSE(t.PointExists(before + 1));
    const int x = before + 2;
    ASSERT_TRUE(t.PointExists(x));
    EXPECT_NEAR(static_cast<double>(Distance(w, f.e, x)), static_cast<double>(Distance(w, f.e, f.c)), 1e-9);
    const int centre = t.circles[static_cast<std::size_t>(f.abc)].centre;
    EXPECT_NEAR(static_cast<double>(Distance(w, centre, x)), static_cast<double>(Distance(w, centre, f.a)), 1e-9);
    EXPECT_GT(Distance(w, f.c, x), 0.1L);
    for (const int circle : {f.abc, f.aboutE}) EXPECT_TRUE(OnCircle(t, circle, x));
    std::string names;
    t.AppendPointName(names, f.c);
    t.AppendPointName(names, x);
    EXPECT_EQ(w.stepText.substr(0, names.size() + 2), names + " =");

    // Now C and the new point are on both: nothing more to meet.
    EXPECT_EQ(Command(w, f.abc, f.aboutE), engine::kMsgNothingToDo);

    // However E and D are nudged, to the last bits, the meetings stay as they are.
    const Point2 d = t.xy[static_cast<std::size_t>(f.d)];
    const Point2 e = t.xy[static_cast<std::size_t>(f.e)];
    for (int k = 1; k <= 12; ++k) {
      const Real nudge = static_cast<Real>(k) * static_cast<Real>(3e-17);
      w.tables().xy[static_cast<std::size_t>(f.d)] = {d.x + nudge, d.y - nudge};
      w.tables().xy[static_cast<std::size_t>(f.e)] = {e.x - nudge, e.y + nudge};
      w.stepEngine.ReplayConstruction(true);
      EXPECT_FALSE(t.PointExists(before + 1)) << k;
      EXPECT_TRUE(t.PointExists(x)) << k;
      EXPECT_TRUE(t.PointExists(f.c)) << k;
    }
    w.fileMsg.modified = 0;
  }
}

// A point lying well within a thousandth of a pixel of a meeting, on neither circle, is not that
// meeting: the step makes its point beside it, at any zoom.
TEST_F(CircleMeetingsAtKnownPoints, APointLyingNearAMeetingIsNotTheMeeting) {
  for (const Model model : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    // The circles about E and about D, both through C, meet at C and once more: found in a first
    // window, and a point put just beside it in a second that builds the same figure.
    Point2 meeting;
    {
      PlaneWindow w(model == Model::kPlane ? 0 : 1);
      Figure f;
      ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
      ASSERT_EQ(w.Step(kCircle, {f.d, f.c}), 0);
      const int aboutD = w.tables().last_circle;
      const int before = w.tables().last_point;
      ASSERT_EQ(MeetStep(w, f.aboutE, aboutD), 0);
      ASSERT_FALSE(w.tables().PointExists(before + 1));
      ASSERT_TRUE(w.tables().PointExists(before + 2));
      meeting = w.tables().xy[static_cast<std::size_t>(before + 2)];
      w.fileMsg.modified = 0;
    }
    PlaneWindow w(model == Model::kPlane ? 0 : 1);
    Figure f;
    ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
    const engine::FigureTables& t = w.tables();
    ASSERT_EQ(w.Step(kCircle, {f.d, f.c}), 0);
    const int aboutD = t.last_circle;
    const int near = w.FreePoint(meeting.x + 1e-9L, meeting.y);
    const int before = t.last_point;
    ASSERT_EQ(MeetStep(w, f.aboutE, aboutD), 0);
    ASSERT_EQ(t.last_point, before + 2);
    EXPECT_FALSE(t.PointExists(before + 1));
    ASSERT_TRUE(t.PointExists(before + 2));
    EXPECT_FALSE(OnCircle(t, aboutD, near));
    EXPECT_TRUE(OnCircle(t, aboutD, before + 2));
    w.fileMsg.modified = 0;
  }
}

// In the plane a rectangular array is laid out from its handles: the point on a circle is where it
// touches the next circle of its row. The two circles meet there once: nothing to do.
TEST_F(CircleMeetingsAtKnownPoints, CirclesOfAnArrayMeetOnlyWhereTheyTouch) {
  PlaneWindow w(0);
  const engine::FigureTables& t = w.tables();
  // Two rows of two circles: circle k about point 2k through point 2k + 1, which touches circle
  // k + 2.
  ASSERT_EQ(w.Step(167, {2, 2, 8, 4, 0, 0, 0}, {"0.5"}), 0);
  for (const auto& [own, next] : {std::pair{0, 2}, std::pair{1, 3}}) {
    SCOPED_TRACE(own);
    EXPECT_EQ(Command(w, own, next), engine::kMsgNothingToDo);
    EXPECT_EQ(Command(w, next, own), engine::kMsgNothingToDo);
    const int before = t.last_point;
    ASSERT_EQ(MeetStep(w, own, next), 0);
    ASSERT_EQ(t.last_point, before + 2);
    EXPECT_FALSE(t.PointExists(before + 1));
    EXPECT_FALSE(t.PointExists(before + 2));
  }
  w.fileMsg.modified = 0;
}

// Saved and opened (the half-plane's file holds the disk's places, which the opened window converts
// again), the figure meets its circles as the window that made it does, also as its points move:
// the same points, named alike.
TEST_F(CircleMeetingsAtKnownPoints, AnOpenedFigureMeetsItsCirclesAsTheOneSaved) {
  for (const Model model : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    const std::uint8_t hyperbolic = model == Model::kPlane ? 0 : 1;
    PlaneWindow w(hyperbolic);
    Figure f;
    ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
    ASSERT_EQ(w.Step(kCircle, {f.d, f.c}), 0);
    const int aboutD = w.tables().last_circle;
    // Through C, which the circle about E lists, and a vertex of the other's triangle; then
    // through C, which both list.
    ASSERT_EQ(MeetStep(w, f.aboutE, f.abc), 0);
    ASSERT_EQ(MeetStep(w, aboutD, f.aboutE), 0);
    const std::string path = (folder_ / (hyperbolic != 0 ? "meetings.kvh" : "meetings.kv2")).string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow opened(hyperbolic);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    if (model == Model::kHalfPlane) opened.ToggleHalfPlane();
    EXPECT_EQ(figure_difference::FigureDifference(w.tables(), opened.tables()), "");

    for (const PlaneWindow* x : {&w, &opened}) {
      EXPECT_FALSE(x->tables().PointExists(x->tables().last_point - 3)) << "C met again";
      EXPECT_FALSE(x->tables().PointExists(x->tables().last_point - 1)) << "C met again";
    }
    for (const Real step : {0.01L, -0.02L, 0.01L}) {
      for (PlaneWindow* x : {&w, &opened}) {
        Point2& e = x->tables().xy[static_cast<std::size_t>(f.e)];
        e = {e.x + step, e.y - step};
        x->stepEngine.ReplayConstruction(true);
      }
      EXPECT_EQ(figure_difference::FigureDifference(w.tables(), opened.tables()), "") << static_cast<double>(step);
    }
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// A step of the revision before reuses any point found near a meeting once the circles share a
// listed point, and doubles a vertex of a circumcircle the other circle lists. Replayed, it still
// does.
TEST_F(CircleMeetingsAtKnownPoints, AStepOfTheRevisionBeforeReplaysAsItWasSaved) {
  const auto earlier =
      static_cast<kernel::StepRevision>(kernel::RevisionOf(kernel::kRevisionCirclesMeetAtPointsKnownOnBoth) - 1);
  for (const Model model : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    PlaneWindow w(model == Model::kPlane ? 0 : 1);
    Figure f;
    ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
    const engine::FigureTables& t = w.tables();
    const int before = t.last_point;
    ASSERT_EQ(MeetStep(w, f.aboutE, f.abc), 0);
    EXPECT_FALSE(t.PointExists(before + 1));
    ASSERT_TRUE(t.PointExists(before + 2));
    w.history().StepAt(w.history().steps.size() - 1).revision = earlier;
    w.stepEngine.ReplayConstruction(true);
    // C doubled: a point on top of it, the other meeting beside.
    ASSERT_TRUE(t.PointExists(before + 1));
    ASSERT_TRUE(t.PointExists(before + 2));
    const auto at = [&](int p, int q) { return Distance(w, p, q) < 1e-9L; };
    EXPECT_TRUE(at(before + 1, f.c) || at(before + 2, f.c));
    w.fileMsg.modified = 0;
  }
}

}  // namespace circle_meetings_at_known_points
