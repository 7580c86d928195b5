#pragma once
// A figure in space as plain data whose executors build cylinders, frustums and cones, spheres
// inside cones, circles of contact of tangent cones and arrays of spheres; free solids are placed
// at (10, 0, 0) and the extents they were placed by are kept.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/expr_compiler.h"
#include "engine/step_engine.h"
#include "kernel/vector3.h"
#include "solid/cone_steps.h"
#include "solid/model_tables.h"
#include "solid/solid_step.h"
#include "solid/sphere_array_steps.h"
#include "solid/tangent_cone_steps.h"
#include "support/fake_expression_context.h"

namespace curved_test {

using kernel::Point3;
using kernel::Real;

inline constexpr Point3 kFreeSolidAt{10, 0, 0};
inline constexpr int kNoOperand = 0xFFFF;

class CurvedSolidExecutors : public engine::StepExecutors {
 public:
  explicit CurvedSolidExecutors(solid::ModelTables& model) : model_(model) {}

  int DoCylinderConeFrustum(std::string* out) override {
    return solid::DoCylinderConeFrustum(*engine(), model_, Place(), out);
  }
  int DoSphereInCone(std::string* out) override { return solid::DoSphereInCone(*engine(), model_, out); }
  int DoDandelinSpheres(std::string* out) override {
    return solid::DoDandelinSpheres(*engine(), model_, out);
  }
  int DoKind310(std::string* out) override { return solid::DoTangentConeCircle(*engine(), model_, out); }
  int DoKind311(std::string* out) override { return solid::DoCommonConeCircles(*engine(), model_, out); }
  int DoSquarePyramidOfSpheres(std::string* out) override {
    return solid::DoSphereArray(*engine(), model_, Place(), kernel::SphereArrayShape::kSquarePyramid, out);
  }
  int DoTriangularPyramidOfSpheres(std::string* out) override {
    return solid::DoSphereArray(*engine(), model_, Place(), kernel::SphereArrayShape::kTriangularPyramid,
                                out);
  }
  int DoCubeOfSpheres(std::string* out) override {
    return solid::DoSphereArray(*engine(), model_, Place(), kernel::SphereArrayShape::kCube, out);
  }

  // A free point at parameters 1 to 3, for the figures the tests build on.
  int DoPointXYZ(std::string* /*out*/) override {
    solid::SolidStep step(*engine(), model_, {1, 0, 0});
    if (const int code = step.Begin(); code != 0) return code;
    const kernel::ConstructionRecord& r = step.record();
    return step.AddPoint({r.parameters[0], r.parameters[1], r.parameters[2]}, 0) >= 0
               ? 0
               : engine::kMsgNoMoreRoom;
  }

  std::vector<std::pair<Point3, Point3>> placed;  // the extents of the free solids placed

 private:
  solid::PlaceSolid Place() {
    return [this](const Point3& low, const Point3& high) {
      placed.emplace_back(low, high);
      return kFreeSolidAt;
    };
  }
  solid::ModelTables& model_;
};

class CurvedSolidFixture : public ::testing::Test {
 protected:
  CurvedSolidFixture() {
    engine.SetExecutors(&executors);
    engine.compiler = &compiler;
    engine.solid.Allocate();
    engine.number_width = 0;
    engine.number_decimals = 2;
    model.Allocate();
  }

  // Free points of the figure, one step each.
  void Points(const std::vector<Point3>& points) {
    constexpr kernel::StepKind kPointXYZ = 422;
    for (const Point3& p : points) {
      kernel::ConstructionRecord& step = engine.history.BeginStep(kPointXYZ);
      step.parameters[0] = p.x;
      step.parameters[1] = p.y;
      step.parameters[2] = p.z;
      ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
    }
  }

  // A new step of the kind with the operands (the others none), its texts, flag byte and operand
  // 38; its result.
  int Step(int kind, std::vector<int> operands, std::vector<std::string> texts = {},
           std::string* out = nullptr, int flag = 0, int object = 1) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    for (std::size_t k = 0; k < texts.size(); ++k) step.text[k] = texts[k];
    step.flag = static_cast<std::uint8_t>(flag);
    step.operands[38] = static_cast<std::uint16_t>(object);
    return engine.ExecuteNewStep(out);
  }

  // Step i of the history run again on the figure as it stood before it; its result.
  int RunAgain(std::size_t i) {
    engine.ReplayThrough(static_cast<int>(i) - 1, true);
    engine.history.current = &engine.history.steps[i];
    const int result = engine.RedoStep(nullptr);
    engine.history.current = nullptr;
    return result;
  }

  std::string Name(int i) const {
    std::string name;
    engine.tables.GetPointName(i, name);
    return name;
  }

  const kernel::SurfaceRecord& Surface(int i) const {
    return engine.solid.surfaces[static_cast<std::size_t>(i)];
  }
  const Point3& At(int i) const { return engine.tables.xyz[static_cast<std::size_t>(i)]; }
  int LastPoint() const { return engine.tables.last_point; }
  int LastSurface() const { return engine.solid.last_surface; }

  engine_test::FakeExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  CurvedSolidExecutors executors{model};
};

inline void ExpectClose3(const Point3& p, const Point3& q, Real tolerance = 1e-15L) {
  EXPECT_NEAR(p.x, q.x, tolerance);
  EXPECT_NEAR(p.y, q.y, tolerance);
  EXPECT_NEAR(p.z, q.z, tolerance);
}

}  // namespace curved_test
