// Circles that touch each other on the ball: the circles about the vertices of a triangle through
// the incircle's points of contact and the two circles touching three touching circles, checked
// against spherical trigonometry worked out here (distances of centres against sums and differences
// of angular radii, radii from the sides of the triangle).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "plane/candidate_dialogs.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {
namespace ball_touching {

using ball_trig::ArcOf;
using ball_trig::TouchError;
using ball_trig::Toward;
using ball_trig::UnitOf;
using kernel::Point3;
using kernel::Real;

constexpr Real kDegree = std::numbers::pi_v<Real> / 180;
constexpr std::uint16_t kNone = kernel::kNoOperand;

using Ball = ball_window::Ball;

Ball OpenBall() { return ball_window::NewBall("ball"); }

using ball_window::At;

const kernel::CircleRecord& CircleOf(const sphere::TGeomSMWin& w, int k) {
  return w.tables().circles[static_cast<std::size_t>(k)];
}

// The angular radius of circle k, from its centre to its first listed point.
Real RadiusOf(const sphere::TGeomSMWin& w, int k) {
  return ArcOf(At(w, CircleOf(w, k).centre), At(w, CircleOf(w, k).points[0]));
}

bool ListsPoint(const kernel::CircleRecord& c, int p) {
  for (int i = 0; i < c.count; ++i) {
    if (c.points[static_cast<std::size_t>(i)] == p) return true;
  }
  return false;
}

int Free(sphere::TGeomSMWin& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

// The circle about c through p (kind 91); its index.
int CircleThrough(sphere::TGeomSMWin& w, int c, int p) {
  w.history().BeginStep(91, static_cast<std::int16_t>(c), static_cast<std::int16_t>(p));
  EXPECT_EQ(w.RunNewStep(), 0);
  return w.tables().last_circle;
}

// A new step of the kind with the operands (the rest none) and the flag; its code.
int RunBallStep(sphere::TGeomSMWin& w, int kind, std::initializer_list<int> operands, std::uint8_t flag = 0) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  int k = 0;
  for (const int op : operands) step.operands[static_cast<std::size_t>(k++)] = static_cast<std::uint16_t>(op);
  step.flag = flag;
  return w.RunNewStep();
}

// Tangent circles about a, b, c (kind 133), with the touching circles when asked.
int TangentCircles(sphere::TGeomSMWin& w, int a, int b, int c, int touching) {
  return RunBallStep(w, 133, {a, b, c, touching, 0, 0, 0});
}

// The three circles of the given radii about the points, each through a new point (kind 91).
std::array<int, 3> CirclesOfRadii(sphere::TGeomSMWin& w, const std::array<int, 3>& centres,
                                  const std::array<Real, 3>& radii) {
  std::array<int, 3> circles{};
  for (std::size_t i = 0; i < 3; ++i) {
    const Point3 C = At(w, centres[i]);
    const Point3 towards = UnitOf(kernel::Cross3(C, {0.3L, -0.5L, 0.8L}));
    circles[i] = CircleThrough(w, centres[i], Free(w, Toward(C, towards, radii[i])));
  }
  return circles;
}

// Three points about the pole at the arc r, a third of a turn apart.
std::array<Point3, 3> EquilateralAbout(const Point3& pole, Real r) {
  const Point3 u = UnitOf(kernel::Cross3(pole, {0.3L, -0.2L, 0.9L}));
  const Point3 v = kernel::Cross3(pole, u);
  std::array<Point3, 3> out{};
  for (std::size_t k = 0; k < 3; ++k) {
    const Real a = 120 * kDegree * static_cast<Real>(k);
    out[k] = std::cos(r) * pole + std::sin(r) * (std::cos(a) * u + std::sin(a) * v);
  }
  return out;
}

// Each of the circles touching the three given ones: it touches every given circle, and each of its
// points of contact lies on it and on the given circle that lists it.
void ExpectTouchingCircles(const sphere::TGeomSMWin& w, int firstTouching, int count,
                           const std::array<int, 3>& given) {
  for (int s = firstTouching; s < firstTouching + count; ++s) {
    const kernel::CircleRecord& circle = CircleOf(w, s);
    ASSERT_EQ(circle.count, 3) << s;
    const Point3 centre = At(w, circle.centre);
    const Real r = RadiusOf(w, s);
    // The points of contact with the circles about A, C and B in this order.
    const std::array<int, 3> on{given[0], given[2], given[1]};
    for (std::size_t i = 0; i < 3; ++i) {
      const int g = on[i];
      EXPECT_LT(TouchError(centre, r, At(w, CircleOf(w, g).centre), RadiusOf(w, g)), 1e-12L) << s << " " << g;
      const int p = circle.points[i];
      EXPECT_REAL_NEAR(ArcOf(centre, At(w, p)), r, 1e-12L);
      EXPECT_REAL_NEAR(ArcOf(At(w, CircleOf(w, g).centre), At(w, p)), RadiusOf(w, g), 1e-12L);
      EXPECT_TRUE(ListsPoint(CircleOf(w, g), p)) << s << " " << g;
    }
  }
}

class BallTouchingCircles : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
};

