// Where lines, planes, spheres, cylinders and disks meet as steps of a figure: their points, records
// and texts, the placeholders that keep later points in place, and older figures whose steps named
// their surfaces by table index.
#include <gtest/gtest.h>

#include <cmath>

#include "solid/cone_steps.h"
#include "solid/line_intersection_steps.h"
#include "solid/surface_intersection_steps.h"
#include "sphere_step_fixture.h"

namespace meet_steps_test {

using sphere_test::ExpectNear3;
using sphere_test::Point3;
using sphere_test::Real;

constexpr int kLinePlane = 373;
constexpr int kLineSphere = 374;
constexpr int kSphereSphere = 375;
constexpr int kSphereSolid = 376;
constexpr int kLineRegion = 377;
constexpr int kLineSolid = 378;
constexpr int kSphereDisk = 388;
constexpr int kSphere = 361;
constexpr int kDisk = 360;
constexpr int kRevolution = 351;
constexpr int kNone = 0xFFFF;
constexpr int kAxisX = 0xFFF6;  // -10
constexpr int kAxisZ = 0xFFE2;  // -30

class MeetExecutors : public sphere_test::SphereExecutors {
 public:
  explicit MeetExecutors(solid::ModelTables& model) : SphereExecutors(model), model_(model) {}

  int DoCylinderConeFrustum(std::string* out) override {
    return solid::DoCylinderConeFrustum(*engine(), model_, {}, out);
  }
  int DoIntersection(std::string* out) override {
    return solid::DoLinePlaneIntersection(*engine(), model_, plane, out);
  }
  int DoIntersection2(std::string* out) override {
    return solid::DoLineSphereIntersection(*engine(), model_, out);
  }
  int DoSphereSphereIntersection(std::string* out) override {
    return solid::DoSphereSphereIntersection(*engine(), model_, out);
  }
  int DoSphereCylinderIntersection(std::string* out) override {
    return solid::DoSphereCylinderIntersection(*engine(), model_, out);
  }
  int DoLineSurfaceIntersection(std::string* out) override {
    return solid::DoLineSurfaceIntersection(*engine(), model_, box, out);
  }
  int DoLineSurfaceIntersections(std::string* out) override {
    return solid::DoLineSurfaceIntersections(*engine(), model_, box, out);
  }
  int DoSphereDiskIntersection(std::string* out) override {
    return solid::DoSphereDiskIntersection(*engine(), model_, out);
  }

  kernel::PlaneRecord plane;
  solid::ModelBox box{{-3, -3, -3}, {3, 3, 3}};

 private:
  solid::ModelTables& model_;
};

class MeetSteps : public sphere_test::SphereStepFixture {
 protected:
  MeetSteps() { engine.SetExecutors(&meetExecutors); }

  // A step of a figure read from a file: appended as it is and the figure replayed.
  void Kept(int kind, const std::vector<int>& operands) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.extra_words[0] = static_cast<std::uint16_t>(engine.tables.last_point);  // as a file keeps it
    engine.history.AppendStep();
    engine.ReplayConstruction(true);
  }
  // The description of the last step, written by running it again.
  std::string LastText() {
    const std::vector<std::string> all = engine.StepDescriptions();
    return all.back();
  }
  bool Exists(int i) const { return engine.tables.exists[static_cast<std::size_t>(i)] != 0; }
  int Last() const { return engine.tables.last_point; }

  MeetExecutors meetExecutors{model};
};

