// The centres of a triangle and the circles that touch its sides: where they land for known
// triangles, what a degenerate triangle gives, what they list on the sides, and that they follow
// the figure when it is executed again, in the plane and in the Poincare disk.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/mouse_hits.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/circle_drawn.h"
#include "kernel/hyperbolic_excircle.h"
#include "kernel/line_circle_records.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "plane/fill_dlg.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using TriangleCentres = IsolatedFolders;

constexpr Real kTolerance = static_cast<Real>(1e-12);

void ExpectAt(const Point2& actual, const Point2& expected, Real tolerance = kTolerance) {
  EXPECT_NEAR(static_cast<double>(actual.x), static_cast<double>(expected.x), static_cast<double>(tolerance));
  EXPECT_NEAR(static_cast<double>(actual.y), static_cast<double>(expected.y), static_cast<double>(tolerance));
}

// Three free points, then the sides P0P1, P1P2, P2P0 as segments.
struct Triangle {
  std::array<int, 3> v{};
  std::array<int, 3> sides{};
};
Triangle MakeTriangle(PlaneWindow& w, const std::array<Point2, 3>& p, bool withSides = true) {
  Triangle t;
  for (int i = 0; i < 3; ++i) t.v[i] = w.FreePoint(p[i].x, p[i].y);
  if (withSides) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w.Step(111, {t.v[i], t.v[(i + 1) % 3], -1, 0, 0, 0}), 0);
      t.sides[i] = w.tables().last_line;
    }
  }
  return t;
}

// The oriented angle from direction a to direction b.
Real AngleBetween(const Point2& a, const Point2& b) {
  return std::atan2(kernel::Cross2(a, b), kernel::Dot2(a, b));
}

