// Circles and arcs on the ball from a centre and data, and the points where lines and circles of
// the ball meet. The expected points are worked out here by spherical trigonometry (positions by
// latitude and longitude, sides by the law of cosines cos c = cos a cos b + sin a sin b cos C),
// not by the program's kernels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/sphere_primitives.h"
#include "engine/step_contract.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {
namespace ball_circles {

using kernel::Point3;
using kernel::Real;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kDegree = kPi / 180;

using Ball = ball_window::Ball;

Ball NewBall() { return ball_window::NewBall("circles.kvs"); }

// The point of the sphere at latitude and longitude (degrees).
Point3 LatLong(Real lat, Real lon) {
  return {std::cos(lat * kDegree) * std::cos(lon * kDegree), std::cos(lat * kDegree) * std::sin(lon * kDegree),
          std::sin(lat * kDegree)};
}

using ball_trig::UnitOf;

// The third side of a spherical triangle from two sides and the angle between them.
Real LawOfCosines(Real a, Real b, Real C) {
  return std::acos(std::cos(a) * std::cos(b) + std::sin(a) * std::sin(b) * std::cos(C));
}

Real Distance(const Point3& p, const Point3& q) {
  return std::acos(std::clamp<Real>(kernel::Dot3(p, q), -1, 1));
}

// The point at distance r from C in the direction that makes the angle a (counter-clockwise seen
// from outside) with the direction from C towards P.
Point3 FromCentre(const Point3& C, const Point3& P, Real r, Real a) {
  const Point3 towards = UnitOf(P - kernel::Dot3(C, P) * C);
  const Point3 left = kernel::Cross3(C, towards);
  return std::cos(r) * C + std::sin(r) * (std::cos(a) * towards + std::sin(a) * left);
}

using ball_window::At;

int FreePoint(sphere::TGeomSWin& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

// Runs a new step of kind with operands 0 to 2, the pen of operands 3 to 5 and a typed text.
int RunStep(sphere::TGeomSWin& w, int kind, int op0, int op1, int op2 = -1, const char* text = "", int flag = 0) {
  kernel::ConstructionRecord& step =
      w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(op0),
                            static_cast<std::int16_t>(op1), static_cast<std::int16_t>(op2));
  w.SetStepAttributes(3);
  step.text[0] = text;
  step.flag = static_cast<std::uint8_t>(flag);
  return w.RunNewStep();
}

// A segment (111), whole great circle (116) or ray (117) from a to b: its index.
int LineStep(sphere::TGeomSWin& w, int kind, int a, int b) {
  EXPECT_EQ(RunStep(w, kind, a, b), 0);
  return w.tables().last_line;
}

// The circle of kind 92 about c at the typed radius, its defining point at k / 10000 of a turn.
int RadiusCircle(sphere::TGeomSWin& w, int c, const char* radius, int k = 0) {
  EXPECT_EQ(RunStep(w, 92, c, k, -1, radius), 0) << radius;
  return w.tables().last_circle;
}

// The intersection step of two lines by their records, as the mouse makes it.
int MeetLines(sphere::TGeomSWin& w, int l1, int l2) {
  const auto ends = [&](int i, int k) {
    const kernel::IndexList& list = w.tables().lines[static_cast<std::size_t>(i)].points;
    return static_cast<std::int16_t>(k == 0 ? list.entries[0] : list.entries[static_cast<std::size_t>(list.count - 1)]);
  };
  w.history().BeginStep(103, ends(l1, 0), ends(l1, 1), ends(l2, 0), ends(l2, 1), static_cast<std::int16_t>(l1),
                        static_cast<std::int16_t>(l2));
  return w.RunNewStep();
}

const kernel::CircleRecord& CircleAt(const sphere::TGeomSWin& w, int i) {
  return w.tables().circles[static_cast<std::size_t>(i)];
}

bool Listed(const kernel::CircleRecord& circle, int p) {
  return std::find(circle.points.begin(), circle.points.begin() + circle.count, p) != circle.points.begin() + circle.count;
}

bool Listed(const kernel::SegmentRecord& line, int p) {
  const auto end = line.points.entries.begin() + line.points.count;
  return std::find(line.points.entries.begin(), end, p) != end;
}

// The new points of the last step that exist.
std::vector<int> MadePoints(const sphere::TGeomSWin& w, int before) {
  std::vector<int> made;
  for (int i = before + 1; i <= w.tables().last_point; ++i) {
    if (w.tables().PointExists(i)) made.push_back(i);
  }
  return made;
}

// Whether the points are the expected ones in some order, to within tolerance.
::testing::AssertionResult SamePoints(const sphere::TGeomSWin& w, const std::vector<int>& made,
                                      const std::vector<Point3>& expected, Real tolerance) {
  if (made.size() != expected.size()) {
    return ::testing::AssertionFailure() << made.size() << " points, expected " << expected.size();
  }
  std::vector<bool> used(expected.size(), false);
  for (const int p : made) {
    bool found = false;
    for (std::size_t k = 0; k < expected.size() && !found; ++k) {
      if (!used[k] && kernel::TaxiDist3(At(w, p), expected[k]) < tolerance) used[k] = found = true;
    }
    if (!found) {
      return ::testing::AssertionFailure() << "point " << p << " (" << At(w, p).x << ", " << At(w, p).y << ", "
                                           << At(w, p).z << ") is none of the expected";
    }
  }
  return ::testing::AssertionSuccess();
}

class BallCircles : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
  // Answers the messages of refused commands.
  platform::ScriptedResponder script_;
};

