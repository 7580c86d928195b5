#pragma once
// The library's solids family by family, each family's records in code order with no gap; the
// lookup by code walks these lists.

#include <span>

#include "solid/library_solid_tables.h"

namespace solid {

std::span<const LibrarySolid> PlatonicLibrarySolids();     // 1000 to 1004
std::span<const LibrarySolid> ArchimedeanLibrarySolids();  // 1005 to 1017
std::span<const LibrarySolid> KeplerPoinsotLibrarySolids();  // 1018 to 1021
std::span<const LibrarySolid> JohnsonLibrarySolids();        // 1022 to 1113, J01 to J92
std::span<const LibrarySolid> MiscellanyLibrarySolids();     // 1114 to 1128

}  // namespace solid
