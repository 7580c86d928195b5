// Boxes and tetrahedra in space: the corners and faces of a box, a box at a typed corner, cubes,
// the lengths a box refuses or takes, face colours; the tetrahedron from six edges, the edges
// that close no tetrahedron and the evaluator's own message for a field that gives no number.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "counted_solid_fixture.h"

namespace {

using counted_solid_test::CountedSolidFixture;
using counted_solid_test::ExpectPointNear;
using kernel::Point3;
using kernel::Real;

constexpr int kBoxStep = 301;
constexpr int kTetrahedronStep = 302;

TEST_F(CountedSolidFixture, ABoxSpansItsThreeLengthsFromItsFirstCorner) {
  std::string text;
  ASSERT_EQ(Run({kBoxStep, {}, {"3", "2", "6"}}, &text), 0);
  ASSERT_EQ(engine.tables.last_point, 7);
  const std::array<Point3, 8> corners{
      {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}, {0, 0, 6}, {3, 0, 6}, {3, 2, 6}, {0, 2, 6}}};
  for (int i = 0; i < 8; ++i) ExpectPointNear(At(i), corners[static_cast<std::size_t>(i)], 0);
  ASSERT_EQ(engine.solid.last_face, 5);
  const std::array<std::array<int, 4>, 6> faces{
      {{3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {0, 4, 7, 3}, {4, 5, 6, 7}}};
  for (int k = 0; k < 6; ++k) {
    ASSERT_EQ(Face(k).count, 4) << k;
    for (int v = 0; v < 4; ++v)
      EXPECT_EQ(Face(k).vertices[static_cast<std::size_t>(v)],
                faces[static_cast<std::size_t>(k)][static_cast<std::size_t>(v)])
          << k;
    EXPECT_EQ(Face(k).colour, 1) << k;
  }
  EXPECT_EQ(text, "ABCDEFGH = box[3,2,6]");
  EXPECT_EQ(engine.tables.attrs[0].tag, 1);
  ASSERT_EQ(executors.placed.size(), 1u);
  ExpectPointNear(executors.placed[0].second, {3, 2, 6}, 0);

  // The first corner is free: dragged, the box follows it.
  engine.tables.xyz[0] = {1, 1, 1};
  engine.ReplayConstruction(true);
  ExpectPointNear(At(6), {4, 3, 7}, 0);
}

TEST_F(CountedSolidFixture, ABoxWithATypedCornerStandsThereOnEveryRun) {
  Point({-4, -4, -4});
  std::string text;
  ASSERT_EQ(Run({kBoxStep, {}, {"3;1", "2", "6"}}, &text), 0);
  ExpectPointNear(At(1), {1, 0, 0}, 0);
  EXPECT_EQ(text, "BCDEFGHI = box[3,2,6] @ (1,0.0,0.0)");
  engine.tables.xyz[1] = {5, 5, 5};
  engine.ReplayConstruction(true);
  ExpectPointNear(At(1), {1, 0, 0}, 0);
  ExpectPointNear(At(7), {4, 2, 6}, 0);
  EXPECT_TRUE(executors.placed.empty());
}

TEST_F(CountedSolidFixture, TheCubeFlagTakesTheFirstLengthButTheOthersMustStillBeNumbers) {
  ASSERT_EQ(Run({kBoxStep, {}, {"2", "5", "7"}, {}, 1}), 0);
  ExpectPointNear(At(6), {2, 2, 2}, 0);
  const engine::StepEnds before = engine.CurrentEnds();
  EXPECT_EQ(Run({kBoxStep, {}, {"2", "five", "7"}, {}, 1}), engine::kMsgCannotUnderstand);
  EXPECT_TRUE(engine.CurrentEnds() == before);
}

TEST_F(CountedSolidFixture, ABoxRefusesAZeroOrUnreadableLengthAndBuildsANegativeOneBackwards) {
  const struct {
    std::vector<std::string> texts;
    int code;
  } cases[] = {
      {{"0", "1", "1"}, engine::kMsgPositiveValue},
      {{"1", "1", "0.00000000000000001"}, engine::kMsgPositiveValue},
      {{"1", "x+", "1"}, engine::kMsgCannotUnderstand},
      {{"1;", "1", "1"}, engine::kMsgCannotUnderstand},  // a corner coordinate left out
      {{"1", "1;2", "1;y+"}, engine::kMsgCannotUnderstand},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Run({kBoxStep, {}, c.texts}), c.code) << c.texts[0] << c.texts[1] << c.texts[2];
  EXPECT_EQ(engine.tables.last_point, -1);

  ASSERT_EQ(Run({kBoxStep, {}, {"1", "-2", "1"}}), 0);
  ExpectPointNear(At(2), {1, -2, 0}, 0);
  ASSERT_EQ(executors.placed.size(), 1u);
  ExpectPointNear(executors.placed[0].first, {0, -2, 0}, 0);
}

TEST_F(CountedSolidFixture, FaceColoursComeFromTheStepNegativeAsOneAndAtMostSixty) {
  const std::vector<std::pair<int, int>> cases{{0xFFFF, 1}, {0xFFF0, 1}, {0, 0},   {7, 7},
                                               {60, 60},    {61, 60},    {500, 60}};
  for (const auto& [operand, colour] : cases) {
    ASSERT_EQ(Run({kBoxStep, {{3, operand}}, {"1", "1", "1"}}), 0);
    EXPECT_EQ(Face(engine.solid.last_face).colour, colour) << operand;
  }
}

TEST_F(CountedSolidFixture, TheTetrahedronOfSixEqualEdgesIsRegular) {
  Run({kBoxStep, {}, {"1", "1", "1"}});
  std::string text;
  ASSERT_EQ(Run({kTetrahedronStep, {}, {"1,1,1,1,1,1,"}}, &text), 0);
  ASSERT_EQ(engine.tables.last_point, 11);
  ExpectPointNear(At(8), counted_solid_test::kBesideModel, 0);
  const Point3 d = At(11) - At(8);
  ExpectPointNear(d, {0.5L, 0.2886751345948129L, 0.816496580927726L}, 1e-15L);
  const auto [shortest, longest] = EdgeRange(6);
  EXPECT_NEAR(shortest, 1, 1e-15L);
  EXPECT_NEAR(longest, 1, 1e-15L);
  ASSERT_EQ(engine.solid.last_face, 9);
  EXPECT_EQ(text, "IJKL = tetrahedron; length 1,1,1,1,1,1,");
  // It is a solid of its own, numbered after the box.
  EXPECT_EQ(engine.tables.attrs[8].tag, 2);
  EXPECT_EQ(engine.figure_counter, 2);
}

TEST_F(CountedSolidFixture, ATetrahedronWhoseEdgesCloseNothingLeavesItsFourPlaceholders) {
  Real ignored = 0;
  const int emptyFieldCode = engine.Evaluate("", ignored);
  ASSERT_GT(emptyFieldCode, 0);
  const struct {
    std::string texts;
    int code;
  } cases[] = {
      {"1,1,3,1,1,1,", engine::kMsgInconsistentData},  // BC longer than AB + AC
      {"1,1,1,1,3,1,", engine::kMsgInconsistentData},  // BD longer than AB + AD
      {"1,1,1,2,1,1,", engine::kMsgInconsistentData},  // D cannot reach C
      {"1,1,1,1,1,1", emptyFieldCode},                 // the sixth field has no comma: it is empty
      {"0,1,1,1,1,1,", engine::kMsgPositiveValue},
      {"0,1,1,1,1,,", emptyFieldCode},  // a field that is no number wins
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run({kTetrahedronStep, {}, {c.texts}}), c.code) << c.texts;
    EXPECT_EQ(engine.tables.last_point, -1) << c.texts;
  }

  // Stored in the history, the failing step keeps four placeholders for the steps after it.
  ASSERT_EQ(Run({kTetrahedronStep, {}, {"1,1,1,1,1,1,"}}), 0);
  ASSERT_EQ(Run({kBoxStep, {}, {"1", "1", "1"}}), 0);
  const std::string name = Name(4);
  engine.history.StepAt(0).text[0] = "1,1,3,1,1,1,";
  engine.ReplayConstruction(true);
  ASSERT_EQ(engine.tables.last_point, 11);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(engine.tables.exists[i], 0) << i;
  EXPECT_EQ(Name(4), name);
  EXPECT_EQ(engine.solid.last_face, 5);
}

}  // namespace
