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
  // Every face may hide a point of the ball: they were not weighed.
  bool everyFace = false;
  // The faces are weighed afresh for each ball, under a new mark: per face, the mark of the last
  // ball it was weighed for, and of the last whose points it may hide. Indices past the end may.
  std::uint32_t mark = 0;
  std::vector<std::uint32_t> faceWeighed;
  std::vector<std::uint32_t> faceMay;
  // Per element: 1 when it may hide a point of the ball. Indices past the end may.
  std::vector<std::uint8_t> surfaces;

  bool MayHideFace(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return everyFace || k >= faceMay.size() || faceMay[k] == mark;
  }
  bool MayHideSurface(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return k >= surfaces.size() || surfaces[k] != 0;
  }
};

// As many points as a curve is tested at: enough for the faces to be weighed always.
inline constexpr int kManySightPoints = 1 << 30;

// Fills `list` for the ball of the centre and radius seen from the observer. A face stays when it
// is opaque and the ball reaches the far side of its plane (planes[i] is face i's); an opaque
// element when the sight lines from the ball to the observer can reach its bounding sphere
// (elements without one always stay). With the cells where the ball is seen, only the faces the
// grid has there are weighed (and those it does not know): no other face covers a pixel of it.
// The faces are weighed only when the points to be tested outnumber those cells, since each point
// asks only the faces of its own cell; else every face stays. The list is left inactive when the
// grid was not built for this observer, since the elements' bounds come from it.
void ShortlistOccluders(const OccluderGrid& grid, const engine::SolidTables& solid,
                        std::span<const kernel::PlaneRecord> planes, const kernel::Point3& observer,
                        const kernel::Point3& centre, kernel::Real radius, const OccluderCells* cells, int points,
                        SightShortlist& list);

}  // namespace solidview
