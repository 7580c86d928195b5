/*
 * Tests of the step engine: adding points and polygons, reserving and giving back table entries,
 * placing a point on a polygon, and replaying the history in whole or in part. Each test starts
 * from the StepFixture's engine and drives it through AddPoint, NewStep or direct writes to its
 * tables. ReplayTest builds a small figure step by step and compares snapshots of the point
 * tables. A partial replay runs the step positions a DownstreamFinder returns for moved points,
 * and a whole replay afterwards must leave the same snapshot. The last group checks what failed
 * new steps give back, and when a partial replay falls back to a whole one.
 */
#include "engine/step_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/step_dependencies.h"
#include "kernel/vector2.h"
#include "step_engine_fixture.h"
#include "support/extended_expect.h"  // IWYU pragma: keep

namespace {

using engine::kLastPointLimit;
using engine::StepEngine;
using engine_test::StepFixture;

using StepEngineTest = StepFixture;

TEST_F(StepEngineTest, AddPointTakesTheLabelAskedForOrTheLowestFree) {
  // The first point lands at index 0 with the asked label 5; the second asks -1 and gets label 0,
  // the lowest still free.
  EXPECT_EQ(engine.AddPoint({1, 2}, 3, 5), 5);
  EXPECT_EQ(engine.AddPoint({0, 0}, 3, -1), 0);
  EXPECT_EQ(engine.tables.label_map[5], 0);
  EXPECT_EQ(engine.tables.attrs[0].tag, 3);
  EXPECT_EQ(engine.tables.xy[0].y, 2);

  // With last_point at the cap, AddPoint refuses with -1 and touches neither last_point nor the
  // label map.
  engine.tables.last_point = kLastPointLimit;
  const auto before = engine.tables.label_map;
  EXPECT_EQ(engine.AddPoint({1, 1}, 0, -1), -1);
  EXPECT_EQ(engine.tables.last_point, kLastPointLimit);
  EXPECT_EQ(engine.tables.label_map, before);
}

// Pairs the first two point entries of each line from index first to first + count - 1.
std::vector<std::pair<int, int>> Sides(const StepEngine& e, int first, int count) {
  std::vector<std::pair<int, int>> sides;
  for (int i = first; i < first + count; ++i) {
    sides.push_back({e.tables.lines[i].points.entries[0], e.tables.lines[i].points.entries[1]});
  }
  return sides;
}

TEST_F(StepEngineTest, PolygonsCloseWheneverTheStepReturnsToTheStart) {
  ASSERT_EQ(engine.AddPolygon(4, 1, 2), 0);
  // Four lines come out as two closed two-sided runs: 0-1-0 and 2-3-2.
  EXPECT_EQ(Sides(engine, 0, 4), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 3}, {3, 2}}));
  ASSERT_EQ(engine.AddPolygon(5, 2, 2), 0);
  // The five new points 4 to 8 close into one ring, so last_point and last_line both end at 8.
  EXPECT_EQ(Sides(engine, 4, 5), (std::vector<std::pair<int, int>>{{4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 4}}));
  EXPECT_EQ(engine.tables.last_point, 8);
  EXPECT_EQ(engine.tables.last_line, 8);
  EXPECT_EQ(engine.tables.names[8].label, 8);
  EXPECT_EQ(engine.tables.attrs[8].tag, 2);

  // Only two more lines fit, so a three-sided polygon is refused whole: no point it reserved
  // stays.
  engine.tables.last_line = engine::kLastLineLimit - 2;
  EXPECT_EQ(engine.AddPolygon(3, 1, 1), engine::kMsgNoMoreRoom);
  EXPECT_EQ(engine.tables.last_point, 8);
}

