// Cylinders, frustums and cones with their end disks, the sphere inscribed in a cone and the spheres
// touching a cone and a cutting plane, built by their steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "curved_solid_fixture.h"
#include "kernel/constants.h"

namespace {

using curved_test::CurvedSolidFixture;
using curved_test::ExpectClose3;

constexpr int kRevolutionStep = 351;
constexpr int kSphereInConeStep = 352;
constexpr int kFocalSphereStep = 353;
constexpr int kCylinderType = 0;
constexpr int kFrustumType = 1;
constexpr int kConeType = 2;

class ConeSteps : public CurvedSolidFixture {
 protected:
  // A at the origin, B four above it.
  void UprightAxis() { Points({{0, 0, 0}, {0, 0, 4}}); }
};

TEST_F(ConeSteps, SolidsOnGivenPointsMakeTheirRecordsRimPointsAndLine) {
  UprightAxis();
  struct Case {
    int type;
    std::vector<std::string> texts;
    int points;
    kernel::Real topRadius;
    kernel::Real apexHeight;
    std::string line;
  };
  const kernel::Real cylinderApex = 2 * kernel::HugeReal;
  for (const Case& c : std::vector<Case>{
           {kConeType, {"3"}, 1, 0, 4, "AB = cone axis; radius 3"},
           {kCylinderType, {"1"}, 2, 1, cylinderApex, "AB = cylinder axis; radius 1"},
           // Wider at the top: the apex lies below the base.
           {kFrustumType, {"1", "", "3"}, 2, 3, -2, "AB = frustum axis; radius 1; radius 3"},
           {kFrustumType, {"2", "", "2"}, 2, 2, cylinderApex, "AB = frustum axis; radius 2; radius 2"},
           {kFrustumType, {"2", "", "0"}, 2, 0, 4, "AB = frustum axis; radius 2; radius 0"},
       }) {
    const int firstPoint = LastPoint() + 1;
    const int first = LastSurface() + 1;
    std::string line;
    ASSERT_EQ(Step(kRevolutionStep, {c.type, 0, 1, c.points}, c.texts, &line, 0, 5), 0) << c.line;
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(LastPoint() - firstPoint + 1, c.points) << c.line;
    EXPECT_EQ(LastSurface() - first + 1, c.points + 1) << c.line;
    const kernel::SurfaceRecord& solid = Surface(first);
    EXPECT_EQ(solid.kind, c.type);
    EXPECT_EQ(solid.points[0], 0);
    EXPECT_EQ(solid.points[1], 1);
    EXPECT_EQ(solid.param1, c.topRadius);
    EXPECT_EQ(solid.param2, 4);
    EXPECT_NEAR(solid.param3, c.apexHeight, 1e-15L * std::fabs(c.apexHeight)) << c.line;
    EXPECT_EQ(solid.code / 100, 5);
    ExpectClose3(solid.w, {0, 0, 1});
    // The base disk about A, its rim point across the axis.
    const kernel::SurfaceRecord& base = Surface(first + 1);
    EXPECT_EQ(base.kind, kernel::kSurfaceDisk);
    EXPECT_EQ(base.points[0], 0);
    EXPECT_EQ(base.points[2], firstPoint);
    EXPECT_EQ(base.code / 100, 6);
    ExpectClose3(At(firstPoint), {solid.param0, 0, 0});
    if (c.type == kConeType) continue;
    // The top disk about B faces A; its rim point lies on B for a top radius 0.
    const kernel::SurfaceRecord& top = Surface(first + 2);
    EXPECT_EQ(top.points[0], 1);
    EXPECT_EQ(top.points[1], 0);
    EXPECT_EQ(top.param0, c.topRadius);
    EXPECT_EQ(top.points[2], firstPoint + 1);
    EXPECT_EQ(top.code / 100, 7);
    ExpectClose3(At(firstPoint + 1), {c.topRadius, 0, 4});
  }
}

TEST_F(ConeSteps, AFreeCylinderOfNegativeHeightHangsBelowItsBasePoint) {
  std::string line;
  ASSERT_EQ(Step(kRevolutionStep, {kCylinderType, curved_test::kNoOperand, curved_test::kNoOperand, 4},
                 {"1", "-2"}, &line),
            0);
  EXPECT_EQ(line, "AB = cylinder axis; radius 1; height -2");
  ExpectClose3(At(0), curved_test::kFreeSolidAt);
  ExpectClose3(At(1), {10, 0, -2});
  ExpectClose3(At(3), {11, 0, -2});
  EXPECT_EQ(Surface(0).param2, 2);
  ASSERT_EQ(executors.placed.size(), 1u);
  ExpectClose3(executors.placed[0].second, {1, 1, -2});
  // The four points are one new solid.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(engine.tables.attrs[static_cast<std::size_t>(i)].tag, 1) << i;
}

TEST_F(ConeSteps, ASlantHeightIsTheVerticalHeightAfterReplayAndDrag) {
  // A cone of slant 5 and radius 3, and a frustum of radii 4 and 1 with the same slant: height 4.
  ASSERT_EQ(Step(kRevolutionStep, {kConeType, curved_test::kNoOperand, curved_test::kNoOperand, 3},
                 {"3", "5"}, nullptr, 1),
            0);
  ASSERT_EQ(Step(kRevolutionStep, {kFrustumType, curved_test::kNoOperand, curved_test::kNoOperand, 4},
                 {"4", "5", "1"}, nullptr, 1),
            0);
  const auto expectHeights = [&](const kernel::Point3& cone, const kernel::Point3& frustum) {
    ExpectClose3(At(1), cone + kernel::Point3{0, 0, 4});
    ExpectClose3(At(4), frustum + kernel::Point3{0, 0, 4});
    EXPECT_NEAR(Surface(0).param2, 4, 1e-15L);
    EXPECT_NEAR(Surface(2).param2, 4, 1e-15L);
  };
  expectHeights(At(0), At(3));
  engine.ReplayConstruction(true);
  expectHeights(At(0), At(3));
  engine.tables.xyz[0] = {1, 2, 3};
  engine.ReplayConstruction(true);
  ExpectClose3(At(0), {1, 2, 3});
  expectHeights({1, 2, 3}, At(3));
}

TEST_F(ConeSteps, RefusedSolidsGiveTheMessageOfTheLastFailedTest) {
  UprightAxis();
  struct Case {
    std::vector<int> operands;
    std::vector<std::string> texts;
    int flag;
    int code;
  };
  const int free = curved_test::kNoOperand;
  for (const Case& c : std::vector<Case>{
           {{kConeType, 0, 9, 1}, {"3"}, 0, engine::kMsgCouldNotFind},
           {{kConeType, 0, 1, 1}, {"(("}, 0, engine::kMsgCannotUnderstand},
           // A missing point replaces an unreadable radius; a radius 0 is not tested then.
           {{kConeType, 0, 9, 1}, {"(("}, 0, engine::kMsgCouldNotFind},
           {{kConeType, 0, 9, 1}, {"0"}, 0, engine::kMsgCouldNotFind},
           {{kConeType, 0, 1, 1}, {"0"}, 0, engine::kMsgPositiveValue},
           {{kFrustumType, 0, 1, 2}, {"1", "", "-1"}, 0, engine::kMsgPositiveValue},
           {{kFrustumType, 0, 1, 2}, {"1", "", "(("}, 0, engine::kMsgCannotUnderstand},
           {{kCylinderType, free, free, 4}, {"1", "0"}, 0, engine::kMsgPositiveValue},
           {{kCylinderType, free, free, 4}, {"1", "(("}, 0, engine::kMsgCannotUnderstand},
           // A slant no longer than the difference of the radii.
           {{kConeType, free, free, 3}, {"3", "3"}, 1, engine::kMsgInconsistentData},
           {{kFrustumType, free, free, 4}, {"4", "-2", "1"}, 1, engine::kMsgInconsistentData},
           // An unknown type, and a reservation that is not what the solid makes.
           {{3, 0, 1, 2}, {"1"}, 0, engine::kMsgInconsistentData},
           {{kConeType, 0, 1, 2}, {"1"}, 0, engine::kMsgInconsistentData},
       }) {
    EXPECT_EQ(Step(kRevolutionStep, c.operands, c.texts, nullptr, c.flag), c.code) << c.texts[0];
  }
  EXPECT_EQ(LastPoint(), 1);
  EXPECT_EQ(LastSurface(), -1);
}

TEST_F(ConeSteps, ASolidThatFailsOnReplayKeepsTheIndicesOfLaterPoints) {
  UprightAxis();
  const int free = curved_test::kNoOperand;
  ASSERT_EQ(Step(kRevolutionStep, {kConeType, 0, 1, 1}, {"3"}), 0);
  ASSERT_EQ(Step(kRevolutionStep, {kCylinderType, free, free, 4}, {"1", "2"}), 0);
  Points({{7, 7, 7}});
  ASSERT_EQ(LastPoint(), 7);
  engine.history.StepAt(2).text[0] = "0";
  engine.history.StepAt(3).text[1] = "((";
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), 7);
  for (int i = 2; i < 7; ++i) EXPECT_EQ(engine.tables.exists[static_cast<std::size_t>(i)], 0) << i;
  ExpectClose3(At(7), {7, 7, 7});
  EXPECT_EQ(LastSurface(), -1);
}

