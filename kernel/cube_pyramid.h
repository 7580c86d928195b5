#pragma once
// The stepped pyramid of n layers of equal cubes as one closed polyhedron: the top layer one cube,
// each lower layer a square one cube wider on every side, centred under the layer above.
//
// The solid is laid out in a frame: the start point, u and v along the sides of the squares and
// w, the downward step of one layer (u x v points against w for outward faces). The points, layer
// by layer from the top: from the second layer on, the 4j midpoints of the bottom ring of the
// layer above (where the layer's top meets it), the top ring of 4(j + 1) cube corners, the bottom
// ring (the top ring moved by w); then the (n - 1)^2 interior corners of the base, row by row.
// Each ring walks u, v, -u, -v from its start point, the first layer's from the frame's start,
// which is the first layer's fourth point; its first point is start + u, its third start + v and
// its eighth start + w.
//
// The faces, all oriented outward: the top square; per lower layer, its top between the layer
// above and its own top ring (hexagons at the four corners, quadrilaterals between); per layer the
// sides (a side that carries a midpoint of the layer below is a pentagon); the base squares, the
// inner ones row by row, then those along the rim.

#include <vector>

#include "kernel/real.h"

namespace kernel {

struct CubePyramid {
  std::vector<Point3> points;
  std::vector<std::vector<int>> faces;  // indices into points
};

// The numbers of points and faces of n layers (n >= 1).
int CubePyramidPointCount(int n);
int CubePyramidFaceCount(int n);

CubePyramid BuildCubePyramid(int n, const Point3& start, const Point3& u, const Point3& v, const Point3& w);

}  // namespace kernel
