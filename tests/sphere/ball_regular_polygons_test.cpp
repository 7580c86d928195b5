// Regular polygons on the ball from a typed side or angle and erected on a side, and the polar
// triangle. Sides and angles are measured on the vertices here; the side of a given angle comes
// from cos s = (cos A + 1 + 2 cos(2 pi / n)) / (1 - cos A), worked out in this file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "kernel/random.h"
#include "kernel/step_revisions.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {
namespace ball_regular_polygons {

using ball_trig::AngleAt;
using ball_trig::ArcOf;
using ball_trig::UnitOf;
using kernel::Point3;
using kernel::Real;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kDegree = kPi / 180;

using Ball = ball_window::Ball;

Ball NewBall() { return ball_window::NewBall("polygons.kvs"); }

using ball_window::At;

int FreePoint(sphere::TGeomSWin& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

// Kind 55: mode 1 takes the side in text 1, mode 2 the angle in degrees in text 2.
int RegularPolygon(sphere::TGeomSWin& w, int n, int mode, const std::string& value) {
  kernel::ConstructionRecord& step = w.history().BeginStep(55);
  step.operands[0] = static_cast<std::uint16_t>(n);
  step.operands[1] = static_cast<std::uint16_t>(mode);
  step.text[mode == 2 ? 1 : 0] = value;
  return w.RunNewStep();
}

// Kind 149 on the side ab; reuse shares the vertices that fall on points already there.
int PolygonOnSide(sphere::TGeomSWin& w, int n, int a, int b, bool reuse) {
  kernel::ConstructionRecord& step = w.history().BeginStep(149);
  step.operands[0] = static_cast<std::uint16_t>(n);
  step.operands[1] = static_cast<std::uint16_t>(a);
  step.operands[2] = static_cast<std::uint16_t>(b);
  w.history().save_labels = reuse ? 1 : 0;
  return w.RunNewStep();
}

int PolarTriangle(sphere::TGeomSWin& w, int a, int b, int c) {
  kernel::ConstructionRecord& step = w.history().BeginStep(170);
  step.operands[0] = static_cast<std::uint16_t>(a);
  step.operands[1] = static_cast<std::uint16_t>(b);
  step.operands[2] = static_cast<std::uint16_t>(c);
  return w.RunNewStep();
}

// The vertices of the polygon the sides from firstLine on go round, in order.
std::vector<Point3> Round(const sphere::TGeomSWin& w, int firstLine, int n) {
  std::vector<Point3> v;
  for (int k = 0; k < n; ++k) {
    v.push_back(At(w, w.tables().lines[static_cast<std::size_t>(firstLine + k)].points.entries[0]));
  }
  return v;
}

// Every side equal to the first and every angle to the given one.
void ExpectRegular(const std::vector<Point3>& v, Real angle, Real tolerance) {
  const std::size_t n = v.size();
  const Real side = ArcOf(v[0], v[1]);
  for (std::size_t k = 0; k < n; ++k) {
    EXPECT_REAL_NEAR(ArcOf(v[k], v[(k + 1) % n]), side, tolerance) << k;
    EXPECT_REAL_NEAR(AngleAt(v[(k + n - 1) % n], v[k], v[(k + 1) % n]), angle, tolerance) << k;
  }
}

class BallRegularPolygons : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    kernel::SeedRandom(55);
  }
};

