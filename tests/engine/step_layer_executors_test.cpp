/*
 * Runs single construction steps through the step engine and checks what each executor answers and
 * leaves in the tables. The fixture's Run fills a fresh step record with a kind, operands and
 * texts, then replays it with the building flag raised. The step is never committed, so points,
 * lines and circles that a refused step reserved stay visible, and the tests assert on them. Each
 * test reads the results straight from the engine's tables: coordinates, pens, labels, circle
 * radii and the step's output text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/step_engine.h"
#include "kernel/random.h"
#include "kernel/triangle_solvers.h"
#include "kernel/vector2.h"
#include "step_engine_fixture.h"
#include "support/extended_expect.h"  // IWYU pragma: keep

namespace {

using kernel::Point2;
using kernel::Real;

class ExecutorTest : public engine_test::StepFixture {
 protected:
  // Runs a step as a command does, without committing it: the tables keep what it reserved.
  int Run(int kind, std::vector<int> ops, std::vector<std::string> texts = {}, std::string* out = nullptr) {
    // Each call opens a new record, so several Runs in one test stack their reservations on the
    // same tables.
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    // Operands are cast to 16 bits, so -1 reaches the step as 65535; fewer ops than slots leaves
    // the rest as BeginStep set them.
    for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) step.text[i] = texts[i];
    // The flag is raised only for this replay and lowered again, so fixture helpers called
    // afterwards see it as 0.
    engine.building = 1;
    const int result = engine.RedoStep(out);
    engine.building = 0;
    return result;
  }
  // Returns a plain distance, not its square: the hypotenuse-leg test compares it directly with 5,
  // 4 and 3.
  Real Side(int p, int q) const { return kernel::Dist2(engine.tables.xy[p], engine.tables.xy[q]); }
};

TEST_F(ExecutorTest, ThreeSidesThatMakeNoTriangleReserveTheUnit) {
  // Since 3 + 4 < 8 there is no triangle, yet indices 0 to 2 of points and lines are already
  // reserved, and point 0 is left nonexistent.
  EXPECT_EQ(Run(53, {-1, -1, -1, 0, 0, 0}, {"3", "4", "8"}), engine::kMsgInconsistentData);
  EXPECT_EQ(engine.tables.last_point, 2);
  EXPECT_EQ(engine.tables.last_line, 2);
  EXPECT_FALSE(engine.tables.PointExists(0));
  EXPECT_EQ(engine.figure_counter, 0);
}

// A relabel or a swap that names a point past the last one (no step made it) is refused and writes
// no label: a later replay would find it past the slots it empties.
TEST_F(ExecutorTest, ARelabelOrSwapOfAPointNoStepMadeIsRefused) {
  FreePoint(0, 0);
  FreePoint(1, 0);
  // Only points 0 and 1 were made, so index 5 lies past last_point.
  constexpr int kPastTheLast = 5;
  const int label = engine.tables.FindFreeLabel();
  EXPECT_EQ(Run(120, {0, kPastTheLast, label}), engine::kMsgCannotUnderstand);
  EXPECT_EQ(Run(123, {0, kPastTheLast}), engine::kMsgCannotUnderstand);
  EXPECT_EQ(Run(123, {kPastTheLast, 1}), engine::kMsgCannotUnderstand);
  EXPECT_EQ(engine.tables.names[kPastTheLast].label, 0);
  EXPECT_EQ(engine.tables.label_map[label], -1);
  EXPECT_EQ(engine.tables.label_map[engine.tables.names[0].label], 0);
  EXPECT_EQ(engine.tables.label_map[engine.tables.names[1].label], 1);
  // A relabel and a swap of the points there are still made.
  EXPECT_EQ(Run(120, {engine.tables.names[1].label, 1, label}), 0);
  EXPECT_EQ(engine.tables.names[1].label, label);
  // After the swap, point 0 carries the label point 1 was just given.
  EXPECT_EQ(Run(123, {0, 1}), 0);
  EXPECT_EQ(engine.tables.names[0].label, label);
}

TEST_F(ExecutorTest, ThreeSidesOfAFlatTriangle) {
  std::string out;
  // Since 3 + 4 = 7 the triangle is flat; its three vertices fall on one line through the origin
  // in direction (cos 1, sin 1).
  ASSERT_EQ(Run(53, {-1, -1, -1, 1, 0, 2}, {"3", "4", "7"}, &out), 0);
  const Point2 u{std::cos(1.0L), std::sin(1.0L)};
  // Vertex 0 sits 4 along that direction and vertex 2 sits 3 back, so they are 4 - (-3) = 7 apart.
  EXPECT_REAL_NEAR(engine.tables.xy[0].x, 4 * u.x, 1e-15L);
  EXPECT_REAL_NEAR(engine.tables.xy[1].y, u.y, 1e-15L);
  EXPECT_REAL_NEAR(engine.tables.xy[2].x, -3 * u.x, 1e-15L);
  EXPECT_EQ(engine.current()->operands[20], kernel::kNotFlat);
  EXPECT_EQ(out, "ABC = SSS(3,4,7) (" + engine.RgbText(2) + ", thickness 1, style dot-dash)");
  EXPECT_EQ(engine.tables.attrs[0].tag, 1);
  EXPECT_EQ(engine.tables.lines[2].pen.style, 3);
}

TEST_F(ExecutorTest, TriangleDataRefusals) {
  const struct {
    int kind;
    std::vector<std::string> texts;
    int result;
  } cases[] = {
      {51, {"100", "5", "80"}, engine::kMsgOutOfBounds},
      {51, {"45", "5", "60"}, 0},
      {53, {"3", "x", "5"}, engine::kMsgCannotUnderstand},
      {53, {"3", "0", "5"}, engine::kMsgPositiveValue},
      {52, {"3", "0", "5"}, 0},  // side, angle 0, side: a flat triangle
      {67, {"5", "", "3"}, 0},   // hypotenuse and leg
      {67, {"3", "", "5"}, engine::kMsgInconsistentData},
      {50, {"60", "60", "60"}, engine::kMsgInconsistentData},
  };
  // The tables are reset before each case, and every case, accepted or refused, leaves exactly
  // points 0 to 2 reserved.
  for (const auto& c : cases) {
    engine.tables.ResetForReplay();
    // The kind and the first text are streamed so a failing row can be told apart.
    EXPECT_EQ(Run(c.kind, {-1, -1, -1, 0, 0, 0}, c.texts), c.result) << c.kind << " " << c.texts[0];
    EXPECT_EQ(engine.tables.last_point, 2);
  }
  // The hypotenuse-leg triangle is right-angled at its third vertex.
  engine.tables.ResetForReplay();
  ASSERT_EQ(Run(67, {-1, -1, -1, 0, 0, 0}, {"5", "", "3"}), 0);
  // With hypotenuse 5 and leg 3, the other leg is sqrt(25 - 9) = 4; the sides meeting at vertex 2
  // are 3 and 4, so the right angle is there.
  EXPECT_REAL_NEAR(Side(0, 1), 5, 1e-15L);
  EXPECT_REAL_NEAR(Side(1, 2), 4, 1e-15L);
  EXPECT_REAL_NEAR(Side(0, 2), 3, 1e-15L);
}

TEST_F(ExecutorTest, SpecialQuadrilaterals) {
  engine.view_centre = {0, 0};
  engine.half_width = engine.half_height = 5;
  // The view and the random seed are fixed, so the quadrilateral's placement is reproducible and
  // vertex 0 falls between -2 and -1 in x.
  kernel::SeedRandom(7);
  ASSERT_EQ(Run(56, {-1, -1, -1, 0, 0, 0}, {"5", "60", "8"}), 0);
  const Point2 p = engine.tables.xy[0];
  EXPECT_GT(p.x, -2);
  EXPECT_LT(p.x, -1);
  // For texts 5, 60 and 8, vertex 2 lies 5 + 8·cos 60° = 9 across and 8·sin 60° = 4√3 up from
  // vertex 0.
  EXPECT_REAL_NEAR(engine.tables.xy[2].x - p.x, 9, 1e-15L);
  EXPECT_REAL_NEAR(engine.tables.xy[2].y - p.y, 4 * std::sqrt(3.0L), 1e-15L);
  EXPECT_EQ(engine.tables.last_line, 3);
  EXPECT_EQ(Run(58, {-1, -1, -1, 0, 0, 0}, {"5", "0", "8"}), engine::kMsgPositiveValue);
  EXPECT_EQ(Run(63, {-1, -1, -1, 0, 0, 0}, {"5", "180", "8"}), engine::kMsgOutOfBounds);
}

TEST_F(ExecutorTest, CirclesNeedRoomAndTheirPoints) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(3, 4);
  std::string out;
  // A at (0,0) and B at (3,4) give a radius of sqrt(9 + 16) = 5.
  ASSERT_EQ(Run(91, {a, b, -1, 0, 0, -1}, {}, &out), 0);
  EXPECT_EQ(out, "AB = circle (" + engine.RgbText(1) + ", thickness 1, style solid)");
  EXPECT_REAL_NEAR(engine.tables.circle_radius[0], 5, 1e-18L);
  EXPECT_EQ(engine.tables.circles[0].pen.width, 1);
  // Point 7 was never made; the circle slot is still reserved but stays nonexistent.
  EXPECT_EQ(Run(91, {a, 7, -1, 0, 0, 0}), engine::kMsgCouldNotFind);
  EXPECT_EQ(engine.tables.last_circle, 1);  // reserved
  EXPECT_EQ(engine.tables.circles[1].exists, 0);
  // With the counter already at the limit, the step is refused before reserving, so the counter
  // does not move.
  engine.tables.last_circle = engine::kLastCircleLimit;
  EXPECT_EQ(Run(91, {a, b, -1, 0, 0, 0}), engine::kMsgNoMoreRoom);
  EXPECT_EQ(engine.tables.last_circle, engine::kLastCircleLimit);
}

TEST_F(ExecutorTest, SegmentsLinesRaysAndTheirEnds) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(1, 0);
  const int kinds[] = {111, 116, 117};
  for (int kind : kinds) ASSERT_EQ(Run(kind, {a, b, -1, 0, 0, 0}), 0);
  EXPECT_EQ(engine.tables.lines[0].extends_first + engine.tables.lines[0].extends_second, 0);
  EXPECT_EQ(engine.tables.lines[1].extends_first + engine.tables.lines[1].extends_second, 2);
  EXPECT_EQ(engine.tables.lines[2].extends_first, 1);
  EXPECT_EQ(engine.tables.lines[2].extends_second, 0);
  std::string out;
  ASSERT_EQ(Run(112, {-1, 0}, {}, &out), 0);
  EXPECT_EQ(engine.tables.lines[0].extends_second, 1);
  EXPECT_EQ(out, " BA");  // "extend" is no word of the test table
  EXPECT_EQ(Run(112, {1, 9}), engine::kMsgNoSuchLine);
  EXPECT_EQ(Run(111, {a, 5, -1, 0, 0, 0}), engine::kMsgCouldNotFind);
  EXPECT_EQ(engine.tables.last_line, 3);
}

TEST_F(ExecutorTest, DeletionsCountWhatExisted) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(1, 0);
  Run(111, {a, b, -1, 0, 0, 0});
  Run(111, {b, a, -1, 0, 0, 0});
  std::string out;
  // Operands come in triples; the result counts the two lines that existed and were deleted.
  EXPECT_EQ(Run(142, {a, b, 0, b, a, 1}, {}, &out), 2);
  EXPECT_EQ(out, "line deletion: AB BA ");
  // Deleting an already deleted line counts nothing.
  EXPECT_EQ(Run(142, {a, b, 0}), 0);
  EXPECT_EQ(engine.tables.lines[1].exists, 0);
  // The names are kept to 40 characters.
  const int p = engine.tables.last_point + 1;
  engine.AddPoint({0, 0}, 0, 52);  // A_1
  engine.AddPoint({0, 0}, 0, 53);  // B_1
  std::vector<int> ops;
  // Thirteen pairs of the two new points are listed, each named "A_1B_1 " (7 characters), 91 in
  // all.
  for (int i = 0; i < 13; ++i) ops.insert(ops.end(), {p, p + 1, 0});
  Run(142, ops);
  // The text is cut at 40 characters: five full names (35) plus "A_1B_" (5).
  EXPECT_EQ(engine.current()->text[0], "A_1B_1 A_1B_1 A_1B_1 A_1B_1 A_1B_1 A_1B_");
}

TEST_F(ExecutorTest, AttributesOfLines) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(1, 0);
  Run(111, {a, b, -1, 0, 0, 0});
  // The record is opened directly rather than through Run, and its flag is set before the replay.
  kernel::ConstructionRecord& step = engine.history.BeginStep(160, 1, 5, 2, 3, 0);
  step.flag = 1;
  engine.RedoStep(nullptr);
  EXPECT_EQ(engine.tables.lines[0].pen.colour, 5);
  EXPECT_EQ(engine.tables.lines[0].pen.width, 3);
  EXPECT_EQ(engine.tables.lines[0].pen.style, 2);
  EXPECT_EQ(Run(160, {38, 1, 1, 1}), engine::kMsgCannotUnderstand);
}

TEST_F(ExecutorTest, MovablePointsOnSegmentsCirclesAndPolygons) {
  const int a = FreePoint(0, 0);
  const int b = FreePoint(4, 0);
  Run(111, {a, b, -1, 0, 0, 0});
  // The value is set on the slot the next point will take, before the step runs: 0.25 of the way
  // from (0,0) to (4,0) gives x = 1.
  engine.tables.attrs[2].value = 0.25L;
  ASSERT_EQ(Run(201, {a, b, 0}), 0);
  EXPECT_REAL_NEAR(engine.tables.xy[2].x, 1, 1e-18L);
  EXPECT_EQ(engine.tables.attrs[2].words[0], 0);
  EXPECT_EQ(engine.tables.attrs[2].value, 0.25L);
  EXPECT_EQ(Run(201, {a, b, 3}), engine::kMsgCouldNotFind);
  EXPECT_FALSE(engine.tables.PointExists(3));

  // Twenty-five vertices, then the -1 terminator, are refused as out of bounds.
  std::vector<int> ops(25, a);
  ops.push_back(-1);
  EXPECT_EQ(Run(204, ops), engine::kMsgOutOfBounds);
  const int c = FreePoint(4, 4);
  // The path A(0,0), B(4,0), C(4,4), back to A is 8 + √32 long; 1.5 over three sides places the
  // point at half that length.
  engine.tables.attrs[engine.tables.last_point + 1].value = 1.5L;
  ASSERT_EQ(Run(204, {a, b, c, a, -1}, {"ABCA"}), 0);
  EXPECT_EQ(engine.current()->text[0], "ABF");
  EXPECT_EQ(engine.current()->operands[3], kernel::kNoOperand);
  EXPECT_REAL_NEAR(engine.tables.xy[engine.tables.last_point].x, 4, 1e-15L);
  // Half the length, 4 + 2√2, passes AB's 4 and lands 2√2 up BC, at x = 4.
  EXPECT_REAL_NEAR(engine.tables.xy[engine.tables.last_point].y, (2 * 4 + std::sqrt(32.0L)) * 0.5L - 4, 1e-15L);
}

TEST_F(ExecutorTest, RingOfSixEuclideanCircles) {
  std::string out;
  kernel::SeedRandom(3);
  ASSERT_EQ(Run(169, {6, 1, 19, 7, 0, 0, 0}, {"1"}, &out), 0);
  EXPECT_EQ(engine.tables.last_point, 18);
  EXPECT_EQ(engine.tables.last_circle, 6);
  const Point2 o = engine.tables.xy[0];
  for (int k = 1; k <= 6; ++k) {
    // Six unit circles have centres 7 to 12, each 2 from the middle, so neighbours touch; the
    // contact points 13 to 18 lie sqrt(4 - 1) = √3 from it.
    EXPECT_REAL_NEAR(kernel::Dist2(o, engine.tables.xy[6 + k]), 2, 1e-15L);
    EXPECT_REAL_NEAR(kernel::Dist2(o, engine.tables.xy[12 + k]), std::sqrt(3.0L), 1e-15L);
    EXPECT_REAL_NEAR(engine.tables.circle_radius[k], 1, 1e-15L);
  }
  EXPECT_REAL_NEAR(kernel::Dist2(engine.tables.xy[7], engine.tables.xy[8]), 2, 1e-15L);
  EXPECT_EQ(engine.tables.circles[0].count, 6);
  EXPECT_EQ(engine.tables.circles[1].points[2], 18);  // the first outer circle touches the last
  EXPECT_EQ(out, "AB(HN,...,MS) = ring of circles (6,1)");
  EXPECT_EQ(engine.randomize_allowed, 1);
}

TEST_F(ExecutorTest, ChainOfOneCircleAndUntrustedCounts) {
  ASSERT_EQ(Run(169, {1, 0, 3, 2, 0, 0, 0}, {"1", "0.5"}), 0);
  EXPECT_EQ(engine.tables.last_point, 2);
  EXPECT_EQ(engine.tables.circles[1].count, 1);
  EXPECT_EQ(engine.tables.circles[1].points[0], 1);
  // Two circles cannot close a ring.
  EXPECT_EQ(Run(169, {2, 1, 7, 3, 0, 0, 0}, {"1"}), engine::kMsgInconsistentData);  // a ring needs 3
  EXPECT_EQ(Run(169, {60, 0, 180, 61, 0, 0, 0}, {"1", "1"}), engine::kMsgInconsistentData);
  EXPECT_EQ(Run(169, {3, 0, 8, 4, 0, 0, 0}, {"1", "1"}), engine::kMsgInconsistentData);  // 9 points
  // None of the refused rings changed last_point.
  EXPECT_EQ(engine.tables.last_point, 2);
}

TEST_F(ExecutorTest, HyperbolicRings) {
  engine.model = engine::kPoincareDisk;
  // The Poincaré disk case is refused, yet 22 points and 8 circles stay reserved.
  EXPECT_EQ(Run(169, {7, 1, 22, 8, 0, 0, 0}, {"1"}), engine::kMsgInconsistentData);
  EXPECT_EQ(engine.tables.last_point, 21);
  EXPECT_EQ(engine.tables.last_circle, 7);
  engine.tables.ResetForReplay();
  ASSERT_EQ(Run(169, {7, 2, 22, 8, 0, 0, 0}, {"9"}), 0);
  // The step's first text is rewritten with the radius the executor computed, and all eight
  // circles share that radius.
  EXPECT_EQ(engine.current()->text[0], "0.54527483175354");
  const Real r = 0.54527483175354L;
  for (int k = 0; k <= 7; ++k) {
    EXPECT_REAL_NEAR(engine.tables.circle_radius[k], r, 1e-12L) << k;
  }
}

}  // namespace