TEST_F(BallTouchingCircles, AnEquilateralTriangleHasBothTouchingCirclesAboutItsCentre) {
  Ball w = OpenBall();
  const engine::FigureTables& t = w->tables();
  const Point3 G = UnitOf({0.2L, 0.3L, 0.9L});
  const Real h = 25 * kDegree;
  const std::array<Point3, 3> p = EquilateralAbout(G, h);
  const int a = Free(*w, p[0]);
  const int b = Free(*w, p[1]);
  const int c = Free(*w, p[2]);
  // Only AB is drawn: its point of contact is listed on it, the other two on no line.
  w->history().BeginStep(111, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  ASSERT_EQ(w->RunNewStep(), 0);
  ASSERT_EQ(TangentCircles(*w, a, b, c, 1), 0);

  EXPECT_EQ(t.last_point, c + 11);
  ASSERT_EQ(t.last_circle, 4);
  const kernel::ConstructionRecord& step = w->history().steps.back();
  EXPECT_EQ(step.operands[7], 0);
  EXPECT_EQ(step.operands[8], 1);
  EXPECT_EQ(step.operands[9], 2);
  EXPECT_EQ(step.operands[10], 2);
  EXPECT_EQ(step.operands[11], 8);
  EXPECT_EQ(step.operands[12], kNone);
  const int touchAB = c + 3;
  const kernel::SegmentRecord& ab = t.lines[0];
  ASSERT_EQ(ab.points.count, 3);
  EXPECT_EQ(ab.points.entries[1], touchAB);

  // Three equal circles of half the side, touching at the midpoints of the sides.
  const Real side = ArcOf(p[0], p[1]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CircleOf(*w, i).centre, a + i);
    EXPECT_REAL_NEAR(RadiusOf(*w, i), side / 2, 1e-12L) << i;
    EXPECT_LT(TouchError(At(*w, a + i), RadiusOf(*w, i), At(*w, a + (i + 1) % 3), RadiusOf(*w, (i + 1) % 3)),
              1e-12L);
  }
  EXPECT_POINT3_NEAR(At(*w, touchAB), UnitOf(p[0] + p[1]), 1e-15L);

  // Both touching circles about G: inside, through the vertices' circle less the radius; around
  // them, through it plus the radius.
  ExpectTouchingCircles(*w, 3, 2, {0, 1, 2});
  std::array<Real, 2> radii{};
  for (int s = 0; s < 2; ++s) {
    EXPECT_POINT3_NEAR(At(*w, CircleOf(*w, 3 + s).centre), G, 1e-12L) << s;
    radii[static_cast<std::size_t>(s)] = RadiusOf(*w, 3 + s);
  }
  std::sort(radii.begin(), radii.end());
  EXPECT_REAL_NEAR(radii[0], h - side / 2, 1e-12L);
  EXPECT_REAL_NEAR(radii[1], h + side / 2, 1e-12L);
  EXPECT_EQ(w->stepEngine.StepDescriptions().back().substr(0, 38), "tangent circles AF BD CE; tangent circ");
}

