// Finding curves by their points and listing new points on them: the order along a line (also
// along a hyperbolic arc and in a 3-D window), the 50-point limit, the early refusals of the
// searches, the arc-angle window of circles and the triangle of a step.
#include "engine/curve_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"

namespace {

using engine::FigureTables;
using kernel::Point2;

// Points at the given places, all existing, labelled in order (A, B, C, ...).
void PlacePoints(FigureTables& t, const std::vector<Point2>& places) {
  for (const Point2& p : places) {
    const int i = ++t.last_point;
    t.xy[i] = p;
    t.exists[i] = 1;
    t.names[i].label = static_cast<std::uint16_t>(i);
    t.label_map[i] = static_cast<std::int16_t>(i);
  }
}

int AddLine(FigureTables& t, int a, int b) {
  kernel::InitSegmentRecord(t.lines[++t.last_line], static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), 0,
                            1, 0);
  return t.last_line;
}

std::vector<int> Listed(const kernel::IndexList& list) {
  return std::vector<int>(list.entries.begin(), list.entries.begin() + list.count);
}

TEST(CurveTables, PointsGoInOrderAlongALine) {
  FigureTables t;
  // A, B on the line; C beyond B; D between; E with B's projection, each added to [A, B].
  PlacePoints(t, {{0, 0}, {2, 0}, {3, 1}, {1, -1}, {2, 5}});
  const std::vector<int> expected[] = {{0, 1, 2}, {0, 3, 1}, {0, 1, 4}};
  for (int p = 2; p <= 4; ++p) {
    const int l = AddLine(t, 0, 1);
    ASSERT_TRUE(engine::AddPointToLine(t, engine::kEuclideanPlane, 2, p, l));
    EXPECT_EQ(Listed(t.lines[l].points), expected[p - 2]);
  }
  // The ends order the list: after C the line runs from A to C.
  const int l = AddLine(t, 0, 1);
  engine::AddPointToLine(t, engine::kEuclideanPlane, 2, 2, l);
  engine::AddPointToLine(t, engine::kEuclideanPlane, 2, 3, l);
  EXPECT_EQ(Listed(t.lines[l].points), (std::vector<int>{0, 3, 1, 2}));

  // In a 3-D window a new point goes right after the first.
  const int m = AddLine(t, 0, 1);
  engine::AddPointToLine(t, engine::kEuclideanPlane, 2, 2, m);
  ASSERT_TRUE(engine::AddPointToLine(t, engine::kEuclideanPlane, 3, 4, m));
  EXPECT_EQ(Listed(t.lines[m].points), (std::vector<int>{0, 4, 1, 2}));
}

// A crowded line: 48 points between A(0, 0) and B(12, 0), some at one place along it (off the
// line by different amounts), go in order along it, each after those already at its place; a
// list out of order takes a new point before the first one further along, as its points stand
// when the point comes.
TEST(CurveTables, PointsGoInOrderAlongACrowdedLine) {
  FigureTables t;
  std::vector<Point2> places{{0, 0}, {12, 0}};
  for (int k = 0; k < 48; ++k) places.push_back({static_cast<kernel::Real>((k * 29) % 23) / 2, k % 3 - 1.0L});
  PlacePoints(t, places);
  const int l = AddLine(t, 0, 1);
  for (int p = 2; p < 50; ++p) ASSERT_TRUE(engine::AddPointToLine(t, engine::kEuclideanPlane, 2, p, l));
  std::vector<int> expected(48);
  for (int k = 0; k < 48; ++k) expected[k] = k + 2;
  std::stable_sort(expected.begin(), expected.end(), [&](int p, int q) { return t.xy[p].x < t.xy[q].x; });
  expected.insert(expected.begin(), 0);
  expected.push_back(1);
  EXPECT_EQ(Listed(t.lines[l].points), expected);

  // Out of order: A, then points at 11, 10, ..., 0, then B; one at 5.5 goes before the first.
  FigureTables u;
  std::vector<Point2> backwards{{0, 0}, {12, 0}};
  for (int k = 11; k >= 0; --k) backwards.push_back({static_cast<kernel::Real>(k), 0});
  backwards.push_back({5.5L, 0});
  backwards.push_back({2, 0});
  PlacePoints(u, backwards);
  const int m = AddLine(u, 0, 1);
  kernel::IndexList& list = u.lines[m].points;
  list.count = 14;
  for (int k = 0; k < 12; ++k) list.entries[k + 1] = static_cast<std::uint16_t>(k + 2);
  list.entries[13] = 1;
  ASSERT_TRUE(engine::AddPointToLine(u, engine::kEuclideanPlane, 2, 14, m));
  EXPECT_EQ(Listed(list), (std::vector<int>{0, 14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}));
  // The point at 5.5 moves to 0.5: one at 2 goes after it.
  u.xy[14] = {0.5L, 0};
  ASSERT_TRUE(engine::AddPointToLine(u, engine::kEuclideanPlane, 2, 15, m));
  EXPECT_EQ(Listed(list), (std::vector<int>{0, 14, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}));
}

