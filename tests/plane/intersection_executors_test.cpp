// Intersections of lines and circles as steps: which computed points count (segments, rays, arcs,
// Autoextend), reuse of points already there, placeholders of failed steps, descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/step_engine.h"
#include "kernel/construction_record.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "support/extended_expect.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using IntersectionSteps = IsolatedFolders;

// Line index that stands for the x axis in an intersection step's operands; its two point operands
// are then given as 0, 0, and the step text names it "x axis".
constexpr int kXAxis = -10;
// Step kinds passed to Step: segment, whole line and ray records made from two points, and a
// circle about its first operand through its second.
constexpr int kSegment = 111;
constexpr int kLine = 116;
constexpr int kRay = 117;
constexpr int kCircle = 91;

// A line record of the kind from a to b; its index.
int MakeLine(PlaneWindow& w, int kind, int a, int b) {
  // Every construction here is expected to succeed, and the record it adds is taken to be the last
  // line, so the index is read back from last_line.
  EXPECT_EQ(w.Step(kind, {a, b}), 0);
  return w.tables().last_line;
}

// A circle about centre through on; like MakeLine, the new record's index is read from
// last_circle.
int MakeCircle(PlaneWindow& w, int centre, int on) {
  EXPECT_EQ(w.Step(kCircle, {centre, on}), 0);
  return w.tables().last_circle;
}

bool Listed(const kernel::SegmentRecord& line, int p) {
  // Only the first count entries of the line's point list are live; an intersection that lands on
  // a line is expected to be appended there.
  for (int i = 0; i < line.points.count; ++i) {
    if (line.points.entries[i] == p) return true;
  }
  return false;
}

void ExpectPoint(const PlaneWindow& w, int p, Point2 at) {
  // ASSERT returns from this helper early when the point is absent, so the coordinates are read
  // only from an existing point, each within 1e-12.
  ASSERT_TRUE(w.tables().PointExists(p));
  EXPECT_REAL_NEAR(w.tables().xy[p].x, at.x, 1e-12L);
  EXPECT_REAL_NEAR(w.tables().xy[p].y, at.y, 1e-12L);
}

// AB runs from (0, 0) to (1, 0) and CD is vertical at x = 3 from -1 to 1: they cross at (3, 0), on
// CD but beyond B on AB's extension.
TEST_F(IntersectionSteps, SegmentsMeetingOnlyOnTheirExtensionsNeedAutoextend) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  const int c = w.FreePoint(3, -1);
  const int d = w.FreePoint(3, 1);
  const int ab = MakeLine(w, kSegment, a, b);
  const int cd = MakeLine(w, kSegment, c, d);
  const std::size_t steps = w.history().steps.size();

  // Without Autoextend the step fails with 138; no point is made (last_point is still d) and no
  // step is added to the history.
  EXPECT_EQ(w.Step(103, {a, b, c, d, ab, cd}), 138);
  EXPECT_EQ(w.tables().last_point, d);
  EXPECT_EQ(w.history().steps.size(), steps);

  // With Autoextend the same operands succeed and the crossing is listed on both segments.
  w.autoExtend = true;
  ASSERT_EQ(w.Step(103, {a, b, c, d, ab, cd}), 0);
  const int x = w.tables().last_point;
  ExpectPoint(w, x, {3, 0});
  EXPECT_TRUE(Listed(w.tables().lines[ab], x));
  EXPECT_TRUE(Listed(w.tables().lines[cd], x));
  // The new point is the fifth, so it is named E after A to D.
  EXPECT_EQ(w.stepText, "E = AB intersect CD");

  // With the x axis, which is named as such; a point outside the view is a warning, and kept.
  EXPECT_EQ(w.Step(103, {c, d, 0, 0, cd, kXAxis}), 0);
  // The x axis counts as a whole line, so CD's extension is not needed here.
  EXPECT_EQ(w.stepText, "F = CD intersect x axis");
  const int far = w.FreePoint(100, 2);
  const int farLine = MakeLine(w, kLine, d, far);
  // The line through D(3, 1) and (100, 2) falls 1 per 97 across, so it meets the x axis at x =
  // -94, outside the view: the result is the warning -1, yet the step is kept.
  EXPECT_EQ(w.Step(103, {d, far, 0, 0, farLine, kXAxis}), -1);
  EXPECT_EQ(w.history().steps.back().kind, 103);

  // Parallel lines and an unusable index.
  EXPECT_EQ(w.Step(103, {a, b, a, b, ab, kXAxis}), 138);
  EXPECT_EQ(w.Step(103, {a, b, c, d, ab, -1}), 135);
}