TEST_F(BallCircles, ACircleByRadiusPutsItsPointAtTheDistanceInTheStepsDirection) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  // At the north pole the reference direction is the x axis: k = 0 on its meridian.
  const int north = FreePoint(*w, {0, 0, 1});
  const int circle = RadiusCircle(*w, north, "0.7");
  EXPECT_POINT3_NEAR(At(*w, t.last_point), LatLong(90 - 0.7L / kDegree, 0), 1e-15L);
  EXPECT_EQ(CircleAt(*w, circle).arc_angle, 360);
  EXPECT_EQ(CircleAt(*w, circle).points[0], t.last_point);
  EXPECT_EQ(w->stepText, "circle through B center A radius 0.7 (rgb(0,0,0), thickness 1, style solid)");

  // Elsewhere from the east: k = 0 due east, whose latitude follows from the triangle with the
  // pole (a right angle at C); k = 2500 a quarter turn on, due north.
  const Real lat = 25;
  const Real r = 0.4L;
  const int c = FreePoint(*w, LatLong(lat, 40));
  RadiusCircle(*w, c, "0.4", 0);
  const Point3 east = At(*w, t.last_point);
  EXPECT_REAL_NEAR(std::asin(east.z), kPi / 2 - LawOfCosines(kPi / 2 - lat * kDegree, r, kPi / 2), 1e-15L);
  EXPECT_GT(std::atan2(east.y, east.x), 40 * kDegree);
  EXPECT_REAL_NEAR(kernel::Dot3(east, At(*w, c)), std::cos(r), 1e-15L);
  RadiusCircle(*w, c, "0.4", 2500);
  EXPECT_POINT3_NEAR(At(*w, t.last_point), LatLong(lat + r / kDegree, 40), 1e-15L);

  // Just below pi: a circle about the antipode.
  RadiusCircle(*w, c, "3.141592653589792");
  EXPECT_LT(Distance(At(*w, t.last_point), -At(*w, c)), 1e-14L);
}

