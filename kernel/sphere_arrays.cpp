/*
 * Counts, places and bounds three stackings of equal spheres. Centres are offsets from q, the
 * first at offset zero, written through a guard that stops at out.size(), so a short span receives
 * the leading centres.
 */
#include "kernel/sphere_arrays.h"

#include <cstddef>

#include "kernel/constants.h"
#include "kernel/vector3.h"

namespace kernel {

std::int64_t SphereArrayCount(SphereArrayShape shape, std::int64_t n) {
  // The limit keeps the products within 64 bits. For n=3, the square pyramid gives 3*4*7/6 = 14.
  if (n < 1 || n > kSphereArrayLayerLimit) return 0;
  switch (shape) {
    case SphereArrayShape::kSquarePyramid:
      return n * (n + 1) * (2 * n + 1) / 6;
    case SphereArrayShape::kTriangularPyramid:
      return n * (n + 1) * (n + 2) / 6;
    case SphereArrayShape::kCube:
      return n * n * n;
  }
  // Reached only for a value outside the three shapes.
  return 0;
}

void SphereArrayCentres(SphereArrayShape shape, int n, Real r, const Point3& q, std::span<Point3> out) {
  std::size_t k = 0;
  const auto put = [&](const Point3& offset) {
    if (k < out.size()) out[k++] = q + offset;
  };
  switch (shape) {
    case SphereArrayShape::kSquarePyramid: {
      const Real s = r * Sqrt2;
      for (int i = 0; i < n; ++i) {
        const int m = n - i;
        for (int j = 0; j < m; ++j) {
          // Layer i is an (n-i)-square of spheres 2r apart, shifted by r*i in x and y and raised
          // by r√2*i. For n=2, that is four centres, then one at (r, r, r√2).
          for (int l = 0; l < m; ++l) put({r * (i + 2 * j), r * (i + 2 * l), s * i});
        }
      }
      break;
    }
    case SphereArrayShape::kTriangularPyramid: {
      // Rows of a layer run along y; a layer above sits over the centroids of the triangles below.
      const Real h = r * TetraHeight;
      const Real t = r * Sqrt3;
      const Real u = 2 * t / 3;
      for (int i = 0; i < n; ++i) {
        const int m = n - i;
        for (int a = 0; a < m; ++a) {
          // Row a holds a+1 spheres, y from -ra to ra. A layer of m rows holds m(m+1)/2 spheres
          // and is shifted 2t/3 along x per layer.
          for (int b = 0; b <= a; ++b) put({t * a + u * i, r * (2 * b - a), h * i});
        }
      }
      break;
    }
    case SphereArrayShape::kCube:
      for (int c = 0; c < n; ++c) {
        for (int a = 0; a < n; ++a) {
          for (int b = 0; b < n; ++b) put({2 * r * a, 2 * r * b, 2 * r * c});
        }
      }
      break;
  }
}

void SphereArrayExtent(SphereArrayShape shape, int n, Real r, Point3& low, Point3& high) {
  switch (shape) {
    case SphereArrayShape::kSquarePyramid:
      low = {-r, -r, -r};
      // The last bottom centre lies at 2r(n-1) and the top at r√2(n-1); each bound adds one
      // radius.
      high = {r * (2 * n - 1), r * (2 * n - 1), r * Sqrt2 * (n - 1) + r};
      break;
    case SphereArrayShape::kTriangularPyramid:
      // Row n-1 reaches y = ±r(n-1); one more radius gives ±rn.
      low = {-r, -r * n, -r};
      high = {r * (Sqrt3 * (n - 1) + 1), r * n, r * TetraHeight * (n - 1) + r};
      break;
    case SphereArrayShape::kCube:
      low = {-r, -r, -r};
      high = {2 * r * n, 2 * r * n, 2 * r * n};
      break;
  }
}

}  // namespace kernel
