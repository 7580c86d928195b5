#include "kernel/cube_pyramid.h"

#include <array>

#include "kernel/vector3.h"

namespace kernel {

namespace {

// The first point of layer j: the layers above hold 4i + 8(i + 1) points each.
int LayerStart(int j) {
  return 6 * j * j + 2 * j;
}
int RingSize(int j) {
  return 4 * (j + 1);
}
int TopRing(int j) {
  return LayerStart(j) + 4 * j;
}
int BottomRing(int j) {
  return TopRing(j) + RingSize(j);
}
// Index i of a ring of size points starting at first, taken cyclically.
int OnRing(int first, int size, int i) {
  return first + ((i % size) + size) % size;
}

// The corner (r, c) of the base grid (0 <= r, c <= n; c along u, r along v from the base corner):
// an interior point, or one of the last layer's bottom ring.
int BaseCorner(int n, int r, int c) {
  if (r > 0 && r < n && c > 0 && c < n) return LayerStart(n) + (r - 1) * (n - 1) + (c - 1);
  int k = 0;
  if (r == 0 && c > 0) {
    k = c - 1;
  } else if (c == n && r > 0) {
    k = n + r - 1;
  } else if (r == n) {
    k = 2 * n + (n - 1 - c);
  } else {
    k = 3 * n + (n - 1 - r);
  }
  return BottomRing(n - 1) + k;
}

std::vector<int> BaseSquare(int n, int r, int c) {
  return {BaseCorner(n, r, c), BaseCorner(n, r + 1, c), BaseCorner(n, r + 1, c + 1), BaseCorner(n, r, c + 1)};
}

// A ring of 4(j + 1) points from start walking u, v, -u, -v, moved by lift.
void AddRing(std::vector<Point3>& points, int j, const Point3& start, const std::array<Point3, 4>& sides,
             const Point3& lift) {
  Point3 p = start + lift;
  for (int k = 0; k < RingSize(j); ++k) {
    p = p + sides[static_cast<std::size_t>(k / (j + 1))];
    points.push_back(p);
  }
}

}  // namespace

int CubePyramidPointCount(int n) {
  return LayerStart(n) + (n - 1) * (n - 1);
}

int CubePyramidFaceCount(int n) {
  // The top, 4j + 4(j + 1) faces per layer j, n^2 base squares.
  return 1 + 4 * n * n + n * n;
}

CubePyramid BuildCubePyramid(int n, const Point3& start, const Point3& u, const Point3& v, const Point3& w) {
  CubePyramid solid;
  const std::array<Point3, 4> sides{u, v, -u, -v};
  const Point3 halfDiagonal = static_cast<Real>(0.5) * (u + v);
  Point3 s = start;
  Point3 baseCorner = start;
  for (int j = 0; j < n; ++j) {
    const int size = RingSize(j);
    const int top = TopRing(j);
    if (j == 0) {
      solid.faces.push_back({top, top + 1, top + 2, top + 3});
    } else {
      // The midpoints of the ring above, then its top between them and its own top ring.
      const int above = BottomRing(j - 1);
      const int mid = LayerStart(j);
      for (int c = 0; c < 4 * j; ++c) {
        solid.points.push_back(Midpoint3(solid.points[static_cast<std::size_t>(OnRing(above, 4 * j, c - 1))],
                                         solid.points[static_cast<std::size_t>(OnRing(above, 4 * j, c))]));
      }
      for (int c = 0; c < 4 * j; ++c) {
        const int k = c + c / j;
        const int m = mid + c;
        // The point of the ring above between this midpoint and the one before is a vertex too.
        std::vector<int> face{m, OnRing(above, 4 * j, c - 1), OnRing(mid, 4 * j, c - 1)};
        if (c % j == 0) face.push_back(OnRing(top, size, k - 2));
        face.push_back(OnRing(top, size, k - 1));
        face.push_back(OnRing(top, size, k));
        solid.faces.push_back(std::move(face));
      }
    }
    AddRing(solid.points, j, s, sides, {0, 0, 0});
    AddRing(solid.points, j, s, sides, w);
    // The sides; the midpoint the layer below puts on a bottom edge is one of its vertices.
    const int bottom = BottomRing(j);
    for (int k = 0; k < size; ++k) {
      std::vector<int> side{OnRing(top, size, k), OnRing(top, size, k - 1), OnRing(bottom, size, k - 1)};
      if (j + 1 < n) side.push_back(LayerStart(j + 1) + k);
      side.push_back(bottom + k);
      solid.faces.push_back(std::move(side));
    }
    baseCorner = s + w;
    s = baseCorner - halfDiagonal;
  }
  // The interior corners of the base.
  for (int r = 0; r + 1 < n; ++r) {
    for (int c = 0; c + 1 < n; ++c) {
      solid.points.push_back(baseCorner + static_cast<Real>(r + 1) * v + static_cast<Real>(c + 1) * u);
    }
  }
  for (int r = 1; r + 1 < n; ++r) {
    for (int c = 1; c + 1 < n; ++c) solid.faces.push_back(BaseSquare(n, r, c));
  }
  if (n == 1) {
    solid.faces.push_back(BaseSquare(n, 0, 0));
    return solid;
  }
  for (int c = 0; c < n; ++c) solid.faces.push_back(BaseSquare(n, 0, c));
  for (int r = 1; r < n; ++r) solid.faces.push_back(BaseSquare(n, r, n - 1));
  for (int c = n - 2; c >= 0; --c) solid.faces.push_back(BaseSquare(n, n - 1, c));
  for (int r = n - 2; r >= 1; --r) solid.faces.push_back(BaseSquare(n, r, 0));
  return solid;
}

}  // namespace kernel
