// Hypercycles and horocycles meet lines, circles and one another at the points their construction
// put on both, in the disk and the half-plane: the point both list is one meeting and is not doubled,
// the other is found from it, a horocycle touches its own line only at its point, and objects that
// meet only at points both list are refused with "nothing to do". A point that merely lies near a meeting is not that meeting,
// whatever the zoom, and a figure opened at another zoom meets its curves as the one saved. A step of
// the revision before keeps its own rule.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "support/figure_difference.h"
#include "support/isolated_folders.h"

namespace curve_meetings_at_known_points {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using CurveMeetingsAtKnownPoints = IsolatedFolders;

constexpr int kSegment = 111;
constexpr int kLine = 116;
constexpr int kCircle = 91;

enum class Model { kDisk, kHalfPlane };

const char* Name(Model m) { return m == Model::kDisk ? "disk" : "half-plane"; }

// The hypercycle of segment AB through C, the line CD, the circle about E through C, the hypercycle
// of segment FG through C and the horocycle on CD touching it at C: each lists C.
struct Figure {
  int c = -1;
  int line = -1;
  int circle = -1;
  int hypercycle = -1;
  int otherHypercycle = -1;
  int horocycle = -1;
};

// Built at the disk's places, and converted with the figure into the half-plane.
void Make(PlaneWindow& w, Model model, Figure& f) {
  const engine::FigureTables& t = w.tables();
  const int a = w.FreePoint(-0.6L, 0.5L);
  const int b = w.FreePoint(0.6L, 0.5L);
  ASSERT_EQ(w.Step(kSegment, {a, b}), 0);
  f.c = w.FreePoint(0, -0.2L);
  std::string lineText = "AB";
  std::string pointText = "C";
  ASSERT_EQ(w.DoEquidistantCurve(lineText, pointText), 0);
  f.hypercycle = t.last_hypercycle;
  const int d = w.FreePoint(0.5L, -0.3L);
  ASSERT_EQ(w.Step(kLine, {f.c, d}), 0);
  f.line = t.last_line;
  const int e = w.FreePoint(0.1L, 0.1L);
  ASSERT_EQ(w.Step(kCircle, {e, f.c}), 0);
  f.circle = t.last_circle;
  const int g = w.FreePoint(-0.7L, -0.5L);
  const int h = w.FreePoint(0.2L, -0.8L);
  ASSERT_EQ(w.Step(kSegment, {g, h}), 0);
  lineText = "FG";
  ASSERT_EQ(w.DoEquidistantCurve(lineText, pointText), 0);
  f.otherHypercycle = t.last_hypercycle;
  lineText = "CD";
  ASSERT_EQ(w.DoHorocycleThrough(lineText, pointText), 0);
  f.horocycle = t.last_horocycle;
  if (model == Model::kHalfPlane) w.ToggleHalfPlane();
}

struct Case {
  int kind;
  int Figure::*first;
  int Figure::*second;
  bool meetsAgain;  // whether the second meeting is a point of the plane
};

const Case kCases[] = {
    {171, &Figure::line, &Figure::hypercycle, true},
    {172, &Figure::circle, &Figure::hypercycle, true},
    {173, &Figure::hypercycle, &Figure::otherHypercycle, true},
    {175, &Figure::line, &Figure::horocycle, false},
    {176, &Figure::circle, &Figure::horocycle, true},
    {177, &Figure::horocycle, &Figure::hypercycle, true},
};

const auto kEarlier =
    static_cast<kernel::StepRevision>(kernel::RevisionOf(kernel::kRevisionCurvesMeetAtPointsKnownOnBoth) - 1);

// Puts the last step back to the revision before and replays the figure.
void ReplayAsEarlier(PlaneWindow& w) {
  w.history().StepAt(w.history().steps.size() - 1).revision = kEarlier;
  w.stepEngine.ReplayConstruction(true);
}

// C is one meeting, in the first slot, not doubled; the other is a new point where the rule before
// computed it from the carriers alone (its step, given no shared point, doubles C beside it).
// Meeting the same pair again, or a horocycle its own line, has nothing to do and adds no step.
TEST_F(CurveMeetingsAtKnownPoints, CurvesMeetAtThePointTheirConstructionPutOnBoth) {
  for (const Model model : {Model::kDisk, Model::kHalfPlane}) {
    for (const Case& k : kCases) {
      SCOPED_TRACE(std::string(Name(model)) + " kind " + std::to_string(k.kind));
      PlaneWindow w(1);
      Figure f;
      ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
      const engine::FigureTables& t = w.tables();
      const int before = t.last_point;
      Point2 made;
      if (k.meetsAgain) {
        ASSERT_EQ(w.NewCurveIntersection(k.kind, f.*k.first, f.*k.second), 0);
        ASSERT_EQ(t.last_point, before + 2);
        EXPECT_FALSE(t.PointExists(before + 1));
        EXPECT_TRUE(t.PointExists(before + 2));
        EXPECT_EQ(w.stepText.substr(0, 1), "C");
        made = t.xy[static_cast<std::size_t>(before + 2)];
      }

      // Met only at points both list now (the horocycle touches its line at C alone): nothing to do.
      const int again = t.last_point;
      const std::size_t steps = w.history().steps.size();
      EXPECT_EQ(w.NewCurveIntersection(k.kind, f.*k.first, f.*k.second), engine::kMsgNothingToDo);
      EXPECT_EQ(t.last_point, again);
      EXPECT_EQ(w.history().steps.size(), steps);

      const int earlier = t.last_point;
      ASSERT_EQ(w.Step(k.kind, {f.*k.first, f.*k.second, -1}), 0);
      ReplayAsEarlier(w);
      int beside = 0;
      for (const int x : {earlier + 1, earlier + 2}) {
        if (!t.PointExists(x)) continue;
        const Point2& p = t.xy[static_cast<std::size_t>(x)];
        if (kernel::Dist2(p, t.xy[static_cast<std::size_t>(f.c)]) < 1e-12L) continue;
        ++beside;
        EXPECT_LT(kernel::Dist2(p, made), 1e-12L);
      }
      // A horocycle touching its line may or may not cross it again to rounding under the rule
      // before; elsewhere it finds the same second meeting.
      if (k.kind != 175) {
        EXPECT_EQ(beside, k.meetsAgain ? 1 : 0);
      }
      w.fileMsg.modified = 0;
    }
  }
}

// Where the line CD meets the hypercycle besides C, in a window of the model.
Point2 SecondMeeting(Model model) {
  PlaneWindow w(1);
  Figure f;
  Make(w, model, f);
  EXPECT_EQ(w.NewLineHypercycleIntersection(f.line, f.hypercycle), 0);
  EXPECT_TRUE(w.tables().PointExists(w.tables().last_point));
  w.fileMsg.modified = 0;
  return w.tables().xy[static_cast<std::size_t>(w.tables().last_point)];
}

// The line CD meets the hypercycle at C and at X. A point R a billionth of a unit from X, on
// neither, is not X at any zoom; the rule before took R for X where a thousandth of a pixel
// reached it.
TEST_F(CurveMeetingsAtKnownPoints, APointLyingNearAMeetingIsNotTheMeetingAtAnyZoom) {
  for (const Model model : {Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    const Point2 x = SecondMeeting(model);
    for (const Real unitsPerPixel : {0.005L, 1e-10L}) {
      SCOPED_TRACE(static_cast<double>(unitsPerPixel));
      PlaneWindow w(1);
      Figure f;
      ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
      const engine::FigureTables& t = w.tables();
      const int r = w.FreePoint(x.x + 1e-9L, x.y);
      w.mapping.unitsPerPixelX = unitsPerPixel;
      w.mapping.unitsPerPixelY = unitsPerPixel;
      const int before = t.last_point;
      ASSERT_EQ(w.NewLineHypercycleIntersection(f.line, f.hypercycle), 0);
      EXPECT_FALSE(t.PointExists(before + 1));
      ASSERT_TRUE(t.PointExists(before + 2));
      EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(before + 2)], x), 1e-12L);
      EXPECT_LT(kernel::IndexListFind(t.lines[static_cast<std::size_t>(f.line)].points, static_cast<std::uint16_t>(r)),
                0);

      ReplayAsEarlier(w);
      const bool reachesR = 0.001L * unitsPerPixel > 1e-9L;
      EXPECT_EQ(t.PointExists(before + 2), !reachesR);
      w.fileMsg.modified = 0;
    }
  }
}