TEST_F(IntersectionSteps, ARaysStartIsOnTheRayAndAPointJustBehindItIsNot) {
  struct Case {
    Real crossingX;
    int expected;
  };
  // A ray from (0, 0) through (1, 0) against a vertical line at crossingX: its start and a point
  // 1e-15 ahead count as on it, a point 1e-6 behind does not.
  for (const Case& k : {Case{0, 0}, Case{1e-15L, 0}, Case{-1e-6L, 138}, Case{5, 0}}) {
    PlaneWindow w(0);
    const int a = w.FreePoint(0, 0);
    const int b = w.FreePoint(1, 0);
    const int ray = MakeLine(w, kRay, a, b);
    const int c = w.FreePoint(k.crossingX, -1);
    const int d = w.FreePoint(k.crossingX, 1);
    const int cd = MakeLine(w, kLine, c, d);
    // Reversed: a ray that goes on past its first point only is a ray from b through a.
    kernel::SegmentRecord& r = w.tables().lines[ray];
    std::swap(r.extends_first, r.extends_second);
    // With the flags swapped every crossingX up to 1 is on the part, so 0, 1e-15 and -1e-6 are in
    // and 5 is out.
    EXPECT_EQ(w.PointOnLinePart(ray, {k.crossingX, 0}), k.crossingX <= 1) << static_cast<double>(k.crossingX);
    // Swapping back restores the ray from a before the step, so the step sees the original
    // direction.
    std::swap(r.extends_first, r.extends_second);

    // Only the crossing 1e-6 behind the start is off the ray, and it fails with 138 as the
    // segments did without Autoextend.
    EXPECT_EQ(w.Step(103, {a, b, c, d, ray, cd}), k.expected) << "crossing at x = " << static_cast<double>(k.crossingX);
  }
}

TEST_F(IntersectionSteps, AnArcHoldsThePointsWithinItsAngleFromItsFirstPoint) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int p = w.FreePoint(1, 0);
  const int circle = MakeCircle(w, o, p);
  // h = cos 45° = sin 45°, the coordinate of the unit circle's points at ±45 degrees.
  const Real h = std::sqrt(Real{0.5});
  struct Case {
    Real arc;
    Real degrees;
    bool on;
  };
  // Arc angles are measured from the first point p at angle 0: a positive arc turns anticlockwise,
  // a negative one clockwise, and 360 holds the whole circle.
  for (const Case& k : {Case{90, 45, true}, Case{90, -45, false}, Case{-90, -45, true}, Case{-90, 45, false},
                        Case{90, 135, false}, Case{360, -45, true}, Case{360, 180, true}}) {
    kernel::SetArcAngle(w.tables().circles[circle], k.arc);
    const Real r = k.degrees * std::numbers::pi_v<Real> / 180;
    EXPECT_EQ(w.PointOnCircleArc(circle, {std::cos(r), std::sin(r)}), k.on)
        << static_cast<double>(k.arc) << " " << static_cast<double>(k.degrees);
  }

  // The vertical line through the points at +45 and -45 degrees meets the +90 arc once: the point
  // at -45 is a placeholder.
  kernel::SetArcAngle(w.tables().circles[circle], 90);
  const int a = w.FreePoint(h, -2);
  const int b = w.FreePoint(h, 2);
  const int ab = MakeLine(w, kLine, a, b);
  // Kind 104 meets a line with a circle; the last operand -1 names no point already known to lie
  // on both.
  ASSERT_EQ(w.Step(104, {a, b, o, p, ab, circle, -1}), 0);
  const int last = w.tables().last_point;
  // Two point indices are taken for the two crossings even when only one counts.
  EXPECT_EQ(last, b + 2);
  // The test does not fix which of the two slots holds the counted point, so it picks the one that
  // exists.
  const int made = w.tables().exists[b + 1] ? b + 1 : b + 2;
  EXPECT_FALSE(w.tables().exists[made == b + 1 ? b + 2 : b + 1]);
  ExpectPoint(w, made, {h, h});
  // The counted point is appended as the last entry of the circle's own point list.
  EXPECT_EQ(w.tables().circles[circle].points[w.tables().circles[circle].count - 1], made);
  EXPECT_TRUE(Listed(w.tables().lines[ab], made));
}

