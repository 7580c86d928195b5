#pragma once
// What the fixtures of the steps in space share: a figure as plain data (step engine, solid tables,
// numbers with two decimals, a compiler over a fake context) and executors that make free points
// at the coordinates of a step and record the extents of the free solids they place.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/expr_compiler.h"
#include "engine/step_engine.h"
#include "kernel/vector3.h"
#include "solid/model_tables.h"
#include "solid/solid_step.h"
#include "solid/surface_step.h"
#include "support/fake_expression_context.h"

namespace solid_figure_test {

using kernel::Point3;
using kernel::Real;

class FigureExecutors : public engine::StepExecutors {
 public:
  explicit FigureExecutors(solid::ModelTables& model) : model_(model) {}

  // A free point at parameters 1 to 3 (tag 0), for the figures the tests build on.
  int DoPointXYZ(std::string* /*out*/) override {
    solid::SolidStep step(*engine(), model_, {1, 0, 0});
    if (const int code = step.Begin(); code != 0) return code;
    const kernel::ConstructionRecord& r = step.record();
    return step.AddPoint({r.parameters[0], r.parameters[1], r.parameters[2]}, 0) >= 0
               ? 0
               : engine::kMsgNoMoreRoom;
  }

  std::vector<std::pair<Point3, Point3>> placed;  // the extents of the free solids placed

 protected:
  // Places a free solid where FreeSolidAt says, keeping its extent.
  solid::PlaceSolid Place() {
    return [this](const Point3& low, const Point3& high) {
      placed.emplace_back(low, high);
      return FreeSolidAt();
    };
  }
  // Where the next free solid goes.
  virtual Point3 FreeSolidAt() const = 0;

  solid::ModelTables& model_;
};

template <class Executors>
class FigureFixture : public ::testing::Test {
 protected:
  FigureFixture() {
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

  std::string Name(int i) const {
    std::string name;
    engine.tables.GetPointName(i, name);
    return name;
  }
  const Point3& At(int i) const { return engine.tables.xyz[static_cast<std::size_t>(i)]; }
  const kernel::SurfaceRecord& Surface(int i) const {
    return engine.solid.surfaces[static_cast<std::size_t>(i)];
  }

  engine_test::FakeExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  Executors executors{model};
};

inline void ExpectNearPoint3(const Point3& p, const Point3& q, Real tolerance) {
  EXPECT_NEAR(p.x, q.x, tolerance);
  EXPECT_NEAR(p.y, q.y, tolerance);
  EXPECT_NEAR(p.z, q.z, tolerance);
}

}  // namespace solid_figure_test
