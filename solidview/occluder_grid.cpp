#include "solidview/occluder_grid.h"

#include <algorithm>
#include <cmath>

#include "kernel/face_surface_records.h"
#include "kernel/vector3.h"

namespace solidview {

namespace {

using kernel::Point3;
using kernel::Real;

// Pixels on a side of a cell, and the margin around a box for the rounding of pixels.
constexpr int kCellPixels = 16;
constexpr int kMarginPixels = 2;

struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;
};

// A sphere around every point of an opaque element that can hide; false for the unbounded ones.
bool BoundingSphere(const engine::FigureTables& t, const kernel::SurfaceRecord& s, Point3& centre, Real& radius) {
  const auto point = [&](int i, Point3& p) {
    if (!t.PointExists(i)) return false;
    p = t.xyz[static_cast<std::size_t>(i)];
    return true;
  };
  const auto length = [](const Point3& v) { return std::sqrt(kernel::Dot3(v, v)); };
  Point3 a;
  if (!point(s.points[0], a)) return false;
  switch (s.kind) {
    case kernel::kSurfaceCylinder:
    case kernel::kSurfaceFrustum:
    case kernel::kSurfaceCone: {
      Point3 b;
      if (!point(s.points[1], b)) return false;
      centre = kernel::Midpoint3(a, b);
      radius = length(b - a) / 2 + std::max(std::fabs(s.param0), std::fabs(s.param1));
      return true;
    }
    case kernel::kSurfaceSphere:
      centre = a;
      radius = std::fabs(s.param0);
      return true;
    case kernel::kSurfaceDisk:
    case kernel::kSurfaceEllipse:
      centre = a;
      radius = length(s.u) + length(s.v) + std::fabs(s.param0);
      return true;
    default: return false;
  }
}

// The pixels of a box of pixel coordinates, clamped to just outside the client area first.
PixelBox PixelBoxOf(const view::ViewMapping& mapping, Real left, Real right, Real top, Real bottom) {
  const auto clampX = [&](Real x) { return static_cast<int>(std::clamp<Real>(std::floor(x), -1, mapping.width + 1)); };
  const auto clampY = [&](Real y) { return static_cast<int>(std::clamp<Real>(std::floor(y), -1, mapping.height + 1)); };
  return {clampX(left), clampY(top), clampX(right) + 1, clampY(bottom) + 1};
}

// The pixel box of the sphere's bounding cube; false when a corner is not in front of the
// observer.
bool SpherePixelBox(const kernel::ViewFrame& frame, const view::ViewMapping& mapping, const Point3& centre,
                    Real radius, PixelBox& box) {
  Real left = mapping.width, right = -1, top = mapping.height, bottom = -1;
  for (const Real i : {-1, 1}) {
    for (const Real j : {-1, 1}) {
      for (const Real k : {-1, 1}) {
        const Point3 corner = centre + radius * Point3{i, j, k};
        if (!(kernel::Dot3(frame.sight, frame.observer - corner) > 0)) return false;
        const kernel::Point2 p = kernel::ProjectToView(frame, corner);
        const Real x = view::XToScreenLD(mapping, p.x);
        const Real y = view::YToScreenLD(mapping, p.y);
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  box = PixelBoxOf(mapping, left, right, top, bottom);
  return true;
}

// The cone from the observer around the sphere; a distance of 0 when the observer is inside.
OccluderGrid::SightCone ConeOfSight(const Point3& observer, const Point3& centre, Real radius) {
  OccluderGrid::SightCone cone;
  const double x = static_cast<double>(centre.x - observer.x);
  const double y = static_cast<double>(centre.y - observer.y);
  const double z = static_cast<double>(centre.z - observer.z);
  const double distance = std::sqrt(x * x + y * y + z * z);
  const double r = static_cast<double>(radius);
  if (!(distance > r) || !std::isfinite(distance)) return cone;
  cone = {x / distance, y / distance, z / distance, distance, r / distance, 0};
  cone.cosine = std::sqrt(1 - cone.sine * cone.sine);
  return cone;
}

// The cells a pixel box reaches, with the margin.
OccluderCells CellsOfBox(const OccluderGrid& grid, PixelBox box) {
  return {std::max(0, (box.left - kMarginPixels) / kCellPixels),
          std::min(grid.columns - 1, (box.right + kMarginPixels) / kCellPixels),
          std::max(0, (box.top - kMarginPixels) / kCellPixels),
          std::min(grid.rows - 1, (box.bottom + kMarginPixels) / kCellPixels)};
}

void AddToCells(OccluderGrid& grid, std::vector<std::vector<std::int16_t>>& cells, PixelBox box, int index) {
  const OccluderCells reach = CellsOfBox(grid, box);
  for (int r = reach.firstRow; r <= reach.lastRow; ++r) {
    for (int c = reach.firstColumn; c <= reach.lastColumn; ++c) {
      cells[static_cast<std::size_t>(r * grid.columns + c)].push_back(static_cast<std::int16_t>(index));
    }
  }
}

// Whether the grid was built for this observer and this view of the client area.
bool ServesView(const OccluderGrid& grid, const Point3& observer, const view::ViewMapping& mapping) {
  if (!grid.built || grid.width != mapping.width || grid.height != mapping.height) return false;
  if (grid.observer.x != observer.x || grid.observer.y != observer.y || grid.observer.z != observer.z) return false;
  const kernel::Box2& b = mapping.box;
  return grid.box.xmin == b.xmin && grid.box.xmax == b.xmax && grid.box.ymin == b.ymin && grid.box.ymax == b.ymax;
}

}  // namespace

void BuildOccluderGrid(const engine::FigureTables& tables, const engine::SolidTables& solid,
                       const FaceOutlines& outlines, std::span<const kernel::PlaneRecord> planes,
                       const kernel::ViewFrame& frame, const view::ViewMapping& mapping, OccluderGrid& grid) {
  ++grid.stamp;
  grid.built = mapping.width > 0 && mapping.height > 0;
  if (!grid.built) return;
  grid.observer = frame.observer;
  grid.box = mapping.box;
  grid.width = mapping.width;
  grid.height = mapping.height;
  grid.columns = (mapping.width + kCellPixels - 1) / kCellPixels;
  grid.rows = (mapping.height + kCellPixels - 1) / kCellPixels;
  const auto cells = static_cast<std::size_t>(grid.columns * grid.rows);
  grid.faces.resize(cells);
  grid.surfaces.resize(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    grid.faces[i].clear();
    grid.surfaces[i].clear();
  }
  grid.everywhere.clear();

  grid.faceCount = std::min({solid.last_face + 1, static_cast<int>(outlines.counts.size()), static_cast<int>(planes.size())});
  grid.faceCount = std::max(grid.faceCount, 0);
  grid.observerValues.resize(static_cast<std::size_t>(grid.faceCount));
  grid.normalLengths.resize(static_cast<std::size_t>(grid.faceCount));
  for (std::size_t f = 0; f < static_cast<std::size_t>(grid.faceCount); ++f) {
    const kernel::PlaneRecord& plane = planes[f];
    grid.observerValues[f] = kernel::PlaneValue3(plane, frame.observer);
    grid.normalLengths[f] = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
  }
  grid.faceSpans.assign(static_cast<std::size_t>(grid.faceCount), OccluderGrid::PixelSpan{});
  for (int f = 0; f < grid.faceCount; ++f) {
    const int n = outlines.counts[static_cast<std::size_t>(f)];
    if (n < 3) continue;
    const std::vector<kernel::IntPoint2>& outline = outlines.pixels[static_cast<std::size_t>(f)];
    OccluderGrid::PixelSpan span{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
    for (int k = 1; k < n; ++k) {
      const kernel::IntPoint2& p = outline[static_cast<std::size_t>(k)];
      span.left = std::min(span.left, p.x);
      span.right = std::max(span.right, p.x);
      span.top = std::min(span.top, p.y);
      span.bottom = std::max(span.bottom, p.y);
    }
    grid.faceSpans[static_cast<std::size_t>(f)] = span;
    // The cells reached by the span within the client area.
    AddToCells(grid, grid.faces,
               {std::min(span.left, mapping.width), std::min(span.top, mapping.height), std::max(span.right, -1),
                std::max(span.bottom, -1)},
               f);
  }

  grid.surfaceCount = solid.last_surface + 1;
  grid.boundCentres.assign(static_cast<std::size_t>(grid.surfaceCount), Point3{});
  grid.boundRadii.assign(static_cast<std::size_t>(grid.surfaceCount), -1);
  grid.boundCones.assign(static_cast<std::size_t>(grid.surfaceCount), OccluderGrid::SightCone{});
  for (int i = 0; i < grid.surfaceCount; ++i) {
    const kernel::SurfaceRecord& s = solid.surfaces[static_cast<std::size_t>(i)];
    if (s.transparent || !s.active || !kernel::IsFillableKind(s)) continue;
    Point3 centre;
    Real radius = 0;
    PixelBox box;
    if (!BoundingSphere(tables, s, centre, radius) || !SpherePixelBox(frame, mapping, centre, radius, box)) {
      grid.everywhere.push_back(static_cast<std::int16_t>(i));
      continue;
    }
    const auto k = static_cast<std::size_t>(i);
    grid.boundCentres[k] = centre;
    // A little more, for the rounding of the test.
    grid.boundRadii[k] = radius * (1 + 1e-6L) + 1e-9L;
    grid.boundCones[k] = ConeOfSight(frame.observer, centre, grid.boundRadii[k]);
    AddToCells(grid, grid.surfaces, box, i);
  }
}

bool SightMayMeet(const OccluderGrid& grid, int i, const Point3& q, const Point3& observer) {
  const auto k = static_cast<std::size_t>(i);
  if (k >= grid.boundRadii.size() || grid.boundRadii[k] < 0) return true;
  // The point of the segment nearest the sphere's centre, in double precision: the sphere's
  // margin is far wider than its rounding.
  const Point3& c = grid.boundCentres[k];
  const double dx = static_cast<double>(observer.x - q.x), dy = static_cast<double>(observer.y - q.y),
               dz = static_cast<double>(observer.z - q.z);
  const double cx = static_cast<double>(c.x - q.x), cy = static_cast<double>(c.y - q.y),
               cz = static_cast<double>(c.z - q.z);
  const double dd = dx * dx + dy * dy + dz * dz;
  const double t = dd > 0 ? std::clamp((cx * dx + cy * dy + cz * dz) / dd, 0.0, 1.0) : 0.0;
  const double ox = cx - t * dx, oy = cy - t * dy, oz = cz - t * dz;
  const double r = static_cast<double>(grid.boundRadii[k]);
  return ox * ox + oy * oy + oz * oz <= r * r;
}

bool SphereCells(const OccluderGrid& grid, const kernel::ViewFrame& frame, const view::ViewMapping& mapping,
                 const Point3& centre, Real radius, OccluderCells& cells) {
  PixelBox box;
  if (!ServesView(grid, frame.observer, mapping) || !SpherePixelBox(frame, mapping, centre, radius, box)) return false;
  cells = CellsOfBox(grid, box);
  return true;
}

bool SegmentCells(const OccluderGrid& grid, const Point3& observer, const view::ViewMapping& mapping,
                  const kernel::Point2& p, const kernel::Point2& q, OccluderCells& cells) {
  if (!ServesView(grid, observer, mapping)) return false;
  // In double precision, clamped to just outside the client area: the margin of the cells is far
  // wider than the rounding.
  const auto pixel = [](Real x, int size) {
    const double clamped = std::clamp(static_cast<double>(x), -1.0, size + 1.0);
    return static_cast<int>(clamped + 1) - 1;
  };
  const Real xp = view::XToScreenLD(mapping, p.x), xq = view::XToScreenLD(mapping, q.x);
  const Real yp = view::YToScreenLD(mapping, p.y), yq = view::YToScreenLD(mapping, q.y);
  if (!std::isfinite(xp) || !std::isfinite(xq) || !std::isfinite(yp) || !std::isfinite(yq)) return false;
  const PixelBox box{pixel(std::min(xp, xq), mapping.width), pixel(std::min(yp, yq), mapping.height),
                     pixel(std::max(xp, xq), mapping.width) + 1, pixel(std::max(yp, yq), mapping.height) + 1};
  cells = CellsOfBox(grid, box);
  return true;
}

int OccluderCell(const OccluderGrid& grid, const Point3& observer, const view::ViewMapping& mapping, int px, int py) {
  if (!ServesView(grid, observer, mapping)) return -1;
  if (px < 0 || py < 0 || px >= grid.width || py >= grid.height) return kPixelOutsideClient;
  return (py / kCellPixels) * grid.columns + px / kCellPixels;
}

}  // namespace solidview
