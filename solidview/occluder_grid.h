#pragma once
// Which faces and curved elements can hide a point, by the cell of the client area its pixel falls
// in: a face only where its pixel outline reaches, an opaque curved element only where its
// bounding sphere projects. The hidden-point test then asks the few that can instead of every one.

#include <cstdint>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/central_projection.h"
#include "solidview/face_outlines.h"
#include "view/view_mapping.h"

namespace solidview {

struct OccluderGrid {
  // The view the grid was built for; it serves no other.
  bool built = false;
  // Counts the builds, so that what is derived from one build can tell when it is stale.
  std::uint64_t buildCount = 0;
  kernel::Point3 observer;
  kernel::Box2 box;
  int width = 0;
  int height = 0;
  int columns = 0;
  int rows = 0;
  // The faces and elements the grid knows; later ones are asked for every pixel.
  int faceCount = 0;
  int surfaceCount = 0;
  // Per cell, the faces and the elements that may cover it.
  std::vector<std::vector<std::int16_t>> faces;
  std::vector<std::vector<std::int16_t>> surfaces;
  // Elements that may cover any pixel (unbounded, or reaching behind the observer).
  std::vector<std::int16_t> everywhere;
  // Per element, a sphere around it (radius below 0 for none).
  std::vector<kernel::Point3> boundCentres;
  std::vector<kernel::Real> boundRadii;
  // Per element, its bounding sphere as the observer sees it: the unit direction to the centre,
  // the distance, and the sine and cosine of the half angle it fills; a distance of 0 when the
  // observer is inside the sphere or it has none.
  struct SightCone {
    double x = 0, y = 0, z = 0;
    double distance = 0;
    double sine = 1, cosine = 0;
  };
  std::vector<SightCone> boundCones;
};

// The grid of the faces' pixel outlines and of the opaque curved elements in the view.
void BuildOccluderGrid(const engine::FigureTables& tables, const engine::SolidTables& solid,
                       const FaceOutlines& outlines, const kernel::ViewFrame& frame, const view::ViewMapping& mapping,
                       OccluderGrid& grid);

// Whether the segment from q to the observer can meet element i: false when it passes outside the
// element's bounding sphere.
bool SightMayMeet(const OccluderGrid& grid, int i, const kernel::Point3& q, const kernel::Point3& observer);

// The cell of the pixel; -1 when the grid was built for another view or the pixel lies outside the
// client area.
int OccluderCell(const OccluderGrid& grid, const kernel::Point3& observer, const view::ViewMapping& mapping, int px,
                 int py);

}  // namespace solidview
