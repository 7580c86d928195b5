#pragma once
// The tessellations of the sphere by the triangle groups (2,3,3), (2,3,4) and (2,3,5), kept as
// tables of signed 16-bit words (made by tools/spherical_groups/make_group_tables.py):
// - header and faces: the vertex count V, the mirror count G, the filled triangle count F, then F
//   vertex triples;
// - vertices: V triples of coordinate words, each the index of a value of the library's constant
//   table, negated for the negated value;
// - mirrors: G records, each a count m and the m vertex indices in order along the great circle.
// Figures keep their fills by vertex index, so the order of every table is fixed for good.

#include <cstdint>
#include <span>

#include "kernel/spherical_tessellation.h"

namespace sphere {

struct SphericalGroupTables {
  std::span<const std::int16_t> header;
  std::span<const std::int16_t> vertices;
  std::span<const std::int16_t> mirrors;
};

// The tables of family 1 (2,3,3), 2 (2,3,4) or 3 (2,3,5); null for any other family.
const SphericalGroupTables* TabledTriangleGroup(int family);

// The tessellation the tables describe, its coordinates read from the library's constant table.
kernel::SphericalTessellation BuildTessellationFromTables(const SphericalGroupTables& tables);

// The tessellation of a family: 0 the dihedral group (2,2,n), 1 to 3 the tabled groups. Empty for
// another family or a dihedral order outside 2 to 25.
kernel::SphericalTessellation BuildTriangleGroupTessellation(int family, int n);

}  // namespace sphere
