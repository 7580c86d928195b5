#pragma once
// A plane polygon hinged on an edge in space. Its shape is given in its own plane, relative to its
// first edge: vertex 0 at the origin, vertex 1 at (1, 0), the polygon's inside towards +y. Placed
// on the edge ab of the triangle abc, the shape is scaled by |ab| and laid in the half-plane along
// ab that makes the dihedral angle with the half-plane of c: at 0 it folds onto the side of c, at
// pi it lies in the plane of abc away from c, at pi/2 it stands on the side the normal
// (b - a) x (c - a) points to.

#include <span>
#include <vector>

#include "kernel/real.h"

namespace kernel {

// The shape of the regular polygon of n vertices (n of 3 or more): vertex j at the angle
// (j - 1) pi / n from the first edge and the distance sin(j pi / n) / sin(pi / n) from vertex 0.
std::vector<Point2> RegularPolygonShape(int n);

// The shape of a polygon in space, in its own plane (its vector area giving the sense, so a convex
// or concave polygon keeps its inside on +y), scaled to a first edge of length 1. 0; 127 when the
// first edge has no length, 129 when the polygon has no plane (fewer than three vertices, or all
// on one line).
int PolygonShape3(std::span<const Point3> polygon, std::vector<Point2>& shape);

// The vertices of the shape placed on the edge ab at the dihedral angle (radians) to the face abc,
// in the order of the shape (the first two are a and b). 0; 129 when a, b and c are on one line.
int PlaceHingedShape3(const Point3& a, const Point3& b, const Point3& c, Real angle, std::span<const Point2> shape,
                      std::vector<Point3>& vertices);

}  // namespace kernel
