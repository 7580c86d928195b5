#pragma once
// The figures of the stored-transformation table: each built by the steps its commands make.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawn_arc.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "tests/support/figure_dump.h"
#include "tests/support/hyperbolic_test_support.h"
#include "tests/support/mouse_drag.h"

namespace stored_transforms {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

constexpr int kNone = 0xFFFF;

struct Fixture {
  const char* name;      // file name under tests/plane/data/previous/
  int hyperbolic;        // 0 the plane, 1 a hyperbolic window
  bool halfPlane;        // shown (and stored) in the upper half-plane
  const char* figure;    // "A2", "A3", "swapping" or "onto a point"
  int transformation;    // 146 rotate, 147 mirror, 148 invert, 155 attach
};

inline const std::vector<Fixture>& Fixtures() {
  static const std::vector<Fixture> kFixtures = {
      {"plane-rotate-arc.kv2", 0, false, "A2", 146},
      {"plane-mirror-arc.kv2", 0, false, "A2", 147},
      {"plane-invert-arc.kv2", 0, false, "A2", 148},
      {"disk-rotate-arc.kvh", 1, false, "A2", 146},
      {"halfplane-rotate-arc.kvh", 1, true, "A2", 146},
      {"halfplane-invert-arc.kvh", 1, true, "A2", 148},
      {"plane-invert-arcs.kv2", 0, false, "A3", 148},
      {"disk-attach-arc.kvh", 1, false, "A3", 155},
      {"halfplane-attach-arc.kvh", 1, true, "A3", 155},
  };
  return kFixtures;
}

// The figures of the cut-back table, saved before steps carried the mark of the image rule and
// with the mark: C(3, 0), D(4, 0) and the arc about C from D through -90
// degrees; F(1, 0), G(1, 1) and the arc about F from G through 180 degrees; both inverted in the
// circle about A(0, 0) through B(0, 2), which swaps D and F; J placed on the last image circle, and
// the segment JA; in the disk a tenth of it. A drag of D parts D' from F and F' from D, so the step
// makes more points than it recorded. The second figure, in the disk: A(-0.2, -0.1), B(-0.2, 0.1),
// C(0, -0.1), D(0, 0.1); the segments ABDCA; the circle about A through B and the arc about C from
// D through 90 degrees (end E); P(0.2, -0.1); Units > Polygon > Attach > Figure ABCDE to CD, which
// carries C onto P; a point placed on each image circle and a segment from it to A. A drag of D
// parts the image of C from P.
inline const std::vector<Fixture>& CutBackFixtures() {
  static const std::vector<Fixture> kFixtures = {
      {"plane-invert-swapping-points.kv2", 0, false, "swapping", 148},
      {"disk-invert-swapping-points.kvh", 1, false, "swapping", 148},
      {"plane-invert-swapping-points-marked.kv2", 0, false, "swapping", 148},
      {"disk-invert-swapping-points-marked.kvh", 1, false, "swapping", 148},
      {"disk-attach-onto-a-point.kvh", 1, false, "onto a point", 155},
      {"disk-attach-onto-a-point-marked.kvh", 1, false, "onto a point", 155},
  };
  return kFixtures;
}

// The point of the cut-back figures a drag moves: D.
constexpr int kCutBackDragged = 3;

// A point given in the plane, or in the disk for a hyperbolic window (carried to the half-plane
// when the window holds its points there).
inline int PointAt(PlaneWindow& w, Point2 p) {
  const Point2 q = w.stepEngine.model.Hyperbolic ? engine_test::InModel(w.stepEngine.model, p) : p;
  return w.FreePoint(q.x, q.y);
}

// A point placed by a click at parameter u on the object (line or circle) of the given kind's
// step, whose first two points are first and second, as the click's step keeps it.
inline int PlaceByClick(PlaneWindow& w, int kind, int first, int second, int object, Real u) {
  engine::FigureTables& t = w.tables();
  kernel::ConstructionRecord& step = w.history().BeginStep(kind);
  step.operands[0] = static_cast<std::uint16_t>(first);
  step.operands[1] = static_cast<std::uint16_t>(second);
  step.operands[2] = static_cast<std::uint16_t>(object);
  t.attrs[t.last_point + 1].value = u;
  step.parameters[0] = u;
  step.flag = 1;
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

// A point placed on circle c by a click at parameter u.
inline int PlaceOnCircle(PlaneWindow& w, int c, Real u) {
  const kernel::CircleRecord& circle = w.tables().circles[static_cast<std::size_t>(c)];
  return PlaceByClick(w, 202, circle.centre, circle.points[0], c, u);
}

// A point placed on line l by a click at parameter u.
inline int PlaceOnLine(PlaneWindow& w, int l, Real u) {
  const kernel::SegmentRecord& line = w.tables().lines[static_cast<std::size_t>(l)];
  return PlaceByClick(w, 201, line.points.entries[0], line.points.entries[1], l, u);
}

// The point of the figure a drag moves: A in both figures.
constexpr int kDragged = 0;

inline void Build(PlaneWindow& w, const Fixture& f) {
  const Real s = f.hyperbolic ? static_cast<Real>(0.1) : 1;
  const std::string figure = f.figure;
  if (figure == "A2") {
    const int a = PointAt(w, {2 * s, 0});
    const int b = PointAt(w, {0, 2 * s});
    const int c = PointAt(w, {-2 * s, 0});
    ASSERT_EQ(w.Step(131, {a, b, c, -1, 0, 0, 0}), 0);
    const int f0 = PointAt(w, {5 * s, -3 * s});
    const int g = PointAt(w, {6 * s, -3 * s});
    ASSERT_EQ(w.Step(94, {f0, g, kNone, 0, 0, 0}, {"120"}), 0);
    const int h = w.tables().last_point;
    const int e = PointAt(w, {3 * s, 3 * s});
    // B, the circumcentre, the arc's centre, start and end.
    std::string objects;
    for (const int p : {b, h - 3, f0, g, h}) w.tables().AppendPointName(objects, p);
    switch (f.transformation) {
      case 146: ASSERT_EQ(w.Step(146, {e}, {"90", "1", objects}), 0); break;
      case 147: ASSERT_EQ(w.Step(147, {e, a}, {"", objects}), 0); break;
      default: ASSERT_EQ(w.Step(148, {e, a}, {"", objects}), 0); break;
    }
    const int last = w.tables().last_circle;
    const int i = PlaceOnCircle(w, last, static_cast<Real>(0.5));
    ASSERT_EQ(w.Step(111, {i, a, kNone, 0, 0, 0}), 0);
    return;
  }
  if (figure == "onto a point") {
    const int a = w.FreePoint(-0.2L, -0.1L);
    const int b = w.FreePoint(-0.2L, 0.1L);
    const int c = w.FreePoint(0, -0.1L);
    const int d = w.FreePoint(0, 0.1L);
    for (const auto& [p, q] : {std::pair{a, b}, {b, d}, {d, c}, {c, a}}) {
      ASSERT_EQ(w.Step(111, {p, q, kNone, 0, 0, 0}), 0);
    }
    ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(94, {c, d, kNone, 0, 0, 0}, {"90"}), 0);
    w.FreePoint(0.2L, -0.1L);
    const int circles = w.tables().last_circle;
    std::string figureText = "ABCDE";
    std::string chain = "CD";
    ASSERT_EQ(w.DoAttachFigure(figureText, chain, nullptr, 0), 0);
    ASSERT_GT(w.tables().last_circle, circles);
    for (int k = circles + 1; k <= w.tables().last_circle; ++k) {
      if (!w.tables().circles[k].exists) continue;
      const int j = PlaceOnCircle(w, k, static_cast<Real>(0.4));
      ASSERT_EQ(w.Step(111, {j, a, kNone, 0, 0, 0}), 0);
    }
    return;
  }
  if (figure == "swapping") {
    const auto at = [&](Real x, Real y) { return w.FreePoint(s * x, s * y); };
    const int a = at(0, 0);
    const int b = at(0, 2);
    const int c = at(3, 0);
    const int d = at(4, 0);
    ASSERT_EQ(w.Step(94, {c, d, kNone, 0, 0, 0}, {"-90"}), 0);
    const int f0 = at(1, 0);
    const int g = at(1, 1);
    ASSERT_EQ(w.Step(94, {f0, g, kNone, 0, 0, 0}, {"180"}), 0);
    ASSERT_EQ(w.Step(148, {a, b}, {"", "CDEFGH"}), 0);
    int last = w.tables().last_circle;
    while (last >= 0 && !w.tables().circles[last].exists) --last;
    ASSERT_GE(last, 2);
    const int j = PlaceOnCircle(w, last, static_cast<Real>(0.4));
    ASSERT_EQ(w.Step(111, {j, a, kNone, 0, 0, 0}), 0);
    return;
  }
  if (!f.hyperbolic) {
    const int a = PointAt(w, {0, 0});
    const int b = PointAt(w, {0, 2});
    const int c = PointAt(w, {3, 0});
    const int d = PointAt(w, {4, 0});
    ASSERT_EQ(w.Step(94, {c, d, kNone, 0, 0, 0}, {"-90"}), 0);
    const int f0 = PointAt(w, {1, 0});
    const int g = PointAt(w, {1, 1});
    ASSERT_EQ(w.Step(94, {f0, g, kNone, 0, 0, 0}, {"180"}), 0);
    ASSERT_EQ(w.Step(148, {a, b}, {"", "CDEFGH"}), 0);
    for (int k = w.tables().last_circle; k >= 0; --k) {
      if (!w.tables().circles[k].exists) continue;
      const int j = PlaceOnCircle(w, k, static_cast<Real>(0.4));
      ASSERT_EQ(w.Step(111, {j, a, kNone, 0, 0, 0}), 0);
      break;
    }
    return;
  }
  const int a = PointAt(w, {-0.065L, 0.0325L});
  const int b = PointAt(w, {-0.065L, 0.325L});
  const int c = PointAt(w, {0.195L, 0.325L});
  const int d = PointAt(w, {0.3576L, 0.3351L});
  ASSERT_EQ(w.Step(111, {a, b, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {b, c, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {c, d, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {d, a, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(94, {c, d, kNone, 0, 0, 0}, {"90"}), 0);
  const int circles = w.tables().last_circle;
  std::string figureText = "ABCDE";
  std::string chain = "CD";
  ASSERT_EQ(w.DoAttachFigure(figureText, chain, nullptr, 0), 0);
  for (int k = circles + 1; k <= w.tables().last_circle; ++k) {
    if (!w.tables().circles[k].exists) continue;
    const int j = PlaceOnCircle(w, k, static_cast<Real>(0.4));
    ASSERT_EQ(w.Step(111, {j, a, kNone, 0, 0, 0}), 0);
  }
}

// Where a drag takes point p (A unless named).
inline Point2 DragTarget(const PlaneWindow& w, const Fixture& f, int p = kDragged) {
  const Point2 a = w.tables().xy[p];
  return f.hyperbolic ? Point2{a.x + static_cast<Real>(0.02), a.y + static_cast<Real>(0.01)}
                      : Point2{a.x + static_cast<Real>(0.3), a.y + static_cast<Real>(0.2)};
}

// How near a point lies to a line or circle as drawn, relative to its size, to be on it.
constexpr Real kOnDrawn = static_cast<Real>(1e-9);

// Whether p lies on line l as the window draws it: the straight line, or the circle of the
// geodesic through its first two points.
inline bool OnDrawnLine(PlaneWindow& w, int l, const Point2& p) {
  const engine::FigureTables& t = w.tables();
  const kernel::IndexList& list = t.lines[l].points;
  const Point2& a = t.xy[list.entries[0]];
  const Point2& b = t.xy[list.entries[1]];
  engine::GeodesicEnds ends{};
  bool straight = true;
  if (w.model().Hyperbolic && engine::Geodesic(w.model(), a, b, ends, straight) != engine::kGeometryOk) return false;
  if (straight) {
    const Real length = kernel::Dist2(a, b);
    return std::fabs(kernel::Cross2(b - a, p - a)) <= kOnDrawn * std::max<Real>(1, length) * length;
  }
  const Real radius = kernel::Dist2(a, ends[2]);
  return std::fabs(kernel::Dist2(p, ends[2]) - radius) <= kOnDrawn * std::max<Real>(1, radius);
}

// Whether p lies on the circle of circle c as the window draws it.
inline bool OnDrawnCircle(PlaneWindow& w, int c, const Point2& p) {
  engine::DrawnArc arc;
  if (!engine::CircleArcAsDrawn(w.tables(), w.stepEngine.model, c, arc)) return false;
  const Real r = kernel::Dist2(arc.centre, arc.start);
  return std::fabs(kernel::Dist2(arc.centre, p) - r) <= kOnDrawn * std::max<Real>(1, r);
}

// Every line and circle names at its centre and in its list only points that exist; every point a
// line lists lies on it as the window draws it, and so does every point a circle lists up to
// `lastOnCircles` (a point past it is only checked to exist).
inline ::testing::AssertionResult ListsHoldTheirPoints(PlaneWindow& w,
                                                       int lastOnCircles = std::numeric_limits<int>::max()) {
  const engine::FigureTables& t = w.tables();
  const auto named = [&](int p) { return p <= t.last_point && t.exists[static_cast<std::size_t>(p)] != 0; };
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(l)];
    if (!line.exists) continue;
    for (int k = 0; k < line.points.count; ++k) {
      const int p = line.points.entries[static_cast<std::size_t>(k)];
      if (!named(p)) return ::testing::AssertionFailure() << "line " << l << " lists point " << p;
      if (!OnDrawnLine(w, l, t.xy[p])) return ::testing::AssertionFailure() << "line " << l << " lists " << p << " off it";
    }
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (!circle.exists) continue;
    if (!named(circle.centre)) return ::testing::AssertionFailure() << "circle " << c << " about " << circle.centre;
    for (int k = 0; k < circle.count; ++k) {
      const int p = circle.points[static_cast<std::size_t>(k)];
      if (p == kernel::kNoListedPoint) continue;
      if (!named(p)) return ::testing::AssertionFailure() << "circle " << c << " lists point " << p;
      if (p <= lastOnCircles && !OnDrawnCircle(w, c, t.xy[p])) {
        return ::testing::AssertionFailure() << "circle " << c << " lists " << p << " off it";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The dump of every point, line and circle the figure holds (tests/support/figure_dump.h).
using figure_dump::Dump;

// Drags point p by (dx, dy) pixels and lets go there.
inline void DragPixels(PlaneWindow& w, int p, int dx, int dy) {
  platform::PointI at;
  ASSERT_TRUE(w.WorldToPixel(w.tables().xy[static_cast<std::size_t>(p)], at));
  w.DispatchCommand(plane::kModeDragVertices);
  const platform::PointI to{at.x + dx, at.y + dy};
  test_support::DragMouse(w, {at, {to}, to});
}

// The circle made after circle lastBefore that exists and lists point p; -1 for none.
inline int CircleThrough(const engine::FigureTables& t, int lastBefore, int p) {
  for (int c = lastBefore + 1; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (!circle.exists) continue;
    const auto begin = circle.points.begin();
    if (std::find(begin, begin + circle.count, p) != begin + circle.count) return c;
  }
  return -1;
}

}  // namespace stored_transforms