TEST_F(BallRegularPolygons, AnAngleGivesItsSideAndASideItsAngle) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  struct Case {
    int n;
    Real degrees;
    Real sideDegrees;  // to four decimals
  };
  for (const Case& c :
       {Case{3, 120, 109.4712L}, Case{4, 120, 70.5288L}, Case{5, 120, 41.8103L}, Case{3, 72, 63.4349L}}) {
    SCOPED_TRACE(c.n);
    const int firstLine = t.last_line + 1;
    ASSERT_EQ(RegularPolygon(*w, c.n, 2, std::to_string(static_cast<int>(c.degrees))), 0);
    const std::vector<Point3> v = Round(*w, firstLine, c.n);
    const Real cosA = std::cos(c.degrees * kDegree);
    const Real side = std::acos((cosA + 1 + 2 * std::cos(2 * kPi / c.n)) / (1 - cosA));
    EXPECT_REAL_NEAR(ArcOf(v[0], v[1]), side, 1e-13L);
    EXPECT_NEAR(static_cast<double>(side / kDegree), static_cast<double>(c.sideDegrees), 5e-5);
    ExpectRegular(v, c.degrees * kDegree, 1e-13L);
    EXPECT_GT(kernel::Dot3(v[0], w->observer), 0);
  }
  // A triangle of quarter-turn sides has right angles.
  const int firstLine = t.last_line + 1;
  ASSERT_EQ(RegularPolygon(*w, 3, 1, ball_trig::NumberText(kernel::Pi / 2)), 0);
  const std::vector<Point3> octant = Round(*w, firstLine, 3);
  EXPECT_REAL_NEAR(ArcOf(octant[0], octant[1]), kPi / 2, 1e-15L);
  ExpectRegular(octant, kPi / 2, 1e-13L);
  // Its vertices carry a tag of their own.
  const int tag = t.attrs[static_cast<std::size_t>(t.last_point)].tag;
  EXPECT_GT(tag, 0);
  EXPECT_EQ(t.attrs[static_cast<std::size_t>(t.last_point - 2)].tag, tag);

  // A replay keeps the polygon; a new side keeps the first vertex and the first side's direction.
  const Point3 first = octant[0];
  const Point3 second = octant[1];
  w->history().LastStep().text[0] = "1";
  w->ReplayConstruction(true);
  const std::vector<Point3> smaller = Round(*w, firstLine, 3);
  EXPECT_POINT3_NEAR(smaller[0], first, 1e-15L);
  EXPECT_REAL_NEAR(ArcOf(smaller[0], smaller[1]), 1, 1e-15L);
  EXPECT_REAL_NEAR(AngleAt(second, first, smaller[1]), 0, 1e-9L);
}

TEST_F(BallRegularPolygons, SidesAndAnglesThatFixNoPolygonAreRefused) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  struct Case {
    int n;
    int mode;
    std::string value;
    int code;
  };
  const std::vector<Case> cases{{4, 1, ball_trig::NumberText(kernel::Pi / 2), 6},
                                {3, 1, "2.0944", 6},
                                {4, 2, "90", 6},
                                {5, 2, "108", 6},
                                {3, 2, "180", 6},
                                {3, 2, "200", 6},
                                {3, 1, "0", 14},
                                {3, 2, "-10", 14},
                                {3, 1, "2*(", 1},
                                {2, 1, "0.3", 17},
                                {7879, 1, "0.001", 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value + " n " + std::to_string(c.n));
    EXPECT_EQ(RegularPolygon(*w, c.n, c.mode, c.value), c.code);
    EXPECT_EQ(t.last_point, -1);
    EXPECT_EQ(t.last_line, -1);
  }
  // Just above the angle of the plane square, and just below the side of the octant's quarter.
  EXPECT_EQ(RegularPolygon(*w, 4, 2, "90.0001"), 0);
  EXPECT_EQ(RegularPolygon(*w, 4, 1, "1.5707"), 0);
}

