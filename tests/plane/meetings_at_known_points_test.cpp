// A line meets a circle at the points its construction put on both, in the plane, the disk and the
// half-plane: a tangent at its touching point alone, a chord between two vertices of a circumcircle
// at those vertices, a line through one vertex there and at the other end of its chord. However the
// figure's places round (the half-plane's are converted from the disk's), a meeting at such a point
// is that point, never a new point beside it. A step of the revision before keeps its own rule.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "support/isolated_folders.h"

namespace meetings_at_known_points {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using MeetingsAtKnownPoints = IsolatedFolders;

constexpr int kNone = 0xFFFF;
constexpr int kLine = 116;
constexpr int kCircumcircle = 131;
constexpr int kTangentsFromPoint = 135;
constexpr int kLineCircle = 104;

enum class Model { kPlane, kDisk, kHalfPlane };

// A triangle ABC inscribed in its circumcircle (about O, which lists A alone), the tangents from P
// touching it at T and U, and the whole lines BC and BD.
struct Figure {
  int a = -1, b = -1, c = -1, d = -1, p = -1;
  int circle = -1, centre = -1;
  int tangent = -1, touching = -1;
  int chord = -1, throughB = -1;
};

// Built in the disk's places (the plane takes the same), and in the half-plane converted from them.
void Make(PlaneWindow& w, Model model, Figure& f) {
  f.a = w.FreePoint(-0.3L, -0.2L);
  f.b = w.FreePoint(0.35L, -0.15L);
  f.c = w.FreePoint(0.05L, 0.4L);
  f.d = w.FreePoint(-0.4L, 0.3L);
  f.p = w.FreePoint(0.55L, 0.5L);
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(w.Step(kCircumcircle, {f.a, f.b, f.c, -1, -1, -1}), 0);
  f.circle = t.last_circle;
  f.centre = t.circles[static_cast<std::size_t>(f.circle)].centre;
  ASSERT_EQ(t.circles[static_cast<std::size_t>(f.circle)].points[0], f.a);
  ASSERT_EQ(w.Step(kTangentsFromPoint, {f.centre, f.a, f.p, f.circle, 0, 0, 0}), 0);
  f.tangent = t.last_line - 1;
  f.touching = t.last_point - 1;
  ASSERT_EQ(t.lines[static_cast<std::size_t>(f.tangent)].points.entries[1], f.touching);
  ASSERT_EQ(w.Step(kLine, {f.b, f.c, kNone, 0, 0, 0}), 0);
  f.chord = t.last_line;
  ASSERT_EQ(w.Step(kLine, {f.b, f.d, kNone, 0, 0, 0}), 0);
  f.throughB = t.last_line;
  if (model == Model::kHalfPlane) w.ToggleHalfPlane();
}

// Distance in the window's geometry.
Real Distance(PlaneWindow& w, int p, int q) {
  return engine::Distance(w.model(), w.tables().xy[static_cast<std::size_t>(p)], w.tables().xy[static_cast<std::size_t>(q)]);
}

bool Lists(const kernel::IndexList& list, int p) { return kernel::IndexListFind(list, static_cast<std::uint16_t>(p)) >= 0; }

const char* Name(Model m) { return m == Model::kPlane ? "plane" : m == Model::kDisk ? "disk" : "half-plane"; }

// What the command offers: nothing new where every meeting is a known point, the second meeting
// of a line through one of them; and a step that meets at known points makes no point there.
TEST_F(MeetingsAtKnownPoints, ALineMeetsACircleAtThePointsItsConstructionPutOnBoth) {
  for (const Model model : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    PlaneWindow w(model == Model::kPlane ? 0 : 1);
    Figure f;
    ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
    const engine::FigureTables& t = w.tables();
    const std::size_t steps = w.history().steps.size();
    // The tangent touches at T, which both list; BC runs between two vertices.
    EXPECT_EQ(w.NewLineCircleIntersection(f.tangent, f.circle), engine::kMsgNothingToDo);
    EXPECT_EQ(w.NewLineCircleIntersection(f.chord, f.circle), engine::kMsgNothingToDo);
    EXPECT_EQ(w.history().steps.size(), steps);

    // Made as steps all the same (a macro or a file can hold them), they make no point.
    const struct {
      const char* what;
      int line, p, q, known;
    } knownOnly[] = {
        {"tangent", f.tangent, f.p, f.touching, f.touching},
        {"chord", f.chord, f.b, f.c, -1},
    };
    for (const auto& k : knownOnly) {
      SCOPED_TRACE(k.what);
      const int before = t.last_point;
      ASSERT_EQ(w.Step(kLineCircle, {k.p, k.q, f.centre, f.a, k.line, f.circle, k.known}), 0);
      ASSERT_EQ(t.last_point, before + 2);
      EXPECT_FALSE(t.PointExists(before + 1));
      EXPECT_FALSE(t.PointExists(before + 2));
    }

    // The line through B and D meets the circle at B, which it does not double, and once more.
    const int before = t.last_point;
    ASSERT_EQ(w.NewLineCircleIntersection(f.throughB, f.circle), 0);
    ASSERT_EQ(t.last_point, before + 2);
    EXPECT_FALSE(t.PointExists(before + 1));
    const int x = before + 2;
    ASSERT_TRUE(t.PointExists(x));
    EXPECT_NEAR(static_cast<double>(Distance(w, f.centre, x)), static_cast<double>(Distance(w, f.centre, f.a)), 1e-9);
    EXPECT_GT(Distance(w, f.b, x), 0.1L);
    EXPECT_TRUE(Lists(t.lines[static_cast<std::size_t>(f.throughB)].points, x));
    EXPECT_NE(kernel::CirclePointFind(t.circles[static_cast<std::size_t>(f.circle)], static_cast<std::uint16_t>(x)), -1);

    // However D and P are nudged, to the last bits, the meetings stay as they are.
    const Point2 d = t.xy[static_cast<std::size_t>(f.d)];
    const Point2 p = t.xy[static_cast<std::size_t>(f.p)];
    for (int k = 1; k <= 12; ++k) {
      const Real nudge = static_cast<Real>(k) * static_cast<Real>(3e-17);
      w.tables().xy[static_cast<std::size_t>(f.d)] = {d.x + nudge, d.y - nudge};
      w.tables().xy[static_cast<std::size_t>(f.p)] = {p.x - nudge, p.y + nudge};
      w.stepEngine.ReplayConstruction(true);
      for (int slot = before - 3; slot <= before + 1; ++slot) EXPECT_FALSE(t.PointExists(slot)) << k << " " << slot;
      EXPECT_TRUE(t.PointExists(x)) << k;
    }
    w.fileMsg.modified = 0;
  }
}

// A step of the revision before counts only the point both list as known, within a tolerance: the
// chord doubles B and C, and the line through B doubles B. Replayed, it still does.
TEST_F(MeetingsAtKnownPoints, AStepOfTheRevisionBeforeReplaysAsItWasSaved) {
  const auto earlier =
      static_cast<kernel::StepRevision>(kernel::RevisionOf(kernel::kRevisionLineMeetsCircleAtPointsKnownOnBoth) - 1);
  for (const Model model : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
    SCOPED_TRACE(Name(model));
    PlaneWindow w(model == Model::kPlane ? 0 : 1);
    Figure f;
    ASSERT_NO_FATAL_FAILURE(Make(w, model, f));
    const engine::FigureTables& t = w.tables();
    const int before = t.last_point;
    ASSERT_EQ(w.Step(kLineCircle, {f.b, f.c, f.centre, f.a, f.chord, f.circle, -1}), 0);
    ASSERT_EQ(w.Step(kLineCircle, {f.b, f.d, f.centre, f.a, f.throughB, f.circle, -1}), 0);
    for (int slot = before + 1; slot <= before + 3; ++slot) EXPECT_FALSE(t.PointExists(slot)) << slot;
    EXPECT_TRUE(t.PointExists(before + 4));
    const std::size_t last = w.history().steps.size();
    for (std::size_t k = last - 2; k < last; ++k) w.history().StepAt(k).revision = earlier;
    w.stepEngine.ReplayConstruction(true);
    for (int slot = before + 1; slot <= before + 4; ++slot) ASSERT_TRUE(t.PointExists(slot)) << slot;
    // The chord's points stand on B and C, in the order along BC the meeting gives them; the line's
    // first on B.
    const auto at = [&](int p, int q) { return Distance(w, p, q) < 1e-9L; };
    EXPECT_TRUE((at(before + 1, f.b) && at(before + 2, f.c)) || (at(before + 1, f.c) && at(before + 2, f.b)));
    EXPECT_TRUE(at(before + 3, f.b) || at(before + 4, f.b));
    w.fileMsg.modified = 0;
  }
}

// In the plane a rectangular array is laid out from its handles: the point on a circle is where it
// touches the next circle of its row. A line through it meets that circle there and once more, also
// when a handle turns the array; a circle beside it, which it does not touch, is met afresh.
TEST_F(MeetingsAtKnownPoints, APointOfAnArrayIsOnTheNextCircleOfItsRow) {
  PlaneWindow w(0);
  const engine::FigureTables& t = w.tables();
  // Two rows of two circles: circle k about point 2k through point 2k + 1.
  ASSERT_EQ(w.Step(167, {2, 2, 8, 4, 0, 0, 0}, {"0.5"}), 0);
  const int touching = 3;  // on circle 1, touching circle 3
  const int d = w.FreePoint(t.xy[touching].x + 0.2L, t.xy[touching].y + 1.3L);
  ASSERT_EQ(w.Step(kLine, {touching, d, kNone, 0, 0, 0}), 0);
  const int line = t.last_line;
  const int before = t.last_point;
  ASSERT_EQ(w.NewLineCircleIntersection(line, 3), 0);
  ASSERT_EQ(t.last_point, before + 2);
  EXPECT_FALSE(t.PointExists(before + 1));
  ASSERT_TRUE(t.PointExists(before + 2));
  EXPECT_GT(kernel::Dist2(t.xy[touching], t.xy[before + 2]), 0.1L);

  // Circle 0, beside it, does not pass through the touching point: both its meetings are new.
  const int last = t.last_point;
  ASSERT_EQ(w.NewLineCircleIntersection(line, 0), 0);
  for (int slot = last + 1; slot <= last + 2; ++slot) EXPECT_TRUE(t.PointExists(slot)) << slot;

  // The handle on circle 0 turns the array; the meeting stays at the touching point.
  const Point2 handle = t.xy[1];
  w.tables().xy[1] = {handle.x + 0.01L, handle.y + 0.2L};
  w.stepEngine.ReplayConstruction(true);
  EXPECT_FALSE(t.PointExists(before + 1));
  ASSERT_TRUE(t.PointExists(before + 2));
  EXPECT_NEAR(static_cast<double>(kernel::Dist2(t.xy[6], t.xy[before + 2])),
              static_cast<double>(kernel::Dist2(t.xy[6], t.xy[7])), 1e-15);
  w.fileMsg.modified = 0;
}

}  // namespace meetings_at_known_points
