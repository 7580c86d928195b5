// Points on the ball, checked against spherical trigonometry worked out here (great-circle
// distances as acos(A.B), points along arcs by their tangent): where a point lies on a segment,
// line, ray or arc, the feet of points on great circles and circles, which lines and circles pass
// near a point, points placed by their steps and kept there by the replay, bound points snapped by a
// drag, the point the right button makes under the mouse, and the points that may not be deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/sphere_primitives.h"
#include "engine/windows/do_undo_dlg.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kDeg = std::numbers::pi_v<Real> / 180;

// A spherical window whose kind 93 draws the circle about its first operand through its second
// over a quarter turn: an arc that the replay keeps.
class QuarterArcBall : public sphere::TGeomSMWin {
 public:
  QuarterArcBall() : TGeomSMWin(nullptr, "ball") {}
  int DoArcCenter(std::string* out) override {
    const int code = stepEngine.DoCircleCenterPoint(out);
    if (code == 0) tables().circles[static_cast<std::size_t>(tables().last_circle)].arc_angle = 90;
    return code;
  }
};

struct ClosingWindow {
  void operator()(QuarterArcBall* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};
using WindowPtr = std::unique_ptr<QuarterArcBall, ClosingWindow>;

WindowPtr OpenBall() {
  WindowPtr w(new QuarterArcBall);
  w->Create();
  w->Show();
  return w;
}

Point3 Unit(Point3 p) {
  kernel::Normalize3(p);
  return p;
}

Real Arc(const Point3& a, const Point3& b) { return std::acos(std::clamp<Real>(kernel::Dot3(a, b), -1, 1)); }

// The point at the signed arc length s from A on the great circle towards B.
Point3 Along(const Point3& A, const Point3& B, Real s) {
  const Point3 tangent = Unit(B - kernel::Dot3(A, B) * A);
  return std::cos(s) * A + std::sin(s) * tangent;
}

// The point at angle a about the unit pole C on the circle through B, turning counter-clockwise
// seen from outside.
Point3 AboutPole(const Point3& C, const Point3& B, Real a) {
  const Point3 centre = kernel::Dot3(C, B) * C;
  const Point3 u = B - centre;
  return centre + std::cos(a) * u + std::sin(a) * kernel::Cross3(C, u);
}

// A point of the sphere made by a kind-121 step: its index.
int NewPoint(QuarterArcBall& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = Unit(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

// A segment (111), line (116), ray (117), circle (91) or quarter arc (93) on points a and b: its
// index in its table.
int NewObject(QuarterArcBall& w, int kind, int a, int b) {
  w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                        static_cast<std::int16_t>(kind == 93 ? b : -1));
  w.SetStepAttributes(3);
  EXPECT_EQ(w.RunNewStep(), 0);
  return kind == 91 || kind == 93 ? w.tables().last_circle : w.tables().last_line;
}

platform::PointI PixelOf(const QuarterArcBall& w, const Point3& p) {
  const engine::PixelPoint pixel = w.PointToScreen(p);
  return {pixel.x, pixel.y};
}

// The ball point under the pixel of p (what a click there finds).
Point3 ClickedAt(const QuarterArcBall& w, const Point3& p) {
  Point3 hit;
  EXPECT_TRUE(w.SightLineHit(PixelOf(w, p), hit));
  return hit;
}

class PointsOnTheBall : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
};

TEST_F(PointsOnTheBall, PositionsAlongSegmentsLinesRaysAndArcs) {
  WindowPtr w = OpenBall();
  const Point3 A{1, 0, 0};
  const Real L = 1;
  const Point3 B = Along(A, {0, 1, 0}, L);
  const Point3 pole{0, 0, 1};
  const Point3 D = Unit({std::cos(30 * kDeg), 0, std::sin(30 * kDeg)});
  const int a = NewPoint(*w, A);
  const int b = NewPoint(*w, B);
  const int c = NewPoint(*w, pole);
  const int d = NewPoint(*w, D);
  const int segment = NewObject(*w, 111, a, b);
  const int line = NewObject(*w, 116, a, b);
  const int ray = NewObject(*w, 117, a, b);
  const int arc = NewObject(*w, 93, c, d);
  const engine::FigureTables& t = w->tables();

  struct {
    int line;
    Real s;
    bool on;
  } const sides[] = {
      {segment, 0, true},       {segment, 0.5L, true},   {segment, L, true},      {segment, L + 1e-9L, false},
      {segment, -0.3L, false},  {line, -0.3L, true},     {line, 3, true},         {line, -2.5L, true},
      {ray, -0.3L, true},       {ray, L + 0.2L, true},   {ray, 0.5L, false},
  };
  for (const auto& row : sides) {
    const Point3 X = Along(A, B, row.s);
    Real position = -99;
    EXPECT_EQ(engine::PointOnSideArc(t, row.line, X, position), row.on) << row.line << " " << static_cast<double>(row.s);
    // The position is the signed great-circle distance from A.
    EXPECT_REAL_NEAR(position, std::copysign(Arc(A, X), row.s), 1e-12L);
  }

  // The quarter arc about the pole from D: 80 degrees on, 100 degrees off; a whole circle takes
  // both.
  for (const Real degrees : {80.0L, 100.0L}) {
    const Point3 X = AboutPole(pole, D, degrees * kDeg);
    Real position = -99;
    EXPECT_EQ(engine::PointOnCircleArc(t, arc, X, position), degrees < 90) << static_cast<double>(degrees);
    EXPECT_REAL_NEAR(position, degrees * kDeg, 1e-12L);
  }
  const int whole = NewObject(*w, 91, c, d);
  Real position = 0;
  EXPECT_TRUE(engine::PointOnCircleArc(t, whole, AboutPole(pole, D, 300 * kDeg), position));
  EXPECT_REAL_NEAR(position, 300 * kDeg, 1e-12L);
}

TEST_F(PointsOnTheBall, FeetOnGreatCirclesAndCircles) {
  WindowPtr w = OpenBall();
  const Point3 A = Unit({1, 2, 2});
  const Point3 B = Unit({2, -1, 1});
  const Point3 C = Unit({1, 1, 3});
  const Point3 onCircle = Along(C, A, 0.7L);
  const int line = NewObject(*w, 116, NewPoint(*w, A), NewPoint(*w, B));
  const int circle = NewObject(*w, 91, NewPoint(*w, C), NewPoint(*w, onCircle));
  const engine::FigureTables& t = w->tables();
  const Point3 N = Unit(kernel::Cross3(A, B));

  for (const Point3 X : {Unit({0.3L, -0.2L, 0.9L}), Unit({-1, 0.5L, 0.1L}), A}) {
    // On the great circle: the normalised X - (X.N) N.
    Point3 foot;
    Real s = 0;
    ASSERT_TRUE(engine::FootOnSide(t, X, line, foot, s));
    EXPECT_POINT3_NEAR(foot, Unit(X - kernel::Dot3(X, N) * N), 1e-15L);
    // On the circle: as far from C as the circle (0.7), on the great circle through C and X.
    ASSERT_TRUE(engine::FootOnCircle(t, X, circle, foot, s));
    EXPECT_REAL_NEAR(Arc(foot, C), 0.7L, 1e-12L);
    EXPECT_REAL_NEAR(kernel::Dot3(foot, foot), 1, 1e-15L);
    EXPECT_REAL_NEAR(kernel::Det3(C, X, foot), 0, 1e-15L);
    EXPECT_GT(kernel::Dot3(foot - kernel::Dot3(foot, C) * C, X), 0);
  }
  // A pole has no foot, of the line nor of the circle.
  Point3 foot;
  Real s = 0;
  EXPECT_FALSE(engine::FootOnSide(t, N, line, foot, s));
  EXPECT_FALSE(engine::FootOnSide(t, -N, line, foot, s));
  EXPECT_FALSE(engine::FootOnCircle(t, C, circle, foot, s));
  EXPECT_FALSE(engine::FootOnCircle(t, -C, circle, foot, s));
}

TEST_F(PointsOnTheBall, LinesAndCirclesNearAPoint) {
  WindowPtr w = OpenBall();
  // Two segments crossing at X0, a third segment far away, a line without pole through X0.
  const Point3 X0 = Unit({1, 1, 1});
  const Point3 A1 = Along(X0, {1, 0, 0}, -0.4L);
  const Point3 B1 = Along(X0, {1, 0, 0}, 0.5L);
  const Point3 A2 = Along(X0, {0, 0, 1}, -0.3L);
  const Point3 B2 = Along(X0, {0, 0, 1}, 0.6L);
  const int antipodal = NewObject(*w, 116, NewPoint(*w, X0), NewPoint(*w, -X0));
  const int far = NewObject(*w, 111, NewPoint(*w, {-1, 0, 0}), NewPoint(*w, {0, -1, 0}));
  const int first = NewObject(*w, 111, NewPoint(*w, A1), NewPoint(*w, B1));
  const int second = NewObject(*w, 111, NewPoint(*w, A2), NewPoint(*w, B2));
  engine::FigureTables& t = w->tables();
  ASSERT_FALSE(t.sphere_frames.lines[static_cast<std::size_t>(antipodal)].framed);

  // Within 0.05 of both: both, and the position on the second (from A2).
  const Point3 nearCross = Unit(X0 + Point3{0.004L, -0.003L, 0.002L});
  engine::NearObjects found = engine::FindSidesNearPoint(t, nearCross, w->pickDistance);
  EXPECT_EQ(found.first, first);
  EXPECT_EQ(found.second, second);
  Point3 foot;
  Real s = 0;
  ASSERT_TRUE(engine::FootOnSide(t, nearCross, second, foot, s));
  EXPECT_REAL_NEAR(found.fraction, Arc(A2, foot), 1e-12L);

  // Near the second only: the fraction of its length.
  const Point3 onSecond = Along(A2, B2, 0.75L);
  found = engine::FindSidesNearPoint(t, onSecond, w->pickDistance);
  EXPECT_EQ(found.first, second);
  EXPECT_EQ(found.second, -1);
  EXPECT_REAL_NEAR(found.fraction, 0.75L / Arc(A2, B2), 1e-12L);
  // A line of no length gives 0 at its point; a deleted line or one far off is not near.
  t.sphere_frames.lines[static_cast<std::size_t>(second)].angle = 0;
  found = engine::FindSidesNearPoint(t, A2, w->pickDistance);
  EXPECT_EQ(found.first, second);
  EXPECT_EQ(found.fraction, 0);
  t.lines[static_cast<std::size_t>(second)].exists = 0;
  found = engine::FindSidesNearPoint(t, onSecond, w->pickDistance);
  EXPECT_EQ(found.first, -1);
  EXPECT_EQ(found.fraction, static_cast<Real>(0.5));
  EXPECT_NE(far, found.first);

  // Circles: the position over a full turn.
  const Point3 pole = Unit({0, 1, 1});
  const Point3 through = Along(pole, {1, 0, 0}, 0.4L);
  const int circle = NewObject(*w, 91, NewPoint(*w, pole), NewPoint(*w, through));
  found = engine::FindCirclesNearPoint(t, AboutPole(pole, through, 90 * kDeg), w->pickDistance);
  EXPECT_EQ(found.first, circle);
  EXPECT_EQ(found.second, -1);
  EXPECT_REAL_NEAR(found.fraction, 0.25L, 1e-12L);
  EXPECT_EQ(engine::FindCirclesNearPoint(t, -pole, w->pickDistance).first, -1);
}

TEST_F(PointsOnTheBall, PointsPlacedOnSegmentsAndCirclesStayThereAtTheReplay) {
  WindowPtr w = OpenBall();
  const Point3 A = Unit({0.6L, 0.8L, 0.3L});
  const Point3 B = Unit({0.9L, 0.1L, 0.6L});
  const Point3 C = Unit({0.5L, 0.7L, 0.5L});
  const int a = NewPoint(*w, A);
  const int b = NewPoint(*w, B);
  const int c = NewPoint(*w, C);
  const int segment = NewObject(*w, 111, a, b);
  const int circle = NewObject(*w, 91, c, a);
  engine::FigureTables& t = w->tables();

  // Division points at typed ratios: in list order along the segment, both ends kept.
  std::string pair = "AB";
  ASSERT_EQ(w->NewDivisionPoints(pair, "3/4"), 0);
  const int late = t.last_point;
  pair = "AB";
  std::string ratio = "1/4";
  std::string unused;
  ASSERT_EQ(w->DoRelativePoint(1, pair, ratio, unused, unused), 0);
  const int early = t.last_point;
  EXPECT_EQ(w->history().steps.back().kind, 101);
  EXPECT_REAL_NEAR(Arc(A, t.xyz[static_cast<std::size_t>(early)]), Arc(A, B) / 4, 1e-14L);
  EXPECT_REAL_NEAR(Arc(A, t.xyz[static_cast<std::size_t>(late)]), 3 * Arc(A, B) / 4, 1e-14L);
  EXPECT_REAL_NEAR(kernel::Det3(A, B, t.xyz[static_cast<std::size_t>(early)]), 0, 1e-15L);
  const kernel::IndexList& list = t.lines[static_cast<std::size_t>(segment)].points;
  ASSERT_EQ(list.count, 4);
  EXPECT_EQ(list.entries[0], a);
  EXPECT_EQ(list.entries[1], early);
  EXPECT_EQ(list.entries[2], late);
  EXPECT_EQ(list.entries[3], b);

  // A point at t = 0 is a new point at A; on the circle at t = 0 the point it was made through.
  ASSERT_EQ(w->PlacePointOnSegment(a, b, segment, 0, 0), 0);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(t.last_point)], A, 1e-18L);
  EXPECT_GT(t.last_point, b);
  ASSERT_EQ(w->PlacePointOnCircle(c, a, circle, 0, 0), 0);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(t.last_point)], A, 1e-15L);
  EXPECT_EQ(t.circles[static_cast<std::size_t>(circle)].points[1], t.last_point);

  // A typed angle on the circle (kind 102): a quarter turn about C from A.
  std::string circleText = "CA";
  std::string angle = "90";
  ASSERT_EQ(w->DoDivideCircles(circleText, angle), 0);
  const int quarter = t.last_point;
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(quarter)], AboutPole(C, A, 90 * kDeg), 1e-15L);

  // Moving B and replaying: the division points follow at their ratios, the quarter turn stays.
  t.xyz[static_cast<std::size_t>(b)] = Unit({0.2L, 0.9L, 0.7L});
  w->ReplayConstruction(true);
  const Point3 movedB = t.xyz[static_cast<std::size_t>(b)];
  EXPECT_REAL_NEAR(Arc(A, t.xyz[static_cast<std::size_t>(early)]), Arc(A, movedB) / 4, 1e-14L);
  EXPECT_REAL_NEAR(kernel::Det3(A, movedB, t.xyz[static_cast<std::size_t>(late)]), 0, 1e-15L);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(quarter)], AboutPole(C, A, 90 * kDeg), 1e-15L);
}