TEST_F(StepEngineTest, AdjustTablesReservesAndGivesBack) {
  engine.AddPoint({0, 0}, 0, -1);
  // From last_point 0, three points are reserved (1 to 3): they get labels but do not exist;
  // last_line -1 + 2 = 1, last_circle -1 + 1 = 0.
  engine.AdjustTables(3, 2, 1, 1, 1);
  EXPECT_EQ(engine.tables.last_point, 3);
  EXPECT_FALSE(engine.tables.PointExists(3));
  EXPECT_EQ(engine.tables.names[3].label, 3);
  EXPECT_EQ(engine.tables.last_line, 1);
  EXPECT_EQ(engine.tables.last_circle, 0);
  // last_line 1 - 5 = -4 stops at -1, and labels 1 to 3 are free again, so the lowest free is 1.
  engine.AdjustTables(-3, -5, -1, -1, -1);
  EXPECT_EQ(engine.tables.last_point, 0);
  EXPECT_EQ(engine.tables.last_line, -1);  // never below -1
  EXPECT_EQ(engine.tables.FindFreeLabel(), 1);

  // At the cap the entry there is left alone.
  engine.tables.last_circle = engine::kLastCircleLimit;
  engine.tables.circles[engine::kLastCircleLimit].exists = 1;
  // Two more circles past the cap are not reserved; the entry at the cap keeps its exists flag.
  engine.AdjustTables(0, 0, 2);
  EXPECT_EQ(engine.tables.last_circle, engine::kLastCircleLimit);
  EXPECT_EQ(engine.tables.circles[engine::kLastCircleLimit].exists, 1);
}

TEST_F(StepEngineTest, PointOnAPolygonByTheFractionOfItsPerimeter) {
  for (kernel::Point2 p : {kernel::Point2{0, 0}, {2, 0}, {2, 2}, {0, 2}}) engine.AddPoint(p, 0, -1);
  engine.last_polygon = 0;
  engine.polygons[0].n = 3;
  engine.polygons[0].vertices = {0, 1, 2, 3};
  const struct {
    kernel::Real t;
    kernel::Point2 at;
  } cases[] = {{1.25L, {2, 0}}, {0, {0, 0}}, {0.5L, {2, 2}}, {0.875L, {0, 1}}, {-0.125L, {0, 1}}};
  for (const auto& c : cases) {
    ASSERT_EQ(engine.PlacePolygonPoints(0, 0, c.t), 0);
    EXPECT_REAL_NEAR(engine.tables.xy[engine.tables.last_point].x, c.at.x, 1e-15L) << c.t;
    EXPECT_REAL_NEAR(engine.tables.xy[engine.tables.last_point].y, c.at.y, 1e-15L) << c.t;
    EXPECT_EQ(engine.tables.attrs[engine.tables.last_point].words[2], 0);
  }
}