TEST_F(BallCircles, ACircleByRadiusIsRefusedWithTheFirstReasonInItsOrder) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const int c = FreePoint(*w, LatLong(10, 20));
  struct {
    int centre;
    const char* radius;
    int code;
  } const cases[] = {
      {c, "3.1415926535897932", 20}, {c, "0", 14}, {c, "-1", 14}, {c, "2*(", 1}, {-1, "1", 2}, {-1, "2*(", 1}, {-1, "0", 14},
  };
  for (const auto& k : cases) {
    const int points = t.last_point;
    EXPECT_EQ(RunStep(*w, 92, k.centre, 0, -1, k.radius), k.code) << k.radius;
    EXPECT_EQ(t.last_point, points) << k.radius;
    EXPECT_EQ(t.last_circle, -1) << k.radius;
  }
  // A full circle table comes first, even before an unreadable text; a full point table too.
  t.last_circle = engine::kLastCircleLimit;
  EXPECT_EQ(RunStep(*w, 92, -1, 0, -1, "2*("), engine::kMsgNoMoreRoom);
  t.last_circle = -1;
  ASSERT_TRUE(t.AddPoints(engine::kLastPointLimit - t.last_point, 0, false, 0, 0));
  EXPECT_EQ(RunStep(*w, 92, c, 0, -1, "1"), engine::kMsgNoMoreRoom);
}

TEST_F(BallCircles, AFailedReplayOfACircleByRadiusKeepsTheIndicesOfLaterPoints) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const int c = FreePoint(*w, LatLong(30, 30));
  w->sliderValues()[0].value = 0.5L;
  const int circle = RadiusCircle(*w, c, "#");
  const int defining = t.last_point;
  const int later = FreePoint(*w, LatLong(-20, 75));
  const int laterCircle = RadiusCircle(*w, later, "0.3");
  ASSERT_EQ(RunStep(*w, 91, later, c), 0);

  // The slider at 0: the circle fails, its point and record stay reserved and do not exist.
  w->sliderValues()[0].value = 0;
  w->ReplayConstruction(true);
  EXPECT_FALSE(t.PointExists(defining));
  EXPECT_FALSE(CircleAt(*w, circle).exists);
  EXPECT_TRUE(t.PointExists(later));
  EXPECT_POINT3_NEAR(At(*w, later), LatLong(-20, 75), 1e-15L);
  EXPECT_EQ(t.last_circle, laterCircle + 1);
  EXPECT_EQ(CircleAt(*w, laterCircle).centre, later);
  EXPECT_TRUE(CircleAt(*w, laterCircle + 1).exists);

  w->sliderValues()[0].value = 0.5L;
  w->ReplayConstruction(true);
  EXPECT_TRUE(t.PointExists(defining));
  EXPECT_REAL_NEAR(Distance(At(*w, defining), At(*w, c)), 0.5L, 1e-15L);
}

TEST_F(BallCircles, AnArcBetweenTwoPointsTurnsTheSignedAngleAboutItsCentre) {
  Ball w = NewBall();
  const Point3 C = LatLong(35, -50);
  const Real rho = 0.6L;
  const Point3 A = FromCentre(C, {0, 0, 1}, rho, 20 * kDegree);
  const int c = FreePoint(*w, C);
  const int a = FreePoint(*w, A);
  const int same = FreePoint(*w, A);
  const int back = FreePoint(*w, FromCentre(C, {0, 0, 1}, rho, -70 * kDegree));
  struct {
    int end;
    int ccl;
    Real degrees;
  } const cases[] = {{same, 0, 0}, {same, 1, 0}, {back, 0, -90}, {back, 1, 270}};
  for (const auto& k : cases) {
    ASSERT_EQ(RunStep(*w, 93, c, a, k.end, "", k.ccl), 0);
    const kernel::CircleRecord& arc = CircleAt(*w, w->tables().last_circle);
    EXPECT_NEAR(static_cast<double>(arc.arc_angle), static_cast<double>(k.degrees), 1e-12) << k.ccl;
    EXPECT_EQ(arc.points[0], a);
    EXPECT_EQ(arc.points[1], k.end);
  }
  EXPECT_EQ(w->stepText, "BD = arc; center A (rgb(0,0,0), thickness 1, style solid)");

  // The arc of -90 degrees runs clockwise from A: a point 45 degrees clockwise lies on it, one 45
  // degrees counter-clockwise does not; the arc of 270 the other way round.
  const int clockwise = w->tables().last_circle - 1;
  const int counter = w->tables().last_circle;
  Real position = 0;
  EXPECT_TRUE(engine::PointOnCircleArc(w->tables(), clockwise, FromCentre(C, {0, 0, 1}, rho, -25 * kDegree), position));
  EXPECT_REAL_NEAR(position, -45 * kDegree, 1e-15L);
  EXPECT_FALSE(engine::PointOnCircleArc(w->tables(), clockwise, FromCentre(C, {0, 0, 1}, rho, 65 * kDegree), position));
  EXPECT_FALSE(engine::PointOnCircleArc(w->tables(), counter, FromCentre(C, {0, 0, 1}, rho, -25 * kDegree), position));
  EXPECT_TRUE(engine::PointOnCircleArc(w->tables(), counter, FromCentre(C, {0, 0, 1}, rho, 65 * kDegree), position));

  // Ends at different distances from the centre.
  const int far = FreePoint(*w, FromCentre(C, {0, 0, 1}, rho + 1e-12L, 60 * kDegree));
  const int near = FreePoint(*w, FromCentre(C, {0, 0, 1}, rho + 1e-15L, 60 * kDegree));
  const int circles = w->tables().last_circle;
  EXPECT_EQ(RunStep(*w, 93, c, a, far), engine::kMsgInconsistentData);
  EXPECT_EQ(RunStep(*w, 93, c, a, near), 0);
  EXPECT_EQ(RunStep(*w, 93, c, -1, near), engine::kMsgCouldNotFind);
  EXPECT_EQ(w->tables().last_circle, circles + 1);
}

