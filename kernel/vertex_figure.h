#pragma once
// The vertex figure of regular polygons of one edge length meeting at a vertex: the turns about
// its axis from one neighbour of the vertex to the next.

#include <span>

#include "kernel/real.h"

namespace kernel {

// The ratio of the chord between the two neighbours of the vertex in a regular p-gon to the
// diameter of a circle of radius rho (per edge length): cos(pi/p) / rho.
Real VertexChordRatio(int p, Real rho);

// The central angles of the vertex figure of circumradius rho (per edge length) for the polygon
// sizes in their order around the vertex: angle k turns from the neighbour that polygon k shares
// with polygon k - 1 to the one it shares with polygon k + 1. Each is 2 asin(cos(pi/p) / rho),
// except the first largest polygon's, which takes the rest of the full turn (it may exceed a half
// turn, where asin cannot reach). False when a ratio exceeds 1 or the rest is not the largest
// polygon's own angle: the polygons do not close around the vertex with this rho.
bool VertexFigureAngles(std::span<const int> sizes, Real rho, std::span<Real> angles);

}  // namespace kernel
