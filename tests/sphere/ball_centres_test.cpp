// Rays, perpendiculars and triangle centres on the ball, checked against spherical trigonometry
// worked out here: great-circle distances as acos(A.B), angles at a vertex between the tangents of
// its sides, feet as the normalised P - (P.N) N, and centres as the points at equal distances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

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

using kernel::Point3;
using kernel::Real;

constexpr Real kDegree = std::numbers::pi_v<Real> / 180;
const Real kRayDistance = std::acos(static_cast<Real>(0.352L));        // 69.3903 degrees
const Real kPerpendicularDistance = std::acos(static_cast<Real>(0.8L));  // 36.8699 degrees

using CentresBallPtr = ball_window::Ball;

CentresBallPtr OpenCentresBall() { return ball_window::NewBall("ball"); }

using ball_trig::UnitOf;
using ball_trig::ArcOf;

// The angle at B between the great circles to A and to C.
Real AngleAtVertex(const Point3& A, const Point3& B, const Point3& C) {
  return ArcOf(UnitOf(A - kernel::Dot3(A, B) * B), UnitOf(C - kernel::Dot3(C, B) * B));
}

// The unit pole of the great circle through a and b.
Point3 PoleOf(const Point3& a, const Point3& b) { return UnitOf(kernel::Cross3(a, b)); }

using ball_window::At;

int AddFreePoint(sphere::TGeomSMWin& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

int AddSegment(sphere::TGeomSMWin& w, int a, int b) {
  w.history().BeginStep(111, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  w.SetStepAttributes(3);
  EXPECT_EQ(w.RunNewStep(), 0);
  return w.tables().last_line;
}

// Runs a new step of the kind on the operands (and a typed text); its code.
int RunStep(sphere::TGeomSMWin& w, int kind, std::initializer_list<int> operands, const std::string& text = {}) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  int k = 0;
  for (const int op : operands) step.operands[static_cast<std::size_t>(k++)] = static_cast<std::uint16_t>(op);
  if (kind == 108) {
    step.text[1] = text;
  } else {
    step.text[0] = text;
  }
  return w.RunNewStep();
}

// Three points around the pole at the arc r, a third of a turn apart: an equilateral triangle.
std::array<Point3, 3> EquilateralAbout(const Point3& pole, Real r) {
  const Point3 u = PoleOf(pole, {0.3L, -0.2L, 0.9L});
  const Point3 v = kernel::Cross3(pole, u);
  std::array<Point3, 3> out{};
  for (int k = 0; k < 3; ++k) {
    const Real a = 120 * kDegree * k;
    out[static_cast<std::size_t>(k)] = std::cos(r) * pole + std::sin(r) * (std::cos(a) * u + std::sin(a) * v);
  }
  return out;
}

class BallCentres : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
};

TEST_F(BallCentres, TheBisectorOfARightAngleLiesInsideItWhicheverWayRound) {
  CentresBallPtr w = OpenCentresBall();
  const Point3 A{1, 0, 0};
  const Point3 B{0, 0, 1};
  const Point3 C{0, 1, 0};
  const int a = AddFreePoint(*w, A);
  const int b = AddFreePoint(*w, B);
  const int c = AddFreePoint(*w, C);
  const Point3 expected{0.936L / std::sqrt(2.0L), 0.936L / std::sqrt(2.0L), 0.352L};
  for (const auto& [first, last] : {std::pair{a, c}, std::pair{c, a}}) {
    ASSERT_EQ(RunStep(*w, 113, {first, b, last}), 0);
    const int x = w->tables().last_point;
    const Point3 X = At(*w, x);
    EXPECT_REAL_NEAR(ArcOf(B, X), kRayDistance, 1e-15L);
    EXPECT_REAL_NEAR(AngleAtVertex(A, B, X), 45 * kDegree, 1e-15L);
    EXPECT_REAL_NEAR(AngleAtVertex(C, B, X), 45 * kDegree, 1e-15L);
    EXPECT_POINT3_NEAR(X, expected, 1e-15L);
    const kernel::SegmentRecord& ray = w->tables().lines[static_cast<std::size_t>(w->tables().last_line)];
    EXPECT_TRUE(ray.extends_first && ray.extends_second);
    EXPECT_EQ(ray.points.entries[0], b);
    EXPECT_EQ(ray.points.entries[1], x);
  }
  EXPECT_EQ(w->stepEngine.StepDescriptions().back().substr(0, 25), "ray BE bisects angle CBA ");
}