TEST_F(BallCircles, AnArcThroughATypedAngleEndsWhereTheTriangleSays) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const Point3 C = LatLong(-15, 120);
  const Real rho = 1.1L;
  const int c = FreePoint(*w, C);
  const int a = FreePoint(*w, FromCentre(C, {0, 0, 1}, rho, 0.3L));
  for (const Real degrees : {60.0L, -135.0L, 200.0L}) {
    SCOPED_TRACE(static_cast<double>(degrees));
    ASSERT_EQ(RunStep(*w, 94, c, a, -1, std::to_string(static_cast<int>(degrees)).c_str()), 0);
    const Point3& Q = At(*w, t.last_point);
    // CQ = CA; AQ by the law of cosines; the turn from A to Q counter-clockwise seen from outside.
    EXPECT_REAL_NEAR(Distance(C, Q), rho, 1e-15L);
    EXPECT_REAL_NEAR(Distance(At(*w, a), Q), LawOfCosines(rho, rho, degrees * kDegree), 1e-15L);
    EXPECT_EQ(kernel::Det3(C, At(*w, a), Q) > 0, std::sin(degrees * kDegree) > 0);
    const kernel::CircleRecord& arc = CircleAt(*w, t.last_circle);
    EXPECT_EQ(arc.arc_angle, degrees);
    EXPECT_EQ(arc.points[1], t.last_point);
  }
  EXPECT_EQ(w->stepText, "BE = arc(200); center A (rgb(0,0,0), thickness 1, style solid)");

  // About the north pole: the longitude turns by the angle.
  const int north = FreePoint(*w, {0, 0, 1});
  const int onParallel = FreePoint(*w, LatLong(40, 10));
  ASSERT_EQ(RunStep(*w, 94, north, onParallel, -1, "75"), 0);
  EXPECT_POINT3_NEAR(At(*w, t.last_point), LatLong(40, 85), 1e-15L);

  // The start at the centre has no direction; at the antipode it stays put.
  const int antipode = FreePoint(*w, -C);
  ASSERT_EQ(RunStep(*w, 94, c, antipode, -1, "30"), 0);
  EXPECT_POINT3_NEAR(At(*w, t.last_point), -C, 1e-18L);
  struct {
    int centre;
    int start;
    const char* angle;
    bool fullTable;
    int code;
  } const refused[] = {
      {c, c, "30", false, 127},          {c, c, "3*(", true, 127},      {c, -1, "3*(", false, 2},
      {c, a, "3*(", true, 1},            {c, a, "30", true, 4},
  };
  for (const auto& k : refused) {
    SCOPED_TRACE(k.angle);
    const int circles = t.last_circle;
    if (k.fullTable) t.last_circle = engine::kLastCircleLimit;
    EXPECT_EQ(RunStep(*w, 94, k.centre, k.start, -1, k.angle), k.code);
    t.last_circle = static_cast<std::int16_t>(circles);
  }
}