class ReplayTest : public StepFixture {
 protected:
  // Three free points A(0,0), B(4,0), C(0,3), then five steps; the point on AB at 0.25 lands at
  // (1, 0).
  void Build() {
    a = FreePoint(0, 0);
    b = FreePoint(4, 0);
    c = FreePoint(0, 3);
    ASSERT_EQ(NewStep(111, {a, b, -1, 0, 0, 0}), 0);              // segment AB
    ASSERT_EQ(NewStep(91, {a, c, -1, 0, 0, 0}), 0);               // circle about A through C
    ASSERT_EQ(NewStep(101, {a, b, 0, -1, -1, -1}, {"0.25"}), 0);  // a point on AB
    // d is the point the step on AB made, index 3.
    d = engine.tables.last_point;
    ASSERT_EQ(NewStep(53, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"}), 0);  // a triangle unit
    ASSERT_EQ(NewStep(111, {c, d, -1, 0, 0, 0}), 0);
  }

  struct Snapshot {
    int last_point, last_line, last_circle;
    std::vector<int> labels;
    std::vector<int> exists;
    std::vector<kernel::Point2> xy;
    // Indices, labels and exists flags exactly; positions to the rounding of a re-solved unit.
    bool operator==(const Snapshot& o) const {
      if (last_point != o.last_point || last_line != o.last_line || last_circle != o.last_circle ||
          labels != o.labels || exists != o.exists || xy.size() != o.xy.size()) {
        return false;
      }
      for (std::size_t i = 0; i < xy.size(); ++i) {
        if (std::fabs(xy[i].x - o.xy[i].x) > 1e-15L || std::fabs(xy[i].y - o.xy[i].y) > 1e-15L) return false;
      }
      return true;
    }
  };
  // Records the three counts and, for each point index 0 to last_point, its label, exists flag and
  // position.
  Snapshot Take() const {
    Snapshot s{engine.tables.last_point, engine.tables.last_line, engine.tables.last_circle, {}, {}, {}};
    for (int i = 0; i <= engine.tables.last_point; ++i) {
      s.labels.push_back(engine.tables.names[i].label);
      s.exists.push_back(engine.tables.exists[i]);
      s.xy.push_back(engine.tables.xy[i]);
    }
    return s;
  }

  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(ReplayTest, ReplayingTwiceGivesTheSameIndicesAndLabels) {
  Build();
  const Snapshot built = Take();
  // Points 0-2 are A, B, C, 3 is d and 4-6 the triangle unit; lines are AB, the unit's three sides
  // and the last segment.
  EXPECT_EQ(built.last_point, 6);
  EXPECT_EQ(built.last_line, 4);
  EXPECT_REAL_NEAR(engine.tables.xy[d].x, 1, 1e-18L);
  // Eight steps run, three free points and the five of Build, and give back the same tables each
  // time.
  EXPECT_EQ(engine.ReplayConstruction(true), 8);
  EXPECT_EQ(Take(), built);
  EXPECT_EQ(engine.ReplayConstruction(true), 8);
  EXPECT_EQ(Take(), built);
  EXPECT_EQ(engine.figure_counter, 1);
}

TEST_F(ReplayTest, AFailedStepKeepsTheIndicesOfLaterSteps) {
  Build();
  const Snapshot built = Take();
  // Step 6 is the triangle unit; a side of -4 makes it fail on replay.
  engine.history.StepAt(6).text[1] = "-4";  // the triangle's data now fail
  engine.ReplayConstruction(true);
  const Snapshot failed = Take();
  EXPECT_EQ(failed.last_point, built.last_point);
  EXPECT_EQ(failed.labels, built.labels);
  EXPECT_EQ(failed.exists[4], 0);
  EXPECT_EQ(engine.tables.lines[4].exists, 1);  // the last segment: C to the point on AB
}

TEST_F(ReplayTest, OnlyStepsDownstreamOfAMovedPointRunAgain) {
  Build();
  engine::DownstreamFinder finder;
  const std::uint16_t moved_b[] = {static_cast<std::uint16_t>(b)};
  // B feeds the segment, the point on AB and the segment from C; the unit runs always.
  EXPECT_EQ(finder.Find(engine.history, engine.ends, moved_b), (std::vector<int>{3, 5, 6, 7}));
  // C feeds the circle (step 4), the unit and the segment from C.
  const std::uint16_t moved_c[] = {static_cast<std::uint16_t>(c)};
  EXPECT_EQ(finder.Find(engine.history, engine.ends, moved_c), (std::vector<int>{4, 6, 7}));

  engine.tables.xy[b] = {8, 2};
  // With B at (8, 2) the point at 0.25 of AB moves to (2, 0.5), as the next checks show.
  const std::vector<int> steps = finder.Find(engine.history, engine.ends, moved_b);
  // Only the four downstream steps run.
  EXPECT_EQ(engine.ReplaySteps(steps), 4);
  const Snapshot partial = Take();
  EXPECT_REAL_NEAR(engine.tables.xy[d].x, 2, 1e-18L);
  EXPECT_REAL_NEAR(engine.tables.xy[d].y, 0.5L, 1e-18L);
  engine.ReplayConstruction(true);
  EXPECT_EQ(Take(), partial);
}

TEST_F(ReplayTest, PartialReplayKeepsLabelsAfterARelabel) {
  Build();
  engine.ReplayConstruction(true);
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(a)};
  engine::DownstreamFinder finder;
  // No relabel or swap follows the steps a drag of A runs, until one is made.
  EXPECT_FALSE(engine.RelabelsFrom(finder.Find(engine.history, engine.ends, moved)));
  // Step 123 exchanges the labels of A and d, then is run and appended.
  engine.history.BeginStep(123, static_cast<std::int16_t>(a), static_cast<std::int16_t>(d));
  engine.RedoStep(nullptr);
  engine.history.AppendStep();
  engine.ReplayConstruction(true);
  engine.tables.xy[a] = {1, 1};
  const std::vector<int> positions = finder.Find(engine.history, engine.ends, moved);
  EXPECT_TRUE(engine.RelabelsFrom(positions));
  engine.ReplaySteps(positions);
  const Snapshot partial = Take();
  // After the exchange d carries label 0, A's before; the partial replay must keep that.
  EXPECT_EQ(partial.labels[d], 0);  // the point on AB carries A's label
  engine.ReplayConstruction(true);
  EXPECT_EQ(Take(), partial);
}

// The steps a trace runs at each place of a path, run keeping the labels of the rest of the figure
// in the map: each point takes the label and the place a whole replay gives it, with points made
// later holding the next labels.
TEST_F(ReplayTest, StepsRunKeepingTheOtherLabelsTakeTheLabelsOfTheWholeReplay) {
  // Sets the value of the point the next step will make to u, then adds it on the line between
  // from and to and returns its index.
  const auto onSegment = [this](int from, int to, int line, kernel::Real u) {
    engine.tables.attrs[engine.tables.last_point + 1].value = u;
    EXPECT_EQ(NewStep(201, {from, to, line}), 0);
    return static_cast<int>(engine.tables.last_point);
  };
  a = FreePoint(0, 0);
  b = FreePoint(4, 0);
  ASSERT_EQ(NewStep(111, {a, b, -1, 0, 0, 0}), 0);
  const int p = onSegment(a, b, 0, 0.25L);  // takes the label after B's
  c = FreePoint(0, 3);                      // and C the next
  ASSERT_EQ(NewStep(111, {p, c, -1, 0, 0, 0}), 0);
  const int m = onSegment(p, c, 1, 0.5L);
  FreePoint(5, 5);
  engine.ReplayConstruction(true);
  engine::DownstreamFinder finder;
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(b)};
  const std::vector<int> positions = finder.Find(engine.history, engine.ends, moved);
  // History: 0 A, 1 B, 2 AB, 3 p, 4 C, 5 pC, 6 m, 7 the last free point; moving B runs 2, 3, 5 and
  // 6.
  ASSERT_EQ(positions, (std::vector<int>{2, 3, 5, 6}));
  for (const kernel::Real x : {6.0L, 8.0L}) {
    engine.tables.xy[b] = {x, 0};
    EXPECT_EQ(engine.ReplayStepsKeepingLabels(positions, false), 4);
    const Snapshot kept = Take();
    // p lies at x/4 on AB and m halves pC, so m.x = x/8: x = 8 puts p at (2, 0), m at (1, 1.5).
    EXPECT_REAL_NEAR(engine.tables.xy[m].x, x / 8, 1e-18L);
    engine.ReplayConstruction(true);
    EXPECT_EQ(Take(), kept);
  }
}

// The window around the history: Undo and Redo rebuild the engine's figure.
class ReplayHooks : public engine::HistoryHooks {
 public:
  explicit ReplayHooks(StepEngine& e) : engine_(e) {}
  // Undo and Redo call this to rebuild the figure with a whole replay.
  void ReplayConstruction() override { engine_.ReplayConstruction(true); }

