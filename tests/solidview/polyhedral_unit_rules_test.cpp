// The checks the polyhedral unit commands make before a step exists: counts typed as text, the
// texts of a step, the corner of regular polygons at a vertex and the sizes of layered arrays.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "solidview/polyhedral_unit_rules.h"

namespace {

using solidview::LayeredNeeds;
using solidview::ModelRoom;

// ReadCount returns 0 and stores the number only when the whole text is an integer, and a leading
// space is allowed, as " 12" shows. Trailing words, letters, a fraction, an empty text and a value
// beyond the range of int all return 1.
TEST(PolyhedralUnitRules, CountsAreReadWholeOrNotUnderstood) {
  int n = -1;
  EXPECT_EQ(solidview::ReadCount(" 12", n), 0);
  EXPECT_EQ(n, 12);
  for (const char* text : {" 7 sides", "abc", "2.5", "", "99999999999999999999999"}) EXPECT_EQ(solidview::ReadCount(text, n), 1) << text;
}

// Texts short enough for their own fields go into step.text one by one, and the joined-texts
// operand keeps kNoOperand.
TEST(PolyhedralUnitRules, ShortTextsKeepTheirFieldsAndLongOnesAreJoinedWithoutCutting) {
  kernel::ConstructionRecord step;
  ASSERT_EQ(solidview::StoreStepTexts(step, std::array<std::string, 2>{"1.00", "2.00"}), 0);
  EXPECT_EQ(step.text[0], "1.00");
  EXPECT_EQ(step.text[1], "2.00");
  EXPECT_EQ(step.operands[solidview::kJoinedTextsOperand], kernel::kNoOperand);

  // A 40-character text is too long for its field, so all three texts are joined with a comma
  // after each one, giving x + ",2,3,", and the joined-texts operand gets a number. A second join
  // into the same record gets 2007, one more than the first.
  const std::string x(40, '1');
  ASSERT_EQ(solidview::StoreStepTexts(step, std::array<std::string, 3>{x, "2", "3"}), 0);
  EXPECT_EQ(kernel::JoinConstructionText(step), x + ",2,3,");
  EXPECT_EQ(step.operands[solidview::kJoinedTextsOperand], 2006);
  ASSERT_EQ(solidview::StoreStepTexts(step, std::array<std::string, 2>{x, "2"}), 0);
  EXPECT_EQ(step.operands[solidview::kJoinedTextsOperand], 2007);

  // 118 characters and three commas: 121, one too many. The record is left alone.
  kernel::ConstructionRecord untouched;
  const std::array<std::string, 3> tooLong{std::string(40, '1'), std::string(40, '2'), std::string(38, '3')};
  EXPECT_EQ(solidview::StoreStepTexts(untouched, tooLong), 17);
  EXPECT_TRUE(untouched.text[0].empty());
  EXPECT_EQ(untouched.operands[solidview::kJoinedTextsOperand], kernel::kNoOperand);
  // 40 + 40 + 37 characters and three commas make 120, one below the refused 121, so 120 is the
  // longest joined text that is accepted.
  const std::array<std::string, 3> fits{std::string(40, '1'), std::string(40, '2'), std::string(37, '3')};
  EXPECT_EQ(solidview::StoreStepTexts(untouched, fits), 0);
}

// The cases follow the interior angle 180 - 360/n of a regular n-gon. Three triangles make 180
// degrees, which closes. Four squares make exactly 360, which is flat (code 6). For 3,3,24 the sum
// is 60 + 60 + 165 = 285, below a full turn, but 165 is more than the 120 of the other two, so it
// is refused. For 4,4,24 the sum is 345 and 165 < 180, so it closes. A count of faces outside 3 to
// 5 or a polygon above 24 sides gives 17.
TEST(PolyhedralUnitRules, VertexTypesCloseOnlyBelowAFullTurn) {
  struct Case {
    int faces;
    std::array<int, 5> sides;
    int code;
  };
  for (const Case& c : {
           Case{3, {3, 3, 3, 0, 0}, 0},     // tetrahedron
           Case{4, {4, 4, 4, 4, 0}, 6},     // flat
           Case{3, {3, 3, 24, 0, 0}, 6},    // the 24-gon is too wide for two triangles
           Case{3, {4, 4, 24, 0, 0}, 0},    // prism corner
           Case{3, {3, 25, 3, 0, 0}, 17},   // a 25-gon
           Case{3, {3, 3, 3, 99, 99}, 0},   // faces past the count are not read
           Case{2, {3, 3, 3, 3, 3}, 17},
           Case{6, {3, 3, 3, 3, 3}, 17},
           Case{5, {3, 3, 3, 3, 6}, 6},
       }) {
    EXPECT_EQ(solidview::PlanVertexType(c.faces, c.sides).code, c.code)
        << c.faces << ": " << c.sides[0] << "," << c.sides[1] << "," << c.sides[2];
  }
}

// The order starts just after the first largest face. For 3,5,3,5 the first 5 is at index 1, so
// the order runs from index 2 and wraps: 3,5,3,5. For 4,24,4 it gives 4,4,24. The number of points
// is the sum of the sides + 1 - 2 × faces: 16 + 1 - 8 = 9.
TEST(PolyhedralUnitRules, AVertexTypeStartsAfterItsFirstLargestFaceAndCountsItsPoints) {
  const solidview::VertexTypePlan plan = solidview::PlanVertexType(4, {3, 5, 3, 5, 0});
  ASSERT_EQ(plan.code, 0);
  EXPECT_EQ(plan.order, (std::array<int, 5>{3, 5, 3, 5, 0}));
  EXPECT_EQ(plan.points, 3 + 5 + 3 + 5 + 1 - 8);
  const solidview::VertexTypePlan prism = solidview::PlanVertexType(3, {4, 24, 4, 0, 0});
  EXPECT_EQ(prism.order, (std::array<int, 5>{4, 4, 24, 0, 0}));
}

TEST(PolyhedralUnitRules, VertexFigureRadiiForUnitEdges) {
  // Three triangles: the equilateral triangle of side 1. Triangles and squares alternating: a
  // rectangle of diagonal root 3.
  EXPECT_NEAR(solidview::VertexFigureRadius(3, {3, 3, 3, 0, 0}), 1 / std::sqrt(3.0L), 1e-15);
  // The rectangle has sides 1 and root 2, so its diagonal is root 3 and its radius root 3 / 2.
  EXPECT_NEAR(solidview::VertexFigureRadius(4, {3, 4, 3, 4, 0}), std::sqrt(3.0L) / 2, 1e-15);
  // Five triangles give a regular pentagon of side 1, whose radius is 1 / (2 sin 36°).
  EXPECT_NEAR(solidview::VertexFigureRadius(5, {3, 3, 3, 3, 3}), 0.5 / std::sin(kernel::Pi / 5), 1e-15);
  EXPECT_NEAR(solidview::VertexFigureRadius(5, {3, 3, 3, 3, 4}), 0.9281913779855716L, 1e-15);
  EXPECT_NEAR(solidview::VertexFigureRadius(5, {3, 3, 3, 3, 5}), 0.9727328505655959L, 1e-15);
}

// SphereArrayNeeds takes the kind of array first and the number of layers second. With 3 layers,
// kind 0 needs 1 + 4 + 9 = 14 spheres, kind 1 needs 1 + 3 + 6 = 10, and kind 2 needs 3³ = 27. Each
// sphere takes two points, so 14 spheres need 28.
TEST(PolyhedralUnitRules, LayeredArraysAreSizedBeforeTheyAreBuilt) {
  const ModelRoom empty{};
  EXPECT_EQ(solidview::SphereArrayNeeds(0, 3).spheres, 14);
  EXPECT_EQ(solidview::SphereArrayNeeds(1, 3).spheres, 10);
  EXPECT_EQ(solidview::SphereArrayNeeds(2, 3).spheres, 27);
  EXPECT_EQ(solidview::SphereArrayNeeds(0, 3).points, 28);
  EXPECT_EQ(solidview::CheckSphereArray(3, solidview::SphereArrayNeeds(2, 3), empty), 0);
  // Arrays of one layer or none give 9, which the window shows as "nothing to do".
  EXPECT_EQ(solidview::CheckSphereArray(1, solidview::SphereArrayNeeds(0, 1), empty), 9);
  EXPECT_EQ(solidview::CheckSphereArray(0, solidview::SphereArrayNeeds(0, 0), empty), 9);
  // 343 spheres: more curved elements than the table holds.
  EXPECT_EQ(solidview::CheckSphereArray(7, solidview::SphereArrayNeeds(2, 7), empty), 20);
  EXPECT_EQ(solidview::CheckSphereArray(101, LayeredNeeds{}, empty), 20);
  // Room already taken counts.
  EXPECT_EQ(solidview::CheckSphereArray(3, solidview::SphereArrayNeeds(0, 3), ModelRoom{7850, -1, -1}), 20);
  EXPECT_EQ(solidview::CheckSphereArray(3, solidview::SphereArrayNeeds(0, 3), ModelRoom{-1, -1, 290}), 20);

  // One layer is a single cube of 8 points and 6 faces. 17 layers is the largest pyramid accepted:
  // 18 gives 20, and so does 101, even with empty needs.
  EXPECT_EQ(solidview::CubePyramidNeeds(1).points, 8);
  EXPECT_EQ(solidview::CubePyramidNeeds(1).faces, 6);
  EXPECT_EQ(solidview::CubePyramidNeeds(17).faces, 1446);
  EXPECT_EQ(solidview::CheckCubePyramid(1, solidview::CubePyramidNeeds(1), empty), 0);
  EXPECT_EQ(solidview::CheckCubePyramid(17, solidview::CubePyramidNeeds(17), empty), 0);
  EXPECT_EQ(solidview::CheckCubePyramid(18, solidview::CubePyramidNeeds(18), empty), 20);
  EXPECT_EQ(solidview::CheckCubePyramid(0, solidview::CubePyramidNeeds(0), empty), 9);
  EXPECT_EQ(solidview::CheckCubePyramid(101, LayeredNeeds{}, empty), 20);
}

}  // namespace