TEST_F(BallCentres, ARayAtATypedAngleTurnsCounterClockwiseSeenFromOutside) {
  CentresBallPtr w = OpenCentresBall();
  const Point3 P{0, 0, 1};
  const int p = AddFreePoint(*w, P);
  const int q = AddFreePoint(*w, {1, 0, 0});
  const int antipode = AddFreePoint(*w, {0, 0, -1});
  // Seen from above +z, counter-clockwise turns x towards y.
  struct {
    const char* degrees;
    Real turn;
  } const angles[] = {{"0", 0}, {"30", 30}, {"-90", -90}, {"10*3+150", 180}};
  for (const auto& c : angles) {
    ASSERT_EQ(RunStep(*w, 114, {p, q, 0, 0, 0}, c.degrees), 0) << c.degrees;
    const Point3 X = At(*w, w->tables().last_point);
    const Point3 expected{0.936L * std::cos(c.turn * kDegree), 0.936L * std::sin(c.turn * kDegree), 0.352L};
    EXPECT_POINT3_NEAR(X, expected, 1e-15L) << c.degrees;
    EXPECT_REAL_NEAR(ArcOf(P, X), kRayDistance, 1e-15L);
  }
  const int points = w->tables().last_point;
  EXPECT_EQ(RunStep(*w, 114, {p, antipode, 0, 0, 0}, "30"), engine::kMsgInconsistentData);
  EXPECT_EQ(RunStep(*w, 114, {p, q, 0, 0, 0}, "30+"), engine::kMsgCannotUnderstand);
  EXPECT_EQ(RunStep(*w, 114, {p, p, 0, 0, 0}, "30"), engine::kMsgDuplicateLabel);
  // An angle that cannot be read answers "cannot understand" whatever else is wrong.
  EXPECT_EQ(RunStep(*w, 114, {p, p, 0, 0, 0}, "30+"), engine::kMsgCannotUnderstand);
  EXPECT_EQ(RunStep(*w, 114, {p, 7000, 0, 0, 0}, "30+"), engine::kMsgCannotUnderstand);
  EXPECT_EQ(RunStep(*w, 114, {p, 7000, 0, 0, 0}, "30"), engine::kMsgCouldNotFind);
  EXPECT_EQ(w->tables().last_point, points);
}

TEST_F(BallCentres, PerpendicularsAndFeetOnALine) {
  CentresBallPtr w = OpenCentresBall();
  const Point3 N{0, 0, 1};
  const int a = AddFreePoint(*w, {1, 0, 0});
  const int b = AddFreePoint(*w, {0, 1, 0});
  const int line = AddSegment(*w, a, b);
  const Point3 P = UnitOf({0.3L, -0.5L, 0.7L});
  const int p = AddFreePoint(*w, P);
  const engine::FigureTables& t = w->tables();

  // Mode 3: a whole great circle through P and the line's pole, to a point at arccos 0.8 from P
  // on the far side from the pole.
  ASSERT_EQ(RunStep(*w, 115, {p, a, b, line, 3, 0, 0, 0}), 0);
  const Point3 X = At(*w, t.last_point);
  EXPECT_REAL_NEAR(ArcOf(P, X), kPerpendicularDistance, 1e-15L);
  EXPECT_REAL_NEAR(kernel::Det3(P, X, N), 0, 1e-18L);
  EXPECT_LT(kernel::Dot3(X, N), kernel::Dot3(P, N));
  const kernel::SegmentRecord& whole = t.lines[static_cast<std::size_t>(t.last_line)];
  EXPECT_TRUE(whole.extends_first && whole.extends_second);

  // Mode 4: the arc to the foot, which the line lists.
  ASSERT_EQ(RunStep(*w, 115, {p, a, b, line, 4, 0, 0, 0}), 0);
  const int foot = t.last_point;
  EXPECT_POINT3_NEAR(At(*w, foot), UnitOf(P - kernel::Dot3(P, N) * N), 1e-18L);
  const kernel::SegmentRecord& arc = t.lines[static_cast<std::size_t>(t.last_line)];
  EXPECT_FALSE(arc.extends_first || arc.extends_second);
  const kernel::IndexList& listed = t.lines[static_cast<std::size_t>(line)].points;
  EXPECT_NE(std::find(listed.entries.begin(), listed.entries.begin() + listed.count, foot),
            listed.entries.begin() + listed.count);

  // P on the line: the foot is P, its arc has no pole and is not framed.
  const int on = AddFreePoint(*w, UnitOf({1, 1, 0}));
  ASSERT_EQ(RunStep(*w, 115, {on, a, b, line, 4, 0, 0, 0}), 0);
  EXPECT_POINT3_NEAR(At(*w, t.last_point), At(*w, on), 1e-18L);
  EXPECT_FALSE(t.sphere_frames.lines[static_cast<std::size_t>(t.last_line)].framed);

  // P at the line's pole, a line that does not exist, a parallel: refused.
  const int pole = AddFreePoint(*w, N);
  EXPECT_EQ(RunStep(*w, 115, {pole, a, b, line, 3, 0, 0, 0}), engine::kMsgInconsistentData);
  EXPECT_EQ(RunStep(*w, 115, {p, a, b, line + 40, 3, 0, 0, 0}), engine::kMsgCouldNotFind);
  EXPECT_EQ(RunStep(*w, 115, {p, a, b, line, 2, 0, 0, 0}), engine::kMsgCannotUnderstand);
}