TEST_F(BallTouchingCircles, CirclesOfTheFigureTouchingOutsideOrInsideGetTheirTouchingCircles) {
  const struct {
    const char* name;
    bool inside;  // B and C inside A
  } cases[] = {{"apart", false}, {"inside", true}};
  for (const auto& c : cases) {
    Ball w = OpenBall();
    const Point3 A = UnitOf({0.1L, 0.2L, 1});
    std::array<Point3, 3> V{};
    std::array<Real, 3> r{};
    if (!c.inside) {
      // A triangle of sides 0.5, 0.7, 0.6: the radii s - a, s - b, s - c touch pairwise.
      const Real a = 0.5L, b = 0.7L, cc = 0.6L, s = (a + b + cc) / 2;
      r = {s - a, s - b, s - cc};
      const Point3 B = Toward(A, {1, 0, 0}, cc);
      const Real angleA = std::acos((std::cos(a) - std::cos(b) * std::cos(cc)) / (std::sin(b) * std::sin(cc)));
      const Point3 n = UnitOf(kernel::Cross3(A, B));
      const Point3 t = UnitOf(B - kernel::Dot3(A, B) * A);
      V = {A, B, std::cos(b) * A + std::sin(b) * (std::cos(angleA) * t + std::sin(angleA) * n)};
    } else {
      // A of radius 0.8 holds B (0.3) and C (0.25), which touch each other and A from inside.
      r = {0.8L, 0.3L, 0.25L};
      const Real ab = r[0] - r[1], ac = r[0] - r[2], bc = r[1] + r[2];
      const Real angleA = std::acos((std::cos(bc) - std::cos(ab) * std::cos(ac)) / (std::sin(ab) * std::sin(ac)));
      const Point3 B = Toward(A, {1, 0, 0}, ab);
      const Point3 n = UnitOf(kernel::Cross3(A, B));
      const Point3 t = UnitOf(B - kernel::Dot3(A, B) * A);
      V = {A, B, std::cos(ac) * A + std::sin(ac) * (std::cos(angleA) * t + std::sin(angleA) * n)};
    }
    const std::array<int, 3> centres{Free(*w, V[0]), Free(*w, V[1]), Free(*w, V[2])};
    const std::array<int, 3> given = CirclesOfRadii(*w, centres, r);
    const int before = w->tables().last_point;
    ASSERT_EQ(RunBallStep(*w, 127, {centres[0], centres[1], centres[2], -1, 0, 0, 0, given[0], given[1], given[2]}, 1), 0)
        << c.name;
    EXPECT_EQ(w->tables().last_point, before + 8) << c.name;
    ASSERT_EQ(w->tables().last_circle, given[2] + 2) << c.name;
    ExpectTouchingCircles(*w, given[2] + 1, 2, given);
    EXPECT_EQ(w->stepEngine.StepDescriptions().back().substr(0, 17), "tangent circles, ") << c.name;
  }
}

TEST_F(BallTouchingCircles, TouchingCirclesThatCannotBeMadeOrAreDrawnAlready) {
  Ball w = OpenBall();
  engine::FigureTables& t = w->tables();
  // Circles that miss touching by more than the tolerance are refused; within it they are taken.
  const std::array<Point3, 3> q = EquilateralAbout(UnitOf({0.4L, 0.1L, -0.9L}), 30 * kDegree);
  const std::array<int, 3> apart{Free(*w, q[0]), Free(*w, q[1]), Free(*w, q[2])};
  const Real half = ArcOf(q[0], q[1]) / 2;
  for (const auto& [miss, code] : {std::pair{2e-5L, 6}, std::pair{5e-6L, 0}}) {
    const std::array<int, 3> given = CirclesOfRadii(*w, apart, {half + miss, half, half});
    const engine::StepEnds before = w->stepEngine.CurrentEnds();
    EXPECT_EQ(RunBallStep(*w, 127, {apart[0], apart[1], apart[2], -1, 0, 0, 0, given[0], given[1], given[2]}, 1), code)
        << static_cast<double>(miss);
    if (code != 0) {
      EXPECT_EQ(w->stepEngine.CurrentEnds(), before);
    }
  }
  // A circle record that does not exist.
  EXPECT_EQ(RunBallStep(*w, 127, {apart[0], apart[1], apart[2], -1, 0, 0, 0, 0, 1, 999}, 1), engine::kMsgCouldNotFind);

  const std::array<Point3, 3> p = EquilateralAbout(UnitOf({-0.4L, 0.1L, 0.9L}), 30 * kDegree);
  const std::array<int, 3> centres{Free(*w, p[0]), Free(*w, p[1]), Free(*w, p[2])};

  // Tangent circles with the touching ones, then the touching circles of the same three: both are
  // drawn already.
  ASSERT_EQ(TangentCircles(*w, centres[0], centres[1], centres[2], 1), 0);
  const int first = t.last_circle - 4;
  const engine::StepEnds ends = w->stepEngine.CurrentEnds();
  EXPECT_EQ(RunBallStep(*w, 127, {centres[0], centres[1], centres[2], -1, 0, 0, 0, first, first + 1, first + 2}, 1),
            engine::kMsgNothingToDo);
  EXPECT_EQ(w->stepEngine.CurrentEnds(), ends);
  // New tangent circles on the same triangle: their touching circles are drawn, and the step keeps
  // its three circles without them, also when it runs again.
  ASSERT_EQ(TangentCircles(*w, centres[0], centres[1], centres[2], 1), 0);
  EXPECT_EQ(t.last_point, ends.points + 3);
  EXPECT_EQ(t.last_circle, ends.circles + 3);
  EXPECT_EQ(w->history().steps.back().operands[10], 0);
  EXPECT_EQ(w->history().steps.back().operands[11], 0);
  const engine::StepEnds withThree = w->stepEngine.CurrentEnds();
  w->ReplayConstruction(true);
  EXPECT_EQ(w->stepEngine.CurrentEnds(), withThree);
}