TEST_F(ConeSteps, OlderFiguresNumberEveryRecordTheSolidWouldMakeEvenWhenItFails) {
  UprightAxis();
  engine.fileVersion = 22;
  const int none = curved_test::kNoOperand;
  ASSERT_EQ(Step(kRevolutionStep, {kFrustumType, 0, 1, 2}, {"2", "", "1"}, nullptr, 0, none), 0);
  ASSERT_EQ(Step(kRevolutionStep, {kConeType, 0, 1, 1}, {"1"}, nullptr, 0, none), 0);
  EXPECT_EQ(engine.solid.object_counter, 5);
  EXPECT_EQ(Surface(3).code / 100, 4);
  // The frustum refused on replay still takes its three numbers.
  engine.history.StepAt(2).text[0] = "0";
  engine.ReplayConstruction(true);
  ASSERT_EQ(LastSurface(), 1);
  EXPECT_EQ(Surface(0).code / 100, 4);
  EXPECT_EQ(Surface(1).code / 100, 5);
  EXPECT_EQ(engine.solid.object_counter, 5);
}

TEST_F(ConeSteps, TheInscribedSphereTouchesTheBaseAtItsCentre) {
  UprightAxis();
  std::string line;
  ASSERT_EQ(Step(kSphereInConeStep, {0, 1}, {"3"}, &line, 0, 8), 0);
  // O, then the contact circle's centre P and rim point E.
  EXPECT_EQ(line, "sphere CA inscribed in cone AB");
  ExpectClose3(At(2), {0, 0, 1.5L});
  ExpectClose3(At(3), {0, 0, 2.4L});
  ExpectClose3(At(4), {1.2L, 0, 2.4L});
  const kernel::SurfaceRecord& sphere = Surface(0);
  EXPECT_EQ(sphere.kind, kernel::kSurfaceSphere);
  EXPECT_EQ(sphere.points[0], 2);
  EXPECT_EQ(sphere.points[1], 0);
  EXPECT_NEAR(sphere.param0, 1.5L, 1e-15L);
  EXPECT_EQ(sphere.param1, -1);
  EXPECT_EQ(sphere.code / 100, 8);
  const kernel::SurfaceRecord& circle = Surface(1);
  EXPECT_EQ(circle.kind, kernel::kSurfaceCircle);
  EXPECT_EQ(circle.points[0], 3);
  EXPECT_EQ(circle.points[1], 1);
  EXPECT_EQ(circle.points[2], 4);
  EXPECT_NEAR(circle.param0, 1.2L, 1e-15L);
  EXPECT_EQ(circle.code / 100, 9);
  ExpectClose3(circle.u, {1.2L, 0, 0});  // spanned by the radius to the rim, as a disk's frame
}