TEST_F(BallCentres, TheCentresOfAnEquilateralTriangleCoincideInEveryOrder) {
  CentresBallPtr w = OpenCentresBall();
  const Point3 pole = UnitOf({0.2L, 0.6L, -0.5L});
  const std::array<Point3, 3> v = EquilateralAbout(pole, 50 * kDegree);
  const int a = AddFreePoint(*w, v[0]);
  const int b = AddFreePoint(*w, v[1]);
  const int c = AddFreePoint(*w, v[2]);
  AddSegment(*w, a, b);
  AddSegment(*w, b, c);
  AddSegment(*w, c, a);
  const engine::FigureTables& t = w->tables();
  for (const auto& order : {std::array{a, b, c}, std::array{b, a, c}, std::array{a, c, b}}) {
    for (const int kind : {124, 128, 107, 131}) {
      ASSERT_EQ(RunStep(*w, kind, {order[0], order[1], order[2]}), 0) << kind;
      EXPECT_POINT3_NEAR(At(*w, t.last_point), pole, 1e-15L) << kind;
    }
  }
  // The circumcircle lists A, B, C about its centre, all at one distance.
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(t.last_circle)];
  EXPECT_EQ(circle.centre, t.last_point);
  EXPECT_EQ(circle.count, 3);
  EXPECT_EQ(circle.arc_angle, 360);
  for (const Point3& p : v) EXPECT_REAL_NEAR(ArcOf(pole, p), 50 * kDegree, 1e-15L);
}

TEST_F(BallCentres, EachCentreDescribesItselfByTheTriangle) {
  CentresBallPtr w = OpenCentresBall();
  const int a = AddFreePoint(*w, {0.9L, 0.1L, 0.4L});
  const int b = AddFreePoint(*w, {0.1L, 0.8L, 0.5L});
  const int c = AddFreePoint(*w, {0.2L, 0.3L, 0.95L});
  const std::array sides{AddSegment(*w, a, b), AddSegment(*w, b, c), AddSegment(*w, c, a)};
  struct {
    int kind;
    std::initializer_list<int> operands;
    std::string text;
  } const cases[] = {
      {124, {a, b, c}, "D = circumcenter(ABC)"},
      {128, {a, b, c}, "E = orthocenter(ABC)"},
      {107, {a, b, c}, "F = incenter(ABC)"},
      {131, {a, b, c, 0, 0, 0, 0}, "G = circumcenter(ABC) (rgb(255,255,255), thickness 1, style dotted)"},
      {132, {a, b, c, sides[0], sides[1], sides[2]}, "H = incenter(ABC); tangency I, J, K"},
  };
  for (const auto& row : cases) {
    ASSERT_EQ(RunStep(*w, row.kind, row.operands), 0) << row.kind;
    EXPECT_EQ(w->stepEngine.StepDescriptions().back(), row.text) << row.kind;
  }
}

