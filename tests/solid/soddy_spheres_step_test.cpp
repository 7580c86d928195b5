// The two spheres that touch four touching spheres: which arrangements are taken, where the new
// spheres lie, what a second and third build make, and what a failure leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/expr_compiler.h"
#include "engine/step_engine.h"
#include "kernel/vector3.h"
#include "solid/model_tables.h"
#include "solid/soddy_spheres_step.h"
#include "solid/solid_step.h"
#include "support/fake_expression_context.h"

namespace {

using kernel::Point3;
using kernel::Real;

class SoddyExecutors : public engine::StepExecutors {
 public:
  explicit SoddyExecutors(solid::ModelTables& model) : model_(model) {}
  int DoSoddySpheres(std::string* out) override { return solid::DoSoddySpheres(*engine(), model_, out); }
  // A free point at parameters 1 to 3.
  int DoPointXYZ(std::string* /*out*/) override {
    solid::SolidStep step(*engine(), model_, {1, 0, 0});
    if (const int code = step.Begin(); code != 0) return code;
    const kernel::ConstructionRecord& r = step.record();
    return step.AddPoint({r.parameters[0], r.parameters[1], r.parameters[2]}, 0) >= 0 ? 0 : engine::kMsgNoMoreRoom;
  }

 private:
  solid::ModelTables& model_;
};

struct Ball {
  Point3 centre;
  Real radius;
};

class SoddySteps : public ::testing::Test {
 protected:
  SoddySteps() {
    engine.SetExecutors(&executors);
    engine.compiler = &compiler;
    engine.solid.Allocate();
    model.Allocate();
  }

  // Each sphere as its centre and the point above it on the sphere: points 2i and 2i + 1.
  void Spheres(const std::vector<Ball>& balls) {
    for (const Ball& b : balls) {
      Point(b.centre);
      Point(b.centre + Point3{0, 0, b.radius});
    }
  }
  void Point(const Point3& p) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(422);
    step.parameters[0] = p.x;
    step.parameters[1] = p.y;
    step.parameters[2] = p.z;
    ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
  }
  // The Soddy step of the four spheres of points 0 to 7, numbered from object.
  int Soddy(int object, std::string* out = nullptr) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(427, 0, 2, 4, 6, 1, 3);
    step.operands[6] = 5;
    step.operands[7] = 7;
    step.operands[8] = 10;
    step.operands[37] = 0;
    step.operands[38] = static_cast<std::uint16_t>(object);
    step.text[2] = "AB,CD,EF,GH";
    return engine.ExecuteNewStep(out);
  }
  const Point3& At(int i) const { return engine.tables.xyz[static_cast<std::size_t>(i)]; }
  const kernel::SurfaceRecord& Surface(int i) const { return engine.solid.surfaces[static_cast<std::size_t>(i)]; }
  Real RadiusOf(int surface) const { return kernel::Dist3(At(Surface(surface).points[0]), At(Surface(surface).points[1])); }

  // Whether the sphere record touches each of the given spheres, from outside or inside.
  void ExpectTouchesAll(int surface, const std::vector<Ball>& balls) const {
    const Point3 c = At(Surface(surface).points[0]);
    const Real r = RadiusOf(surface);
    for (const Ball& b : balls) {
      const Real d = kernel::Dist3(c, b.centre);
      const Real gap = std::min(std::fabs(d - (r + b.radius)), std::fabs(d - std::fabs(r - b.radius)));
      EXPECT_LT(gap, 1e-12L) << surface;
    }
  }

  engine_test::FakeExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  SoddyExecutors executors{model};
};

// Unit spheres at the corners of a regular tetrahedron of edge 2, centred at the origin.
std::vector<Ball> Tetrahedron() {
  const Real a = 1 / std::sqrt(static_cast<Real>(2));
  return {{{a, a, a}, 1}, {{a, -a, -a}, 1}, {{-a, a, -a}, 1}, {{-a, -a, a}, 1}};
}

TEST_F(SoddySteps, FourEqualSpheresGiveTheSmallAndTheEnclosingSphere) {
  const std::vector<Ball> balls = Tetrahedron();
  Spheres(balls);
  std::string text;
  ASSERT_EQ(Soddy(1, &text), 0);
  EXPECT_EQ(engine.tables.last_point, 17);
  ASSERT_EQ(engine.solid.last_surface, 1);
  const Real root = std::sqrt(static_cast<Real>(6)) / 2;
  std::vector<Real> radii{RadiusOf(0), RadiusOf(1)};
  std::sort(radii.begin(), radii.end());
  EXPECT_LT(std::fabs(radii[0] / (root - 1) - 1), 1e-15L);
  EXPECT_LT(std::fabs(radii[1] / (root + 1) - 1), 1e-15L);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(Surface(s).kind, kernel::kSurfaceSphere);
    EXPECT_EQ(Surface(s).code / 100, s + 1);  // numbered from operand 38
    EXPECT_LT(kernel::Dist3(At(Surface(s).points[0]), {0, 0, 0}), 1e-15L);
    ExpectTouchesAll(s, balls);
    // The four points after the centre are where the new sphere touches the given ones.
    const int centre = Surface(s).points[0];
    for (int k = 1; k <= 4; ++k) {
      EXPECT_LT(std::fabs(kernel::Dist3(At(centre + k), At(centre)) - RadiusOf(s)), 1e-14L) << k;
      EXPECT_LT(std::fabs(kernel::Dist3(At(centre + k), balls[static_cast<std::size_t>(k - 1)].centre) - 1), 1e-14L);
    }
  }
  EXPECT_EQ(text, "IJKLM,NOPQR = Soddy spheres(AB,CD,EF,GH)");
}