TEST_F(MeetSteps, ALineMeetsAPlane) {
  Points({{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {2, 0, 0}, {2, 1, 0}, {1, 5, 5}});
  // The x axis meets the plane x = 1 of ABC at (1, 0, 0).
  ASSERT_EQ(Step(kLinePlane, {kAxisX, kNone, 0, 1, 2}), 0);
  ExpectNear3(At(6), {1, 0, 0});
  EXPECT_EQ(engine.tables.attrs[6].tag, -1);
  EXPECT_NEAR(meetExecutors.plane.a, 1, 1e-18L);  // the plane is kept as the window's
  EXPECT_NEAR(meetExecutors.plane.d, 1, 1e-18L);
  engine.history.LastStep().text[1] = "ABC";
  EXPECT_EQ(LastText(), "G = x axis intersect plane ABC");
  // The line DF meets the plane x = 0 beyond F: the line is unbounded.
  ASSERT_EQ(Step(kLinePlane, {3, 5, kAxisX}, "DF"), 0);
  ExpectNear3(At(7), {0, 10, 10});
  EXPECT_EQ(LastText(), "H = DF intersect plane yz plane");

  // Parallel, collinear, missing: the message, and one placeholder that keeps the next point's index.
  struct Case {
    std::vector<int> operands;
    int message;
  };
  const Case refused[] = {
      {{3, 4, 0, 1, 2}, 138}, {{0, 1, 0, 3, 3}, 129}, {{0, 99, 0, 1, 2}, 2}, {{3, 4, 0, 1, 50}, 2}};
  int next = 8;
  for (const Case& c : refused) {
    EXPECT_EQ(Step(kLinePlane, c.operands), c.message);
    // A refused new step is dropped with its placeholder; run as part of a figure it keeps it.
    Kept(kLinePlane, c.operands);
    EXPECT_EQ(Last(), next) << c.message;
    EXPECT_FALSE(Exists(next));
    ++next;
  }
  Points({{7, 7, 7}});
  EXPECT_EQ(Last(), next);
  ExpectNear3(At(next), {7, 7, 7});
}

TEST_F(MeetSteps, ALineMeetsASphere) {
  // Sphere AB of radius 1 (number 1); the lines CD (ending inside), EF (touching), GH (missing).
  Points({{0, 0, 0}, {0, 0, 1}, {-2, 0, 0}, {0.5L, 0, 0}, {-2, 1, 0}, {2, 1, 0}, {-2, 5, 0}, {2, 5, 0}});
  ASSERT_EQ(Step(kSphere, {0, 1, 0}), 0);
  const auto line = [](int a, int b) {
    return std::vector<int>{a, b, 0, 1, kNone, kNone, kNone, kNone, kNone, 1};
  };
  // The segment keeps only its crossing between its ends: the other is a placeholder.
  ASSERT_EQ(Step(kLineSphere, line(2, 3)), 0);
  EXPECT_FALSE(Exists(8));
  ASSERT_TRUE(Exists(9));
  ExpectNear3(At(9), {-1, 0, 0});
  // The same line as the x axis keeps both.
  ASSERT_EQ(Step(kLineSphere, line(kAxisX, kNone)), 0);
  ExpectNear3(At(10), {1, 0, 0});
  ExpectNear3(At(11), {-1, 0, 0});
  EXPECT_EQ(LastText(), "L,K = x axis intersect sphere AB");
  // A touching line: the point of contact, then a placeholder.
  ASSERT_EQ(Step(kLineSphere, line(4, 5)), 0);
  ExpectNear3(At(12), {0, 1, 0});
  EXPECT_FALSE(Exists(13));
  EXPECT_EQ(LastText(), "M = EF intersect sphere AB");
  // A line that misses: message 30, two placeholders in a figure.
  EXPECT_EQ(Step(kLineSphere, line(6, 7)), 30);
  EXPECT_EQ(Last(), 13);
  Kept(kLineSphere, line(6, 7));
  EXPECT_EQ(Last(), 15);
  EXPECT_FALSE(Exists(14) || Exists(15));
}

TEST_F(MeetSteps, TwoSpheresMeetInACircle) {
  // A (0,0,0) r 5 and B (6,0,0) r 5 meet in the circle of radius 4 about (3,0,0).
  Points({{0, 0, 0}, {0, 0, 5}, {6, 0, 0}, {6, 0, 5}});
  std::string text;
  ASSERT_EQ(Step(kSphereSphere, {0, 1, 2, 3}, "AB", &text, 7), 0);
  engine.history.LastStep().text[1] = "CD";
  ExpectNear3(At(4), {3, 0, 0});
  ExpectNear3(At(5), {3, 4, 0});
  const kernel::SurfaceRecord& circle = Surface(0);
  EXPECT_EQ(circle.kind, kernel::kSurfaceCircle);
  EXPECT_EQ(circle.code / 100, 7);
  EXPECT_EQ(circle.points[0], 4);
  EXPECT_EQ(circle.points[1], 0);
  EXPECT_EQ(circle.points[2], 5);
  EXPECT_NEAR(circle.param0, 4, 1e-15L);
  EXPECT_EQ(circle.param1, 1);
  EXPECT_EQ(LastText(), "EF = (sphere AB) intersect (sphere CD)");

  // Equal concentric spheres, spheres apart, one inside the other: message 6.
  EXPECT_EQ(Step(kSphereSphere, {0, 1, 0, 1}), engine::kMsgInconsistentData);
  Points({{20, 0, 0}, {20, 0, 1}, {0, 0, 1}});
  EXPECT_EQ(Step(kSphereSphere, {0, 1, 6, 7}), engine::kMsgInconsistentData);
  EXPECT_EQ(Step(kSphereSphere, {0, 1, 0, 8}), engine::kMsgInconsistentData);
  EXPECT_EQ(Last(), 8);

  // Spheres that touch from outside: a circle of radius 0 at the point of contact.
  Points({{10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}});
  ASSERT_EQ(Step(kSphereSphere, {9, 10, 11, 12}), 0);
  ExpectNear3(At(13), {11, 0, 0});
  ExpectNear3(At(14), {11, 0, 0});
  EXPECT_EQ(Surface(1).param0, 0);

  // A 3-4-5 pair: the circle is A's great circle (M = A), so its axis runs to B.
  Points({{0, 10, 0}, {4, 10, 0}, {3, 10, 0}, {3, 10, 5}});
  ASSERT_EQ(Step(kSphereSphere, {15, 16, 17, 18}), 0);
  ExpectNear3(At(19), {0, 10, 0});
  EXPECT_EQ(Surface(2).points[1], 17);
  EXPECT_EQ(Surface(2).param0, 4);
  ExpectNear3(Surface(2).w, {3, 0, 0});
  // The frame of the circle is as long as its radius.
  EXPECT_NEAR(kernel::Dot3(Surface(2).u, Surface(2).u), 16, 1e-15L);
  EXPECT_NEAR(kernel::Dot3(Surface(2).v, Surface(2).v), 16, 1e-15L);
}

TEST_F(MeetSteps, ASphereMeetsADisk) {
  // Sphere AB of radius 2 (number 1); disks about the z axis, numbered 2 to 5.
  Points({{0, 0, 0}, {0, 0, 2}, {0, 0, 1}, {0, 0, 2}, {1, 0, 1}, {1, 0, 2}, {0, 0, 3}, {0, 0, 4}});
  ASSERT_EQ(Step(kSphere, {0, 1, 0}), 0);
  ASSERT_EQ(Step(kDisk, {2, 3, 1}, "3", nullptr, 2), 0);  // rim 8: radius 3 at height 1
  ASSERT_EQ(Step(kDisk, {4, 5, 1}, "1", nullptr, 3), 0);  // rim 9: radius 1 about (1, 0, 1)
  ASSERT_EQ(Step(kDisk, {2, 3, 1}, "1", nullptr, 4), 0);  // rim 10: radius 1 at height 1
  ASSERT_EQ(Step(kDisk, {6, 7, 1}, "1", nullptr, 5), 0);  // rim 11: above the sphere
  const auto meet = [](int centre, int axis, int rim, int disk) {
    return std::vector<int>{0, 1, centre, axis, rim, kernel::kSurfaceDisk, 1, disk};
  };
  // The circle of radius sqrt 3 lies wholly in the larger disk, concentric with it.
  ASSERT_EQ(Step(kSphereDisk, meet(2, 3, 8, 2), "AB", nullptr, 9), 0);
  ExpectNear3(At(12), {0, 0, 1});
  ExpectNear3(At(13), {0, 0, 2});
  ExpectNear3(At(14), {std::sqrt(3.0L), 0, 1});
  const kernel::SurfaceRecord& whole = Surface(5);
  EXPECT_EQ(whole.kind, kernel::kSurfaceSphereDiskArc);
  EXPECT_NEAR(whole.param0, std::sqrt(3.0L), 1e-15L);
  EXPECT_EQ(whole.param1, 1);
  EXPECT_EQ(whole.points[3], 3);
  engine.history.LastStep().text[1] = "CD";
  EXPECT_EQ(LastText(), "(sphere AB) intersect (disk CD) = MNO");

  // The disk about (1, 0, 1) cuts the circle: the arc inside it spans 2a with cos a = sqrt 3 / 2.
  ASSERT_EQ(Step(kSphereDisk, meet(4, 5, 9, 3), "AB", nullptr, 10), 0);
  EXPECT_NEAR(Surface(6).param1, 1.0L / 12, 1e-15L);
  EXPECT_NEAR(kernel::Dist3(At(17), At(4)), 1, 1e-15L);  // the start point lies on the rim
  EXPECT_NEAR(kernel::Dist3(At(17), At(0)), 2, 1e-15L);  // and on the sphere

  // A concentric circle around the whole disk, a disk above the sphere: message 10.
  EXPECT_EQ(Step(kSphereDisk, meet(2, 3, 10, 4)), 10);
  EXPECT_EQ(Step(kSphereDisk, meet(6, 7, 11, 5)), 10);
  // A disk that is not found.
  EXPECT_EQ(Step(kSphereDisk, meet(6, 7, 11, 40)), engine::kMsgCouldNotFind);
}

TEST_F(MeetSteps, ALineMeetsADiskAndACylinder) {
  // Disk about the z axis of radius 1 (number 1, rim E); cylinder on AF of radius 1 and height 2
  // (number 2, its end disks 3 and 4, rims J and K).
  Points({{0, 0, 0}, {0, 0, 1}, {2, 0, -1}, {2, 0, 1}});
  ASSERT_EQ(Step(kDisk, {0, 1, 1}, "1"), 0);
  Points({{0, 0, 2}, {-2, 0, 1}, {2, 0, 1}, {0, 0, 1}});
  ASSERT_EQ(Step(kRevolution, {kernel::kSurfaceCylinder, 0, 5, 2}, "1", nullptr, 2), 0);

  // The z axis spans the model box and crosses the disk at its centre.
  const auto region = [](int a, int b) {
    return std::vector<int>{a, b, 0, 1, 4, kernel::kSurfaceDisk, 0, 0, 0, 1};
  };
  ASSERT_EQ(Step(kLineRegion, region(kAxisZ, kNone)), 0);
  ExpectNear3(At(11), {0, 0, 0});
  EXPECT_EQ(LastText(), "L = z axis intersect disk (radius AE, perp to AB)");
  EXPECT_EQ(Step(kLineRegion, region(2, 3)), engine::kMsgCouldNotFind);  // beside the disk
  EXPECT_EQ(Last(), 11);

  const auto solid = [](int a, int b) {
    return std::vector<int>{a, b, 0, 5, kNone, kernel::kSurfaceCylinder, 0, 0, 0, 2};
  };
  ASSERT_EQ(Step(kLineSolid, solid(6, 7)), 0);
  ExpectNear3(At(12), {-1, 0, 1});
  ExpectNear3(At(13), {1, 0, 1});
  // From the axis only the second root lies ahead: the first is a placeholder, not named.
  ASSERT_EQ(Step(kLineSolid, solid(8, 7)), 0);
  EXPECT_FALSE(Exists(14));
  ExpectNear3(At(15), {1, 0, 1});
  EXPECT_EQ(LastText(), "P = IH intersect cylinder (axis AF, radius AJ)");
  // The x axis runs along the base rim, the line AF along the axis: nothing.
  EXPECT_EQ(Step(kLineSolid, solid(kAxisX, kNone)), engine::kMsgCouldNotFind);
  EXPECT_EQ(Step(kLineSolid, solid(0, 5)), engine::kMsgCouldNotFind);
  EXPECT_EQ(Last(), 15);
}

TEST_F(MeetSteps, ASphereMeetsACylinder) {
  Points({{0, 0, 0}, {0, 0, 2}, {3, 0, 1}, {3, 0, 2}});
  ASSERT_EQ(Step(kRevolution, {kernel::kSurfaceCylinder, 0, 1, 2}, "1", nullptr, 1), 0);  // numbers 1 to 3
  ASSERT_EQ(Step(kSphere, {2, 3, 0}, {}, nullptr, 4), 0);
  const std::vector<int> operands{2, 3, 0, 1, kNone, kNone, kernel::kSurfaceCylinder, 4, 1};
  ASSERT_EQ(Step(kSphereSolid, operands, "CD", nullptr, 5), 0);
  // The curve's frame point stands at the foot of the sphere's centre on the axis.
  ExpectNear3(At(6), {0, 0, 1});
  const kernel::SurfaceRecord& curve = Surface(4);
  EXPECT_EQ(curve.kind, kernel::kSurfaceCylinderSphereCurve);
  EXPECT_EQ(curve.points[0], 2);
  EXPECT_EQ(curve.points[1], 6);
  EXPECT_EQ(curve.points[2], 0);
  EXPECT_EQ(curve.points[3], 1);
  EXPECT_EQ(curve.param0, 1);
  EXPECT_EQ(curve.param3, 2);
  ExpectNear3(curve.u, {1, 0, 0});
  engine.history.LastStep().text[1] = "AB";
  EXPECT_EQ(LastText(), "(sphere CD) intersect (cylinder AB)");
  // An axis of coinciding points; a cylinder that is not found.
  std::vector<int> coincident = operands;
  coincident[3] = 0;
  EXPECT_EQ(Step(kSphereSolid, coincident), 127);
  std::vector<int> missing = operands;
  missing[8] = 30;
  EXPECT_EQ(Step(kSphereSolid, missing), engine::kMsgCouldNotFind);
}

TEST_F(MeetSteps, AnOlderFigureNamesItsSurfacesByIndexAndIsConvertedOnce) {
  // The line's ends, the two spheres' centres and points, the disk's centre and axis point.
  Points({{-5, 0, 0.5L}, {5, 0, 0.5L}, {0, 0, 0}, {0, 0, 2}, {3, 0, 0}, {3, 0, 2}, {0, 0, 1}, {0, 0, 2}});
  // The steps as a version-13 file holds them: surfaces by their index in the table.
  const auto raw = [&](int kind, std::vector<int> operands, const std::string& text, int lastBefore) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.text[0] = text;
    step.extra_words[0] = static_cast<std::uint16_t>(lastBefore);
    engine.history.AppendStep();
  };
  raw(kSphere, {2, 3, 0}, {}, 7);      // surface 0
  raw(kSphere, {4, 5, 0}, {}, 7);      // surface 1
  raw(kDisk, {6, 7, 1}, "3", 7);       // surface 2, rim 8
  raw(kLineSphere, {0, 1, 0}, {}, 8);  // sphere 0: points 9, 10
  raw(kSphereSphere, {0, 1}, {}, 10);  // spheres 0 and 1: points 11, 12, surface 3
  raw(kSphereDisk, {0, 2}, {}, 12);    // sphere 0, disk 2: points 13 to 15, surface 4
  engine.fileVersion = 13;
  engine.ReplayConstruction(true);
  engine.fileVersion = engine::kOwnFileVersion;

  const auto operands = [&](std::size_t step, std::size_t n) {
    const auto& o = engine.history.steps[step].operands;
    return std::vector<int>(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(n));
  };
  EXPECT_EQ(operands(11, 4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(engine.history.steps[11].operands[9], 1);
  EXPECT_EQ(operands(12, 4), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(operands(13, 8), (std::vector<int>{2, 3, 6, 7, 8, kernel::kSurfaceDisk, 1, 3}));
  EXPECT_EQ(engine.history.steps[13].parameters[0], -1);  // the sphere's cut level
  // Object numbers in step order: the spheres 1 and 2, the disk 3, the circle 4, the arc 5.
  ASSERT_EQ(engine.solid.last_surface, 4);
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(Surface(k).code / 100, k + 1) << k;
  EXPECT_EQ(engine.history.steps[12].operands[38], 4);
  EXPECT_EQ(engine.history.steps[13].operands[38], 5);
  ExpectNear3(At(9), {std::sqrt(3.75L), 0, 0.5L});
  ExpectNear3(At(11), {1.5L, 0, 0});

  // A figure of versions 14 to 22 names its surfaces by their points: the numbers are found again.
  engine.history.StepAt(11).operands[9] = kNone;
  engine.history.StepAt(13).operands[6] = kNone;
  engine.history.StepAt(13).operands[7] = kNone;
  engine.fileVersion = 16;
  engine.ReplayConstruction(true);
  engine.fileVersion = engine::kOwnFileVersion;
  EXPECT_EQ(engine.history.steps[11].operands[9], 1);
  EXPECT_EQ(operands(13, 8), (std::vector<int>{2, 3, 6, 7, 8, kernel::kSurfaceDisk, 1, 3}));

  // Saved now, the figure replays as the program's own version, to the same tables.
  const std::vector<Point3> points(engine.tables.xyz.begin(), engine.tables.xyz.begin() + 16);
  std::vector<kernel::SurfaceRecord> surfaces(engine.solid.surfaces.begin(),
                                              engine.solid.surfaces.begin() + 5);
  engine.ReplayConstruction(true);
  EXPECT_EQ(Last(), 15);
  for (int i = 0; i <= 15; ++i) ExpectNear3(At(i), points[static_cast<std::size_t>(i)]);
  ASSERT_EQ(engine.solid.last_surface, 4);
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(Surface(k).code, surfaces[static_cast<std::size_t>(k)].code) << k;
    EXPECT_EQ(Surface(k).points, surfaces[static_cast<std::size_t>(k)].points) << k;
    EXPECT_EQ(Surface(k).param0, surfaces[static_cast<std::size_t>(k)].param0) << k;
  }
}

}  // namespace meet_steps_test