TEST_F(BallCentres, TheIncircleAndTheExcircleTouchTheirSides) {
  CentresBallPtr w = OpenCentresBall();
  const Point3 A = UnitOf({0.9L, 0.1L, 0.4L});
  const Point3 B = UnitOf({0.1L, 0.8L, 0.5L});
  const Point3 C = UnitOf({0.2L, 0.3L, 0.95L});
  const int a = AddFreePoint(*w, A);
  const int b = AddFreePoint(*w, B);
  const int c = AddFreePoint(*w, C);
  const std::array sides{AddSegment(*w, a, b), AddSegment(*w, b, c), AddSegment(*w, c, a)};
  engine::FigureTables& t = w->tables();
  // The great circles BC, CA, AB: the contact points' order.
  const std::array<Point3, 3> poles{PoleOf(B, C), PoleOf(C, A), PoleOf(A, B)};
  const std::array<int, 3> contactSide{sides[1], sides[2], sides[0]};

  for (const int kind : {132, 134}) {
    ASSERT_EQ(RunStep(*w, kind, {a, b, c, sides[0], sides[1], sides[2]}), 0) << kind;
    const int centre = t.last_point - 3;
    const Point3 I = At(*w, centre);
    const Real radius = ArcOf(I, At(*w, centre + 1));
    for (int k = 0; k < 3; ++k) {
      const int touch = centre + 1 + k;
      const Point3 T = At(*w, touch);
      EXPECT_REAL_NEAR(kernel::Dot3(T, poles[static_cast<std::size_t>(k)]), 0, 1e-15L) << kind << k;
      EXPECT_REAL_NEAR(ArcOf(I, T), radius, 1e-15L) << kind << k;
      // The nearest point of its great circle to the centre: the circle touches there.
      const Point3 n = poles[static_cast<std::size_t>(k)];
      EXPECT_REAL_NEAR(std::fabs(kernel::Dot3(UnitOf(I - kernel::Dot3(I, n) * n), T)), 1, 1e-15L) << kind << k;
      const kernel::IndexList& listed = t.lines[static_cast<std::size_t>(contactSide[static_cast<std::size_t>(k)])].points;
      EXPECT_NE(std::find(listed.entries.begin(), listed.entries.begin() + listed.count, touch),
                listed.entries.begin() + listed.count);
    }
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(t.last_circle)];
    EXPECT_EQ(circle.centre, centre);
    EXPECT_EQ(circle.count, 3);
    // The incentre is inside the triangle; the excentre opposite A beyond BC, inside the angle at A.
    const Real sideA = kernel::Dot3(I, poles[0]) * kernel::Dot3(A, poles[0]);
    EXPECT_EQ(sideA > 0, kind == 132) << kind;
    EXPECT_GT(kernel::Dot3(I, poles[1]) * kernel::Dot3(B, poles[1]), 0) << kind;
    EXPECT_GT(kernel::Dot3(I, poles[2]) * kernel::Dot3(C, poles[2]), 0) << kind;
  }
  // The excircle turned AB and CA into whole great circles; BC stays a segment.
  for (const int side : {sides[0], sides[2]}) {
    EXPECT_TRUE(t.lines[static_cast<std::size_t>(side)].extends_first && t.lines[static_cast<std::size_t>(side)].extends_second);
  }
  EXPECT_FALSE(t.lines[static_cast<std::size_t>(sides[1])].extends_first);
  EXPECT_EQ(w->stepEngine.StepDescriptions().back().substr(0, 35), "H = excenter(ABC); tangency I, J, K");
}

