#pragma once
// Equal spheres stacked into a square pyramid, a triangular pyramid or a cube: how many spheres an
// array of n layers holds, where their centres lie, and the box it is placed by.

#include <cstdint>
#include <span>

#include "kernel/real.h"

namespace kernel {

enum class SphereArrayShape : std::uint8_t { kSquarePyramid, kTriangularPyramid, kCube };

// The most layers an array is counted for.
inline constexpr std::int64_t kSphereArrayLayerLimit = std::int64_t{1} << 20;

// The number of spheres in an array of n layers (n spheres along an edge): the square-pyramidal
// number n(n + 1)(2n + 1)/6, the tetrahedral number n(n + 1)(n + 2)/6 or the cube n^3, in 64-bit
// arithmetic; 0 for n below 1 or above the layer limit.
std::int64_t SphereArrayCount(SphereArrayShape shape, std::int64_t n);

// The centres of the spheres of radius r, neighbours touching, the first at q, layer by layer from
// the bottom: the square pyramid's layers rest in the hollows of the layer below (spacing r sqrt 2),
// the triangular pyramid's likewise (spacing r sqrt 24 / 3), the cube's stand on each other.
// Writes min(out.size(), count) centres.
void SphereArrayCentres(SphereArrayShape shape, int n, Real r, const Point3& q, std::span<Point3> out);

// The box, around the first centre, that a new array is placed by.
void SphereArrayExtent(SphereArrayShape shape, int n, Real r, Point3& low, Point3& high);

}  // namespace kernel