TEST_F(ConeSteps, AnInscribedSphereNeedsTwoPointsApartAndAPositiveRadius) {
  Points({{0, 0, 0}, {0, 0, 4}, {0, 0, 0}});
  struct Case {
    std::vector<int> operands;
    std::string radius;
    int code;
  };
  for (const Case& c : std::vector<Case>{{{0, 2}, "3", 127},
                                         {{0, 9}, "3", engine::kMsgCouldNotFind},
                                         {{0, 1}, "0", engine::kMsgPositiveValue},
                                         // The radius test follows the compile test.
                                         {{0, 1}, "((", engine::kMsgPositiveValue},
                                         {{0, 9}, "0", engine::kMsgPositiveValue}}) {
    EXPECT_EQ(Step(kSphereInConeStep, c.operands, {c.radius}), c.code) << c.radius;
  }
  EXPECT_EQ(LastSurface(), -1);
}

TEST_F(ConeSteps, FocalSpheresOnEitherSideOfAHorizontalCut) {
  // M, V, and three points of the plane z = 2.
  Points({{0, 0, 0}, {0, 0, 4}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}});
  struct Case {
    int flag;
    kernel::Point3 centre;
    kernel::Real radius;
    kernel::Point3 contactCentre;
    kernel::Real contactRadius;
  };
  for (const Case& c :
       {Case{0, {0, 0, 2.75L}, 0.75L, {0, 0, 3.2L}, 0.6L}, Case{1, {0, 0, -1}, 3, {0, 0, 0.8L}, 2.4L}}) {
    const int o = LastPoint() + 1;
    const int k = LastSurface() + 1;
    std::string line;
    ASSERT_EQ(Step(kFocalSphereStep, {0, 1, 2, 3, 4}, {"3"}, &line, c.flag), 0);
    EXPECT_EQ(line, "sphere " + Name(o) + "A inscribed in cone AB");
    ExpectClose3(At(o), c.centre);
    ExpectClose3(At(o + 1), {0, 0, 2});
    ExpectClose3(At(o + 2), c.contactCentre);
    EXPECT_NEAR(kernel::Dist3(At(o + 3), At(o + 2)), c.contactRadius, 1e-15L);
    EXPECT_EQ(Surface(k).points[0], o);
    EXPECT_EQ(Surface(k).points[1], o + 1);
    EXPECT_NEAR(Surface(k).param0, c.radius, 1e-15L);
    EXPECT_EQ(Surface(k + 1).points[1], 1);
    EXPECT_NEAR(Surface(k + 1).param0, c.contactRadius, 1e-15L);
  }
}