TEST_F(IntersectionSteps, ALineAndACircleGiveTheirPointsOrNothing) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int p = w.FreePoint(2, 0);
  const int circle = MakeCircle(w, o, p);
  const int a = w.FreePoint(-1, 0);
  const int b = w.FreePoint(1, 0);
  const int inside = MakeLine(w, kSegment, a, b);
  const int before = w.tables().last_point;
  // The segment from (-1, 0) to (1, 0) lies inside the circle of radius 2: result 2, and no point
  // indices are taken at all.
  EXPECT_EQ(w.Step(104, {a, b, o, p, inside, circle, -1}), 2);
  EXPECT_EQ(w.tables().last_point, before);

  // The whole line meets the circle at p again: with p named as known, p is reused.
  const int line = MakeLine(w, kLine, a, b);
  // The whole line meets the circle at p(2, 0) and (-2, 0); passing p as the known point makes the
  // step reuse it instead of making a copy.
  ASSERT_EQ(w.Step(104, {a, b, o, p, line, circle, p}), 0);
  ASSERT_EQ(w.tables().last_point, before + 2);
  EXPECT_FALSE(w.tables().exists[before + 1]);
  ExpectPoint(w, before + 2, {-2, 0});
  // B is the reused p and F the new point at before + 2; the empty slot before + 1 is not named.
  EXPECT_EQ(w.stepText, "BF = CD intersect circle AB");
  EXPECT_TRUE(Listed(w.tables().lines[line], before + 2));
}

TEST_F(IntersectionSteps, CirclesSharingAPointAddOnlyTheOtherAndThenNothing) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int p = w.FreePoint(1, 0);
  const int q = w.FreePoint(1, 1);
  const int c1 = MakeCircle(w, o, p);
  const int c2 = MakeCircle(w, q, p);
  // Circles of radius 1 about (0, 0) and (1, 1) meet at p(1, 0) and (0, 1); p is shared already,
  // so only (0, 1) is made.
  ASSERT_EQ(w.Step(105, {o, p, q, p, c1, c2}), 0);
  ASSERT_EQ(w.tables().last_point, q + 2);
  const int made = w.tables().exists[q + 1] ? q + 1 : q + 2;
  ExpectPoint(w, made, {0, 1});
  EXPECT_NE(w.stepText.find("B"), std::string::npos);
  EXPECT_EQ(w.stepText.substr(w.stepText.find(" =")), " = circle AB intersect circle CB");

  // Now they share two listed points: nothing to construct, and the step is not kept.
  const std::size_t steps = w.history().steps.size();
  // Both crossings are now listed on both circles, so the step returns 2 and is not recorded.
  EXPECT_EQ(w.Step(105, {o, p, q, p, c1, c2}), 2);
  EXPECT_EQ(w.tables().last_point, q + 2);
  EXPECT_EQ(w.history().steps.size(), steps);

  // Apart: nothing.
  const int far = w.FreePoint(10, 0);
  const int farOn = w.FreePoint(10.5L, 0);
  const int c3 = MakeCircle(w, far, farOn);
  // Radius 0.5 about (10, 0) lies far outside the unit circle: no crossing, result 2.
  EXPECT_EQ(w.Step(105, {o, p, far, farOn, c1, c3}), 2);
}

TEST_F(IntersectionSteps, AFailedIntersectionKeepsTheIndicesOfLaterPoints) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(2, 0);
  const int c = w.FreePoint(1, -1);
  const int d = w.FreePoint(1, 1);
  const int ab = MakeLine(w, kSegment, a, b);
  const int cd = MakeLine(w, kSegment, c, d);
  ASSERT_EQ(w.Step(103, {a, b, c, d, ab, cd}), 0);
  const int x = w.tables().last_point;
  const int after = w.FreePoint(5, 5);

  // Moving C and D to x = 7 puts CD beyond AB's end at x = 2, so the crossing at (1, 0) fails on
  // replay.
  w.tables().xy[c] = {7, -1};  // dragged: the segments no longer cross
  w.tables().xy[d] = {7, 1};
  w.ReplayConstruction(false);
  // The failed point leaves its slot empty rather than being removed, so the point made after it
  // keeps its index and its place (5, 5).
  EXPECT_FALSE(w.tables().exists[x]);
  EXPECT_EQ(w.tables().last_point, after);
  EXPECT_EQ(w.tables().xy[after].x, 5);
}