// A step whose flag byte is set joins every k-th vertex, k its second operand (a figure file may
// hold one): the pentagon by its angle (mode 2) becomes a pentagram and the hexagon two triangles;
// by its side (mode 1) it stays a polygon. The vertices are those of the regular polygon either way.
TEST_F(BallRegularPolygons, TheFlagByteGivesTheStepFromVertexToVertex) {
  struct Case {
    int n;
    int mode;
    std::string value;
    std::uint8_t flag;
    int step;
  };
  for (const Case& c : {Case{5, 2, "120", 0, 1}, Case{5, 2, "120", 1, 2}, Case{6, 2, "150", 1, 2},
                        Case{5, 1, "0.9", 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.n) + " mode " + std::to_string(c.mode) + " flag " + std::to_string(c.flag));
    Ball w = NewBall();
    const engine::FigureTables& t = w->tables();
    kernel::ConstructionRecord& step = w->history().BeginStep(55);
    step.operands[0] = static_cast<std::uint16_t>(c.n);
    step.operands[1] = static_cast<std::uint16_t>(c.mode);
    step.text[c.mode == 2 ? 1 : 0] = c.value;
    step.flag = c.flag;
    ASSERT_EQ(w->RunNewStep(), 0);
    ASSERT_EQ(t.last_point, c.n - 1);
    ASSERT_EQ(t.last_line, c.n - 1);
    std::vector<int> ends(static_cast<std::size_t>(c.n), 0);
    for (int k = 0; k < c.n; ++k) {
      const kernel::SegmentRecord& side = t.lines[static_cast<std::size_t>(k)];
      EXPECT_EQ((side.points.entries[1] - side.points.entries[0] + c.n) % c.n, c.step) << k;
      ++ends[side.points.entries[0]];
    }
    EXPECT_EQ(ends, std::vector<int>(static_cast<std::size_t>(c.n), 1));
    std::vector<Point3> v;
    for (int k = 0; k < c.n; ++k) v.push_back(At(*w, k));
    ExpectRegular(v, AngleAt(v.back(), v[0], v[1]), 1e-13L);
    if (c.mode == 2) {
      EXPECT_REAL_NEAR(AngleAt(v.back(), v[0], v[1]), std::stoi(c.value) * kDegree, 1e-13L);
    }
  }
}

// On a side of 60 degrees a hexagon would lie on a great circle; a slightly shorter side carries
// one, regular, with AB as a side.
TEST_F(BallRegularPolygons, APolygonOnASideIsRegularWhenTheSideLeavesRoom) {
  Ball w = NewBall();
  const engine::FigureTables& t = w->tables();
  const int a = FreePoint(*w, {0, 0, 1});
  const int b = FreePoint(*w, {std::sin(kPi / 3), 0, std::cos(kPi / 3)});
  EXPECT_EQ(PolygonOnSide(*w, 6, a, b, false), 20);
  EXPECT_EQ(t.last_point, 1);
  const int d = FreePoint(*w, {std::sin(59.9L * kDegree), 0, std::cos(59.9L * kDegree)});
  const int firstLine = t.last_line + 1;
  ASSERT_EQ(PolygonOnSide(*w, 6, a, d, false), 0);
  EXPECT_EQ(t.last_point, d + 4);
  EXPECT_EQ(t.last_line, firstLine + 5);
  const std::vector<Point3> hexagon = Round(*w, firstLine, 6);
  EXPECT_POINT3_NEAR(hexagon[0], At(*w, a), 0);
  EXPECT_POINT3_NEAR(hexagon[1], At(*w, d), 0);
  const Real side = 59.9L * kDegree;
  // cos(pi / n) = cos(s / 2) sin(A / 2) in the right triangle of centre, vertex and mid-side.
  ExpectRegular(hexagon, 2 * std::asin(std::cos(kPi / 6) / std::cos(side / 2)), 1e-13L);
  EXPECT_EQ(PolygonOnSide(*w, 2, a, d, false), 1);
  EXPECT_EQ(PolygonOnSide(*w, 4, a, 7000, false), 2);
}