TEST_F(TriangleCentres, KnownTrianglesPutTheirCentresWhereExpected) {
  struct Case {
    const char* name;
    int kind;
    std::array<Point2, 3> triangle;
    Point2 expected;
  };
  const std::vector<Case> cases{
      {"orthocentre", 128, {{{0, 0}, {4, 0}, {1, 3}}}, {1, 1}},
      {"orthocentre at a right angle", 128, {{{0, 0}, {4, 0}, {0, 3}}}, {0, 0}},
      {"incentre", 107, {{{0, 0}, {4, 0}, {0, 3}}}, {1, 1}},
      {"circumcentre", 124, {{{0, 0}, {4, 0}, {0, 3}}}, {2, 1.5}},
      {"Fermat point beyond 120 degrees",
       125,
       {{{-2, 0}, {0, 0}, {2 * std::cos(kernel::Pi / 6), 2 * std::sin(kernel::Pi / 6)}}},
       {0, 0}},
      {"Fermat point of an equilateral triangle",
       125,
       {{{0, 0}, {2, 0}, {1, std::sqrt(Real{3})}}},
       {1, std::sqrt(Real{3}) / 3}},
      {"Brocard point of an equilateral triangle",
       126,
       {{{0, 0}, {2, 0}, {1, std::sqrt(Real{3})}}},
       {1, std::sqrt(Real{3}) / 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(0);
    const Triangle t = MakeTriangle(w, c.triangle, false);
    ASSERT_EQ(w.Step(c.kind, {t.v[0], t.v[1], t.v[2]}), 0);
    ExpectAt(w.tables().xy[w.tables().last_point], c.expected);
  }
}

TEST_F(TriangleCentres, EachCentreDescribesItselfByTheTriangle) {
  struct Case {
    int kind;
    std::vector<int> extra;
    const char* text;
  };
  const std::vector<Case> cases{
      {124, {}, "D = circumcenter(ABC)"},
      {107, {}, "D = incenter(ABC)"},
      {125, {}, "D = Fermat point(ABC)"},
      {126, {}, "D = Brocard point(ABC)"},
      {128, {}, "D = orthocenter(ABC)"},
      {131, {-1, 0, 0, 0}, "D = circumcenter(ABC) (rgb(255,255,255), thickness 1, style dotted)"},
      {132,
       {0, 1, 2, 0, 0, 0},
       "D = incenter(ABC); tangency E, F, G (rgb(255,255,255), thickness 1, style dotted)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PlaneWindow w(0);
    const Triangle t = MakeTriangle(w, {{{0, 0}, {4, 0}, {1, 3}}});
    std::vector<int> ops{t.v[0], t.v[1], t.v[2]};
    ops.insert(ops.end(), c.extra.begin(), c.extra.end());
    ASSERT_EQ(w.Step(c.kind, ops), 0);
    EXPECT_EQ(w.stepText, c.text);
  }
}

TEST_F(TriangleCentres, TheFermatPointIsTheSameForBothOrientations) {
  const std::array<Point2, 3> p{{{0, 0}, {5, 1}, {2, 4}}};
  PlaneWindow w(0);
  const Triangle t = MakeTriangle(w, p, false);
  ASSERT_EQ(w.Step(125, {t.v[0], t.v[1], t.v[2]}), 0);
  const Point2 forward = w.tables().xy[w.tables().last_point];
  ASSERT_EQ(w.Step(125, {t.v[0], t.v[2], t.v[1]}), 0);
  ExpectAt(w.tables().xy[w.tables().last_point], forward);
  // Every side is seen from the Fermat point under 120 degrees.
  for (int i = 0; i < 3; ++i) {
    const Real angle = AngleBetween(p[i] - forward, p[(i + 1) % 3] - forward);
    EXPECT_NEAR(static_cast<double>(std::fabs(angle)), 2 * static_cast<double>(kernel::Pi) / 3, 1e-12);
  }
}

TEST_F(TriangleCentres, TheBrocardPointMakesEqualAnglesAndTheOtherOrderGivesTheOtherPoint) {
  const std::array<Point2, 3> p{{{0, 0}, {6, 0}, {1, 4}}};
  PlaneWindow w(0);
  const Triangle t = MakeTriangle(w, p, false);
  ASSERT_EQ(w.Step(126, {t.v[0], t.v[1], t.v[2]}), 0);
  const Point2 first = w.tables().xy[w.tables().last_point];
  ASSERT_EQ(w.Step(126, {t.v[0], t.v[2], t.v[1]}), 0);
  const Point2 second = w.tables().xy[w.tables().last_point];

  Real cotSum = 0;
  for (int i = 0; i < 3; ++i) {
    const Point2 a = p[(i + 1) % 3] - p[i];
    const Point2 b = p[(i + 2) % 3] - p[i];
    cotSum += kernel::Dot2(a, b) / std::fabs(kernel::Cross2(a, b));
  }
  const double omega = std::atan(1 / static_cast<double>(cotSum));
  for (int i = 0; i < 3; ++i) {
    // From each vertex, the side to the next vertex turns by omega onto the first point, and the
    // side to the previous vertex by omega onto the second.
    const Point2& at = p[i];
    EXPECT_NEAR(static_cast<double>(std::fabs(AngleBetween(p[(i + 1) % 3] - at, first - at))), omega, 1e-12);
    EXPECT_NEAR(static_cast<double>(std::fabs(AngleBetween(p[(i + 2) % 3] - at, second - at))), omega, 1e-12);
  }
  EXPECT_GT(kernel::Dist2(first, second), 0.1);
}

TEST_F(TriangleCentres, DegenerateTrianglesAreRefusedWithTheirMessage) {
  struct Case {
    const char* name;
    int kind;
    std::array<Point2, 3> triangle;
    bool repeatVertex;
    int code;
  };
  const std::vector<Case> cases{
      {"orthocentre of collinear vertices", 128, {{{0, 0}, {1, 1}, {3, 3}}}, false, 129},
      {"circumcentre of collinear vertices", 124, {{{0, 0}, {1, 1}, {3, 3}}}, false, 129},
      {"Brocard point of coincident vertices", 126, {{{0, 0}, {0, 0}, {3, 1}}}, false, 127},
      {"orthocentre naming one vertex twice", 128, {{{0, 0}, {4, 0}, {1, 3}}}, true, 122},
      {"incentre naming one vertex twice", 107, {{{0, 0}, {4, 0}, {1, 3}}}, true, 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(0);
    const Triangle t = MakeTriangle(w, c.triangle, false);
    const int third = c.repeatVertex ? t.v[0] : t.v[2];
    EXPECT_EQ(w.Step(c.kind, {t.v[0], t.v[1], third}), c.code);
    EXPECT_EQ(w.tables().last_point, 2);
    EXPECT_EQ(w.history().steps.size(), 3u);
  }
}

TEST_F(TriangleCentres, ACentreThatFailsOnReplayLeavesOnePlaceholderAndLaterStepsKeepTheirPoints) {
  PlaneWindow w(0);
  const Triangle t = MakeTriangle(w, {{{0, 0}, {4, 0}, {1, 3}}}, false);
  ASSERT_EQ(w.Step(128, {t.v[0], t.v[1], t.v[2]}), 0);
  ASSERT_EQ(w.Step(124, {t.v[0], t.v[1], t.v[2]}), 0);
  ASSERT_EQ(w.Step(131, {t.v[0], t.v[1], t.v[2], -1, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(107, {t.v[0], t.v[1], t.v[2]}), 0);
  const int incentre = w.tables().last_point;
  // The third vertex dragged onto the line of the other two.
  w.tables().xy[t.v[2]] = {2, 0};
  w.ReplayConstruction(true);
  EXPECT_EQ(w.tables().last_point, incentre);
  EXPECT_EQ(w.tables().last_circle, 0);
  for (const int placeholder : {3, 4, 5}) EXPECT_FALSE(w.tables().PointExists(placeholder)) << placeholder;
  EXPECT_FALSE(w.tables().circles[0].exists);
  EXPECT_TRUE(w.tables().PointExists(incentre));
}

TEST_F(TriangleCentres, CoincidentVerticesOnReplayLeaveThePlaceholdersOfEachCentre) {
  PlaneWindow w(0);
  const Triangle t = MakeTriangle(w, {{{0, 0}, {6, 0}, {1, 4}}});
  ASSERT_EQ(w.Step(126, {t.v[0], t.v[1], t.v[2]}), 0);
  ASSERT_EQ(w.Step(99, {t.v[0], t.v[1], t.v[2], t.sides[1], t.sides[2], t.sides[0], 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(125, {t.v[0], t.v[1], t.v[2]}), 0);
  const int fermat = w.tables().last_point;
  w.tables().xy[t.v[1]] = w.tables().xy[t.v[0]];
  w.ReplayConstruction(true);
  EXPECT_EQ(w.tables().last_point, fermat);
  EXPECT_EQ(w.tables().last_circle, 0);
  // The Brocard point, then the three feet and the centre of the nine-point circle.
  for (const int placeholder : {3, 4, 5, 6, 7})
    EXPECT_FALSE(w.tables().PointExists(placeholder)) << placeholder;
  EXPECT_FALSE(w.tables().circles[0].exists);
}

TEST_F(TriangleCentres, IncircleAndExcircleTouchTheSidesAndListTheirTouchPoints) {
  PlaneWindow w(0);
  const Triangle t = MakeTriangle(w, {{{0, 0}, {4, 0}, {0, 3}}});
  struct Case {
    const char* name;
    int kind;
    Point2 centre;
    Real radius;
    std::array<Point2, 3> touches;  // on P0P1, P1P2, P2P0
  };
  const std::vector<Case> cases{
      {"incircle", 132, {1, 1}, 1, {{{1, 0}, {Real{4} - Real{3} * 4 / 5, Real{3} * 3 / 5}, {0, 1}}}},
      {"excircle opposite the first vertex",
       134,
       {6, 6},
       6,
       {{{6, 0}, {Real{4} - Real{2} * 4 / 5, Real{2} * 3 / 5}, {0, 6}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(w.Step(c.kind, {t.v[0], t.v[1], t.v[2], t.sides[0], t.sides[1], t.sides[2], 0, 0, 0}), 0);
    const int centre = w.tables().last_point - 3;
    ExpectAt(w.tables().xy[centre], c.centre);
    const kernel::CircleRecord& circle = w.tables().circles[w.tables().last_circle];
    EXPECT_EQ(circle.centre, centre);
    EXPECT_NEAR(static_cast<double>(w.tables().circle_radius[w.tables().last_circle]),
                static_cast<double>(c.radius), 1e-12);
    ASSERT_EQ(circle.count, 3);
    for (int i = 0; i < 3; ++i) {
      const int touch = centre + 1 + i;
      EXPECT_EQ(circle.points[i], touch);
      ExpectAt(w.tables().xy[touch], c.touches[i]);
      EXPECT_GE(kernel::IndexListFind(w.tables().lines[t.sides[i]].points, static_cast<std::uint16_t>(touch)),
                0);
    }
  }
  EXPECT_TRUE(w.stepText.starts_with("H = excenter(ABC); tangency I, J, K")) << w.stepText;
  // The sides through the first vertex now reach the excircle.
  EXPECT_TRUE(w.tables().lines[t.sides[0]].extends_first || w.tables().lines[t.sides[0]].extends_second);
  EXPECT_TRUE(w.tables().lines[t.sides[2]].extends_first || w.tables().lines[t.sides[2]].extends_second);
  EXPECT_FALSE(w.tables().lines[t.sides[1]].extends_first || w.tables().lines[t.sides[1]].extends_second);
}

TEST_F(TriangleCentres, TouchingCirclesNeedTheirSideLinesAndThreeDifferentVertices) {
  for (const int kind : {132, 134, 99}) {
    SCOPED_TRACE(kind);
    PlaneWindow w(0);
    const Triangle t = MakeTriangle(w, {{{0, 0}, {4, 0}, {1, 3}}});
    EXPECT_EQ(w.Step(kind, {t.v[0], t.v[1], t.v[2], t.sides[0], 8000, t.sides[2], 0, 0, 0}), 105);
    EXPECT_EQ(w.Step(kind, {t.v[0], t.v[1], t.v[0], t.sides[0], t.sides[1], t.sides[2], 0, 0, 0}), 122);
    EXPECT_EQ(w.tables().last_point, 2);
    EXPECT_EQ(w.tables().last_circle, -1);
  }
}

TEST_F(TriangleCentres, TheNinePointCircleHasHalfTheCircumradiusAndListsTheFeet) {
  PlaneWindow w(0);
  const std::array<Point2, 3> p{{{0, 0}, {6, 0}, {1, 4}}};
  const Triangle t = MakeTriangle(w, p);
  ASSERT_EQ(w.Step(131, {t.v[0], t.v[1], t.v[2], -1, 0, 0, 0}), 0);
  const Real circumradius = w.tables().circle_radius[w.tables().last_circle];
  // Side operand 3 + i lies opposite vertex i.
  ASSERT_EQ(w.Step(99, {t.v[0], t.v[1], t.v[2], t.sides[1], t.sides[2], t.sides[0], 0, 0, 0}), 0);
  const int centre = w.tables().last_point;
  const kernel::CircleRecord& circle = w.tables().circles[w.tables().last_circle];
  EXPECT_EQ(circle.centre, centre);
  EXPECT_NEAR(static_cast<double>(w.tables().circle_radius[w.tables().last_circle]),
              static_cast<double>(circumradius) / 2, 1e-12);
  ASSERT_EQ(circle.count, 3);
  const std::array<int, 3> opposite{t.sides[1], t.sides[2], t.sides[0]};
  for (int i = 0; i < 3; ++i) {
    const int foot = centre - 3 + i;
    EXPECT_EQ(circle.points[i], foot);
    EXPECT_GE(kernel::IndexListFind(w.tables().lines[opposite[i]].points, static_cast<std::uint16_t>(foot)),
              0);
    // The foot sees its vertex at a right angle to the opposite side.
    const Point2 side = p[(i + 2) % 3] - p[(i + 1) % 3];
    EXPECT_NEAR(static_cast<double>(kernel::Dot2(side, p[i] - w.tables().xy[foot])), 0, 1e-12);
  }
  EXPECT_TRUE(w.stepText.starts_with("HGFE = nine-point circle(ABC)")) << w.stepText;
}

TEST_F(TriangleCentres, CentroidsAndAffinePoints) {
  PlaneWindow w(0);
  for (const Point2& q : {Point2{0, 0}, Point2{2, 0}, Point2{2, 2}, Point2{0, 2}}) w.FreePoint(q.x, q.y);
  ASSERT_EQ(w.Step(108, {0}, {"", "ABCD"}), 0);
  ExpectAt(w.tables().xy[w.tables().last_point], {1, 1});
  EXPECT_EQ(w.stepText, "E = point centroid(ABCD)");
  ASSERT_EQ(w.Step(108, {2}, {"", "ABCD"}), 0);
  ExpectAt(w.tables().xy[w.tables().last_point], {1, 1});
  EXPECT_EQ(w.Step(108, {0}, {"", "AB"}), 9);
  // s = t = 1/2 is the midpoint of BC.
  ASSERT_EQ(w.Step(106, {-1, 0, 1, 3}, {"1/2", "0.5"}), 0);
  ExpectAt(w.tables().xy[w.tables().last_point], {1, 1});
  EXPECT_EQ(w.stepText, "G on triangle ABD at (1/2,0.5)");
  EXPECT_EQ(w.Step(106, {-1, 0, 1, 3}, {"1/", "0.5"}), 1);
}

// An equilateral triangle about the centre of the disk (vertices at Euclidean radius 1/2) has
// every centre there, circumradius ln 3 and, since tanh(inradius) = tanh(circumradius) cos 60
// degrees, inradius artanh(2/5); its incircle and nine-point circle touch the sides at their
// midpoints. In the half-plane the same triangle carried over by the Cayley map has them at i.
// A right angle at a vertex puts the orthocentre on that vertex.
TEST_F(TriangleCentres, KnownHyperbolicTrianglesPutTheirCentresWhereExpected) {
  const Real circumradius = std::log(Real{3});
  const Real inradius = std::atanh(Real{2} / 5);
  const auto polar = [](Real r, Real degrees) {
    const Real a = degrees * kernel::Pi / 180;
    return Point2{r * std::cos(a), r * std::sin(a)};
  };
  const std::array<Point2, 3> equilateral{polar(0.5L, 90), polar(0.5L, 210), polar(0.5L, 330)};
  // The touch point on side P(i)P(i+1) lies towards its midpoint, opposite vertex i + 2.
  std::array<Point2, 3> midpoints{};
  for (int i = 0; i < 3; ++i) midpoints[i] = polar(std::tanh(inradius / 2), 90 + 120 * ((i + 2) % 3) + 180);
  const std::array<Point2, 3> rightAngled{{{0, 0}, {0.5L, 0}, {0, 0.5L}}};

  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    const auto inModel = [&](Point2 p) {
      if (halfPlane) engine::DiskToHalfPlane(p);
      return p;
    };
    const auto triangleInModel = [&](const std::array<Point2, 3>& p) {
      return std::array<Point2, 3>{inModel(p[0]), inModel(p[1]), inModel(p[2])};
    };
    const Point2 centre = inModel({0, 0});
    constexpr Real kLoose = static_cast<Real>(1e-10);

    struct Case {
      const char* name;
      int kind;
      int centreFromLast;  // the centre's index counted back from the last point
      Real radius;         // 0 for a step without a circle
    };
    const std::vector<Case> cases{
        {"circumcentre", 124, 0, 0}, {"incentre", 107, 0, 0},  {"orthocentre", 128, 0, 0},
        {"circumcircle", 131, 0, circumradius}, {"incircle", 132, 3, inradius}, {"nine-point circle", 99, 0, inradius},
    };
    // Each centre is a step of its own on the same triangle.
    PlaneWindow w(1);
    w.stepEngine.model.HalfPlane = halfPlane;
    const Triangle t = MakeTriangle(w, triangleInModel(equilateral));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const std::array<int, 3> sides = c.kind == 99 ? std::array<int, 3>{t.sides[1], t.sides[2], t.sides[0]} : t.sides;
      const int pointsBefore = w.tables().last_point;
      const int circlesBefore = w.tables().last_circle;
      ASSERT_EQ(w.Step(c.kind, {t.v[0], t.v[1], t.v[2], sides[0], sides[1], sides[2], 0, 0, 0}), 0);
      const int at = w.tables().last_point - c.centreFromLast;
      ASSERT_GT(at, pointsBefore);  // the step's own centre, not one an earlier step made there
      ExpectAt(w.tables().xy[at], centre, kLoose);
      if (c.radius == 0) continue;
      ASSERT_EQ(w.tables().last_circle, circlesBefore + 1);
      EXPECT_NEAR(static_cast<double>(w.tables().circle_radius[w.tables().last_circle]), static_cast<double>(c.radius),
                  1e-10);
      if (c.kind == 132) {
        for (int i = 0; i < 3; ++i) ExpectAt(w.tables().xy[at + 1 + i], inModel(midpoints[i]), kLoose);
      }
    }

    PlaneWindow right(1);
    right.stepEngine.model.HalfPlane = halfPlane;
    const Triangle r = MakeTriangle(right, triangleInModel(rightAngled), false);
    ASSERT_EQ(right.Step(128, {r.v[0], r.v[1], r.v[2]}), 0);
    ExpectAt(right.tables().xy[right.tables().last_point], centre, kLoose);
  }
}

// Three vertices on rays from the centre of the disk 120 degrees apart have their Fermat point at
// the centre, whatever their distances; a hyperbolic motion taking the centre to c carries the
// point to c (the Euclidean construction on the moved vertices lands elsewhere). A vertex whose
// angle exceeds 120 degrees is the point itself. From the point every side is seen under 120
// degrees, even when a vertex's angle is just under 120, and the vertices' order does not matter.
TEST_F(TriangleCentres, InAHyperbolicWindowTheFermatPointMinimisesHyperbolicDistances) {
  const auto polar = [](Real r, Real degrees) {
    const Real a = degrees * kernel::Pi / 180;
    return Point2{r * std::cos(a), r * std::sin(a)};
  };
  const Point2 c{0.25L, -0.3L};
  struct Case {
    const char* name;
    std::array<Point2, 3> triangle;  // in the disk centred at c
    Point2 expected;                 // likewise
  };
  const std::vector<Case> cases{
      {"vertices on rays 120 degrees apart", {polar(0.3L, 90), polar(0.5L, 210), polar(0.7L, 330)}, {0, 0}},
      {"a vertex of 130 degrees", {polar(0.6L, 130), {0, 0}, polar(0.6L, 0)}, {0, 0}},
  };
  for (const bool halfPlane : {false, true}) {
    const engine::GeometryModel model{true, halfPlane, false};
    // A point of the disk centred at c, in the window's model.
    const auto placed = [&](Point2 p) {
      engine::TranslateFromOrigin(engine::kPoincareDisk, c, p, false);
      if (halfPlane) engine::DiskToHalfPlane(p);
      return p;
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.name) + (halfPlane ? " in the half-plane" : " in the disk"));
      PlaneWindow w(1);
      w.stepEngine.model.HalfPlane = halfPlane;
      const Triangle t =
          MakeTriangle(w, {placed(k.triangle[0]), placed(k.triangle[1]), placed(k.triangle[2])}, false);
      ASSERT_EQ(w.Step(125, {t.v[0], t.v[1], t.v[2]}), 0);
      ExpectAt(w.tables().xy[w.tables().last_point], placed(k.expected), 1e-15L);
      EXPECT_TRUE(w.stepText.ends_with("= Fermat point(ABC)")) << w.stepText;
    }

    // A scalene triangle, and one whose third angle is 119.5 degrees: its point lies close to
    // that vertex but not on it.
    const std::array<std::array<Point2, 3>, 2> triangles{{
        {{{-0.3L, -0.2L}, {0.5L, -0.1L}, {0.05L, 0.6L}}},
        {{{0.857372L, -0.287363L}, {-0.424622L, -0.101639L}, {0.089747L, -0.360602L}}},
    }};
    for (const auto& triangle : triangles) {
      PlaneWindow w(1);
      w.stepEngine.model.HalfPlane = halfPlane;
      const std::array<Point2, 3> p{placed(triangle[0]), placed(triangle[1]), placed(triangle[2])};
      const Triangle t = MakeTriangle(w, p, false);
      ASSERT_EQ(w.Step(125, {t.v[0], t.v[1], t.v[2]}), 0);
      const Point2 fermat = w.tables().xy[w.tables().last_point];
      EXPECT_GT(engine::HyperbolicDistance(model, fermat, p[2]), 1e-4L);
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(static_cast<double>(std::fabs(engine::AngleAt(model, p[i], fermat, p[(i + 1) % 3]))),
                    2 * static_cast<double>(kernel::Pi) / 3, 1e-14);
      }
      ASSERT_EQ(w.Step(125, {t.v[2], t.v[1], t.v[0]}), 0);
      ExpectAt(w.tables().xy[w.tables().last_point], fermat, 1e-15L);
    }
  }
}

TEST_F(TriangleCentres, InBothHyperbolicModelsTheCentresFollowHyperbolicDistances) {
  struct Case {
    const char* name;
    bool halfPlane;
    std::array<Point2, 3> triangle;
    Point2 dragged;  // where the third vertex goes
  };
  const std::vector<Case> cases{
      {"disk", false, {{{-0.3, -0.2}, {0.5, -0.1}, {0.1, 0.6}}}, {0.2, 0.5}},
      {"half-plane", true, {{{-0.3, 1}, {0.5, 1.2}, {0.1, 2.5}}}, {0.3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(1);
    ASSERT_TRUE(w.stepEngine.model.Hyperbolic);
    w.stepEngine.model.HalfPlane = c.halfPlane;
    const engine::GeometryModel& model = w.stepEngine.model;
    const Triangle t = MakeTriangle(w, c.triangle);
    const auto at = [&](int i) { return w.tables().xy[i]; };
    const auto expectDistance = [&](int from, int to, Real expected) {
      EXPECT_NEAR(static_cast<double>(engine::Distance(model, at(from), at(to))),
                  static_cast<double>(expected), 1e-9);
    };

    ASSERT_EQ(w.Step(124, {t.v[0], t.v[1], t.v[2]}), 0);
    const int circumcentre = w.tables().last_point;
    const Real r = engine::Distance(model, at(circumcentre), at(t.v[0]));
    for (int i = 1; i < 3; ++i) expectDistance(circumcentre, t.v[i], r);

    ASSERT_EQ(w.Step(132, {t.v[0], t.v[1], t.v[2], t.sides[0], t.sides[1], t.sides[2], 0, 0, 0}), 0);
    const int incentre = w.tables().last_point - 3;
    const Real inradius = w.tables().circle_radius[w.tables().last_circle];
    for (int i = 1; i <= 3; ++i) expectDistance(incentre, incentre + i, inradius);

    ASSERT_EQ(w.Step(128, {t.v[0], t.v[1], t.v[2]}), 0);
    ASSERT_EQ(w.Step(108, {0}, {"", "ABC"}), 0);
    EXPECT_EQ(w.Step(108, {0}, {"", "ABCD"}), 9);

    // Moving a vertex and executing the figure again moves the centres with it.
    const Point2 before = at(circumcentre);
    w.tables().xy[t.v[2]] = c.dragged;
    w.ReplayConstruction(true);
    EXPECT_GT(kernel::Dist2(at(circumcentre), before), 1e-3);
    expectDistance(circumcentre, t.v[2], engine::Distance(model, at(circumcentre), at(t.v[0])));
  }
}

// The triangle of the disk with V0 at the centre and V1, V2 at distance 0.5 from it, 2w apart,
// whose excircle is a horocycle: the width between a circle's and a hypercycle's, halved until
// the kernel calls it one.
std::array<Point2, 3> IsoscelesInDisk(Real w) {
  return {{{0, 0}, {0.5L * std::cos(w), 0.5L * std::sin(w)}, {0.5L * std::cos(w), -0.5L * std::sin(w)}}};
}

using ExcircleKind = kernel::HyperbolicExcircle;

std::array<Point2, 3> HorocycleExcircleTriangle() {
  Real circle = 0.2L;
  Real hyper = 1.2L;
  for (int i = 0; i < 80; ++i) {
    const Real mid = (circle + hyper) / 2;
    std::array<Point2, 4> out{};
    const kernel::HyperbolicExcircle kind = kernel::HyperbolicExcircleDisk(IsoscelesInDisk(mid), out);
    if (kind == ExcircleKind::kHorocycle) return IsoscelesInDisk(mid);
    (kind == ExcircleKind::kCircle ? circle : hyper) = mid;
  }
  ADD_FAILURE() << "no horocycle found";
  return IsoscelesInDisk(hyper);
}

// Whether the Euclidean circle through t, u, w of the disk touches the geodesic through a and b at
// t: the circle's radius to t and the normal of the geodesic's carrier at t are one line.
void ExpectCurveTouchesSideAt(const Point2& t, const Point2& u, const Point2& w, const Point2& a, const Point2& b) {
  Point2 o{};
  ASSERT_TRUE(kernel::Circumcenter2(t, u, w, o));
  const Point2 radius = t - o;
  Point2 normal = b - a;
  Point2 carrier{};
  if (kernel::Dot2(a, a) > 1e-20L && kernel::Circumcenter2(a, b, (1 / kernel::Dot2(a, a)) * a, carrier)) {
    normal = t - carrier;
    EXPECT_NEAR(static_cast<double>(kernel::Cross2(radius, normal) / (kernel::Dist2(t, o) * kernel::Dist2(t, carrier))), 0,
                1e-9);
  } else {
    EXPECT_NEAR(static_cast<double>(kernel::Dot2(radius, normal) / (kernel::Dist2(t, o) * kernel::Dist2(a, b))), 0, 1e-9);
  }
}

// The excircle of a hyperbolic triangle is the curve tangent to the side and to the other two
// sides drawn on, in either model: a circle with its centre in the model, or the window's own
// horocycle or hypercycle through the touch points, whose centre and circle do not exist. Whatever
// it is, the step keeps four points, a circle, a hypercycle and a horocycle. The touch points lie
// in the model on their sides. A triangle of one line has none: the step is refused and adds
// nothing, not even the extensions of the sides.
TEST_F(TriangleCentres, TheHyperbolicExcircleIsACurveOfTheModelOrRefused) {
  struct Case {
    const char* name;
    bool halfPlane;
    std::array<Point2, 3> triangle;  // in the disk
    ExcircleKind curve;
  };
  const std::array<Point2, 3> circle{{{0.1, 0.05}, {0.3, -0.1}, {0.25, 0.2}}};
  const std::array<Point2, 3> horocycle = HorocycleExcircleTriangle();
  const std::array<Point2, 3> hypercycle{{{0.3L, -0.2L}, {0.85L, 0.1L}, {-0.1L, 0.7L}}};
  const std::vector<Case> cases{
      {"disk, circle", false, circle, ExcircleKind::kCircle},
      {"half-plane, circle", true, circle, ExcircleKind::kCircle},
      {"disk, horocycle", false, horocycle, ExcircleKind::kHorocycle},
      {"half-plane, horocycle", true, horocycle, ExcircleKind::kHorocycle},
      {"disk, hypercycle", false, hypercycle, ExcircleKind::kHypercycle},
      {"half-plane, hypercycle", true, hypercycle, ExcircleKind::kHypercycle},
      {"disk, one line", false, {{{-0.5, 0}, {0.1, 0}, {0.3, 0}}}, ExcircleKind::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(1);
    w.stepEngine.model.HalfPlane = c.halfPlane;
    const engine::GeometryModel& model = w.stepEngine.model;
    std::array<Point2, 3> p = c.triangle;
    if (c.halfPlane) {
      for (Point2& q : p) engine::DiskToHalfPlane(q);
    }
    const Triangle t = MakeTriangle(w, p);
    const engine::FigureTables& tb = w.tables();
    const int points = tb.last_point;
    const int circles = tb.last_circle;
    const int hypercycles = tb.last_hypercycle;
    const int horocycles = tb.last_horocycle;
    EXPECT_EQ(w.Step(134, {t.v[0], t.v[1], t.v[2], t.sides[0], t.sides[1], t.sides[2], 0, 0, 0}),
              c.curve == ExcircleKind::kNone ? 2 : 0);
    if (c.curve == ExcircleKind::kNone) {
      EXPECT_EQ(tb.last_point, points);
      EXPECT_EQ(tb.last_circle, circles);
      for (const int side : t.sides) {
        EXPECT_FALSE(tb.lines[side].extends_first || tb.lines[side].extends_second);
      }
      continue;
    }
    ASSERT_EQ(tb.last_point, points + 4);
    ASSERT_EQ(tb.last_circle, circles + 1);
    ASSERT_EQ(tb.last_hypercycle, hypercycles + 1);
    ASSERT_EQ(tb.last_horocycle, horocycles + 1);
    const int centre = points + 1;
    const bool withCentre = c.curve == ExcircleKind::kCircle;
    EXPECT_EQ(tb.PointExists(centre), withCentre);
    EXPECT_EQ(tb.circles[tb.last_circle].exists != 0, withCentre);
    EXPECT_EQ(tb.hypercycle_points[tb.last_hypercycle].exists != 0, c.curve == ExcircleKind::kHypercycle);
    EXPECT_EQ(tb.horocycle_points[tb.last_horocycle].exists != 0, c.curve == ExcircleKind::kHorocycle);
    const auto at = [&](int i) { return tb.xy[i]; };
    const auto disk = [&](int i) { return engine::DiskFromStored(model, at(i)); };
    for (int i = 1; i <= 3; ++i) {
      const Point2 q = at(centre + i);
      EXPECT_TRUE(tb.PointExists(centre + i));
      EXPECT_TRUE(c.halfPlane ? q.y > 0 : kernel::Dot2(q, q) < 1) << "point " << centre + i;
      EXPECT_GE(
          kernel::IndexListFind(tb.lines[t.sides[i - 1]].points, static_cast<std::uint16_t>(centre + i)), 0);
    }
    // Each touch point on its side's line, the curve through the three touching the side there.
    const std::array<std::array<int, 2>, 3> ends{{{t.v[0], t.v[1]}, {t.v[1], t.v[2]}, {t.v[0], t.v[2]}}};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const Real along = engine::Distance(model, at(ends[i][0]), at(ends[i][1]));
      const Real viaTouch = engine::Distance(model, at(ends[i][0]), at(centre + 1 + i)) +
                            engine::Distance(model, at(centre + 1 + i), at(ends[i][1]));
      const Real beyond = engine::Distance(model, at(ends[i][0]), at(centre + 1 + i)) -
                          engine::Distance(model, at(ends[i][1]), at(centre + 1 + i));
      // Between the ends on the side V1V2, past the far vertex on the other two.
      EXPECT_NEAR(static_cast<double>(i == 1 ? viaTouch : beyond), static_cast<double>(along), 1e-9);
      ExpectCurveTouchesSideAt(disk(centre + 1 + i), disk(centre + 1 + (i + 1) % 3), disk(centre + 1 + (i + 2) % 3),
                               disk(ends[i][0]), disk(ends[i][1]));
    }
    if (!withCentre) {
      // The curve lists the touch points and runs through them; a click on it finds it.
      const bool hyper = c.curve == ExcircleKind::kHypercycle;
      const int h = hyper ? tb.last_hypercycle : tb.last_horocycle;
      const kernel::SegmentRecord& listing = hyper ? tb.hypercycle_points[h] : tb.horocycle_points[h];
      ASSERT_EQ(listing.points.count, 3);
      const kernel::HypCurveRecord& r = hyper ? tb.hypercycles[h] : tb.horocycles[h];
      const Point2 drawnCentre = hyper ? r.points[2] : r.points[1];
      const Real radius = kernel::Dist2(drawnCentre, r.points[0]);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(listing.points.entries[i], centre + 1 + i);
        EXPECT_NEAR(static_cast<double>(kernel::Dist2(drawnCentre, at(centre + 1 + i)) / radius), 1, 1e-9);
      }
      const engine::ObjectsAtClick hit = hyper ? engine::FindHypercyclesAt(tb, at(centre + 2), 1e-6L)
                                               : engine::FindHorocyclesAt(tb, at(centre + 2), 1e-6L);
      EXPECT_EQ(hit.first, h);
      EXPECT_LT(engine::FindCirclesAt(tb, model, at(centre + 2), 1e-6L).first, 0);
      continue;
    }
    const Real radius = tb.circle_radius[tb.last_circle];
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(static_cast<double>(engine::Distance(model, at(centre), at(centre + i))), static_cast<double>(radius),
                  1e-9);
    }
    // The centre lies on the bisector at the first vertex.
    EXPECT_NEAR(static_cast<double>(engine::AngleAt(model, at(t.v[1]), at(t.v[0]), at(centre))),
                static_cast<double>(engine::AngleAt(model, at(centre), at(t.v[0]), at(t.v[2]))), 1e-9);
  }
}

// Dragging a vertex across triangles whose excircle is a circle, a hypercycle or a horocycle keeps
// the step's objects in their places (the centre, the circle and the two curves stop and start
// existing there), so a later hypercycle, and the points where a line meets it, keep theirs.
TEST_F(TriangleCentres, TheHyperbolicExcircleKeepsItsObjectsAcrossKinds) {
  PlaneWindow w(1);
  const Triangle t = MakeTriangle(w, {{{0.1, 0.05}, {0.3, -0.1}, {0.25, 0.2}}});
  ASSERT_EQ(w.Step(134, {t.v[0], t.v[1], t.v[2], t.sides[0], t.sides[1], t.sides[2], 0, 0, 0}), 0);
  const engine::FigureTables& tb = w.tables();
  const int centre = tb.last_point - 3;
  const int circle = tb.last_circle;
  const int hypercycle = tb.last_hypercycle;
  const int horocycle = tb.last_horocycle;
  ASSERT_GE(hypercycle, 0);
  ASSERT_GE(horocycle, 0);
  // A later hypercycle on the side V1V2 through a point, met by a line from V0 that crosses it
  // beside that point.
  const int q = w.FreePoint(0.0L, -0.3L);
  ASSERT_EQ(w.Step(130, {t.sides[1], q}), 0);
  const int later = tb.last_hypercycle;
  const int r = w.FreePoint(-0.1L, -0.3L);
  ASSERT_EQ(w.Step(116, {t.v[0], r, -1, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(171, {tb.last_line, later, -1}), 0);
  const int points = tb.last_point;
  ASSERT_TRUE(tb.PointExists(points - 1) || tb.PointExists(points));
  const std::array<Point2, 3> horocycleTriangle = HorocycleExcircleTriangle();
  const struct {
    const char* name;
    std::array<Point2, 3> triangle;
    ExcircleKind curve;
  } drags[] = {{"hypercycle", {{{0.1, 0.05}, {0.3, -0.1}, {0.7L, 0.55L}}}, ExcircleKind::kHypercycle},
               {"circle", {{{0.1, 0.05}, {0.3, -0.1}, {0.25, 0.2}}}, ExcircleKind::kCircle},
               {"horocycle", horocycleTriangle, ExcircleKind::kHorocycle},
               {"hypercycle again", {{{0.1, 0.05}, {0.3, -0.1}, {-0.3L, 0.1L}}}, ExcircleKind::kHypercycle}};
  for (const auto& d : drags) {
    SCOPED_TRACE(d.name);
    for (int i = 0; i < 3; ++i) w.tables().xy[t.v[i]] = d.triangle[i];
    w.ReplayConstruction(true);
    EXPECT_EQ(tb.last_point, points);
    EXPECT_EQ(tb.last_hypercycle, later);
    EXPECT_EQ(tb.PointExists(centre), d.curve == ExcircleKind::kCircle);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tb.PointExists(centre + i));
    EXPECT_EQ(tb.circles[circle].exists != 0, d.curve == ExcircleKind::kCircle);
    EXPECT_EQ(tb.hypercycle_points[hypercycle].exists != 0, d.curve == ExcircleKind::kHypercycle);
    EXPECT_EQ(tb.horocycle_points[horocycle].exists != 0, d.curve == ExcircleKind::kHorocycle);
    EXPECT_TRUE(tb.hypercycle_points[later].exists);
    EXPECT_EQ(tb.hypercycles[later].owner, t.sides[1]);
    // Where the line meets the later hypercycle: on both.
    int met = 0;
    for (const int p : {points - 1, points}) {
      if (!tb.PointExists(p)) continue;
      ++met;
      EXPECT_GE(kernel::IndexListFind(tb.hypercycle_points[later].points, static_cast<std::uint16_t>(p)), 0);
    }
    EXPECT_GT(met, 0);
  }
}

// A disk triangle whose excircle is a horocycle or a hypercycle, with its sides and the excircle.
struct CurveExcircle {
  Triangle t;
  int first = -1;  // the first touch point; the missing centre is the point before it
  int curve = -1;  // the horocycle or hypercycle
};
CurveExcircle MakeCurveExcircle(PlaneWindow& w, ExcircleKind curve) {
  CurveExcircle e;
  const std::array<Point2, 3> hypercycle{{{0.3L, -0.2L}, {0.85L, 0.1L}, {-0.1L, 0.7L}}};
  e.t = MakeTriangle(w, curve == ExcircleKind::kHorocycle ? HorocycleExcircleTriangle() : hypercycle);
  EXPECT_EQ(w.Step(134, {e.t.v[0], e.t.v[1], e.t.v[2], e.t.sides[0], e.t.sides[1], e.t.sides[2], 0, 0, 0}),
            0);
  e.first = w.tables().last_point - 2;
  e.curve = curve == ExcircleKind::kHorocycle ? w.tables().last_horocycle : w.tables().last_hypercycle;
  return e;
}

// A line through the second vertex and the touch point on the third side meets the excircle there
// and once more: the new point lies on the curve's carrier in the model and is listed on the
// line and on the curve, as for any horocycle or hypercycle.
TEST_F(TriangleCentres, ALineMeetsTheHyperbolicExcircleThatIsAHorocycleOrAHypercycle) {
  for (const ExcircleKind curve : {ExcircleKind::kHorocycle, ExcircleKind::kHypercycle}) {
    const bool hyper = curve == ExcircleKind::kHypercycle;
    SCOPED_TRACE(hyper ? "hypercycle" : "horocycle");
    PlaneWindow w(1);
    const CurveExcircle e = MakeCurveExcircle(w, curve);
    ASSERT_GE(e.curve, 0);
    const engine::FigureTables& tb = w.tables();
    const int touch = e.first + 2;
    ASSERT_EQ(w.Step(116, {e.t.v[1], touch, -1, 0, 0, 0}), 0);
    const int line = tb.last_line;
    ASSERT_EQ(hyper ? w.NewLineHypercycleIntersection(line, e.curve)
                    : w.NewLineHorocycleIntersection(line, e.curve),
              0);
    // Of the step's two places one is the new point; the touch point itself is not made again.
    ASSERT_NE(tb.PointExists(tb.last_point), tb.PointExists(tb.last_point - 1));
    const int p = tb.PointExists(tb.last_point) ? tb.last_point : tb.last_point - 1;
    EXPECT_GT(kernel::Dist2(tb.xy[p], tb.xy[touch]), 0.01L);
    const kernel::HypCurveRecord& r = hyper ? tb.hypercycles[e.curve] : tb.horocycles[e.curve];
    const Point2 centre = hyper ? r.points[2] : r.points[1];
    EXPECT_NEAR(static_cast<double>(kernel::Dist2(centre, tb.xy[p]) / kernel::Dist2(centre, tb.xy[touch])), 1,
                1e-9);
    const kernel::SegmentRecord& listing =
        hyper ? tb.hypercycle_points[e.curve] : tb.horocycle_points[e.curve];
    EXPECT_GE(kernel::IndexListFind(listing.points, static_cast<std::uint16_t>(p)), 0);
    EXPECT_GE(kernel::IndexListFind(tb.lines[line].points, static_cast<std::uint16_t>(p)), 0);
  }
}

// The fill dialog fills circles: the excircle that is a horocycle or hypercycle is not one, so
// the entry of its kept circle names no point and is refused with a message, and no fill is added.
TEST_F(TriangleCentres, TheFillDialogRefusesTheExcircleThatIsNoCircle) {
  constexpr int kCmdFillRegions = 788;
  for (const ExcircleKind curve : {ExcircleKind::kHorocycle, ExcircleKind::kHypercycle}) {
    PlaneWindow w(1);
    const CurveExcircle e = MakeCurveExcircle(w, curve);
    ASSERT_TRUE(w.DispatchCommand(kCmdFillRegions));
    plane::TFillDlg& d = *w.fillDialog();
    const int entry = w.tables().last_circle;
    ASSERT_EQ(d.ListCount(plane::kFillCurves), entry + 1);
    std::string centreName;
    w.tables().GetPointName(e.first - 1, centreName);
    EXPECT_EQ(d.ListText(plane::kFillCurves, entry).find(centreName), std::string::npos)
        << d.ListText(plane::kFillCurves, entry);
    d.ListSelect(plane::kFillCurves, entry);
    d.chosen = entry;
    d.CheckItem(plane::kFillPolygonChoice, false);
    d.CheckItem(plane::kFillCurveChoice, true);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    d.PressButton(plane::kFillMake);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"could not find"});
    EXPECT_TRUE(w.fills.empty());
    w.Destroy();
  }
}

// The excircle's curve comes back with the figure read from its file, goes with Undo and returns
// with Redo.
TEST_F(TriangleCentres, TheHyperbolicExcircleCurveSurvivesAFileUndoAndRedo) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  for (const ExcircleKind curve : {ExcircleKind::kHorocycle, ExcircleKind::kHypercycle}) {
    const bool hyper = curve == ExcircleKind::kHypercycle;
    SCOPED_TRACE(hyper ? "hypercycle" : "horocycle");
    const std::string path = (folder_ / "excircle.kv2").string();
    kernel::SegmentRecord listed;
    kernel::HypCurveRecord made;
    {
      PlaneWindow w(1);
      const CurveExcircle e = MakeCurveExcircle(w, curve);
      ASSERT_GE(e.curve, 0);
      ASSERT_GE(e.curve, 0);
      listed = hyper ? w.tables().hypercycle_points[e.curve] : w.tables().horocycle_points[e.curve];
      made = hyper ? w.tables().hypercycles[e.curve] : w.tables().horocycles[e.curve];
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      w.Destroy();
    }
    PlaneWindow r(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
    const engine::FigureTables& tb = r.tables();
    const auto check = [&](bool present) {
      const int last = hyper ? tb.last_hypercycle : tb.last_horocycle;
      ASSERT_EQ(last, present ? 0 : -1);
      if (!present) return;
      const kernel::SegmentRecord& listing = hyper ? tb.hypercycle_points[0] : tb.horocycle_points[0];
      const kernel::HypCurveRecord& record = hyper ? tb.hypercycles[0] : tb.horocycles[0];
      EXPECT_TRUE(listing.exists);
      EXPECT_EQ(listing.points.count, listed.points.count);
      EXPECT_EQ(listing.points.entries, listed.points.entries);
      EXPECT_EQ(record.owner, made.owner);
      EXPECT_EQ(record.index1, made.index1);
      for (int k = 0; k < 3; ++k) ExpectAt(record.points[k], made.points[k]);
    };
    check(true);
    ASSERT_TRUE(r.DispatchCommand(kCmdUndo));
    check(false);
    ASSERT_TRUE(r.DispatchCommand(kCmdRedo));
    check(true);
    r.Destroy();
  }
}

// Whether point p lies on the Euclidean carrier of the hypercycle or horocycle record.
bool OnCurve(const kernel::HypCurveRecord& r, bool hypercycle, const Point2& p) {
  if (hypercycle && r.shape != 0) {
    const Point2 along = r.points[1] - r.points[0];
    return std::abs(kernel::Cross2(along, p - r.points[0])) < 1e-12L * kernel::Dot2(along, along);
  }
  const Point2& centre = hypercycle ? r.points[2] : r.points[1];
  const Real radius = kernel::Dist2(centre, r.points[0]);
  return std::abs(kernel::Dist2(centre, p) - radius) < 1e-12L * radius;
}

// An unrevised excircle step keeps the places of its four points and its circle
// only, whatever its curve is (a horocycle or hypercycle is drawn through its touch points in the
// circle's place), so every later step finds the objects it named when it was saved: equidistant
// curves of a side through a point Q (up to the table's last place), a horocycle, a point on the
// last curve and one on the horocycle, the segment between them and the circle about Q through the
// first. The steps are written as files without the revision word hold them; the figure is opened from its file,
// dragged, undone and redone, shown in the half-plane, saved and opened again. A step the program
// makes now keeps a place in each table, and its figure opens as saved too.
TEST_F(TriangleCentres, AnExcircleSavedWithoutCurvePlacesKeepsTheObjectsLaterStepsName) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  struct Case {
    const char* name;
    std::array<Point2, 3> triangle;
    ExcircleKind curve;
    int curves;           // equidistant curves after the excircle
    bool keepsCurvePlaces;  // the excircle step as the program makes it now
  };
  const std::array<Point2, 3> circle{{{0.1, 0.05}, {0.3, -0.1}, {0.25, 0.2}}};
  const std::array<Point2, 3> hypercycle{{{0.3L, -0.2L}, {0.85L, 0.1L}, {-0.1L, 0.7L}}};
  const std::vector<Case> cases{
      {"circle", circle, ExcircleKind::kCircle, 1, false},
      {"hypercycle", hypercycle, ExcircleKind::kHypercycle, 1, false},
      {"horocycle", HorocycleExcircleTriangle(), ExcircleKind::kHorocycle, 1, false},
      {"hypercycle, a full table of curves", hypercycle, ExcircleKind::kHypercycle, engine::kLastHypCurveLimit + 1,
       false},
      {"hypercycle, as made now", hypercycle, ExcircleKind::kHypercycle, 1, true},
  };
  const std::string path = (folder_ / "older-excircle.kvh").string();
  const std::string resaved = (folder_ / "older-excircle-again.kvh").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The places the file's steps name.
    const int base = c.keepsCurvePlaces ? 1 : 0;
    const int lastCurve = base + c.curves - 1;
    const int horocycle = base;
    {
      PlaneWindow w(1);
      const Triangle t = MakeTriangle(w, c.triangle);
      const int q = w.FreePoint(0.0L, -0.3L);
      std::deque<kernel::ConstructionRecord> steps = w.history().steps;
      const auto add = [&](int kind, std::vector<int> ops, std::uint8_t flag = 0, Real parameter = 0) {
        kernel::ConstructionRecord step;
        kernel::InitConstruction(step, static_cast<kernel::StepKind>(kind), -1, -1, -1, -1, -1, -1, parameter, 0, 0,
                                 0, 0, 0);
        for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
        step.flag = flag;
        steps.push_back(step);
      };
      add(134, {t.v[0], t.v[1], t.v[2], t.sides[0], t.sides[1], t.sides[2], 0, 0, 0},
          c.keepsCurvePlaces ? engine::kKeepsCurvePlaces : 0);
      // An excircle without the places was saved by a program before steps kept their revision.
      if (!c.keepsCurvePlaces) steps.back().revision = kernel::kUnrevisedStep;
      for (int k = 0; k < c.curves; ++k) add(130, {t.sides[1], q});
      add(138, {t.v[0], t.v[1], t.sides[0], t.v[0]});
      add(207, {lastCurve}, engine::kCarriesParameter, 0.3L);
      add(209, {horocycle}, engine::kCarriesParameter, 0.25L);
      add(111, {q + 5, q + 6, -1, 0, 0, 0});
      add(91, {q, q + 5, -1, 0, 0, 0});
      w.history().ReplaceSteps(std::move(steps));
      w.history().IdentifySteps();
      w.ReplayConstruction(true);
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      w.fileMsg.modified = 0;
      w.Destroy();
    }
    PlaneWindow r(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
    const engine::FigureTables& tb = r.tables();
    // Points A, B, C, Q, the excircle's four, one on the curve and one on the horocycle.
    const int q = 3;
    const int onCurve = q + 5;
    const int onHorocycle = q + 6;
    const auto check = [&](const char* when) {
      SCOPED_TRACE(when);
      ASSERT_EQ(tb.last_point, onHorocycle);
      ASSERT_EQ(tb.last_hypercycle, lastCurve);
      ASSERT_EQ(tb.last_horocycle, horocycle);
      ASSERT_EQ(tb.last_circle, 1);
      const bool withCentre = c.curve == ExcircleKind::kCircle;
      EXPECT_EQ(tb.PointExists(q + 1), withCentre);
      for (int i = 2; i <= 6; ++i) EXPECT_TRUE(tb.PointExists(q + i)) << i;
      // The excircle's curve, in the circle's place or in its own table.
      if (c.keepsCurvePlaces) {
        EXPECT_FALSE(tb.circles[0].exists);
        EXPECT_TRUE(tb.hypercycle_points[0].exists);
        for (int i = 2; i <= 4; ++i) EXPECT_TRUE(OnCurve(tb.hypercycles[0], true, tb.xy[q + i])) << i;
      } else {
        EXPECT_TRUE(tb.circles[0].exists);
        EXPECT_EQ(tb.circles[0].drawn, withCentre ? 1 : kernel::kCircleThroughListedPoints);
      }
      for (int h = base; h <= lastCurve; ++h) {
        EXPECT_TRUE(tb.hypercycle_points[h].exists) << h;
        EXPECT_EQ(tb.hypercycles[h].owner, 1) << h;
      }
      EXPECT_TRUE(tb.horocycle_points[horocycle].exists);
      EXPECT_TRUE(OnCurve(tb.hypercycles[lastCurve], true, tb.xy[onCurve]));
      EXPECT_TRUE(OnCurve(tb.horocycles[horocycle], false, tb.xy[onHorocycle]));
      const kernel::SegmentRecord& segment = tb.lines[tb.last_line];
      EXPECT_TRUE(segment.exists);
      EXPECT_EQ(segment.points.entries[0], onCurve);
      EXPECT_EQ(segment.points.entries[segment.points.count - 1], onHorocycle);
      EXPECT_TRUE(tb.circles[1].exists);
      EXPECT_EQ(tb.circles[1].centre, q);
      EXPECT_EQ(tb.circles[1].points[0], onCurve);
    };
    check("opened");
    plane_test::DragPoint(r, q, {0.02L, -0.32L});
    ASSERT_GT(kernel::Dist2(tb.xy[q], {0.0L, -0.3L}), 0.005L);
    check("dragged");
    ASSERT_TRUE(r.DispatchCommand(kCmdUndo));
    ASSERT_TRUE(r.DispatchCommand(kCmdRedo));
    check("undone and redone");
    r.ToggleHalfPlane();
    check("shown in the half-plane");
    r.ToggleHalfPlane();
    ASSERT_TRUE(plane_test::SaveFigureTo(r, resaved));
    r.fileMsg.modified = 0;
    PlaneWindow again(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(again, resaved), 0);
    EXPECT_EQ(again.history().steps.size(), r.history().steps.size());
    EXPECT_EQ(again.tables().last_hypercycle, lastCurve);
    EXPECT_TRUE(OnCurve(again.tables().hypercycles[lastCurve], true, again.tables().xy[onCurve]));
    EXPECT_TRUE(OnCurve(again.tables().horocycles[horocycle], false, again.tables().xy[onHorocycle]));
    again.fileMsg.modified = 0;
    again.Destroy();
    r.Destroy();
  }
}

}  // namespace
