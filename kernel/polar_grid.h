#pragma once
// The latitude-longitude grid of a sphere: the rings between the poles and the south pole.

#include <span>

#include "kernel/real.h"

namespace kernel {

// The points of k - 1 rings of m points each between the poles of the sphere of the centre and
// radius (ring i at the polar angle i pi / k from the north pole, point j at the longitude
// 2 pi j / m), ring after ring, then the south pole: (k - 1) m + 1 points written from the start
// of out, which must hold them.
void PolarGrid(int k, int m, const Point3& centre, Real radius, std::span<Point3> out);

}  // namespace kernel