// The list a walk of the extended products makes: p goes before the first listed point further
// along the line than p, seen from the first listed point towards the last; after them all when
// none is.
std::vector<int> WalkedList(const FigureTables& t, std::vector<int> list, int p) {
  const Point2& first = t.xy[list.front()];
  const Point2& last = t.xy[list.back()];
  const kernel::Real dx = last.x - first.x;
  const kernel::Real dy = last.y - first.y;
  const kernel::Real key = dx * t.xy[p].x + dy * t.xy[p].y;
  auto at = list.begin();
  while (at != list.end() && !(dx * t.xy[*at].x + dy * t.xy[*at].y > key)) ++at;
  list.insert(at, p);
  return list;
}

// Every list, short or crowded, is the one the walk makes, entry for entry: points entered in
// turn on up to three lines of one figure, on the segment at random parameters, at the very
// place of a listed point, a last bit beside one, off the line by a hair or by much, beyond an end
// (which turns the line), and now and then a listed point moved before the next one comes; the
// lines at sizes near 1, a million and a millionth.
TEST(CurveTables, EveryListIsTheOneAWalkOfTheProductsMakes) {
  std::mt19937_64 random(160);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 36; ++round) {
    FigureTables t;
    const kernel::Real scale = round % 3 == 0 ? 1 : round % 3 == 1 ? 1e6L : 1e-6L;
    const int lineCount = 1 + round % 4 % 3;
    std::vector<int> lines;
    std::vector<std::vector<int>> expected;
    std::vector<std::pair<Point2, Point2>> segments;
    for (int l = 0; l < lineCount; ++l) {
      const Point2 a{scale * unit(random), scale * unit(random)};
      const Point2 b{a.x + scale * (unit(random) - 0.5L), a.y + scale * (unit(random) - 0.5L)};
      PlacePoints(t, {a, b});
      lines.push_back(AddLine(t, t.last_point - 1, t.last_point));
      expected.push_back({t.last_point - 1, t.last_point});
      segments.emplace_back(a, b);
    }
    for (int step = 0; step < 160; ++step) {
      const std::size_t l = random() % lines.size();
      const auto [a, b] = segments[l];
      const auto along = [&](kernel::Real s) { return a + s * (b - a); };
      std::vector<int>& list = expected[l];
      const Point2 listed = t.xy[list[random() % list.size()]];
      Point2 place;
      switch (random() % 8) {
        case 4: place = listed; break;
        case 5: place = {std::nextafter(listed.x, listed.x + 1), listed.y}; break;
        case 6: {
          const Point2 normal{a.y - b.y, b.x - a.x};
          place = along(unit(random)) + normal * (random() % 2 ? 1e-17L : 0.1L) * (unit(random) - 0.5L);
          break;
        }
        case 7: place = along(random() % 2 ? -unit(random) / 2 : 1 + unit(random) / 2); break;
        default: place = along(unit(random)); break;
      }
      if (random() % 20 == 0) t.xy[list[random() % list.size()]] = along(unit(random));
      PlacePoints(t, {place});
      const int p = t.last_point;
      const bool full = list.size() >= engine::kCurvePointLimit;
      EXPECT_EQ(engine::AddPointToLine(t, engine::kEuclideanPlane, 2, p, lines[l]), !full);
      if (!full) list = WalkedList(t, list, p);
      ASSERT_EQ(Listed(t.lines[lines[l]].points), list) << "round " << round << ", step " << step;
    }
  }
}