TEST_F(SoddySteps, ASecondBuildMakesTheMissingSphereAndAThirdNothing) {
  Spheres(Tetrahedron());
  ASSERT_EQ(Soddy(1), 0);
  // One solution taken away: the step built again makes only that one.
  engine.solid.surfaces[1].active = 0;
  ASSERT_EQ(Soddy(3), 0);
  EXPECT_EQ(engine.tables.last_point, 22);
  ASSERT_EQ(engine.solid.last_surface, 2);
  const kernel::ConstructionRecord& second = engine.history.steps.back();
  EXPECT_EQ(second.operands[8], 5);
  EXPECT_EQ(second.operands[37], 1);
  EXPECT_EQ(Surface(2).code / 100, 3);
  EXPECT_NEAR(RadiusOf(2), RadiusOf(1), 1e-15L);

  // Both drawn: "already drawn", and nothing is added.
  const std::size_t steps = engine.history.steps.size();
  EXPECT_EQ(Soddy(4), 137);
  EXPECT_EQ(engine.tables.last_point, 22);
  EXPECT_EQ(engine.solid.last_surface, 2);
  EXPECT_EQ(engine.history.steps.size(), steps);

  // Run again, the five-point step makes its one sphere where it did.
  const Point3 before = At(18);
  engine.ReplayConstruction(true);
  EXPECT_EQ(engine.tables.last_point, 22);
  EXPECT_EQ(engine.solid.last_surface, 2);
  EXPECT_NEAR(At(18).z, before.z, 1e-15L);
}

TEST_F(SoddySteps, ThreeSpheresInsideAFourthAreTaken) {
  // Unit spheres around the origin touching each other, inside a sphere that is listed third.
  const Real rho = 2 / std::sqrt(static_cast<Real>(3));
  const std::vector<Ball> balls{{{rho, 0, 0}, 1}, {{-rho / 2, 1, 0}, 1}, {{0, 0, 0}, 1 + rho}, {{-rho / 2, -1, 0}, 1}};
  Spheres(balls);
  ASSERT_EQ(Soddy(1), 0);
  ASSERT_EQ(engine.solid.last_surface, 1);
  ExpectTouchesAll(0, balls);
  ExpectTouchesAll(1, balls);
  // Above and below the plane of the three.
  EXPECT_NEAR(At(Surface(0).points[0]).z, -At(Surface(1).points[0]).z, 1e-14L);
}

struct RefusedArrangement {
  const char* what;
  std::vector<Ball> balls;
  int code;
};

class SoddyRefusals : public SoddySteps, public ::testing::WithParamInterface<RefusedArrangement> {};

TEST_P(SoddyRefusals, AreRefusedAndLeaveNothingWhileBuilt) {
  Spheres(GetParam().balls);
  EXPECT_EQ(Soddy(1), GetParam().code);
  EXPECT_EQ(engine.tables.last_point, 7);
  EXPECT_EQ(engine.solid.last_surface, -1);
  EXPECT_EQ(engine.history.steps.size(), 8U);
}

const Real kRho = 2 / std::sqrt(static_cast<Real>(3));

INSTANTIATE_TEST_SUITE_P(
    SoddySpheres, SoddyRefusals,
    ::testing::Values(
        RefusedArrangement{"PointOnItsCentre", {{{0, 0, 0}, 0}, {{2, 0, 0}, 1}, {{1, 2, 0}, 1}, {{1, 1, 2}, 1}}, 14},
        RefusedArrangement{"EqualCentres", {{{0, 0, 0}, 1}, {{0, 0, 0}, 2}, {{3, 0, 0}, 1}, {{0, 3, 0}, 1}}, 127},
        RefusedArrangement{"TwoContactsFromInside",
                           {{{-3, 0, 0}, 3}, {{-1, 0, 0}, 1}, {{3, 0, 0}, 3}, {{1, 0, 0}, 1}}, 6},
        RefusedArrangement{"ThreeFromInsideNoSphereInAll",
                           {{{-3, 0, 0}, 3}, {{-2, 0, 0}, 2}, {{-1, 0, 0}, 1}, {{1, 0, 0}, 1}}, 6},
        RefusedArrangement{"APairApart",
                           {{{kRho, 0, 0}, 1}, {{-kRho / 2, 1, 0}, 1}, {{0, 0, 0}, 1 + kRho}, {{-kRho / 2, -1, 5}, 1}},
                           6}),
    [](const ::testing::TestParamInfo<RefusedArrangement>& arrangement) { return std::string(arrangement.param.what); });

TEST_F(SoddySteps, AStepThatFailsWhenRunAgainKeepsThePlacesOfItsPoints) {
  Spheres(Tetrahedron());
  ASSERT_EQ(Soddy(1), 0);
  Point({5, 5, 5});  // a later point, point 18
  // The first sphere moved away: the four no longer touch.
  engine.history.StepAt(0).parameters[0] = 4;
  engine.ReplayConstruction(true);
  EXPECT_EQ(engine.tables.last_point, 18);
  for (int i = 8; i <= 17; ++i) EXPECT_FALSE(engine.tables.PointExists(i)) << i;
  EXPECT_EQ(engine.solid.last_surface, -1);
  EXPECT_EQ(At(18).x, 5);
}

}  // namespace