TEST_F(BallTouchingCircles, OneTouchingCircleDrawnAlreadyIsLeftOutEveryTime) {
  // The circle inside the three or the one around them drawn by hand about G: the step adds the
  // other, also after the triangle has turned a little and the hand-drawn circle no longer touches.
  for (const bool innerDrawn : {true, false}) {
    Ball w = OpenBall();
    engine::FigureTables& t = w->tables();
    const Point3 G = UnitOf({0.5L, -0.3L, 0.8L});
    const Real h = 20 * kDegree;
    const std::array<Point3, 3> p = EquilateralAbout(G, h);
    const std::array<int, 3> v{Free(*w, p[0]), Free(*w, p[1]), Free(*w, p[2])};
    const Real side = ArcOf(p[0], p[1]);
    const Real drawnRadius = innerDrawn ? h - side / 2 : h + side / 2;
    const Real otherRadius = innerDrawn ? h + side / 2 : h - side / 2;
    const int g = Free(*w, G);
    const int drawn = CircleThrough(*w, g, Free(*w, Toward(G, p[0], drawnRadius)));
    const int last = t.last_point;
    ASSERT_EQ(TangentCircles(*w, v[0], v[1], v[2], 1), 0);
    EXPECT_EQ(t.last_point, last + 3 + 4);
    ASSERT_EQ(t.last_circle, drawn + 3 + 1);
    const kernel::ConstructionRecord& step = w->history().steps.back();
    EXPECT_EQ(step.operands[10], 1);
    EXPECT_EQ(step.operands[11], 4);
    EXPECT_EQ(step.operands[12], drawn);
    EXPECT_REAL_NEAR(RadiusOf(*w, t.last_circle), otherRadius, 1e-12L);
    ExpectTouchingCircles(*w, t.last_circle, 1, {drawn + 1, drawn + 2, drawn + 3});

    // A later point keeps its index when the figure runs again with the triangle turned a little.
    const int later = Free(*w, {0, 0, -1});
    const engine::StepEnds ends = w->stepEngine.CurrentEnds();
    t.xyz[static_cast<std::size_t>(v[0])] = UnitOf(p[0] + Point3{0, 0, 0.01L});
    w->ReplayConstruction(true);
    EXPECT_EQ(w->stepEngine.CurrentEnds(), ends);
    EXPECT_POINT3_NEAR(At(*w, later), (Point3{0, 0, -1}), 0);
    EXPECT_EQ(RadiusOf(*w, t.last_circle) > h, innerDrawn) << innerDrawn;
    ExpectTouchingCircles(*w, t.last_circle, 1, {drawn + 1, drawn + 2, drawn + 3});
  }
}

TEST_F(BallTouchingCircles, AFailureLeavesWhatSuccessWouldAdd) {
  // C is the circumcentre of D, E, F: it ceases to exist when F is moved onto D.
  for (const int touching : {0, 1}) {
    Ball w = OpenBall();
    engine::FigureTables& t = w->tables();
    const int a = Free(*w, {1, 0.1L, 0.3L});
    const int b = Free(*w, {0.2L, 1, 0.4L});
    const int d = Free(*w, {0.3L, 0.2L, 1});
    const int e = Free(*w, {0.1L, 0.4L, 1});
    const int f = Free(*w, {0.4L, 0.4L, 1});
    ASSERT_EQ(RunBallStep(*w, 124, {d, e, f}), 0);
    const int c = t.last_point;
    ASSERT_EQ(TangentCircles(*w, a, b, c, touching), 0);
    const engine::StepEnds built = w->stepEngine.CurrentEnds();
    EXPECT_EQ(built.points, c + (touching ? 11 : 3));
    EXPECT_EQ(built.circles, touching ? 4 : 2);
    const int later = Free(*w, {0, -1, 0});
    const engine::StepEnds ends = w->stepEngine.CurrentEnds();

    const Point3 F = At(*w, f);
    t.xyz[static_cast<std::size_t>(f)] = At(*w, d);
    w->ReplayConstruction(true);
    EXPECT_EQ(w->stepEngine.CurrentEnds(), ends) << touching;
    EXPECT_FALSE(t.PointExists(c));
    for (int i = c + 1; i <= built.points; ++i) EXPECT_FALSE(t.PointExists(i)) << i;
    EXPECT_TRUE(t.PointExists(later));
    t.xyz[static_cast<std::size_t>(f)] = F;
    w->ReplayConstruction(true);
    EXPECT_EQ(w->stepEngine.CurrentEnds(), ends);
    for (int i = 0; i <= t.last_point; ++i) EXPECT_TRUE(t.PointExists(i)) << i;
  }
}