TEST_F(BallCentres, VerticesOnOneGreatCircleHaveItsPoleOnTheSideOfTheirTurn) {
  CentresBallPtr w = OpenCentresBall();
  const Point3 A = UnitOf({1, 0.2L, 0});
  const Point3 B = UnitOf({0.1L, 1, 0});
  const Point3 C = UnitOf({-1, 0.4L, 0});
  const int a = AddFreePoint(*w, A);
  const int b = AddFreePoint(*w, B);
  const int c = AddFreePoint(*w, C);
  const Point3 n = UnitOf(kernel::Cross3(B - A, C - B));
  ASSERT_EQ(RunStep(*w, 124, {a, b, c}), 0);
  const int centre = w->tables().last_point;
  for (const Point3& p : {A, B, C}) EXPECT_REAL_NEAR(ArcOf(At(*w, centre), p), 90 * kDegree, 1e-15L);
  EXPECT_POINT3_NEAR(At(*w, centre), n, 1e-15L);
  // Slightly off the great circle either way, the same pole stays, and the replay keeps it.
  for (const Real lift : {1e-16L, -1e-16L}) {
    w->tables().xyz[static_cast<std::size_t>(b)] = UnitOf(B + Point3{0, 0, lift});
    w->ReplayConstruction(true);
    EXPECT_POINT3_NEAR(At(*w, centre), n, 1e-14L) << lift;
  }
}

TEST_F(BallCentres, RefusedStepsLeaveTheirPlaceholders) {
  CentresBallPtr w = OpenCentresBall();
  const int a = AddFreePoint(*w, {1, 0, 0});
  const int b = AddFreePoint(*w, {0, 1, 0});
  const int c = AddFreePoint(*w, {0, 0, 1});
  const int d = AddFreePoint(*w, {0.5L, 0.5L, 0.5L});
  const int ab = AddSegment(*w, a, b);
  const int bc = AddSegment(*w, b, c);
  engine::FigureTables& t = w->tables();
  const int missing = bc + 1;
  // E: a label whose point does not exist (the placeholder of a failed step), made as a new step
  // makes it, holding its name.
  w->history().current = nullptr;
  w->stepEngine.AdjustTables(1, 0, 0);
  struct {
    int kind;
    std::vector<int> operands;
    std::string text;
    int code;
    int points;
    int circles;
  } const cases[] = {
      {132, {a, b, c, ab, bc, missing}, "", 135, 4, 1},
      {134, {a, b, c, missing, bc, ab}, "", 135, 4, 1},
      {124, {a, a, b}, "", engine::kMsgDuplicateLabel, 1, 0},
      {128, {a, b, c + 10}, "", engine::kMsgCouldNotFind, 1, 0},
      {131, {a, b, b}, "", engine::kMsgDuplicateLabel, 1, 1},
      {107, {a, a, b}, "", engine::kMsgDuplicateLabel, 1, 0},
      {108, {0}, "AB", engine::kMsgNothingToDo, 1, 0},
      {108, {0}, "ABCD", engine::kMsgNothingToDo, 1, 0},
      {108, {1}, "ABC", engine::kMsgNothingToDo, 1, 0},
      {108, {2}, "ABC", engine::kMsgNothingToDo, 1, 0},
      {108, {0}, "ABE", engine::kMsgCouldNotFind, 1, 0},
  };
  for (const auto& row : cases) {
    kernel::ConstructionRecord& step = w->history().BeginStep(static_cast<kernel::StepKind>(row.kind));
    for (std::size_t k = 0; k < row.operands.size(); ++k) step.operands[k] = static_cast<std::uint16_t>(row.operands[k]);
    step.text[1] = row.text;
    const int points = t.last_point;
    const int circles = t.last_circle;
    EXPECT_EQ(w->stepEngine.RedoStep(nullptr), row.code) << row.kind << row.text;
    EXPECT_EQ(t.last_point, points + row.points) << row.kind << row.text;
    EXPECT_EQ(t.last_circle, circles + row.circles) << row.kind << row.text;
    EXPECT_FALSE(t.PointExists(t.last_point)) << row.kind << row.text;
    w->stepEngine.AdjustTables(-row.points, 0, -row.circles);
    w->history().EndStep(true);
  }
  // With the side lines missing, the centres without circles of contact are still built.
  for (const int kind : {124, 128, 131}) EXPECT_EQ(RunStep(*w, kind, {a, b, d}), 0) << kind;
  // The centroid of three listed points lies on their side, at equal parts of the medians.
  ASSERT_EQ(RunStep(*w, 108, {0}, "ABC"), 0);
  EXPECT_POINT3_NEAR(At(*w, t.last_point), UnitOf({1, 1, 1}), 1e-15L);
}