TEST_F(PointsOnTheBall, APlacementWithoutRoomOrOnADegenerateArc) {
  WindowPtr w = OpenBall();
  const Point3 A = Unit({1, 2, 3});
  const int a = NewPoint(*w, A);
  const int twin = NewPoint(*w, A);
  const int b = NewPoint(*w, {0, 0, 1});
  const int degenerate = NewObject(*w, 111, a, twin);
  const int segment = NewObject(*w, 111, a, b);
  engine::FigureTables& t = w->tables();

  // An arc of no length puts the point at its start.
  ASSERT_EQ(w->PlacePointOnSegment(a, twin, degenerate, 0.5L, 0), 0);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(t.last_point)], A, 1e-18L);

  // A full list refuses the 51st point: 9, and the point stays.
  while (t.lines[static_cast<std::size_t>(segment)].points.count < engine::kCurvePointLimit) {
    ASSERT_EQ(w->PlacePointOnSegment(a, b, segment, 0.5L, 0), 0);
  }
  const int before = t.last_point;
  EXPECT_EQ(w->PlacePointOnSegment(a, b, segment, 0.5L, 0), engine::kMsgNothingToDo);
  EXPECT_EQ(t.last_point, before + 1);
  EXPECT_TRUE(t.PointExists(t.last_point));

  // A full point table: 4, nothing added.
  ASSERT_TRUE(t.AddPoints(engine::kLastPointLimit - t.last_point, 0, false, 0, 0));
  EXPECT_EQ(w->PlacePointOnSegment(a, b, segment, 0.5L, 0), engine::kMsgNoMoreRoom);
  EXPECT_EQ(t.last_point, engine::kLastPointLimit);
}