TEST_F(BallCircles, TwoLinesMeetInAnAntipodalPairKeptWhereBothAreDrawn) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const int e0 = FreePoint(*w, LatLong(0, 0));
  const int e1 = FreePoint(*w, LatLong(0, 100));
  const int m0 = FreePoint(*w, LatLong(50, 30));
  const int m1 = FreePoint(*w, LatLong(-20, 30));
  const int equator = LineStep(*w, 116, e0, e1);
  const int meridian = LineStep(*w, 116, m0, m1);

  // Two whole great circles: both points of the pair, on both lines.
  std::string first = "AB";
  std::string second = "CD";
  int before = t.last_point;
  ASSERT_EQ(w->DoLineIntersection(first, second), 0);
  EXPECT_EQ(t.last_point, before + 2);
  std::vector<int> made = MadePoints(*w, before);
  EXPECT_TRUE(SamePoints(*w, made, {LatLong(0, 30), LatLong(0, -150)}, 1e-15L));
  for (const int p : made) {
    EXPECT_TRUE(Listed(t.lines[static_cast<std::size_t>(equator)], p));
    EXPECT_TRUE(Listed(t.lines[static_cast<std::size_t>(meridian)], p));
  }
  EXPECT_EQ(w->stepText, "E,F = AB intersect CD");

  // Two short arcs that do not reach each other: two placeholders.
  const int s0 = LineStep(*w, 111, e0, FreePoint(*w, LatLong(0, 20)));
  const int s1 = LineStep(*w, 111, m0, FreePoint(*w, LatLong(10, 30)));
  before = t.last_point;
  w->history().BeginStep(103, static_cast<std::int16_t>(e0), static_cast<std::int16_t>(before - 1),
                         static_cast<std::int16_t>(m0), static_cast<std::int16_t>(before), static_cast<std::int16_t>(s0),
                         static_cast<std::int16_t>(s1));
  ASSERT_EQ(w->RunNewStep(), 0);
  EXPECT_EQ(t.last_point, before + 2);
  EXPECT_TRUE(MadePoints(*w, before).empty());

  // Lines through a common point: only its antipode is new.
  const int other = LineStep(*w, 116, e0, m0);
  first = "AB";
  second = "AC";
  before = t.last_point;
  ASSERT_EQ(w->DoLineIntersection(first, second), 0);
  EXPECT_EQ(w->history().steps.back().operands[6], e0);
  made = MadePoints(*w, before);
  EXPECT_TRUE(SamePoints(*w, made, {LatLong(0, 180)}, 1e-15L));
  EXPECT_TRUE(Listed(t.lines[static_cast<std::size_t>(other)], made.at(0)));

  // One great circle twice; a line that does not exist.
  const int twin = LineStep(*w, 116, e1, FreePoint(*w, LatLong(0, -60)));
  w->history().BeginStep(103, static_cast<std::int16_t>(e0), static_cast<std::int16_t>(e1),
                         static_cast<std::int16_t>(e1), static_cast<std::int16_t>(t.last_point),
                         static_cast<std::int16_t>(equator), static_cast<std::int16_t>(twin));
  EXPECT_EQ(w->RunNewStep(), engine::kMsgCoincidentLines);
  w->history().BeginStep(103, static_cast<std::int16_t>(e0), static_cast<std::int16_t>(e1), static_cast<std::int16_t>(m0),
                         static_cast<std::int16_t>(m1), static_cast<std::int16_t>(equator), 40);
  EXPECT_EQ(w->RunNewStep(), 135);
}