TEST_F(BallCentres, AStepThatFailsAfterADragKeepsTheIndicesOfLaterSteps) {
  CentresBallPtr w = OpenCentresBall();
  const int a = AddFreePoint(*w, {1, 0.1L, 0.2L});
  const int b = AddFreePoint(*w, {0.1L, 1, 0.3L});
  const int c = AddFreePoint(*w, {0.2L, 0.3L, 1});
  const std::array sides{AddSegment(*w, a, b), AddSegment(*w, b, c), AddSegment(*w, c, a)};
  engine::FigureTables& t = w->tables();
  ASSERT_EQ(RunStep(*w, 113, {a, b, c, 0, 0, 0}), 0);
  ASSERT_EQ(RunStep(*w, 114, {a, b, 0, 0, 0}, "30"), 0);
  ASSERT_EQ(RunStep(*w, 115, {a, b, c, sides[1], 3, 0, 0, 0}), 0);
  for (const int kind : {124, 128, 107}) ASSERT_EQ(RunStep(*w, kind, {a, b, c}), 0);
  ASSERT_EQ(RunStep(*w, 131, {a, b, c, 0, 0, 0, 0}), 0);
  ASSERT_EQ(RunStep(*w, 132, {a, b, c, sides[0], sides[1], sides[2]}), 0);
  ASSERT_EQ(RunStep(*w, 134, {a, b, c, sides[0], sides[1], sides[2]}), 0);
  ASSERT_EQ(RunStep(*w, 108, {0}, "ABC"), 0);
  const int last = AddFreePoint(*w, {-0.3L, 0.2L, 0.9L});
  const int lastLine = AddSegment(*w, a, last);
  const Point3 lastAt = At(*w, last);
  const engine::StepEnds ends = w->stepEngine.CurrentEnds();

  // B dragged onto A's antipode: the rays, the orthocentre and the excircle fail; B onto the pole of
  // BC's great circle is not reached. Every later index stays.
  const Point3 B = At(*w, b);
  t.xyz[static_cast<std::size_t>(b)] = -At(*w, a);
  w->ReplayConstruction(true);
  EXPECT_EQ(w->stepEngine.CurrentEnds(), ends);
  EXPECT_POINT3_NEAR(At(*w, last), lastAt, 0);
  EXPECT_TRUE(t.lines[static_cast<std::size_t>(lastLine)].exists);
  t.xyz[static_cast<std::size_t>(b)] = B;
  w->ReplayConstruction(true);
  EXPECT_EQ(w->stepEngine.CurrentEnds(), ends);
  for (int i = 0; i <= t.last_point; ++i) EXPECT_TRUE(t.PointExists(i)) << i;
}

TEST_F(BallCentres, ATriangleOnOneGreatCircleHasNoIncircleAndNoExcircle) {
  CentresBallPtr w = OpenCentresBall();
  const int a = AddFreePoint(*w, {1, 0.1L, 0.2L});
  const int b = AddFreePoint(*w, {0.1L, 1, 0.3L});
  const int c = AddFreePoint(*w, {0.2L, 0.3L, 1});
  const std::array sides{AddSegment(*w, a, b), AddSegment(*w, b, c), AddSegment(*w, c, a)};
  engine::FigureTables& t = w->tables();
  ASSERT_EQ(RunStep(*w, 107, {a, b, c}), 0);
  ASSERT_EQ(RunStep(*w, 132, {a, b, c, sides[0], sides[1], sides[2]}), 0);
  ASSERT_EQ(RunStep(*w, 134, {a, b, c, sides[0], sides[1], sides[2]}), 0);
  const int built = t.last_point;
  const auto expectEveryPointOnTheBall = [&](const char* where) {
    for (int i = 0; i <= t.last_point; ++i) {
      if (t.PointExists(i)) {
        EXPECT_REAL_NEAR(kernel::Dot3(At(*w, i), At(*w, i)), 1, 1e-15L) << where << " " << i;
      }
    }
  };

  // C on the great circle AB, beside A, at B's antipode and on A: the steps are refused rather
  // than put their centre and points of contact at the centre of the ball.
  const Point3 A = At(*w, a);
  const Point3 B = At(*w, b);
  const Point3 C = At(*w, c);
  const Point3 onAB = UnitOf(A + 2 * B);
  for (const Point3& moved : {onAB, -B, A}) {
    t.xyz[static_cast<std::size_t>(c)] = moved;
    w->ReplayConstruction(true);
    EXPECT_EQ(t.last_point, built);
    expectEveryPointOnTheBall("replayed");
    for (int i = c + 1; i <= built; ++i) EXPECT_FALSE(t.PointExists(i)) << i;
  }
  t.xyz[static_cast<std::size_t>(c)] = onAB;
  w->ReplayConstruction(true);
  EXPECT_EQ(RunStep(*w, 107, {a, b, c}), engine::kMsgInconsistentData);
  for (const int kind : {132, 134}) {
    EXPECT_EQ(RunStep(*w, kind, {a, b, c, sides[0], sides[1], sides[2]}), engine::kMsgInconsistentData) << kind;
  }
  expectEveryPointOnTheBall("new steps");

  // Back off the great circle, every centre is built again.
  t.xyz[static_cast<std::size_t>(c)] = C;
  w->ReplayConstruction(true);
  for (int i = 0; i <= built; ++i) EXPECT_TRUE(t.PointExists(i)) << i;
  expectEveryPointOnTheBall("restored");
}