TEST_F(PointsOnTheBall, ABoundPointSnappedByADragStaysOnItsArcAtTheReplay) {
  WindowPtr w = OpenBall();
  const Point3 A = Unit({0.6L, 0.8L, 0.3L});
  const Point3 B = Unit({0.9L, 0.1L, 0.6L});
  const Point3 pole = Unit({0.5L, 0.7L, 0.5L});
  const Point3 D = Along(pole, A, 0.3L);
  const int a = NewPoint(*w, A);
  const int b = NewPoint(*w, B);
  const int segment = NewObject(*w, 111, a, b);
  const int arc = NewObject(*w, 93, NewPoint(*w, pole), NewPoint(*w, D));
  engine::FigureTables& t = w->tables();

  // Bound points made as the mouse makes them: on the segment, and on the quarter arc.
  ASSERT_EQ(w->PlaceClickedPoint(Along(A, B, 0.1L)), 0);
  const int onSegment = t.last_point;
  ASSERT_EQ(w->PlaceClickedPoint(AboutPole(pole, D, 20 * kDeg)), 0);
  const int onArc = t.last_point;
  EXPECT_EQ(w->history().steps.back().kind, 202);

  // Dragged off the great circle: onto its foot, the parameter a fraction of AB.
  const Point3 q = Unit(Along(A, B, 0.3L) + Point3{0.01L, -0.02L, 0.015L});
  w->SnapPointToSide(onSegment, segment, q, true);
  const Point3 snapped = t.xyz[static_cast<std::size_t>(onSegment)];
  EXPECT_REAL_NEAR(kernel::Det3(A, B, snapped), 0, 1e-15L);
  EXPECT_REAL_NEAR(t.attrs[static_cast<std::size_t>(onSegment)].value, Arc(A, snapped) / Arc(A, B), 1e-12L);
  // Past its end, or with the drag disabled, nothing moves.
  w->SnapPointToSide(onSegment, segment, Along(A, B, Arc(A, B) + 0.2L), true);
  w->SnapPointToSide(onSegment, segment, Along(A, B, 0.05L), false);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(onSegment)], snapped, 0);

  // On the arc: the parameter a fraction of its 90 degrees.
  w->SnapPointToCircle(onArc, arc, Unit(AboutPole(pole, D, 60 * kDeg) + Point3{0, 0.01L, 0}), true);
  const Point3 turned = t.xyz[static_cast<std::size_t>(onArc)];
  EXPECT_REAL_NEAR(Arc(pole, turned), 0.3L, 1e-12L);
  const Real degrees = t.attrs[static_cast<std::size_t>(onArc)].value * 90;
  EXPECT_POINT3_NEAR(turned, AboutPole(pole, D, degrees * kDeg), 1e-14L);
  w->SnapPointToCircle(onArc, arc, AboutPole(pole, D, 120 * kDeg), true);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(onArc)], turned, 0);

  w->ReplayConstruction(true);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(onSegment)], snapped, 1e-15L);
  EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(onArc)], turned, 1e-15L);
}

