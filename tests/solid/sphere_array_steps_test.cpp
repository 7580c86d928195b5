// Square and triangular pyramids and cubes of equal spheres built by their steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curved_solid_fixture.h"
#include "kernel/sphere_arrays.h"

namespace {

using curved_test::CurvedSolidFixture;
using curved_test::ExpectClose3;
using kernel::SphereArrayShape;

// Array derives the shape as kind - kSquarePyramidStep, so these three kinds must stay consecutive
// and in the order of SphereArrayShape.
constexpr int kSquarePyramidStep = 367;
constexpr int kTriangularPyramidStep = 368;
constexpr int kCubeStep = 369;

class SphereArraySteps : public CurvedSolidFixture {
 protected:
  // The step of n layers with the counts the command writes; its result.
  int Array(int kind, int n, const std::string& radius, std::string* out = nullptr, int object = 1) {
    // Operands are the layer count n, 2k points (a centre and a top point per sphere) and k
    // spheres; a square pyramid of 2 layers has k = 5, which gives 10 points and 5 surfaces.
    const auto shape = static_cast<SphereArrayShape>(kind - kSquarePyramidStep);
    const int k = static_cast<int>(kernel::SphereArrayCount(shape, n));
    return Step(kind, {n, 2 * k, k}, {radius}, out, 0, object);
  }
};

TEST_F(SphereArraySteps, OneLayerIsOneSphereAtTheFreePoint) {
  for (const auto& [kind, word] :
       std::vector<std::pair<int, std::string>>{{kSquarePyramidStep, "square pyramid of spheres"},
                                                {kTriangularPyramidStep, "triangular pyramid of spheres"},
                                                {kCubeStep, "cube of spheres"}}) {
    // c is the first index this array uses, so its centre is c and its top point c + 1.
    const int c = LastPoint() + 1;
    std::string line;
    ASSERT_EQ(Array(kind, 1, "0.5", &line), 0);
    ASSERT_EQ(LastPoint(), c + 1);
    ExpectClose3(At(c), curved_test::kFreeSolidAt);
    ExpectClose3(At(c + 1), curved_test::kFreeSolidAt + kernel::Point3{0, 0, 0.5L});
    EXPECT_EQ(line, Name(c) + Name(c + 1) + " = " + word + "; radius 0.5");
  }
  // The placement box of each kind around the first centre.
  ASSERT_EQ(executors.placed.size(), 3u);
  ExpectClose3(executors.placed[1].first, {-0.5L, -0.5L, -0.5L});
  ExpectClose3(executors.placed[2].second, {1, 1, 1});
}

TEST_F(SphereArraySteps, EachSphereHasItsCentreAndTopPointAndItsOwnNumber) {
  std::string line;
  // Object 20 numbers the five spheres 20 to 24, as code / 100 shows; centres are points 0 to 4
  // and top points 5 to 9.
  ASSERT_EQ(Array(kSquarePyramidStep, 2, "1", &line, 20), 0);
  ASSERT_EQ(LastPoint(), 9);
  ASSERT_EQ(LastSurface(), 4);
  EXPECT_EQ(line, "IJ = square pyramid of spheres; radius 1");  // 10 points: no "..."
  for (int i = 0; i < 5; ++i) {
    const kernel::SurfaceRecord& s = Surface(i);
    EXPECT_EQ(s.kind, kernel::kSurfaceSphere);
    EXPECT_EQ(s.points[0], i);
    EXPECT_EQ(s.points[1], 5 + i);
    EXPECT_EQ(s.param0, 1);
    EXPECT_EQ(s.param1, -1);
    EXPECT_EQ(s.param2, 2);
    EXPECT_EQ(s.code / 100, 20 + i);
    ExpectClose3(At(5 + i), At(i) + kernel::Point3{0, 0, 1});
    EXPECT_EQ(engine.tables.attrs[static_cast<std::size_t>(i)].tag, 1);
  }
  // The apex stands over the centre (1, 1) of a base square of side 2 at height sqrt(2), so it is
  // 2 from each base centre: sqrt(1 + 1 + 2) = 2.
  ExpectClose3(At(4), curved_test::kFreeSolidAt + kernel::Point3{1, 1, std::sqrt(2.0L)});

  // Fourteen spheres: the first two names, "...", the last two.
  ASSERT_EQ(Array(kSquarePyramidStep, 3, "1", &line), 0);
  EXPECT_EQ(line,
            Name(10) + Name(11) + "..." + Name(36) + Name(37) + " = square pyramid of spheres; radius 1");
}

TEST_F(SphereArraySteps, ReplayRebuildsTheArrayAboutItsDraggedFirstCentre) {
  // Two layers make 4 spheres: centres 0 to 3 and top points 4 to 7.
  ASSERT_EQ(Array(kTriangularPyramidStep, 2, "1"), 0);
  engine.tables.xyz[0] = {1, 2, 3};
  engine.ReplayConstruction(true);
  ExpectClose3(At(0), {1, 2, 3});
  // The base triangle has side 2, so the apex lies over its centroid, 2 / sqrt(3) from a vertex,
  // at height sqrt(4 - 4 / 3) = sqrt(24) / 3.
  ExpectClose3(At(3), {1 + 2 / std::sqrt(3.0L), 2, 3 + std::sqrt(24.0L) / 3});
  ExpectClose3(At(7), {1 + 2 / std::sqrt(3.0L), 2, 4 + std::sqrt(24.0L) / 3});
  // Replay rebuilds the array about the dragged centre without placing it again.
  EXPECT_EQ(executors.placed.size(), 1u);
}

TEST_F(SphereArraySteps, WrongCountsAreInconsistentAndKeepLaterIndices) {
  struct Case {
    int kind;
    std::vector<int> operands;
  };
  // A cube of 2 layers needs 8 spheres and 16 points, and 3 triangular layers need 10 spheres and
  // 20 points, so each case has a count that does not match.
  for (const Case& c : std::vector<Case>{{kCubeStep, {2, 16, 7}},
                                         {kCubeStep, {2, 14, 8}},
                                         {kCubeStep, {0, 0, 0}},
                                         {kTriangularPyramidStep, {3, 20, 14}},
                                         // Far more spheres than 16 bits count.
                                         {kSquarePyramidStep, {65535, 2, 1}}}) {
    EXPECT_EQ(Step(c.kind, c.operands, {"1"}), engine::kMsgInconsistentData) << c.operands[0];
  }
  ASSERT_EQ(Array(kCubeStep, 2, "1"), 0);
  Points({{5, 5, 5}});
  // A sphere count of 9 for the 2-layer cube makes the replay refuse it: points 0 to 15 become
  // placeholders, point 16 keeps its index, and no surface is left.
  engine.history.StepAt(0).operands[2] = 9;
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), 16);
  EXPECT_EQ(engine.tables.exists[15], 0);
  ExpectClose3(At(16), {5, 5, 5});
  EXPECT_EQ(LastSurface(), -1);
}