TEST_F(BallCircles, ALineMeetsACircleWhereTheRightTriangleAtTheFootSays) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const Point3 C = LatLong(20, 10);
  const int c = FreePoint(*w, C);
  const Point3 east = UnitOf(kernel::Cross3({0, 0, 1}, C));
  struct Radius {
    const char* text;
    Real value;
  };
  const Radius radii[] = {{"0.5235987755982988", kPi / 6}, {"1.5707963267948966", kPi / 2}, {"2.0943951023931957", 2 * kPi / 3}};
  for (const Radius& r : radii) {
    const int circle = RadiusCircle(*w, c, r.text);
    // Great circles whose poles stand at beta from C: they pass at delta = |90 - beta| from C.
    for (const Real beta : {10.0L, 35.0L, 55.0L, 80.0L, 100.0L, 140.0L}) {
      SCOPED_TRACE(std::string(r.text) + " at " + std::to_string(static_cast<int>(beta)));
      const Point3 N = std::cos(beta * kDegree) * C + std::sin(beta * kDegree) * east;
      const Point3 A = UnitOf(kernel::Cross3(N, C));
      const int line = LineStep(*w, 116, FreePoint(*w, A), FreePoint(*w, kernel::Cross3(N, A)));
      const Real delta = std::fabs(90 - beta) * kDegree;
      const bool meet = delta < r.value && r.value < kPi - delta;
      const int before = t.last_point;
      ASSERT_EQ(w->NewLineCircleIntersection(line, circle), meet ? 0 : engine::kMsgCouldNotFind);
      if (!meet) continue;
      // The foot F of C on the great circle; cos r = cos delta cos s along it from F.
      const Point3 F = UnitOf(C - kernel::Dot3(C, N) * N);
      const Point3 T = kernel::Cross3(N, F);
      const Real s = std::acos(std::cos(r.value) / std::cos(delta));
      const std::vector<int> made = MadePoints(*w, before);
      EXPECT_TRUE(SamePoints(*w, made, {std::cos(s) * F + std::sin(s) * T, std::cos(s) * F - std::sin(s) * T}, 1e-14L));
      for (const int p : made) {
        EXPECT_REAL_NEAR(kernel::Dot3(At(*w, p), N), 0, 1e-15L);
        EXPECT_REAL_NEAR(kernel::Dot3(At(*w, p), C), std::cos(r.value), 1e-15L);
        EXPECT_TRUE(Listed(CircleAt(*w, circle), p));
        EXPECT_TRUE(Listed(t.lines[static_cast<std::size_t>(line)], p));
      }
    }
  }

  // A centre at a pole of the line: 6.
  const int pole = FreePoint(*w, {0, 0, 1});
  const int polar = RadiusCircle(*w, pole, "0.5");
  EXPECT_EQ(w->NewLineCircleIntersection(LineStep(*w, 116, FreePoint(*w, LatLong(0, 5)), FreePoint(*w, LatLong(0, 70))),
                                         polar),
            engine::kMsgInconsistentData);
}

