#pragma once
// A figure in space as plain data whose executors build boxes, tetrahedra, prisms, pyramids,
// antiprisms, random prisms, regular polygons, vertex corners, faceted spheres, parallelepipeds
// and pyramids of cubes, and free points at the coordinates of a step.
// A free solid is placed at the origin in an empty figure and at (10, 0, 0) beside any other.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kernel/vector3.h"
#include "solid/box_tetrahedron_steps.h"
#include "solid/parallelepiped_step.h"
#include "solid/polar_tessellation_step.h"
#include "solid/prism_pyramid_from_plane.h"
#include "solid/prism_steps.h"
#include "solid/pyramid_of_cubes_step.h"
#include "solid/random_prism_step.h"
#include "solid/regular_polygon_step.h"
#include "solid/vertex_type_step.h"
#include "solid_figure_fixture.h"

namespace counted_solid_test {

using kernel::Point3;
using kernel::Real;

inline constexpr Point3 kBesideModel{10, 0, 0};

class CountedSolidExecutors : public solid_figure_test::FigureExecutors {
 public:
  using FigureExecutors::FigureExecutors;

  int DoPrismPyramidFrom2D(std::string* out) override {
    return solid::PrismPyramidFromPlane(*engine(), model_, out);
  }
  int DoBox(std::string* out) override { return solid::DoBox(*engine(), model_, Place(), out); }
  int DoTetrahedron(std::string* out) override {
    return solid::DoTetrahedron(*engine(), model_, Place(), out);
  }
  int DoPrism(std::string* out) override { return solid::DoPrism(*engine(), model_, Place(), out); }
  int DoPyramid(std::string* out) override { return solid::DoPyramid(*engine(), model_, Place(), out); }
  int DoArchimedeanPrism(std::string* out) override {
    return solid::DoAntiprism(*engine(), model_, Place(), out);
  }
  int DoPrismAntiprism(std::string* out) override {
    return solid::DoRandomPrism(*engine(), model_, Place(), random, out);
  }
  int DoRegularPolygon3D(std::string* out) override {
    return solid::DoRegularPolygon3D(*engine(), model_, Place(), out);
  }
  int DoVertexType(std::string* out) override { return solid::DoVertexType(*engine(), model_, Place(), out); }
  int DoPolarTessellation(std::string* out) override {
    return solid::DoPolarTessellation(*engine(), model_, Place(), out);
  }
  int DoParallelepiped(std::string* out) override { return solid::DoParallelepiped(*engine(), model_, out); }
  int DoPyramidOfCubes(std::string* out) override {
    return solid::DoPyramidOfCubes(*engine(), model_, Place(), out);
  }

  solid::RandomSolidSetting random{5, false};

 private:
  // The first solid at the origin of an empty figure, any other beside the model.
  Point3 FreeSolidAt() const override {
    return engine()->tables.last_point < 0 ? Point3{0, 0, 0} : kBesideModel;
  }
};

// A step as a test writes it: operands by slot (the others none), texts, parameters, flag byte.
struct StepSpec {
  StepSpec(int k, std::vector<std::pair<int, int>> o = {}, std::vector<std::string> t = {},
           std::vector<Real> p = {}, int f = 0)
      : kind(k), operands(std::move(o)), texts(std::move(t)), parameters(std::move(p)), flag(f) {}
  int kind;
  std::vector<std::pair<int, int>> operands;
  std::vector<std::string> texts;
  std::vector<Real> parameters;
  int flag;
};

class CountedSolidFixture : public solid_figure_test::FigureFixture<CountedSolidExecutors> {
 protected:
  int Run(const StepSpec& spec, std::string* out = nullptr) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(spec.kind));
    for (const auto& [slot, value] : spec.operands)
      step.operands[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(value);
    for (std::size_t k = 0; k < spec.texts.size(); ++k) step.text[k] = spec.texts[k];
    for (std::size_t k = 0; k < spec.parameters.size(); ++k) step.parameters[k] = spec.parameters[k];
    step.flag = static_cast<std::uint8_t>(spec.flag);
    return engine.ExecuteNewStep(out);
  }

  // A free point at p; its index.
  int Point(const Point3& p) {
    constexpr int kPointXYZ = 422;
    EXPECT_EQ(Run({kPointXYZ, {}, {}, {p.x, p.y, p.z}}), 0);
    return engine.tables.last_point;
  }

  // The prism (303), pyramid (304) or antiprism (306) of n sides with the texts.
  int Counted(int kind, int n, std::vector<std::string> texts, std::vector<std::pair<int, int>> more = {},
              std::string* out = nullptr, int flag = 0, Real ratio = 0) {
    more.emplace_back(0, n);
    return Run({kind, more, std::move(texts), {ratio}, flag}, out);
  }

  const kernel::FaceRecord& Face(int k) const { return engine.solid.faces[static_cast<std::size_t>(k)]; }
  Real Dist(int i, int j) const { return kernel::Dist3(At(i), At(j)); }

  // The shortest and the longest edge of the faces from first to the last face.
  std::pair<Real, Real> EdgeRange(int first) const {
    Real shortest = 1e300L;
    Real longest = 0;
    for (int k = first; k <= engine.solid.last_face; ++k) {
      const kernel::FaceRecord& f = Face(k);
      for (int v = 0; v < f.count; ++v) {
        const Real d =
            Dist(f.vertices[static_cast<std::size_t>(v)], f.vertices[static_cast<std::size_t>(v + 1)]);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
      }
    }
    return {shortest, longest};
  }
};

inline void ExpectPointNear(const Point3& p, const Point3& q, Real tolerance = 1e-15L) {
  solid_figure_test::ExpectNearPoint3(p, q, tolerance);
}

}  // namespace counted_solid_test