TEST_F(SphereArraySteps, RefusedRadiiAndFullTablesLeaveTwoPlaceholdersPerSphere) {
  ASSERT_EQ(Array(kCubeStep, 2, "1"), 0);
  Points({{5, 5, 5}});
  // A radius of 0 is refused on replay, again leaving two placeholders for each sphere.
  engine.history.StepAt(0).text[0] = "0";
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), 16);
  EXPECT_EQ(engine.tables.exists[0], 0);
  // An unreadable radius counts as 0.
  EXPECT_EQ(Step(kCubeStep, {2, 16, 8}, {"(("}), engine::kMsgPositiveValue);
  // Seven layers make 343 spheres, more than the surface table holds.
  EXPECT_EQ(Array(kCubeStep, 7, "1"), engine::kMsgNoMoreRoom);
}

TEST_F(SphereArraySteps, OlderFiguresNumberEverySphereEvenWhenTheRadiusIsRefused) {
  engine.fileVersion = 22;
  // Version 22 numbers without an object operand: 10 triangular spheres and then 8 cube spheres
  // bring the counter to 18.
  ASSERT_EQ(Array(kTriangularPyramidStep, 3, "1", nullptr, curved_test::kNoOperand), 0);
  ASSERT_EQ(Array(kCubeStep, 2, "1", nullptr, curved_test::kNoOperand), 0);
  EXPECT_EQ(engine.solid.object_counter, 18);
  // The pyramid fails on replay but still uses its numbers, so the cube's eight surfaces keep
  // codes 11 to 18 and the counter stays 18.
  engine.history.StepAt(0).text[0] = "-1";
  engine.ReplayConstruction(true);
  ASSERT_EQ(LastSurface(), 7);
  EXPECT_EQ(Surface(0).code / 100, 11);
  EXPECT_EQ(Surface(7).code / 100, 18);
  EXPECT_EQ(engine.solid.object_counter, 18);
}

}  // namespace
