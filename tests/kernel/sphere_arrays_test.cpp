// Arrays of equal spheres: the counts, touching neighbours, the layers resting in the hollows below.
#include "kernel/sphere_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/vector3.h"

namespace {

using kernel::Point3;
using kernel::Real;
using kernel::SphereArrayShape;

// The expected counts follow the closed forms n(n+1)(2n+1)/6, n(n+1)(n+2)/6 and n³. For example,
// 65535³ = 281462092005375, and a zero or negative n gives 0.
TEST(SphereArrays, CountsAreSquarePyramidalTetrahedralAndCubeNumbers) {
  struct Case {
    SphereArrayShape shape;
    std::int64_t n;
    std::int64_t count;
  };
  for (const Case& c :
       {Case{SphereArrayShape::kSquarePyramid, 1, 1}, Case{SphereArrayShape::kSquarePyramid, 2, 5},
        Case{SphereArrayShape::kSquarePyramid, 3, 14}, Case{SphereArrayShape::kTriangularPyramid, 1, 1},
        Case{SphereArrayShape::kTriangularPyramid, 2, 4}, Case{SphereArrayShape::kTriangularPyramid, 3, 10},
        Case{SphereArrayShape::kCube, 1, 1}, Case{SphereArrayShape::kCube, 2, 8},
        Case{SphereArrayShape::kCube, 3, 27}, Case{SphereArrayShape::kCube, 0, 0},
        Case{SphereArrayShape::kSquarePyramid, -4, 0},
        // 65535 layers overflow 32 bits but not 64.
        Case{SphereArrayShape::kCube, 65535, 281462092005375},
        Case{SphereArrayShape::kSquarePyramid, 65535, 93822844764160}}) {
    EXPECT_EQ(kernel::SphereArrayCount(c.shape, c.n), c.count) << static_cast<int>(c.shape) << " " << c.n;
  }
}

// With n = 4 the arrays hold 30, 20 and 64 centres. The nearest other centre must lie exactly 2r
// away from each one, so neighbouring spheres touch and none come closer.
TEST(SphereArrays, NeighboursTouchAndNoSpheresOverlap) {
  const Real r = 0.75L;
  const Point3 q{1, -2, 3};
  for (SphereArrayShape shape :
       {SphereArrayShape::kSquarePyramid, SphereArrayShape::kTriangularPyramid, SphereArrayShape::kCube}) {
    const int n = 4;
    std::vector<Point3> c(static_cast<std::size_t>(kernel::SphereArrayCount(shape, n)));
    kernel::SphereArrayCentres(shape, n, r, q, c);
    // The first centre sits at q in x and z; its y is left unchecked.
    EXPECT_EQ(c[0].x, q.x);
    EXPECT_EQ(c[0].z, q.z);
    for (std::size_t i = 0; i < c.size(); ++i) {
      // 1e9 is larger than any distance between these centres, so the first real distance replaces
      // it.
      Real nearest = 1e9L;
      for (std::size_t j = 0; j < c.size(); ++j) {
        if (j != i) nearest = std::fmin(nearest, kernel::Dist3(c[i], c[j]));
      }
      EXPECT_NEAR(nearest, 2 * r, 1e-15L) << static_cast<int>(shape) << " " << i;
    }
  }
}

// Centres lie 2r apart, so each apex is 2r from the spheres below it. Over a square of side 2r the
// hollow lies at height r√2. Over a triangle of side 2r it lies above the centroid, 2r/√3 from a
// corner, at the tetrahedron height r√24/3.
TEST(SphereArrays, TheSecondLayerRestsInTheHollowsOfTheFirst) {
  const Real r = 2;
  std::vector<Point3> square(5), triangle(4);
  kernel::SphereArrayCentres(SphereArrayShape::kSquarePyramid, 2, r, {0, 0, 0}, square);
  kernel::SphereArrayCentres(SphereArrayShape::kTriangularPyramid, 2, r, {0, 0, 0}, triangle);
  EXPECT_NEAR(square[4].x, r, 1e-15L);
  EXPECT_NEAR(square[4].y, r, 1e-15L);
  EXPECT_NEAR(square[4].z, r * std::sqrt(2.0L), 1e-15L);
  EXPECT_NEAR(triangle[3].x, 2 * r / std::sqrt(3.0L), 1e-15L);
  EXPECT_NEAR(triangle[3].y, 0, 1e-15L);
  EXPECT_NEAR(triangle[3].z, r * std::sqrt(24.0L) / 3, 1e-15L);
}

}  // namespace