TEST_F(BallCentres, AFigureOfCentresOpensAgainFromItsFile) {
  CentresBallPtr w = OpenCentresBall();
  const int a = AddFreePoint(*w, {1, 0.1L, 0.2L});
  const int b = AddFreePoint(*w, {0.1L, 1, 0.3L});
  const int c = AddFreePoint(*w, {0.2L, 0.3L, 1});
  const std::array sides{AddSegment(*w, a, b), AddSegment(*w, b, c), AddSegment(*w, c, a)};
  ASSERT_EQ(RunStep(*w, 113, {a, b, c, 0, 0, 0}), 0);
  ASSERT_EQ(RunStep(*w, 115, {a, b, c, sides[1], 4, 0, 0, 0}), 0);
  ASSERT_EQ(RunStep(*w, 131, {a, b, c, 0, 0, 0, 0}), 0);
  ASSERT_EQ(RunStep(*w, 132, {a, b, c, sides[0], sides[1], sides[2]}), 0);
  const std::string path = (folder_ / "centres.kvs").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  ASSERT_TRUE(w->Save());

  CentresBallPtr opened = OpenCentresBall();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  const engine::FigureTables& t = w->tables();
  const engine::FigureTables& u = opened->tables();
  ASSERT_EQ(opened->stepEngine.CurrentEnds(), w->stepEngine.CurrentEnds());
  for (int i = 0; i <= t.last_point; ++i) EXPECT_POINT3_NEAR(At(*opened, i), At(*w, i), 0) << i;
  EXPECT_EQ(u.lines[static_cast<std::size_t>(sides[1])].points.count, 4);  // B, the foot, the contact, C
  EXPECT_EQ(u.circles[static_cast<std::size_t>(u.last_circle)].count, 3);
}

TEST_F(BallCentres, TheMenusBuildTheCentresAndTheirCircles) {
  CentresBallPtr w = OpenCentresBall();
  for (const int id : {717, 723, 767, 766, 773, 774, 776, 736, 670, 761, 762, 769}) {
    EXPECT_TRUE(w->QueryCommand(id).enabled) << id;
  }
  for (const Point3 p : {Point3{1, 0.1L, 0.2L}, Point3{0.1L, 1, 0.3L}, Point3{0.2L, 0.3L, 1}}) AddFreePoint(*w, p);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "ABCA"}}, platform::IDOK);
  w->DispatchCommand(771);
  for (const int id : {773, 761, 762, 769, 766}) {
    script.FillAndPress("ONEINPUT", {{211, "ABC"}}, platform::IDOK);
    w->DispatchCommand(id);
  }
  EXPECT_TRUE(script.Finished());
  const auto& steps = w->history().steps;
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(steps[steps.size() - 5].kind, 113);
  EXPECT_EQ(steps[steps.size() - 4].kind, 131);
  EXPECT_EQ(steps[steps.size() - 3].kind, 132);
  EXPECT_EQ(steps[steps.size() - 2].kind, 134);
  EXPECT_EQ(steps.back().kind, 108);
  EXPECT_EQ(w->tables().last_circle, 2);
}

}  // namespace
