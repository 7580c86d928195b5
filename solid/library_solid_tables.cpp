/*
 * Looks up a library solid by its code, checking each family's contiguous run of codes in turn.
 */
#include "solid/library_solid_tables.h"

#include "solid/library_solid_families.h"

namespace solid {

const LibrarySolid* FindLibrarySolid(int code) {
  for (const auto family : {PlatonicLibrarySolids(), ArchimedeanLibrarySolids(), KeplerPoinsotLibrarySolids(),
                            JohnsonLibrarySolids(), MiscellanyLibrarySolids()}) {
    if (family.empty()) continue;
    // A code 2 past a family's first code is its third record; a negative offset or one past the
    // end moves on to the next family.
    const int offset = code - family.front().code;
    if (offset >= 0 && offset < static_cast<int>(family.size()))
      return &family[static_cast<std::size_t>(offset)];
  }
  return nullptr;
}

}  // namespace solid