// While the orders are kept from one entry to the next, as in a replay, every list is still the
// one the walk makes: crowded lines filled in turn, points beyond an end that turn the line, at the
// place of a listed point, a last bit beside one (where the orders kept in doubles tie) or off the
// line, listed points that move (their mover says so) and lists changed by hand between two
// entries (seen without being told); a point entered again goes where it went the last time only
// while the orders around that place say so.
TEST(CurveTables, ListsEnteredWhileTheOrdersAreKeptAreTheWalkedOnes) {
  std::mt19937_64 random(48);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 12; ++round) {
    FigureTables t;
    const engine::LineOrders::Scope kept(t.line_orders);
    const int lineCount = 1 + round % 3;
    std::vector<int> lines;
    std::vector<std::vector<int>> expected;
    std::vector<std::pair<Point2, Point2>> segments;
    for (int l = 0; l < lineCount; ++l) {
      const Point2 a{unit(random), unit(random)};
      const Point2 b{a.x + unit(random) - 0.5L, a.y + unit(random) - 0.5L};
      PlacePoints(t, {a, b});
      lines.push_back(AddLine(t, t.last_point - 1, t.last_point));
      expected.push_back({t.last_point - 1, t.last_point});
      segments.emplace_back(a, b);
    }
    // One point entered into line l (the place, the list kept and the list the walk makes checked),
    // with now and then a listed point moved or two listed points swapped by hand before it.
    const auto enter = [&](std::size_t l, int p, const std::string& where) {
      std::vector<int>& list = expected[l];
      if (random() % 25 == 0) {
        t.xy[list[random() % list.size()]] = segments[l].first + unit(random) * (segments[l].second - segments[l].first);
        t.line_orders.Forget();
      }
      if (random() % 25 == 0 && list.size() > 3) {
        std::swap(t.lines[lines[l]].points.entries[1], t.lines[lines[l]].points.entries[2]);
        std::swap(list[1], list[2]);
      }
      ASSERT_TRUE(engine::AddPointToLine(t, engine::kEuclideanPlane, 2, p, lines[l]));
      list = WalkedList(t, list, p);
      ASSERT_EQ(Listed(t.lines[lines[l]].points), list) << where;
    };
    std::vector<std::pair<std::size_t, int>> entered;  // line, point
    for (int step = 0; step < 150; ++step) {
      const std::size_t l = random() % lines.size();
      const std::vector<int>& list = expected[l];
      if (list.size() >= engine::kCurvePointLimit) continue;
      const auto [a, b] = segments[l];
      const auto along = [&](kernel::Real s) { return a + s * (b - a); };
      Point2 place;
      switch (random() % 10) {
        case 0: place = t.xy[list[random() % list.size()]]; break;
        case 1: place = along(random() % 2 ? -unit(random) / 4 : 1 + unit(random) / 4); break;
        case 2: place = along(unit(random)) + Point2{a.y - b.y, b.x - a.x} * 0.1L * (unit(random) - 0.5L); break;
        case 3: {
          // A last bit beside a listed point: its place along the line rounds to a double alike.
          const Point2 listed = t.xy[list[random() % list.size()]];
          place = {std::nextafter(listed.x, random() % 2 ? listed.x + 1 : listed.x - 1), listed.y};
          break;
        }
        default: place = along(unit(random)); break;
      }
      PlacePoints(t, {place});
      entered.emplace_back(l, t.last_point);
      enter(l, t.last_point, "round " + std::to_string(round) + ", step " + std::to_string(step));
      if (HasFatalFailure()) return;
    }
    // The same points entered again in the same order into the lists made anew, as a replay does.
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const int a = 2 * static_cast<int>(l);
      const int b = a + 1;
      kernel::InitSegmentRecord(t.lines[lines[l]], static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), 0, 1, 0);
      expected[l] = {a, b};
    }
    for (std::size_t k = 0; k < entered.size(); ++k) {
      enter(entered[k].first, entered[k].second, "round " + std::to_string(round) + ", again " + std::to_string(k));
      if (HasFatalFailure()) return;
    }
  }
}

TEST(CurveTables, PointsGoInOrderAlongAHyperbolicArc) {
  FigureTables t;
  // Three points of the geodesic through (0.6, 0.2) and (0.2, 0.6), whose circle has its centre at
  // (0.875, 0.875): the middle one on the diagonal.
  const Point2 middle{0.875L - 0.5153882032022076L, 0.875L - 0.5153882032022076L};
  PlacePoints(t, {{0.6L, 0.2L}, {0.2L, 0.6L}, middle});
  const int l = AddLine(t, 0, 1);
  engine::GeodesicEnds ends{};
  bool straight = false;
  engine::Geodesic(engine::kPoincareDisk, t.xy[0], t.xy[1], ends, straight);
  t.line_sides[l].shape = 0;
  t.line_sides[l].points = ends;
  ASSERT_TRUE(engine::AddPointToLine(t, engine::kPoincareDisk, 2, 2, l));
  EXPECT_EQ(Listed(t.lines[l].points), (std::vector<int>{0, 2, 1}));
}

