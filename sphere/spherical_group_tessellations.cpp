// The tessellations of the sphere by the finite triangle groups, from the dihedral builder or from
// the groups' tables.
#include <cstddef>

#include "solid/library_constants.h"
#include "sphere/spherical_group_tables.h"

namespace sphere {

// Reads the three counts from the header words, then fills vertices, mirrors and triangles in
// table order, so vertex indices in faces and mirrors keep their meaning; each coordinate word
// goes through solid::LibraryTableValue.
kernel::SphericalTessellation BuildTessellationFromTables(const SphericalGroupTables& tables) {
  kernel::SphericalTessellation t;
  const auto& h = tables.header;
  const auto vertexCount = static_cast<std::size_t>(h[0]);
  const auto mirrorCount = static_cast<std::size_t>(h[1]);
  const auto triangleCount = static_cast<std::size_t>(h[2]);
  for (std::size_t i = 0; i < vertexCount; ++i) {
    const auto c = tables.vertices.subspan(3 * i, 3);
    t.vertices.push_back(
        {solid::LibraryTableValue(c[0]), solid::LibraryTableValue(c[1]), solid::LibraryTableValue(c[2])});
  }
  // Mirror records differ in length, so `at` walks from one count word to the next: a record
  // 4,a,b,c,d moves it on by 5.
  std::size_t at = 0;
  for (std::size_t g = 0; g < mirrorCount; ++g) {
    const auto m = static_cast<std::size_t>(tables.mirrors[at]);
    const auto listed = tables.mirrors.subspan(at + 1, m);
    t.mirrors.emplace_back(listed.begin(), listed.end());
    at += m + 1;
  }
  for (std::size_t f = 0; f < triangleCount; ++f) {
    // Faces follow the three counts in the header, so triangle f takes words 3+3f to 5+3f, e.g.
    // triangle 2 takes words 9 to 11.
    const auto v = h.subspan(3 + 3 * f, 3);
    t.triangles.push_back({static_cast<std::uint16_t>(v[0]), static_cast<std::uint16_t>(v[1]),
                           static_cast<std::uint16_t>(v[2])});
  }
  return t;
}

kernel::SphericalTessellation BuildTriangleGroupTessellation(int family, int n) {
  // Only the dihedral family uses n; the tabled families ignore it.
  if (family == 0) return kernel::BuildDihedralTessellation(n);
  const SphericalGroupTables* tables = TabledTriangleGroup(family);
  return tables != nullptr ? BuildTessellationFromTables(*tables) : kernel::SphericalTessellation{};
}

}  // namespace sphere