// Erected twice on one side with reuse, the second polygon shares every vertex of the first. A
// square whose third vertex falls on a free point takes that point, and goes on taking it after
// the point is dragged away: every replay adds as many points, so later indices stay.
TEST_F(BallRegularPolygons, ReusedVerticesAreDecidedOnceAndLaterIndicesStay) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const int a = FreePoint(*w, {0, 0, 1});
  const int b = FreePoint(*w, {std::sin(Real{0.5}), 0, std::cos(Real{0.5})});
  ASSERT_EQ(PolygonOnSide(*w, 5, a, b, true), 0);
  const int afterFirst = t.last_point;
  EXPECT_EQ(afterFirst, b + 3);
  const int firstLine = t.last_line + 1;
  ASSERT_EQ(PolygonOnSide(*w, 5, a, b, true), 0);
  EXPECT_EQ(t.last_point, afterFirst);
  for (int k = 2; k < 5; ++k) {
    EXPECT_EQ(t.lines[static_cast<std::size_t>(firstLine + k)].points.entries[0], b + k - 1) << k;
  }

  // The square on CD: its third vertex (found on a second ball) on the free point X.
  const Point3 C{1, 0, 0};
  const Point3 D{std::cos(Real{0.4}), std::sin(Real{0.4}), 0};
  Point3 third;
  {
    Ball scratch = NewBall();
    FreePoint(*scratch, C);
    FreePoint(*scratch, D);
    ASSERT_EQ(PolygonOnSide(*scratch, 4, 0, 1, false), 0);
    third = At(*scratch, 2);
  }
  const int c = FreePoint(*w, C);
  const int d = FreePoint(*w, D);
  const int x = FreePoint(*w, third);
  const int squareLine = t.last_line + 1;
  ASSERT_EQ(PolygonOnSide(*w, 4, c, d, true), 0);
  EXPECT_EQ(t.last_point, x + 1);
  const Point3 south{0, -1, 0};
  const int later = FreePoint(*w, south);
  EXPECT_EQ(later, x + 2);

  t.xyz[static_cast<std::size_t>(x)] = UnitOf({0, 1, 1});
  w->ReplayConstruction(true);
  EXPECT_EQ(t.last_point, later);
  EXPECT_POINT3_NEAR(At(*w, later), south, 0);
  EXPECT_POINT3_NEAR(At(*w, x), UnitOf({0, 1, 1}), 1e-15L);
  // Every side of the square still joins two different points of the figure.
  for (int k = 0; k < 4; ++k) {
    const kernel::SegmentRecord& side = t.lines[static_cast<std::size_t>(squareLine + k)];
    EXPECT_TRUE(t.PointExists(side.points.entries[0]) && t.PointExists(side.points.entries[1])) << k;
    EXPECT_NE(side.points.entries[0], side.points.entries[1]) << k;
  }
  // The first polygons after a drag of A: the second still shares the first's vertices.
  t.xyz[static_cast<std::size_t>(a)] = UnitOf({0.1L, 0.2L, 1});
  w->ReplayConstruction(true);
  EXPECT_EQ(t.last_point, later);
  for (int k = 2; k < 5; ++k) {
    EXPECT_EQ(t.lines[static_cast<std::size_t>(firstLine + k)].points.entries[0], b + k - 1) << k;
  }
  // B dragged too far from A for a pentagon: both polygons fail and leave placeholders for their
  // three vertices; the points after them keep their indices.
  t.xyz[static_cast<std::size_t>(b)] = UnitOf({1, 0, -0.2L});
  w->ReplayConstruction(true);
  EXPECT_EQ(t.last_point, later);
  for (int i = b + 1; i <= b + 3; ++i) EXPECT_FALSE(t.PointExists(i)) << i;
  EXPECT_TRUE(t.PointExists(c) && t.PointExists(x) && t.PointExists(later));
  EXPECT_POINT3_NEAR(At(*w, later), south, 0);
}

