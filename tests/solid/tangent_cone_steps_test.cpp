// The circles of contact of the tangent cone from a point to a sphere and of the cones common to two
// spheres, built by their steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curved_solid_fixture.h"

namespace {

using curved_test::CurvedSolidFixture;
using curved_test::ExpectClose3;

constexpr int kTangentConeStep = 310;
constexpr int kCommonConeStep = 311;

class TangentConeSteps : public CurvedSolidFixture {};

TEST_F(TangentConeSteps, TheHorizonOfASphereSeenFromAPoint) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 0, 2}});
  std::string line;
  ASSERT_EQ(Step(kTangentConeStep, {0, 1, 2}, {}, &line, 0, 4), 0);
  ExpectClose3(At(3), {0, 0, 0.5L});
  ExpectClose3(At(4), {std::sqrt(0.75L), 0, 0.5L});
  const kernel::SurfaceRecord& circle = Surface(0);
  EXPECT_EQ(circle.kind, kernel::kSurfaceCircle);
  EXPECT_EQ(circle.points[0], 3);
  EXPECT_EQ(circle.points[1], 2);  // the axis runs to the apex
  EXPECT_EQ(circle.points[2], 4);
  EXPECT_NEAR(circle.param0, std::sqrt(0.75L), 1e-15L);
  EXPECT_EQ(circle.param1, 1);
  EXPECT_EQ(circle.transparent, 1);
  EXPECT_EQ(circle.code / 100, 4);
  ExpectClose3(circle.u, {std::sqrt(0.75L), 0, 0});
  EXPECT_EQ(line, "circle (radius DE, perp to DC)");
}

TEST_F(TangentConeSteps, ThePointsOfAFailedStepAreReservedAndNotComputed) {
  // C on the sphere, D outside it; operands past the table or none.
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 3}});
  struct Case {
    int kind;
    std::vector<int> operands;
    int flag;
    int code;
  };
  for (const Case& c : std::vector<Case>{
           {kTangentConeStep, {0, 1, 2}, 0, engine::kMsgInconsistentData},
           {kTangentConeStep, {0, 1, 500}, 0, engine::kMsgCouldNotFind},
           {kTangentConeStep, {0, 1, curved_test::kNoOperand}, 0, engine::kMsgCouldNotFind},
           {kCommonConeStep, {0, 1, 3, 500}, 0, engine::kMsgCouldNotFind},
           // Radii 1 and 3 with centres 3 apart overlap: no internal cone.
           {kCommonConeStep, {0, 1, 3, 0}, 1, 10},
           // Concentric spheres: no external cone.
           {kCommonConeStep, {0, 2, 0, 3}, 0, 10},
       }) {
    EXPECT_EQ(Step(c.kind, c.operands, {}, nullptr, c.flag), c.code) << c.kind << " " << c.operands[2];
  }
  // A stored step that fails leaves two or four placeholders, so later points stay where they were.
  ASSERT_EQ(Step(kTangentConeStep, {0, 1, 3}), 0);
  Points({{5, 5, 5}});
  const int later = LastPoint();
  engine.history.StepAt(4).operands[2] = 2;
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), later);
  ExpectClose3(At(later), {5, 5, 5});
  EXPECT_EQ(engine.tables.exists[static_cast<std::size_t>(later - 1)], 0);
  EXPECT_EQ(LastSurface(), -1);
}

TEST_F(TangentConeSteps, TwoEqualSpheresTouchTheirCylinderAlongGreatCircles) {
  Points({{0, 0, 0}, {0, 1, 0}, {4, 0, 0}, {4, 1, 0}});
  std::string line;
  ASSERT_EQ(Step(kCommonConeStep, {0, 1, 2, 3}, {}, &line, 0, 6), 0);
  ExpectClose3(At(4), {0, 0, 0});
  ExpectClose3(At(5), {0, 1, 0});
  ExpectClose3(At(6), {4, 0, 0});
  ExpectClose3(At(7), {4, 1, 0});
  // The first circle's axis runs to C, the second's to A.
  EXPECT_EQ(Surface(0).points[1], 2);
  EXPECT_EQ(Surface(1).points[1], 0);
  EXPECT_EQ(Surface(0).code / 100, 6);
  EXPECT_EQ(Surface(1).code / 100, 7);
  EXPECT_EQ(Surface(1).transparent, 1);
  EXPECT_EQ(line, "circle (radius EF, perp to EC) circle (radius GH, perp to GA)");
}

TEST_F(TangentConeSteps, TheInternalConesCirclesLieOnOppositeSidesOfItsApex) {
  // Radii 2 and 1, centres 6 apart: the apex divides AC in the ratio 2 : 1.
  Points({{0, 0, 0}, {0, 2, 0}, {6, 0, 0}, {6, 0, 1}});
  ASSERT_EQ(Step(kCommonConeStep, {0, 1, 2, 3}, {}, nullptr, 1), 0);
  const kernel::Point3 apex{4, 0, 0};
  for (const auto& [rim, centre] : {std::pair{5, 0}, std::pair{7, 2}}) {
    const kernel::Point3 e = At(rim);
    EXPECT_NEAR(kernel::Dot3(e - At(centre), e - apex), 0, 1e-14L) << rim;
  }
  EXPECT_LT(At(4).x, 4);
  EXPECT_GT(At(6).x, 4);
}

TEST_F(TangentConeSteps, OlderFiguresNumberBothCirclesEvenWhenTheStepFails) {
  // Two unit spheres touching from outside: an external cone but no internal one.
  Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  engine.fileVersion = 22;
  ASSERT_EQ(Step(kCommonConeStep, {0, 1, 2, 3}, {}, nullptr, 0, curved_test::kNoOperand), 0);
  ASSERT_EQ(Step(kTangentConeStep, {0, 1, 2}, {}, nullptr, 0, curved_test::kNoOperand), 0);
  EXPECT_EQ(Surface(2).code / 100, 3);
  engine.history.StepAt(4).flag = 1;
  engine.ReplayConstruction(true);
  ASSERT_EQ(LastSurface(), 0);
  EXPECT_EQ(Surface(0).code / 100, 3);
  EXPECT_EQ(engine.solid.object_counter, 3);
}

}  // namespace
