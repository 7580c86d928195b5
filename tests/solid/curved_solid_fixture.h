#pragma once
// A figure in space as plain data whose executors build cylinders, frustums and cones, spheres
// inside cones, circles of contact of tangent cones and arrays of spheres; free solids are placed
// at (10, 0, 0) and the extents they were placed by are kept.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/vector3.h"
#include "solid/cone_steps.h"
#include "solid/sphere_array_steps.h"
#include "solid/tangent_cone_steps.h"
#include "solid_figure_fixture.h"

namespace curved_test {

using kernel::Point3;
using kernel::Real;

inline constexpr Point3 kFreeSolidAt{10, 0, 0};
inline constexpr int kNoOperand = 0xFFFF;

class CurvedSolidExecutors : public solid_figure_test::FigureExecutors {
 public:
  using FigureExecutors::FigureExecutors;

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

 private:
  Point3 FreeSolidAt() const override { return kFreeSolidAt; }
};

class CurvedSolidFixture : public solid_figure_test::FigureFixture<CurvedSolidExecutors> {
 protected:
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
    engine.history.current = &engine.history.StepAt(i);
    const int result = engine.RedoStep(nullptr);
    engine.history.current = nullptr;
    return result;
  }

  int LastPoint() const { return engine.tables.last_point; }
  int LastSurface() const { return engine.solid.last_surface; }
};

inline void ExpectClose3(const Point3& p, const Point3& q, Real tolerance = 1e-15L) {
  solid_figure_test::ExpectNearPoint3(p, q, tolerance);
}

}  // namespace curved_test