TEST_F(PointsOnTheBall, TheRightButtonFindsOrMakesThePointUnderTheMouse) {
  WindowPtr w = OpenBall();
  engine::FigureTables& t = w->tables();
  const Point3 front = Unit(w->observer);

  // A click off the ball does nothing; on the empty ball it makes a free point (kind 121).
  platform::PointI corner{0, 0};
  Point3 unused;
  ASSERT_FALSE(w->SightLineHit(corner, unused));
  EXPECT_EQ(w->NewPointAtMouse(corner), 0);
  EXPECT_EQ(t.last_point, -1);
  ASSERT_EQ(w->NewPointAtMouse(PixelOf(*w, front)), 0);
  EXPECT_EQ(w->history().steps.back().kind, 121);
  EXPECT_POINT3_NEAR(t.xyz[0], ClickedAt(*w, front), 1e-18L);

  // Within the pick distance of two points: the lower.
  const Point3 beside = Unit(front + Point3{0.01L, -0.005L, 0});
  NewPoint(*w, beside);
  EXPECT_EQ(w->NewPointAtMouse(PixelOf(*w, beside)), sphere::kPointUnderMouse + 0);
  EXPECT_EQ(w->PointAtMouse(PixelOf(*w, beside), w->pickDistance), 0);
  EXPECT_EQ(w->PointAtMouse(PixelOf(*w, beside), 0.008L), 1);

  // On a circle away from lines: a point on it (kind 202) at the clicked place, kept there by the
  // replay; on the quarter arc as well.
  const Point3 pole = Unit(front + Point3{0.2L, -0.1L, 0.1L});
  const Point3 rim = Along(pole, front, 0.35L);
  const int p = NewPoint(*w, pole);
  const int circle = NewObject(*w, 91, p, NewPoint(*w, rim));
  const int arc = NewObject(*w, 93, p, NewPoint(*w, Along(pole, front, 0.2L)));
  for (const int c : {circle, arc}) {
    const kernel::CircleRecord& record = t.circles[static_cast<std::size_t>(c)];
    const Point3 through = t.xyz[static_cast<std::size_t>(record.points[0])];
    const Real radius = Arc(pole, through);
    const Point3 target = AboutPole(pole, through, 50 * kDeg);
    const std::size_t steps = w->history().steps.size();
    ASSERT_EQ(w->NewPointAtMouse(PixelOf(*w, target)), 0) << c;
    ASSERT_EQ(w->history().steps.size(), steps + 1);
    EXPECT_EQ(w->history().steps.back().kind, 202);
    EXPECT_EQ(w->history().steps.back().operands[2], c);
    const Point3 placed = t.xyz[static_cast<std::size_t>(t.last_point)];
    // The foot of the clicked point on the circle, worked out from the pole.
    const Point3 hit = ClickedAt(*w, target);
    const Point3 expected = std::cos(radius) * pole + std::sin(radius) * Unit(hit - kernel::Dot3(hit, pole) * pole);
    EXPECT_POINT3_NEAR(placed, expected, 1e-14L);
    w->ReplayConstruction(true);
    EXPECT_POINT3_NEAR(t.xyz[static_cast<std::size_t>(t.last_point)], placed, 1e-15L);
  }

  // Where two lines cross, one line-line intersection step, though a circle passes there too.
  const Point3 cross = Unit(front + Point3{-0.15L, 0.1L, 0.05L});
  NewObject(*w, 111, NewPoint(*w, Along(cross, {1, 0, 0}, -0.3L)), NewPoint(*w, Along(cross, {1, 0, 0}, 0.3L)));
  NewObject(*w, 111, NewPoint(*w, Along(cross, {0, 0, 1}, -0.3L)), NewPoint(*w, Along(cross, {0, 0, 1}, 0.3L)));
  const Point3 crossPole = Along(cross, {0, 1, 0}, 0.25L);
  const int q = NewPoint(*w, crossPole);
  NewObject(*w, 91, q, NewPoint(*w, AboutPole(crossPole, cross, 120 * kDeg)));
  const std::size_t steps = w->history().steps.size();
  EXPECT_EQ(w->NewPointAtMouse(PixelOf(*w, cross)), 0);
  ASSERT_EQ(w->history().steps.size(), steps + 1);
  EXPECT_EQ(w->history().steps.back().kind, 103);

  // With every point taken: 116 or 4, and nothing is added.
  ASSERT_TRUE(t.AddPoints(engine::kLastPointLimit - t.last_point, 0, false, 0, 0));
  const std::size_t full = w->history().steps.size();
  const int answer = w->NewPointAtMouse(PixelOf(*w, Unit(front + Point3{0.3L, 0, -0.3L})));
  EXPECT_TRUE(answer == 116 || answer == engine::kMsgNoMoreRoom) << answer;
  EXPECT_EQ(t.last_point, engine::kLastPointLimit);
  EXPECT_EQ(w->history().steps.size(), full);
}