// Saved at one zoom and opened at another, with a point lying near a meeting, the figure meets its
// curves as the one saved, also as its points move.
TEST_F(CurveMeetingsAtKnownPoints, AFigureOpenedAtAnotherZoomMeetsItsCurvesAsTheOneSaved) {
  for (const Model model : {Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    PlaneWindow w(1);
    Figure f;
    ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
    const engine::FigureTables& t = w.tables();
    const Point2 x = SecondMeeting(model);
    const int r = w.FreePoint(x.x + 1e-9L, x.y);
    for (const Case& k : kCases) ASSERT_EQ(w.Step(k.kind, {f.*k.first, f.*k.second, f.c}), 0) << k.kind;
    const std::string path = (folder_ / "meetings.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));

    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    if (model == Model::kHalfPlane) opened.ToggleHalfPlane();
    opened.mapping.unitsPerPixelX = opened.mapping.unitsPerPixelY = 1e-10L;
    opened.stepEngine.ReplayConstruction(true);
    EXPECT_EQ(figure_difference::FigureDifference(w.tables(), opened.tables()), "");
    for (const Real step : {0.01L, -0.02L}) {
      for (PlaneWindow* y : {&w, &opened}) {
        Point2& p = y->tables().xy[static_cast<std::size_t>(f.c)];
        p = {p.x + step, p.y - step};
        y->stepEngine.ReplayConstruction(true);
      }
      EXPECT_EQ(figure_difference::FigureDifference(w.tables(), opened.tables()), "") << static_cast<double>(step);
    }
    EXPECT_TRUE(t.PointExists(r));
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

}  // namespace curve_meetings_at_known_points