// A point entered where a listed point stands, a last bit before or after it along the line: under
// the rule of the steps that ask for it, it goes right after that point (and after a second one
// there), on a straight line of the plane (two, a few and many points listed, the orders kept or
// not) and on a hyperbolic arc; without the rule, on a straight line, before it when the rounding
// puts it before.
TEST(CurveTables, APointAtThePlaceOfListedOnesGoesAfterThem) {
  enum class Shape { kStraight, kStraightKept, kArc };
  // The arc of the geodesic of the disk about (0.875, 0.875) through (0.6, 0.2) and (0.2, 0.6).
  const Point2 centre{0.875L, 0.875L};
  const kernel::Real radius = std::hypot(0.275L, 0.675L);
  const kernel::Real from = std::atan2(-0.675L, -0.275L);
  const kernel::Real to = std::atan2(-0.275L, -0.675L);
  FigureTables t;
  for (const Shape shape : {Shape::kStraight, Shape::kStraightKept, Shape::kArc}) {
    const engine::GeometryModel& model = shape == Shape::kArc ? engine::kPoincareDisk : engine::kEuclideanPlane;
    for (const int n : {2, 6, 20}) {
      for (const int target : {0, n / 2, n - 1}) {
        for (const int side : {-1, 1}) {
          for (const bool rule : {true, false}) {
            // Which way the rounding falls along an arc is not asked of it without the rule.
            if (!rule && shape == Shape::kArc) continue;
            t.last_point = -1;
            t.last_line = -1;
            std::vector<Point2> places;
            for (int k = 0; k < n; ++k) {
              const kernel::Real s = static_cast<kernel::Real>(k) / static_cast<kernel::Real>(n - 1);
              places.push_back(shape == Shape::kArc
                                   ? centre + radius * Point2{std::cos(from + s * (to - from)), std::sin(from + s * (to - from))}
                                   : Point2{s, s / 2});
            }
            PlacePoints(t, places);
            const int l = AddLine(t, 0, n - 1);
            if (shape == Shape::kArc) {
              engine::GeodesicEnds ends{};
              bool straight = false;
              engine::Geodesic(engine::kPoincareDisk, t.xy[0], t.xy[n - 1], ends, straight);
              t.line_sides[l].shape = 0;
              t.line_sides[l].points = ends;
            }
            for (int k = 1; k < n - 1; ++k) ASSERT_TRUE(engine::AddPointToLine(t, model, 2, k, l));
            // Along the line, by a few last bits (from the first point to the last on the straight line).
            const Point2 radial = t.xy[target] - centre;
            const Point2 direction = shape == Shape::kArc ? Point2{-radial.y, radial.x} : Point2{1, 0.5L};
            const Point2 place = t.xy[target] + direction * (side * 1e-17L);
            std::vector<int> expected;
            for (int k = 0; k < n; ++k) expected.push_back(k);
            auto after = expected.begin() + target + (rule || side > 0 ? 1 : 0);
            // Two points at the place: a second one entered after the first.
            PlacePoints(t, {place, place});
            std::optional<engine::LineOrders::Scope> kept;
            if (shape == Shape::kStraightKept) kept.emplace(t.line_orders);
            const engine::LineOrders::RuleScope order(t.line_orders, rule);
            ASSERT_TRUE(engine::AddPointToLine(t, model, 2, n, l));
            ASSERT_TRUE(engine::AddPointToLine(t, model, 2, n + 1, l));
            after = expected.insert(after, n) + 1;
            expected.insert(after, n + 1);
            EXPECT_EQ(Listed(t.lines[l].points), expected)
                << "shape " << static_cast<int>(shape) << ", " << n << " listed, at " << target << ", side " << side
                << (rule ? ", the rule" : "");
          }
        }
      }
    }
  }
}

TEST(CurveTables, FullOrMissingCurvesTakeNoPoint) {
  FigureTables t;
  PlacePoints(t, {{0, 0}, {1, 0}, {2, 0}});
  const int l = AddLine(t, 0, 1);
  t.lines[l].points.count = engine::kCurvePointLimit;
  EXPECT_FALSE(engine::AddPointToLine(t, engine::kEuclideanPlane, 2, 2, l));
  EXPECT_FALSE(engine::AddPointToLine(t, engine::kEuclideanPlane, 2, 2, l + 1));  // does not exist

  kernel::InitCircleRecord(t.circles[++t.last_circle], 0, 1, 360, -1, -1);
  t.circles[0].count = engine::kCurvePointLimit;
  EXPECT_FALSE(engine::AddPointToCircle(t, 2, 0));
  t.circles[0].count = 1;
  EXPECT_TRUE(engine::AddPointToCircle(t, 2, 0));
  EXPECT_EQ(t.circles[0].points[1], 2);
  EXPECT_FALSE(engine::AddPointToCircle(t, 2, -1));

  t.last_hypercycle = 0;
  t.hypercycle_points[0].exists = 1;
  t.hypercycle_points[0].points.count = engine::kCurvePointLimit;
  EXPECT_FALSE(engine::AddPointToHypercycle(t, 2, 0));
  t.last_horocycle = 0;
  t.horocycle_points[0].exists = 1;
  EXPECT_TRUE(engine::AddPointToHorocycle(t, 2, 0));
  t.horocycle_points[0].points.count = engine::kCurvePointLimit;
  EXPECT_FALSE(engine::AddPointToHorocycle(t, 1, 0));
}