TEST_F(BallCircles, TwoCirclesMeetWhereTheTriangleOfTheirCentresSays) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const Point3 C1 = LatLong(10, -30);
  const Point3 C2 = LatLong(35, 20);
  const int c1 = FreePoint(*w, C1);
  const int c2 = FreePoint(*w, C2);
  const Real d = Distance(C1, C2);
  struct {
    const char* r1;
    Real v1;
    const char* r2;
    Real v2;
  } const pairs[] = {{"0.6", 0.6L, "0.5", 0.5L}, {"2", 2, "1.5", 1.5L}, {"1.5707963267948966", kPi / 2, "1.5707963267948966", kPi / 2}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.r1);
    const int k1 = RadiusCircle(*w, c1, p.r1);
    const int k2 = RadiusCircle(*w, c2, p.r2);
    const int before = t.last_point;
    ASSERT_EQ(w->NewCircleCircleIntersection(k1, k2), 0);
    // The angle at C1 in the triangle C1 C2 X from the law of cosines solved for it.
    const Real angle = std::acos((std::cos(p.v2) - std::cos(p.v1) * std::cos(d)) / (std::sin(p.v1) * std::sin(d)));
    const std::vector<int> made = MadePoints(*w, before);
    EXPECT_TRUE(SamePoints(*w, made, {FromCentre(C1, C2, p.v1, angle), FromCentre(C1, C2, p.v1, -angle)}, 1e-14L));
    for (const int x : made) {
      EXPECT_REAL_NEAR(Distance(At(*w, x), C1), p.v1, 1e-14L);
      EXPECT_REAL_NEAR(Distance(At(*w, x), C2), p.v2, 1e-14L);
      EXPECT_TRUE(Listed(CircleAt(*w, k1), x) && Listed(CircleAt(*w, k2), x));
    }
  }

  // Antipodal centres, even for one circle twice; one centre; circles too far apart.
  const int anti = FreePoint(*w, -C1);
  const int around = RadiusCircle(*w, c1, "0.8");
  const int same = RadiusCircle(*w, anti, "2.3415926535897932");
  EXPECT_EQ(w->NewCircleCircleIntersection(around, same), engine::kMsgCouldNotFind);
  EXPECT_EQ(w->NewCircleCircleIntersection(around, RadiusCircle(*w, c1, "0.3")), engine::kMsgCouldNotFind);
  EXPECT_EQ(w->NewCircleCircleIntersection(RadiusCircle(*w, c1, "0.1"), RadiusCircle(*w, c2, "0.1")),
            engine::kMsgCouldNotFind);
}

// An intersection step replayed after a drag that takes one of its points off a ray or an arc: a
// placeholder in its place, and every later point keeps its index.
TEST_F(BallCircles, AnIntersectionThatLosesAPointKeepsTheIndicesOfLaterPoints) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const int line = LineStep(*w, 116, FreePoint(*w, LatLong(0, 0)), FreePoint(*w, LatLong(0, 90)));
  // A ray leaves out the arc between its two points.
  const int r0 = FreePoint(*w, LatLong(60, 40));
  const int r1 = FreePoint(*w, LatLong(70, 40));
  const int ray = LineStep(*w, 117, r0, r1);
  // An arc of 300 degrees starting due west of its centre, and a whole circle.
  const Point3 C = LatLong(5, 100);
  const int centre = FreePoint(*w, C);
  const int start = FreePoint(*w, FromCentre(C, {0, 0, 1}, 0.5L, 90 * kDegree));
  ASSERT_EQ(RunStep(*w, 94, centre, start, -1, "300"), 0);
  const int arc = t.last_circle;
  const int circle = RadiusCircle(*w, FreePoint(*w, LatLong(-10, 130)), "0.6");

  struct Case {
    const char* name;
    int (*make)(sphere::TGeomSWin&, int, int);
    int first;
    int second;
  };
  const Case cases[] = {
      {"line-line", MeetLines, line, ray},
      {"line-circle", [](sphere::TGeomSWin& x, int i, int j) { return x.NewLineCircleIntersection(i, j); }, line, arc},
      {"circle-circle", [](sphere::TGeomSWin& x, int i, int j) { return x.NewCircleCircleIntersection(i, j); }, arc,
       circle},
  };
  const std::array<Point3, 3> home{At(*w, r0), At(*w, r1), At(*w, start)};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int before = t.last_point;
    ASSERT_EQ(k.make(*w, k.first, k.second), 0);
    ASSERT_EQ(MadePoints(*w, before).size(), 2u);
    const int later = FreePoint(*w, LatLong(-50, -60));
    // The first new point brought into the ray's missing arc (the ray's points 5 degrees either
    // side of it on the same great circle), or into the arc's missing 60 degrees (its start 30
    // degrees on from it).
    const Point3 X = At(*w, before + 1);
    if (k.make == MeetLines) {
      const Point3 up = UnitOf(home[1] - kernel::Dot3(home[1], X) * X);
      t.xyz[static_cast<std::size_t>(r0)] = std::cos(5 * kDegree) * X - std::sin(5 * kDegree) * up;
      t.xyz[static_cast<std::size_t>(r1)] = std::cos(5 * kDegree) * X + std::sin(5 * kDegree) * up;
    } else {
      t.xyz[static_cast<std::size_t>(start)] = FromCentre(C, X, 0.5L, 30 * kDegree);
    }
    w->ReplayConstruction(true);
    EXPECT_FALSE(t.PointExists(before + 1));
    EXPECT_TRUE(t.PointExists(before + 2));
    EXPECT_TRUE(t.PointExists(later));
    EXPECT_POINT3_NEAR(At(*w, later), LatLong(-50, -60), 1e-15L);
    // Back home, both come back.
    t.xyz[static_cast<std::size_t>(r0)] = home[0];
    t.xyz[static_cast<std::size_t>(r1)] = home[1];
    t.xyz[static_cast<std::size_t>(start)] = home[2];
    w->ReplayConstruction(true);
    EXPECT_TRUE(t.PointExists(before + 1) && t.PointExists(before + 2));
  }
}