 private:
  StepEngine& engine_;
};

TEST_F(ReplayTest, UndoThenRedoRestoresTheSameTables) {
  Build();
  engine.ReplayConstruction(true);
  const Snapshot built = Take();
  ReplayHooks hooks(engine);
  ASSERT_EQ(engine.history.UndoRedo(0, true, hooks), 1);
  ASSERT_EQ(engine.history.UndoRedo(0, true, hooks), 1);
  // Undoing the last segment and the unit leaves A, B, C and d, and only AB among lines.
  EXPECT_EQ(engine.tables.last_point, 3);  // the unit and the last segment are gone
  EXPECT_EQ(engine.tables.last_line, 0);
  // Six steps are left, each with its ends.
  EXPECT_EQ(engine.ends.size(), 6u);
  ASSERT_EQ(engine.history.UndoRedo(-1, true, hooks), 1);
  ASSERT_EQ(engine.history.UndoRedo(-1, true, hooks), 1);
  EXPECT_EQ(Take(), built);
  // Redone steps keep their sequence: the last is 7 again.
  EXPECT_EQ(engine.history.steps.back().sequence, 7);
}

TEST_F(ReplayTest, WithoutEndsEveryStepIsDownstream) {
  Build();
  engine::DownstreamFinder finder;
  const std::uint16_t moved[] = {0};
  // With no ends recorded nothing can be ruled out, so each step position is returned.
  EXPECT_EQ(finder.Find(engine.history, {}, moved).size(), engine.history.steps.size());
}

}  // namespace

