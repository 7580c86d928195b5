#pragma once
// The faces and curved elements that can hide some point of a ball of the model from the
// observer. A curve's samples all lie in one ball: the hidden-point test then asks only these for
// each sample, and none at all when the list is empty (a curve wholly in front of everything).
// The list is conservative: it leaves out only what can hide no point of the ball.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/solid_tables.h"
#include "kernel/real.h"
#include "kernel/stored_plane.h"
#include "solidview/occluder_grid.h"

namespace solidview {

struct SightShortlist {
  // Set while the points of one ball are tested; the test asks every occluder otherwise.
  bool active = false;
  // Nothing can hide a point of the ball.
  bool empty = false;
  // Per face and per element: 1 when it may hide a point of the ball. Indices past the end may.
  std::vector<std::uint8_t> faces;
  std::vector<std::uint8_t> surfaces;

  // Per face, as the grid's build saw it: the plane's value at the observer and the length of
  // its normal, kept from curve to curve while the grid stays.
  std::uint64_t facesOfBuild = 0;
  std::vector<kernel::Real> observerValues;
  std::vector<kernel::Real> normalLengths;

  bool MayHideFace(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return k >= faces.size() || faces[k] != 0;
  }
  bool MayHideSurface(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return k >= surfaces.size() || surfaces[k] != 0;
  }
};

// Fills `list` for the ball of the centre and radius seen from the observer. A face stays when it
// is opaque and the ball reaches the far side of its plane (planes[i] is face i's); an opaque
// element when the sight lines from the ball to the observer can reach its bounding sphere
// (elements without one always stay). The list is left inactive when the grid was not built for
// this observer, since the elements' bounds come from it.
void ShortlistOccluders(const OccluderGrid& grid, const engine::SolidTables& solid,
                        std::span<const kernel::PlaneRecord> planes, const kernel::Point3& observer,
                        const kernel::Point3& centre, kernel::Real radius, SightShortlist& list);

}  // namespace solidview