// The arc dialog's and the intersection commands' steps, and a click where a line crosses a
// circle; the figure saved and opened again replays to the same points.
TEST_F(BallCircles, TheMenusMakeTheStepsAndTheFigureOpensFromItsFile) {
  Ball w = NewBall();
  for (const int id : {763, 780, 781, 782}) EXPECT_TRUE(w->QueryCommand(id).enabled) << id;
  FreePoint(*w, LatLong(20, 30));
  FreePoint(*w, LatLong(0, 10));
  FreePoint(*w, LatLong(0, 60));
  engine::ArcDialogTexts texts;
  texts.centre = "A";
  texts.radius = "0.6";
  ASSERT_EQ(w->CmArcDialogOk(2, texts, false), 1);
  EXPECT_EQ(w->history().steps.back().kind, 92);
  const int line = LineStep(*w, 116, 1, 2);

  // The right button where the equator crosses the circle about A: a line-circle step.
  engine::FigureTables& t = w->tables();
  const Point3 A = At(*w, 0);
  const Real s = std::acos(std::cos(0.6L) / std::cos(20 * kDegree));
  const Point3 crossing = std::cos(s) * LatLong(0, 30) + std::sin(s) * LatLong(0, 120);
  ASSERT_EQ(w->PlaceClickedPoint(UnitOf(crossing + Point3{0.004L, 0, 0.003L})), 0);
  EXPECT_EQ(w->history().steps.back().kind, 104);
  EXPECT_EQ(w->history().steps.back().operands[4], line);
  EXPECT_TRUE(SamePoints(*w, MadePoints(*w, t.last_point - 2), {crossing, std::cos(s) * LatLong(0, 30) -
                                                                               std::sin(s) * LatLong(0, 120)},
                         1e-14L));
  EXPECT_REAL_NEAR(Distance(At(*w, t.last_point), A), 0.6L, 1e-15L);
  texts.first = "D";
  texts.angle = "-100";
  ASSERT_EQ(w->CmArcDialogOk(4, texts, false), 1);
  EXPECT_EQ(w->history().steps.back().kind, 94);
  texts.second = "E";
  ASSERT_EQ(w->CmArcDialogOk(3, texts, true), 1);
  EXPECT_EQ(w->history().steps.back().flag, 1);
  EXPECT_GT(CircleAt(*w, 2).arc_angle, 0);

  const std::string path = (folder_ / "circles.kvs").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  ASSERT_TRUE(w->Save());
  Ball opened = NewBall();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  const engine::FigureTables& u = opened->tables();
  ASSERT_EQ(u.last_point, t.last_point);
  ASSERT_EQ(u.last_circle, t.last_circle);
  for (int i = 0; i <= t.last_point; ++i) {
    EXPECT_EQ(u.PointExists(i), t.PointExists(i)) << i;
    if (t.PointExists(i)) {
      EXPECT_POINT3_NEAR(At(*opened, i), At(*w, i), 0);
    }
  }
  for (int i = 0; i <= t.last_circle; ++i) EXPECT_EQ(CircleAt(*opened, i).arc_angle, CircleAt(*w, i).arc_angle);
}

}  // namespace ball_circles
}  // namespace