TEST_F(IntersectionSteps, HyperbolicSegmentsMeetInTheDiskOrWarnBeyondTheirEnds) {
  PlaneWindow w(1);
  const int a = w.FreePoint(-0.5L, 0);
  const int b = w.FreePoint(0.5L, 0);
  const int c = w.FreePoint(0, -0.5L);
  const int d = w.FreePoint(0, 0.5L);
  const int ab = MakeLine(w, kSegment, a, b);
  const int cd = MakeLine(w, kSegment, c, d);
  // In the disk both segments lie on diameters, which are geodesics, so they cross at the centre.
  ASSERT_EQ(w.Step(103, {a, b, c, d, ab, cd}), 0);
  ExpectPoint(w, w.tables().last_point, {0, 0});

  // A short segment on a geodesic arc that the other one would reach beyond its end.
  const int e = w.FreePoint(0.3L, 0.1L);
  const int f = w.FreePoint(0.4L, 0.3L);
  const int ef = MakeLine(w, kSegment, e, f);
  // Without Autoextend the crossing beyond EF's end fails with 138; with it the step returns the
  // warning -2 instead.
  EXPECT_EQ(w.Step(103, {a, b, e, f, ab, ef}), 138);
  w.autoExtend = true;
  EXPECT_EQ(w.Step(103, {a, b, e, f, ab, ef}), -2);
}


// A line and a conic of each form: the points found on the line's drawn part, in either order.
TEST_F(IntersectionSteps, ALineMeetsAConicOfEachForm) {
  const Real r3 = std::sqrt(Real{3});
  const Real r2 = std::sqrt(Real{2});
  struct Case {
    const char* what;
    int form;
    std::vector<Point2> defining;
    std::vector<std::string> texts;
    Point2 a, b;  // the line's points; a == b names the x axis instead
    int lineKind;
    int expected;
    std::vector<Point2> points;
  };
  // Form 4 with foci ±1 and eccentricity 0.5 has semi-axis 1 / 0.5 = 2; form 0 through (2, 0) has
  // semi-axes 2 and √3; the hyperbola through (1, 0) has vertices ±1; the parabola with focus (0,
  // 1) and directrix y = -1 is y = x²/4, so y = 1 at x = ±2.
  const std::vector<Case> cases{
      {"foci and eccentricity, x axis", 4, {{-1, 0}, {1, 0}}, {"0.5"}, {0, 0}, {0, 0}, 0, 0, {{2, 0}, {-2, 0}}},
      {"eccentricity exactly 1", 4, {{-1, 0}, {1, 0}}, {"1"}, {0, 0}, {0, 0}, 0, 30, {}},
      {"ellipse by foci and a point, segment", 0, {{-1, 0}, {1, 0}, {2, 0}}, {}, {0, -1}, {0, 5}, kSegment, 0,
       {{0, r3}}},
      {"hyperbola by foci and a point", 2, {{-2, 0}, {2, 0}, {1, 0}}, {}, {0, 0}, {0, 0}, 0, 0, {{1, 0}, {-1, 0}}},
      {"focus and directrix, eccentricity 1", 1, {{0, 1}, {-1, -1}, {1, -1}}, {"1"}, {-5, 1}, {5, 1}, kLine, 0,
       {{2, 1}, {-2, 1}}},
      {"parabola by focus and directrix", 3, {{0, 1}, {-1, -1}, {1, -1}}, {}, {-5, 1}, {5, 1}, kLine, 0,
       {{2, 1}, {-2, 1}}},
      {"five points", 5, {{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {r2, r2}}, {}, {-5, 0}, {5, 0}, kLine, 0,
       {{2, 0}, {-2, 0}}},
      {"equation", 6, {}, {"1,0,1,0,0,0-4,"}, {0, -5}, {0, 5}, kLine, 0, {{0, 2}, {0, -2}}},
      {"missing the line's part", 6, {}, {"1,0,1,0,0,0-4,"}, {0, -1}, {0, 1}, kSegment, 2, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlaneWindow w(0);
    // Operand layout: 0 and 1 the line's points, 2 to 6 the conic's defining points, 7 the form, 8
    // the line index; unused slots stay -1.
    std::vector<int> ops(9, -1);
    const bool axis = k.a.x == k.b.x && k.a.y == k.b.y;
    if (!axis) {
      ops[0] = w.FreePoint(k.a.x, k.a.y);
      ops[1] = w.FreePoint(k.b.x, k.b.y);
      ops[8] = MakeLine(w, k.lineKind, ops[0], ops[1]);
    } else {
      ops[0] = ops[1] = 0;
      ops[8] = kXAxis;
    }
    for (std::size_t i = 0; i < k.defining.size(); ++i) ops[2 + i] = w.FreePoint(k.defining[i].x, k.defining[i].y);
    ops[7] = k.form;
    const int before = w.tables().last_point;
    ASSERT_EQ(w.Step(100, ops, k.texts), k.expected);
    // A failing step takes no point indices.
    if (k.expected > 0) {
      EXPECT_EQ(w.tables().last_point, before);
      continue;
    }
    // A successful step takes two indices; the points that exist are matched to the expected ones
    // in any order, within 1e-12 by TaxiDist2.
    ASSERT_EQ(w.tables().last_point, before + 2);
    std::vector<Point2> made;
    for (int p = before + 1; p <= before + 2; ++p) {
      if (w.tables().exists[p]) made.push_back(w.tables().xy[p]);
    }
    ASSERT_EQ(made.size(), k.points.size());
    for (const Point2& want : k.points) {
      bool seen = false;
      for (const Point2& got : made) seen = seen || kernel::TaxiDist2(got, want) < 1e-12L;
      EXPECT_TRUE(seen) << static_cast<double>(want.x) << ", " << static_cast<double>(want.y);
    }
    if (k.form == 6) {
      // The equation form keeps its text with the step, and the description writes the six
      // comma-separated coefficients as the xx, xy, yy, x, y and constant terms.
      EXPECT_EQ(kernel::JoinConstructionText(w.history().steps.back()), k.texts[0]);
      EXPECT_EQ(w.stepText.substr(w.stepText.find(" =")), " = AB intersect conic (1)xx+(0)xy+(1)yy+(0)x+(0)y+(0-4)=0");
    }
  }
}

TEST_F(IntersectionSteps, ALineMeetingAConicOnceNamesThatPointAndTheConicsPoints) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, -1);
  const int b = w.FreePoint(0, 5);
  const int segment = MakeLine(w, kSegment, a, b);
  std::vector<int> ops(9, -1);
  ops[0] = a;
  ops[1] = b;
  ops[8] = segment;
  ops[2] = w.FreePoint(-1, 0);
  ops[3] = w.FreePoint(1, 0);
  ops[4] = w.FreePoint(2, 0);
  ops[7] = 0;
  // The segment x = 0 from y = -1 to 5 meets the ellipse through (2, 0) only at (0, √3); the new
  // point follows A to E as F, and the conic is named by its three points.
  ASSERT_EQ(w.Step(100, ops), 0);
  EXPECT_EQ(w.stepText, "F = AB intersect conic CDE");
}

