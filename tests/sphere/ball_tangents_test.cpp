// Tangent great circles to circles of the ball, checked against spherical trigonometry worked out
// here: a tangent meets the radius at its point of contact at a right angle, and in the right
// triangle of centre, contact and outside point cos CP = cos r cos TP.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "kernel/vector3.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {
namespace ball_tangents {

using ball_trig::AngleAt;
using ball_trig::ArcOf;
using ball_trig::Toward;
using ball_trig::UnitOf;
using kernel::Point3;
using kernel::Real;

constexpr Real kRightAngle = std::numbers::pi_v<Real> / 2;

using Ball = ball_window::Ball;

Ball OpenBall() { return ball_window::NewBall("ball"); }

using ball_window::At;

// Writes the unit vector of p into the slot one past last_point, runs a new step of kind 121 and
// expects code 0; the returned index is last_point after the run, so that step is expected to take
// exactly that slot. Since UnitOf normalises p, callers may pass any non-zero vector.
int Free(sphere::TGeomSMWin& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

// A circle of the ball: its centre, the point it is drawn through and its index.
struct BallCircle {
  int centre;
  int point;
  int index;
};

// The circle about C at the angular radius r (kind 91 through a new point).
BallCircle CircleAbout(sphere::TGeomSMWin& w, const Point3& C, Real r) {
  const int c = Free(w, C);
  // The through-point lies at arc r from C along a fixed direction, so the circle's angular radius
  // is exactly r.
  const int q = Free(w, Toward(UnitOf(C), {0.3L, -0.5L, 0.8L}, r));
  w.history().BeginStep(91, static_cast<std::int16_t>(c), static_cast<std::int16_t>(q));
  EXPECT_EQ(w.RunNewStep(), 0);
  return {c, q, w.tables().last_circle};
}

// Copies the operands into the step's slots in order, leaving later slots as BeginStep set them,
// then sets the flag and returns the run's code, 0 on success. Each operand is narrowed to uint16,
// so -1 would be stored as 0xFFFF.
int TangentStep(sphere::TGeomSMWin& w, int kind, std::initializer_list<int> operands, std::uint8_t flag = 0) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  int k = 0;
  for (const int op : operands) step.operands[static_cast<std::size_t>(k++)] = static_cast<std::uint16_t>(op);
  step.flag = flag;
  return w.RunNewStep();
}

// Linear search over the first count entries of the circle's point list only.
bool Listed(const sphere::TGeomSMWin& w, int circle, int p) {
  const kernel::CircleRecord& c = w.tables().circles[static_cast<std::size_t>(circle)];
  for (int i = 0; i < c.count; ++i) {
    if (c.points[static_cast<std::size_t>(i)] == p) return true;
  }
  return false;
}

const kernel::SegmentRecord& LineOf(const sphere::TGeomSMWin& w, int i) {
  return w.tables().lines[static_cast<std::size_t>(i)];
}

class BallTangents : public IsolatedFolders {
 protected:
  // Every child-window slot is zeroed after the base class has set up the isolated folders.
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
};

TEST_F(BallTangents, TangentArcsFromAPointTouchTheCircle) {
  Ball w = OpenBall();
  const engine::FigureTables& t = w->tables();
  const Point3 C = UnitOf({0.2L, 0.1L, 1});
  const Real r = 0.4L;
  const BallCircle k = CircleAbout(*w, C, r);
  // P outside at 1 radian; on the circle and inside there is no tangent.
  const struct {
    Real distance;
    int code;
  } cases[] = {{1.0L, 0}, {r, 6}, {0.2L, 6}};
  for (const auto& c : cases) {
    const int p = Free(*w, Toward(C, {1, 0, 0}, c.distance));
    // Snapshot of the step ends, so a refused step can be shown to have added nothing.
    const engine::StepEnds before = w->stepEngine.CurrentEnds();
    ASSERT_EQ(TangentStep(*w, 135, {k.centre, k.point, p, k.index, 0, 0, 0}), c.code)
        << static_cast<double>(c.distance);
    if (c.code != 0) {
      EXPECT_EQ(w->stepEngine.CurrentEnds(), before);
      continue;
    }
    const Point3 P = At(*w, p);
    for (int i = 0; i < 2; ++i) {
      // On success the contact points are the last two points and the arcs the last two lines,
      // paired by i.
      const int touch = t.last_point - 1 + i;
      const Point3 T = At(*w, touch);
      EXPECT_REAL_NEAR(ArcOf(C, T), r, 1e-15L);
      EXPECT_REAL_NEAR(AngleAt(C, T, P), kRightAngle, 1e-12L);
      // Right triangle C, T, P with the right angle at T: with CP = 1 and r = 0.4, cos TP = 0.5403
      // / 0.9211 ≈ 0.5866, so TP ≈ 0.943.
      EXPECT_REAL_NEAR(std::cos(ArcOf(C, P)), std::cos(r) * std::cos(ArcOf(T, P)), 1e-15L);
      EXPECT_TRUE(Listed(*w, k.index, touch));
      const kernel::SegmentRecord& arc = LineOf(*w, t.last_line - 1 + i);
      EXPECT_EQ(arc.points.entries[0], p);
      EXPECT_EQ(arc.points.entries[1], touch);
      // Arcs from P stop at their contact points instead of running on at either end.
      EXPECT_FALSE(arc.extends_first || arc.extends_second);
    }
    // The two on either side of CP.
    EXPECT_GT(ArcOf(At(*w, t.last_point - 1), At(*w, t.last_point)), 0.1L);
    // Only the first 27 characters of the description are compared.
    EXPECT_EQ(w->stepEngine.StepDescriptions().back().substr(0, 27), "CE,CD tangent to circle AB ");
  }
}

TEST_F(BallTangents, TheTangentGreatCircleAtAPointOfACircle) {
  Ball w = OpenBall();
  const engine::FigureTables& t = w->tables();
  const Point3 C = UnitOf({-0.3L, 0.5L, 0.7L});
  const BallCircle k = CircleAbout(*w, C, 0.6L);
  // Operands are the centre, the circle's listed point and the circle index; the new point X is
  // last_point after the run.
  ASSERT_EQ(TangentStep(*w, 136, {k.centre, k.point, k.index, 0, 0, 0}), 0);
  const Point3 Q = At(*w, k.point);
  const Point3 X = At(*w, t.last_point);
  // X lies one radian from Q along the tangent, at a right angle to the radius CQ.
  EXPECT_REAL_NEAR(ArcOf(Q, X), 1, 1e-15L);
  EXPECT_REAL_NEAR(AngleAt(C, Q, X), kRightAngle, 1e-15L);
  // One radian on towards C x Q.
  EXPECT_GT(kernel::Dot3(X, kernel::Cross3(C, Q)), 0);
  const kernel::SegmentRecord& line = LineOf(*w, t.last_line);
  EXPECT_EQ(line.points.entries[0], k.point);
  EXPECT_EQ(line.points.entries[1], t.last_point);
  // Unlike the arcs from an outside point, this tangent extends at both ends.
  EXPECT_TRUE(line.extends_first && line.extends_second);
  EXPECT_EQ(w->stepEngine.StepDescriptions().back().substr(0, 24), "BC tangent to circle AB ");

  // A point not listed on the circle, even one on it, and a circle about the antipode of its point
  // have no tangent there.
  const int unlisted = Free(*w, Toward(C, {0, 0, -1}, 0.6L));
  const int pole = Free(*w, {0.4L, 0.4L, -0.5L});
  const int antipode = Free(*w, -At(*w, pole));
  // A circle about pole through its antipode; it becomes last_circle.
  w->history().BeginStep(91, static_cast<std::int16_t>(pole), static_cast<std::int16_t>(antipode));
  ASSERT_EQ(w->RunNewStep(), 0);
  const engine::StepEnds before = w->stepEngine.CurrentEnds();
  EXPECT_EQ(TangentStep(*w, 136, {k.centre, unlisted, k.index, 0, 0, 0}), engine::kMsgInconsistentData);
  EXPECT_EQ(TangentStep(*w, 136, {pole, antipode, t.last_circle, 0, 0, 0}), engine::kMsgInconsistentData);
  // Neither refusal may change the step ends.
  EXPECT_EQ(w->stepEngine.CurrentEnds(), before);
}

TEST_F(BallTangents, CommonTangentsTouchBothCircles) {
  // inner is passed as the step's flag: 0 asks for the outer pair, 1 for the inner pair.
  for (const std::uint8_t inner : {0, 1}) {
    Ball w = OpenBall();
    const engine::FigureTables& t = w->tables();
    const Point3 C1 = UnitOf({0.1L, 0.2L, 1});
    // Centres 1.1 apart with radii 0.35 and 0.2: since 1.1 > 0.35 + 0.2, the circles lie apart and
    // both pairs of common tangents exist.
    const Point3 C2 = Toward(C1, {1, 0, 0}, 1.1L);
    const Real r1 = 0.35L;
    const Real r2 = 0.2L;
    const BallCircle k1 = CircleAbout(*w, C1, r1);
    const BallCircle k2 = CircleAbout(*w, C2, r2);
    ASSERT_EQ(TangentStep(*w, 137, {k1.centre, k1.point, k1.index, k2.centre, k2.point, k2.index, 0, 0, 0}, inner),
              0);
    for (int i = 0; i < 2; ++i) {
      // The step adds four points, paired as (last-3, last-2) and (last-1, last); arc i runs from
      // a to b.
      const int a = t.last_point - 3 + 2 * i;
      const int b = a + 1;
      const Point3 A = At(*w, a);
      const Point3 B = At(*w, b);
      EXPECT_REAL_NEAR(ArcOf(C1, A), r1, 1e-12L);
      EXPECT_REAL_NEAR(ArcOf(C2, B), r2, 1e-12L);
      EXPECT_REAL_NEAR(AngleAt(C1, A, B), kRightAngle, 1e-12L);
      EXPECT_REAL_NEAR(AngleAt(C2, B, A), kRightAngle, 1e-12L);
      EXPECT_TRUE(Listed(*w, k1.index, a));
      EXPECT_TRUE(Listed(*w, k2.index, b));
      const kernel::SegmentRecord& arc = LineOf(*w, t.last_line - 1 + i);
      EXPECT_EQ(arc.points.entries[0], a);
      EXPECT_EQ(arc.points.entries[1], b);
      // Outer tangents leave both centres on one side, inner ones pass between them.
      const Point3 n = kernel::Cross3(A, B);
      // The sign of each centre's dot product with the normal of plane AB gives its side; opposite
      // signs mean the arc passes between the centres.
      EXPECT_EQ(kernel::Dot3(n, C1) * kernel::Dot3(n, C2) < 0, inner != 0) << int{inner};
    }
  }
}

TEST_F(BallTangents, FullTablesAreReportedBeforeAnyGeometry) {
  Ball w = OpenBall();
  engine::FigureTables& t = w->tables();
  const Point3 C = UnitOf({0.3L, 0.3L, 1});
  // One circle inside the other: no common tangent at all.
  const BallCircle outer = CircleAbout(*w, C, 0.6L);
  const BallCircle inside = CircleAbout(*w, C, 0.2L);
  const int p = Free(*w, Toward(C, {1, 0, 0}, 1.2L));
  const std::initializer_list<int> common{outer.centre, outer.point, outer.index, inside.centre, inside.point,
                                          inside.index, 0, 0, 0};
  EXPECT_EQ(TangentStep(*w, 137, common), 10);

  const int lines = t.last_line;
  // With last_line at 8999 both kinds return 117, even the pair that returned 10 just before, so
  // the table check runs before the geometry.
  t.last_line = 8999;
  EXPECT_EQ(TangentStep(*w, 137, common), 117);
  EXPECT_EQ(TangentStep(*w, 135, {outer.centre, outer.point, p, outer.index, 0, 0, 0}), 117);
  // Restores the real line count before the point table is filled.
  t.last_line = static_cast<std::int16_t>(lines);
  const int points = t.last_point;
  // Adds points until last_point reaches kLastPointLimit - 1, leaving no slot for the step's new
  // points.
  ASSERT_TRUE(t.AddPoints(engine::kLastPointLimit - 1 - t.last_point, 0, false, 0, 0));
  EXPECT_EQ(TangentStep(*w, 137, common), 116);
  // Kind 135 reports kMsgNoMoreRoom where kind 137 gives 116, and last_point stays at the limit,
  // so neither added a point.
  EXPECT_EQ(TangentStep(*w, 135, {outer.centre, outer.point, p, outer.index, 0, 0, 0}), engine::kMsgNoMoreRoom);
  EXPECT_EQ(t.last_point, engine::kLastPointLimit - 1);
  EXPECT_GT(t.last_point, points);
}

}  // namespace ball_tangents
}  // namespace
