#pragma once
// Which faces and curved elements can hide a point, by the cell of the client area its pixel falls
// in: a face only where its pixel outline reaches, an opaque curved element only where its
// bounding sphere projects. The hidden-point test then asks the few that can instead of every one.

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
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
  // Per cell, beside its faces, how near the observer each face's plane comes over the pixels of
  // the cell the face spans, as a reach: the reciprocal of the depth (SightReach), rounded up. The
  // faces of a cell stand in falling order of reach: the nearest are asked first, and a point
  // that lies nearer than a face's reach allows lies on the observer's side of its plane, so it
  // and every face after it can be passed over. Unbounded (infinite) for a face whose plane the
  // reach cannot tell apart from the observer, and for every face of a cell of few faces, which
  // stay in index order.
  std::vector<std::vector<double>> reaches;
  // Per cell, 1 when its faces stand in order of reach (a cell of many faces).
  std::vector<std::uint8_t> ordered;
  // The line of sight the reaches were measured along, and how far from the origin (in any
  // coordinate) a point may lie for them to hold.
  kernel::Point3 sight;
  kernel::Real reachLimit = 0;
  // Room for measuring the reaches, kept between builds: per face, its plane's reach at the view
  // point (u, v), g + a u + b v, where it has one (occluder_grid.cpp).
  struct ReachForm {
    kernel::Real a = 0, b = 0, g = 0;
    bool bounded = false;
  };
  std::vector<ReachForm> reachForms;
  std::vector<std::pair<double, std::int16_t>> reachOrder;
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

// The reach of the point q: the faces of the cell of its pixel whose reach is at or below it cannot
// hide it. Minus infinity, which passes over none, when the grid serves another projection or
// cannot tell for q (behind the observer, or too far out for the margins of the reaches).
double SightReach(const OccluderGrid& grid, const kernel::ViewFrame& frame, const kernel::Point3& q);

// The cell of the pixel; kPixelOutsideClient when the grid serves the view and the pixel lies
// outside the client area (where no face covers it), -1 when the grid was built for another view.
inline constexpr int kPixelOutsideClient = -2;
int OccluderCell(const OccluderGrid& grid, const kernel::Point3& observer, const view::ViewMapping& mapping, int px,
                 int py);

}  // namespace solidview