TEST(CurveTables, SearchesFindTheFirstMatch) {
  FigureTables t;
  PlacePoints(t, {{0, 0}, {3, 4}, {6, 8}, {-3, 4}});
  AddLine(t, 0, 1);
  const int l = AddLine(t, 1, 2);
  EXPECT_EQ(engine::FindLineThrough(t, 1, 2), l);
  EXPECT_EQ(engine::FindLineThrough(t, 2, 1), l);
  EXPECT_EQ(engine::FindLineThrough(t, 1, 1), -1);
  EXPECT_EQ(engine::FindLineThrough(t, -1, 1), -1);
  EXPECT_EQ(engine::FindLineThrough(t, 0, 2), -1);

  // Circles about A through B: arcs of 90.5 and 90.4 degrees.
  for (const kernel::Real angle : {90.5L, 90.4L}) {
    kernel::InitCircleRecord(t.circles[++t.last_circle], 0, 1, angle, -1, -1);
    t.circle_radius[t.last_circle] = 5;
  }
  EXPECT_EQ(engine::FindCircle(t, 0, 1, -1), 0);
  EXPECT_EQ(engine::FindCircle(t, 0, 1, 90), 1);
  EXPECT_EQ(engine::FindCircle(t, 0, 3, -1), -1);
  EXPECT_EQ(engine::FindEqualCircle(t, engine::kEuclideanPlane, {0, 0}, {-3, 4}), 0);
  EXPECT_EQ(engine::FindEqualCircle(t, engine::kEuclideanPlane, {0, 0}, {6, 8}), -1);

  // Hypercycles and horocycles by the line their side record names.
  t.last_hypercycle = 1;
  for (int i = 0; i < 2; ++i) {
    t.hypercycle_points[i].exists = 1;
    t.hypercycle_points[i].points.count = 1;
    t.hypercycle_points[i].points.entries[0] = 3;
    t.hypercycles[i].owner = static_cast<std::uint16_t>(i);
  }
  EXPECT_EQ(engine::FindHypercycleThrough(t, 1, 3), 1);
  EXPECT_EQ(engine::FindHypercycleThrough(t, 1, 2), -1);
  EXPECT_EQ(engine::FindHypercycleThrough(t, 2, 3), -1);  // no such line
  EXPECT_EQ(engine::FindHorocycleThrough(t, 0, 3), -1);
}

TEST(CurveTables, TheTriangleOfAStep) {
  FigureTables t;
  PlacePoints(t, {{0, 0}, {1, 0}, {0, 1}});
  t.exists[1] = 0;
  struct Case {
    int a, b, c;
    int code;
    std::string names;
  };
  const Case cases[] = {{0, 2, 2, engine::kMsgDuplicateLabel, "ACC"},
                        {0, 1, 2, engine::kMsgCouldNotFind, "A"},
                        {2, 0, 1, engine::kMsgCouldNotFind, "CA"}};
  for (const Case& c : cases) {
    kernel::ConstructionRecord step;
    step.operands[0] = static_cast<std::uint16_t>(c.a);
    step.operands[1] = static_cast<std::uint16_t>(c.b);
    step.operands[2] = static_cast<std::uint16_t>(c.c);
    std::array<int, 3> vertices{};
    std::string text = "old";
    int tag = 7;
    EXPECT_EQ(engine::StepTriangle(t, step, vertices, text, tag), c.code);
    EXPECT_EQ(text, c.names);
  }
  t.exists[1] = 1;
  for (int i = 0; i < 3; ++i) t.attrs[i].tag = 4;
  kernel::ConstructionRecord step;
  step.operands[0] = 0;
  step.operands[1] = 1;
  step.operands[2] = 2;
  std::array<int, 3> vertices{};
  std::string text;
  int tag = 0;
  EXPECT_EQ(engine::StepTriangle(t, step, vertices, text, tag), 0);
  EXPECT_EQ(vertices, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(tag, 4);
}

}  // namespace