TEST_F(BallTouchingCircles, ANewStepWhoseTouchingCirclesFailKeepsItsThreeCircles) {
  Ball w = OpenBall();
  engine::FigureTables& t = w->tables();
  const Point3 A = UnitOf({1, 0, 0.2L});
  const Point3 B = UnitOf({0, 1, 0.2L});
  const int a = Free(*w, A);
  const int b = Free(*w, B);
  // C almost on the great circle AB between them: its circle is too small to build the touching
  // circles from.
  const int c = Free(*w, UnitOf(Point3{0.5L, 0.5L, 0.2L} + Point3{0, 0, 1e-5L}));
  ASSERT_EQ(TangentCircles(*w, a, b, c, 1), 0);
  EXPECT_EQ(t.last_point, c + 3);
  EXPECT_EQ(t.last_circle, 2);
  const kernel::ConstructionRecord& step = w->history().steps.back();
  EXPECT_EQ(step.operands[10], 0);
  EXPECT_EQ(step.operands[11], 0);
  const int later = Free(*w, {0, 0, -1});
  const engine::StepEnds ends = w->stepEngine.CurrentEnds();
  // Where they could be built now, the step still adds its three circles only.
  t.xyz[static_cast<std::size_t>(c)] = UnitOf({0.2L, 0.3L, 1});
  w->ReplayConstruction(true);
  EXPECT_EQ(w->stepEngine.CurrentEnds(), ends);
  EXPECT_TRUE(t.PointExists(later));
}

TEST_F(BallTouchingCircles, AVertexDraggedUntilATouchingCircleVanishesLeavesItsPlaces) {
  Ball w = OpenBall();
  engine::FigureTables& t = w->tables();
  const Point3 A = UnitOf({1, 0, 0.2L});
  const int a = Free(*w, A);
  const int b = Free(*w, {0, 1, 0.2L});
  const int c = Free(*w, {0.6L, 0.6L, 1});
  ASSERT_EQ(TangentCircles(*w, a, b, c, 1), 0);
  const int later = Free(*w, {0, 0, -1});
  const engine::StepEnds ends = w->stepEngine.CurrentEnds();
  // C dragged towards A: the circles about A and C shrink until the touching circles can no
  // longer be found, one of them first.
  int oneLeft = 0;
  for (int k = 0; k <= 40; ++k) {
    const Real e = 1e-7L * std::pow(10.0L, -k / 40.0L);
    t.xyz[static_cast<std::size_t>(c)] = UnitOf(A + e * Point3{0, 0.3L, 1});
    w->ReplayConstruction(true);
    ASSERT_EQ(w->stepEngine.CurrentEnds(), ends) << static_cast<double>(e);
    EXPECT_POINT3_NEAR(At(*w, later), (Point3{0, 0, -1}), 0);
    int points = 0;
    for (int i = c + 4; i <= c + 11; ++i) points += t.PointExists(i) ? 1 : 0;
    const int circles = (CircleOf(*w, 3).exists ? 1 : 0) + (CircleOf(*w, 4).exists ? 1 : 0);
    EXPECT_EQ(points, 4 * circles);
    if (circles == 1) ++oneLeft;
  }
  EXPECT_GT(oneLeft, 0);
}