TEST_F(ConeSteps, FocalSpheresThatCannotBeMadeAreRefused) {
  Points({{0, 0, 0}, {0, 0, 4}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0, 0, 4}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
  struct Case {
    std::vector<int> operands;
    std::string radius;
    int flag;
    int code;
  };
  for (const Case& c : std::vector<Case>{
           {{0, 1, 2, 3, 4}, "3", 0, 0},  // parallel to the axis: the apex side only
           {{0, 1, 2, 3, 4}, "3", 1, 10},
           {{0, 1, 5, 2, 3}, "3", 0, 10},   // through the apex
           {{0, 0, 6, 7, 8}, "3", 0, 129},  // collinear, before the coinciding M and V
           {{0, 1, 2, 3, 20}, "3", 0, engine::kMsgCouldNotFind},
           {{0, 1, 2, 3, 4}, "0", 0, engine::kMsgPositiveValue},
       }) {
    const int before = LastPoint();
    EXPECT_EQ(Step(kFocalSphereStep, c.operands, {c.radius}, nullptr, c.flag), c.code) << c.operands[2];
    EXPECT_EQ(LastPoint() - before, c.code == 0 ? 4 : 0);  // a refused new step is dropped
  }
  EXPECT_EQ(LastSurface(), 1);
  // Run again as a stored step that fails, it leaves four placeholders.
  engine.history.LastStep().flag = 1;
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), 12);
  EXPECT_EQ(engine.tables.exists[12], 0);
  EXPECT_EQ(LastSurface(), -1);
}

}  // namespace