TEST_F(IntersectionSteps, HyperbolicCirclesAndLinesMeetAtTheirHyperbolicDistances) {
  PlaneWindow w(1);
  const engine::GeometryModel& model = w.model();
  const engine::FigureTables& t = w.tables();
  const int o = w.FreePoint(0, 0);
  const int p = w.FreePoint(0.5L, 0);
  const int q = w.FreePoint(0.4L, 0.1L);
  const int s = w.FreePoint(0.4L, 0.5L);
  const int c1 = MakeCircle(w, o, p);
  const int c2 = MakeCircle(w, q, s);
  // Each crossing must lie at each circle's radius measured by the model's own distance, within
  // 1e-9.
  ASSERT_EQ(w.Step(105, {o, p, q, s, c1, c2}), 0);
  for (int x = t.last_point - 1; x <= t.last_point; ++x) {
    ASSERT_TRUE(t.PointExists(x));
    EXPECT_REAL_NEAR(engine::Distance(model, t.xy[o], t.xy[x]), engine::Distance(model, t.xy[o], t.xy[p]), 1e-9L);
    EXPECT_REAL_NEAR(engine::Distance(model, t.xy[q], t.xy[x]), engine::Distance(model, t.xy[q], t.xy[s]), 1e-9L);
  }

  // A whole line through the first circle's centre meets it at its radius on both sides.
  const int line = MakeLine(w, kLine, o, q);
  // The line through the centre o and q meets the circle on both sides of o, each at the radius
  // distance from o.
  ASSERT_EQ(w.Step(104, {o, q, o, p, line, c1, -1}), 0);
  for (int x = t.last_point - 1; x <= t.last_point; ++x) {
    ASSERT_TRUE(t.PointExists(x));
    EXPECT_REAL_NEAR(engine::Distance(model, t.xy[o], t.xy[x]), engine::Distance(model, t.xy[o], t.xy[p]), 1e-9L);
  }
}

}  // namespace
