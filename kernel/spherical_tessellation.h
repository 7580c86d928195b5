#pragma once
// A tessellation of the sphere by a triangle group as plain data: its vertices (unit vectors), its
// mirror great circles, each listing the vertices on it in order along it, and every second
// triangle of the tessellation, so that the listed triangles and the others alternate like a
// chessboard.

#include <array>
#include <cstdint>
#include <vector>

#include "kernel/vector3.h"

namespace kernel {

// The dihedral orders a tessellation takes: the equator lists 2n vertices, and a line's point list
// holds at most 50.
inline constexpr int kFirstDihedralOrder = 2;
inline constexpr int kLastDihedralOrder = 25;

struct SphericalTessellation {
  std::vector<Point3> vertices;
  std::vector<std::vector<std::uint16_t>> mirrors;
  std::vector<std::array<std::uint16_t, 3>> triangles;
};

// The dihedral group (2,2,n): the poles (0, 0, 1) and (0, 0, -1), then 2n points round the equator
// from (1, 0, 0) counter-clockwise about z; the equator, then n meridians through the poles; the
// 2n triangles of a pole and two neighbours on the equator, alternately from the north and the
// south pole. Empty for an order outside 2 to 25.
SphericalTessellation BuildDihedralTessellation(int n);

}  // namespace kernel