// A square on CD whose third vertex fell on the point X keeps X as that vertex when D is dragged
// so that the vertex would stand on the unrelated point U; a step of the revision before takes the
// point standing nearest the vertex, U then.
TEST_F(BallRegularPolygons, AVertexKeepsThePointItFellOnWhereverADragTakesEither) {
  const Point3 C{1, 0, 0};
  const Point3 D{std::cos(Real{0.4}), std::sin(Real{0.4}), 0};
  const Point3 moved{std::cos(Real{0.5}), std::sin(Real{0.5}), 0};
  const auto thirdVertex = [&](const Point3& d) {
    Ball scratch = NewBall();
    FreePoint(*scratch, C);
    FreePoint(*scratch, d);
    EXPECT_EQ(PolygonOnSide(*scratch, 4, 0, 1, false), 0);
    return At(*scratch, 2);
  };
  const Point3 px = thirdVertex(D);
  const Point3 pu = thirdVertex(moved);
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const int c = FreePoint(*w, C);
  const int d = FreePoint(*w, D);
  const int x = FreePoint(*w, px);
  const int u = FreePoint(*w, pu);
  const int sideAfterCD = t.last_line + 2;
  ASSERT_EQ(PolygonOnSide(*w, 4, c, d, true), 0);
  ASSERT_EQ(t.lines[static_cast<std::size_t>(sideAfterCD)].points.entries[1], x);

  t.xyz[static_cast<std::size_t>(d)] = moved;
  w->ReplayConstruction(true);
  EXPECT_EQ(t.lines[static_cast<std::size_t>(sideAfterCD)].points.entries[1], x);
  // The step as the revision before made it: one bit, for the third vertex, that it fell on a point.
  kernel::ConstructionRecord& step = w->history().StepAt(w->history().steps.size() - 1);
  step.revision = kernel::RevisionOf(kernel::kRevisionPolygonVerticesKeepTheirPoints) - 1;
  step.parameters = {};
  step.parameters[0] = 1;
  w->ReplayConstruction(true);
  EXPECT_EQ(t.lines[static_cast<std::size_t>(sideAfterCD)].points.entries[1], u);
}

TEST_F(BallRegularPolygons, ThePolarTriangleStandsAQuarterTurnFromTheSidesAndGoesBack) {
  Ball w = NewBall();
  engine::FigureTables& t = w->tables();
  const std::vector<Point3> triangle{UnitOf({1, 0.1L, 0.2L}), UnitOf({0.1L, 1, 0.3L}), UnitOf({0.2L, 0.1L, 1})};
  for (const Point3& p : triangle) FreePoint(*w, p);
  ASSERT_EQ(PolarTriangle(*w, 0, 1, 2), 0);
  ASSERT_EQ(t.last_point, 5);
  ASSERT_EQ(t.last_line, 2);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i == j) continue;
      EXPECT_REAL_NEAR(ArcOf(At(*w, 3 + i), triangle[static_cast<std::size_t>(j)]), kPi / 2, 1e-15L) << i << j;
    }
    const kernel::SegmentRecord& side = t.lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(side.points.entries[0], 3 + i);
    EXPECT_EQ(side.points.entries[1], 3 + (i + 1) % 3);
    EXPECT_EQ(side.extends_first + side.extends_second, 0);
  }
  EXPECT_EQ(w->history().steps.back().text[1], "");
  ASSERT_EQ(PolarTriangle(*w, 3, 4, 5), 0);
  for (int i = 0; i < 3; ++i) EXPECT_POINT3_NEAR(At(*w, 6 + i), triangle[static_cast<std::size_t>(i)], 1e-15L);

  // Two vertices dragged antipodal: refused, three points and three sides kept as placeholders.
  const Point3 bottom{0, 0, -1};
  const int later = FreePoint(*w, bottom);
  t.xyz[1] = -triangle[0];
  w->ReplayConstruction(true);
  EXPECT_EQ(t.last_point, later);
  for (int i = 3; i < 9; ++i) EXPECT_FALSE(t.PointExists(i)) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.lines[static_cast<std::size_t>(i)].exists, 0) << i;
  EXPECT_POINT3_NEAR(At(*w, later), bottom, 0);
  EXPECT_EQ(PolarTriangle(*w, 0, 1, 2), 6);
  EXPECT_EQ(PolarTriangle(*w, 0, 0, 2), 122);
  EXPECT_EQ(PolarTriangle(*w, 0, 1, 7000), 2);
  EXPECT_EQ(t.last_point, later);
}

}  // namespace ball_regular_polygons
}  // namespace