TEST_F(PointsOnTheBall, APointThatDefinesASegmentOrCircleIsNotDeleted) {
  WindowPtr w = OpenBall();
  for (const Point3 p : {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}, Point3{1, 1, 0}, Point3{1, 0, 1},
                         Point3{0, 1, 1}}) {
    NewPoint(*w, p);
  }
  NewObject(*w, 111, 0, 1);  // AB bare
  const int held = NewObject(*w, 111, 2, 3);  // CD holding a third point
  ASSERT_EQ(w->PlacePointOnSegment(2, 3, held, 0.5L, 0), 0);
  NewObject(*w, 91, 4, 5);  // the circle about E through F
  struct {
    const char* point;
    int code;
  } const cases[] = {{"E", 134}, {"F", 134}, {"A", 133}, {"B", 133}, {"C", 0}};
  platform::ScriptedResponder script;
  for (const auto& c : cases) {
    const std::size_t steps = w->history().steps.size();
    EXPECT_EQ(w->DeletePoints(c.point), c.code) << c.point;
    EXPECT_EQ(w->history().steps.size(), steps + (c.code == 0 ? 1 : 0)) << c.point;
  }
  EXPECT_FALSE(w->tables().PointExists(2));
  // The right button with deletion by redrawing asks the same.
  w->deletionByRedrawing = 1;
  EXPECT_EQ(w->DeletePointStep(4), 134);
  EXPECT_EQ(w->DeletePointStep(0), 133);
}

TEST_F(PointsOnTheBall, TheMenuMakesSegmentsDivisionPointsAndPointsOnCircles) {
  WindowPtr w = OpenBall();
  for (const int id : {771, 794, 778, 741}) EXPECT_TRUE(w->QueryCommand(id).enabled) << id;
  for (const Point3 p : {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}}) NewPoint(*w, p);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "ABC"}}, platform::IDOK);
  w->DispatchCommand(771);
  const auto& steps = w->history().steps;
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[steps.size() - 2].kind, 111);
  EXPECT_EQ(steps.back().kind, 111);
  EXPECT_TRUE(script.Finished());
  // Point > on Segment opens the division-point dialog.
  w->DispatchCommand(794);
  ASSERT_NE(w->relativePointDialog(1), nullptr);
  EXPECT_TRUE(w->relativePointDialog(1)->IsVisible());
}

}  // namespace