namespace {

using NewStepTest = engine_test::StepFixture;

TEST_F(NewStepTest, AFailedNewStepGivesBackWhatItReserved) {
  FreePoint(0, 0);
  FreePoint(1, 0);
  // Sides 1, 1 and 5 make no triangle; the step is refused and its reservations given back.
  EXPECT_EQ(NewStep(53, {-1, -1, -1, 0, 0, 0}, {"1", "1", "5"}), engine::kMsgInconsistentData);
  EXPECT_EQ(engine.tables.last_point, 1);
  EXPECT_EQ(engine.tables.last_line, -1);
  EXPECT_EQ(engine.tables.FindFreeLabel(), 2);
  EXPECT_EQ(engine.history.steps.size(), 2u);
  EXPECT_EQ(engine.history.pending(), nullptr);
  // A deletion is kept whatever it counted.
  ASSERT_EQ(NewStep(111, {0, 1, -1, 0, 0, 0}), 0);
  // The deletion returns 1 yet is appended, with its ends, as the step counts show.
  EXPECT_EQ(NewStep(142, {0, 1, 0}), 1);
  EXPECT_EQ(engine.history.steps.size(), 4u);
  EXPECT_EQ(engine.ends.size(), 4u);
}

TEST_F(NewStepTest, AFailedPointOnAPolygonGivesBackItsPolygon) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(4, 0);
  const int c = FreePoint(0, 3);
  engine.tables.last_point = kLastPointLimit;  // no room for the new point
  // The point on the polygon finds no room; the polygon it took is given back, last_polygon -1.
  EXPECT_EQ(NewStep(204, {a, b, c}), engine::kMsgNoMoreRoom);
  EXPECT_EQ(engine.last_polygon, -1);
  EXPECT_EQ(engine.history.steps.size(), 3u);
}

TEST_F(NewStepTest, PartialReplayFallsBackWhenAStepEndsElsewhere) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(2, 0);
  ASSERT_EQ(NewStep(111, {a, b, -1, 0, 0, 0}), 0);
  // A step whose tables end differently now: the record says otherwise than the last replay.
  engine.ends[2].lines = 5;
  const int steps[] = {2};
  EXPECT_EQ(engine.ReplaySteps(steps), 3);  // the whole history ran
  EXPECT_EQ(engine.ends[2].lines, 0);
}

}  // namespace
