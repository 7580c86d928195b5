#pragma once
// Which faces and curved elements can hide a point, by the cell of the client area its pixel falls
// in: a face only where its pixel outline reaches, an opaque curved element only where its
// bounding sphere projects. The hidden-point test then asks the few that can instead of every one.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/central_projection.h"
#include "kernel/stored_plane.h"
#include "solidview/face_outlines.h"
#include "view/view_mapping.h"

namespace solidview {

struct OccluderGrid {
  // The view the grid was built for; it serves no other.
  bool built = false;
  // Changes with every build and every new projection of the points: what the hidden-point test
  // answered under one stamp holds while it stays.
  std::uint64_t stamp = 0;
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
  // Per face the grid knows, the pixels its outline spans, both ends included (none for a face of
  // fewer than three corners): it covers no pixel outside them.
  struct PixelSpan {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  };
  std::vector<PixelSpan> faceSpans;
  // Per face the grid knows: its plane's value at the observer, and the length of its normal.
  std::vector<kernel::Real> observerValues;
  std::vector<kernel::Real> normalLengths;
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

// The grid of the faces' pixel outlines and of the opaque curved elements in the view; planes[i]
// is face i's.
void BuildOccluderGrid(const engine::FigureTables& tables, const engine::SolidTables& solid,
                       const FaceOutlines& outlines, std::span<const kernel::PlaneRecord> planes,
                       const kernel::ViewFrame& frame, const view::ViewMapping& mapping, OccluderGrid& grid);

// A rectangle of cells, both ends included.
struct OccluderCells {
  int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
  int Count() const {
    return std::max(lastColumn - firstColumn + 1, 0) * std::max(lastRow - firstRow + 1, 0);
  }
};

// The cells where a face may cover the pixel of a point of the sphere; false when the grid was
// built for another view or part of the sphere is not in front of the observer.
bool SphereCells(const OccluderGrid& grid, const kernel::ViewFrame& frame, const view::ViewMapping& mapping,
                 const kernel::Point3& centre, kernel::Real radius, OccluderCells& cells);

// The cells where a face may cover a pixel of the segment from p to q of the view plane; false
// when the grid was built for another view.
bool SegmentCells(const OccluderGrid& grid, const kernel::Point3& observer, const view::ViewMapping& mapping,
                  const kernel::Point2& p, const kernel::Point2& q, OccluderCells& cells);

// Whether the segment from q to the observer can meet element i: false when it passes outside the
// element's bounding sphere.
bool SightMayMeet(const OccluderGrid& grid, int i, const kernel::Point3& q, const kernel::Point3& observer);

// The cell of the pixel; kPixelOutsideClient when the grid serves the view and the pixel lies
// outside the client area (where no face covers it), -1 when the grid was built for another view.
inline constexpr int kPixelOutsideClient = -2;
int OccluderCell(const OccluderGrid& grid, const kernel::Point3& observer, const view::ViewMapping& mapping, int px,
                 int py);

}  // namespace solidview