TEST_F(BallTouchingCircles, TheMenusMakeTangentCirclesAndTheirTouchingCircles) {
  Ball w = OpenBall();
  for (const int id : {803, 797, 1135}) EXPECT_TRUE(w->QueryCommand(id).enabled) << id;
  const std::array<Point3, 3> p = EquilateralAbout(UnitOf({0.5L, 0.6L, 0.6L}), 30 * kDegree);
  for (const Point3& q : p) Free(*w, q);
  EXPECT_TRUE(w->QueryCommand(1134).enabled);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "ABC"}}, platform::IDOK);
  ASSERT_TRUE(w->DispatchCommand(1134));
  ASSERT_EQ(w->tables().last_circle, 2);
  ASSERT_TRUE(w->DispatchCommand(1135));
  plane::TSoddyDlg* soddy = w->soddyDialog();
  ASSERT_NE(soddy, nullptr);
  for (int i = 0; i < 3; ++i) soddy->ListSetSelected(plane::kCandidateList, i, true);
  soddy->RefreshButtons();
  ASSERT_TRUE(soddy->IsItemEnabled(plane::kCandidateAction));
  soddy->PressButton(plane::kCandidateAction);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(w->history().steps.back().kind, 127);
  ASSERT_EQ(w->tables().last_circle, 4);
  ExpectTouchingCircles(*w, 3, 2, {0, 1, 2});
}

TEST_F(BallTouchingCircles, AFigureOfTouchingCirclesOpensAgainFromItsFile) {
  Ball w = OpenBall();
  const std::array<Point3, 3> p = EquilateralAbout(UnitOf({0.1L, -0.6L, 0.7L}), 22 * kDegree);
  const std::array<int, 3> v{Free(*w, p[0]), Free(*w, p[1]), Free(*w, p[2])};
  ASSERT_EQ(TangentCircles(*w, v[0], v[1], v[2], 1), 0);
  ASSERT_EQ(TangentCircles(*w, v[1], v[2], v[0], 0), 0);
  const std::string path = (folder_ / "touching.kvs").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  ASSERT_TRUE(w->Save());

  Ball opened = OpenBall();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  ASSERT_EQ(opened->stepEngine.CurrentEnds(), w->stepEngine.CurrentEnds());
  for (int i = 0; i <= w->tables().last_point; ++i) EXPECT_POINT3_NEAR(At(*opened, i), At(*w, i), 0) << i;
  for (int k = 0; k <= w->tables().last_circle; ++k) EXPECT_EQ(CircleOf(*opened, k).count, CircleOf(*w, k).count);
}

// The circle dialogs open without a word, with or without circles to list.
TEST_F(BallTouchingCircles, TheCircleDialogsOpenWithoutAWord) {
  for (const bool withCircles : {false, true}) {
    Ball w = OpenBall();
    const int a = Free(*w, {1, 0.2L, 0.1L});
    const int b = Free(*w, {0.2L, 1, 0.1L});
    Free(*w, {0.1L, 0.2L, 1});
    if (withCircles) {
      CircleThrough(*w, a, Free(*w, {1, 0.3L, 0.2L}));
      CircleThrough(*w, b, Free(*w, {0.3L, 1, 0.2L}));
    }
    // Point > on Segment, Intersection > Circle-Circle, Tangents > Circle-circle, Soddy circles.
    for (const int command : {794, 782, 797, 1135}) {
      platform::ScriptedResponder script;
      script.AnswerMessage(platform::IDOK);
      w->DispatchCommand(command);
      EXPECT_TRUE(script.Messages().empty()) << command << (withCircles ? " with circles" : "");
    }
  }
}

// With circles listed but none chosen, Enter presses the default button of the circle-circle,
// common-tangent and Soddy dialogs, which asks for a selection and builds nothing.
TEST_F(BallTouchingCircles, EnterWithNothingChosenAsksForASelection) {
  Ball w = OpenBall();
  const int a = Free(*w, {1, 0.2L, 0.1L});
  const int b = Free(*w, {0.2L, 1, 0.1L});
  CircleThrough(*w, a, Free(*w, {1, 0.3L, 0.2L}));
  CircleThrough(*w, b, Free(*w, {0.3L, 1, 0.2L}));
  const std::size_t steps = w->history().steps.size();
  for (const int command : {782, 797, 1135}) w->DispatchCommand(command);
  const std::initializer_list<platform::Dialog*> dialogs{w->circleCircleDialog(), w->commonTangentDialog(),
                                                         w->soddyDialog()};
  for (platform::Dialog* d : dialogs) {
    ASSERT_NE(d, nullptr);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    d->PressKey(resources::kKeyEnter);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"make a selection"}) << d->Caption();
  }
  EXPECT_EQ(w->history().steps.size(), steps);
}

}  // namespace ball_touching
}  // namespace
