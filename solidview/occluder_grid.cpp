#include "solidview/occluder_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "kernel/conic_frames.h"
#include "kernel/face_surface_records.h"
#include "kernel/point_in_polygon.h"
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

// The margins of the reaches. A face's reach is taken over its pixels widened by a pixel and a
// half (a point's pixel is rounded from its view point), and raised by a part in 1e9 of itself
// and a part in 1e15 of its terms for the rounding of its own arithmetic; a face passes a point
// over only when the point's reach exceeds the face's by a part in 1e6. The plane values that the
// hidden-point test compares then keep their signs: a face's plane has a reach only while
// (|a| + |b| + |c| + |d|) / |its value at the observer| times the observer's largest coordinate
// (at least 1) stays within 1e6, and a point is measured only while its largest coordinate (at
// least 1) times the largest such ratio stays within 1e8.
constexpr Real kReachPixelMargin = 1.5L;
constexpr Real kReachRounding = 1e-9L;
constexpr Real kReachTermRounding = 1e-15L;
constexpr Real kReachMargin = 1e-6L;
constexpr Real kPlaneRatioLimit = 1e6L;
constexpr Real kPointRatioLimit = 1e8L;
// As ProjectToView: a point nearer the observer's parallel plane has no view point to speak of.
constexpr Real kLeastDepth = 1e-16L;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// A cell of fewer faces keeps them in index order, each asked: ordering them would cost more than
// it saves.
constexpr std::size_t kFewestOrderedFaces = 32;

// A face plane's reach at the view point (u, v) is g + a u + b v: with y = observer - q seen at
// (u, v), the plane's value at q is its value at the observer times 1 - (depth . y) (g + a u + b v)
// (kernel::ProjectionRows), so q lies beyond the plane exactly where its own reach 1 / (depth . y)
// is below the plane's.
using ReachForm = OccluderGrid::ReachForm;

Real LargestCoordinate(const Point3& p) { return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}); }

// The reach of the plane (and the ratio of its margins); unbounded when the plane passes too near
// the observer for the margins.
ReachForm ReachFormOf(const kernel::PlaneRecord& plane, Real atObserver, const kernel::ProjectionRows& rows,
                      const Point3& squares, Real observerSize, Real& ratio) {
  ReachForm form;
  ratio = (std::fabs(plane.a) + std::fabs(plane.b) + std::fabs(plane.c) + std::fabs(plane.d)) / std::fabs(atObserver);
  if (!(ratio * observerSize <= kPlaneRatioLimit)) return form;
  const Point3 normal{plane.a, plane.b, plane.c};
  form.a = kernel::Dot3(normal, rows.x) / squares.x / atObserver;
  form.b = kernel::Dot3(normal, rows.up) / squares.y / atObserver;
  form.g = kernel::Dot3(normal, rows.depth) / squares.z / atObserver;
  form.bounded = std::isfinite(form.a) && std::isfinite(form.b) && std::isfinite(form.g);
  return form;
}

// The reach of the form over the view points from (u0, v0) to (u1, v1), rounded up.
double ReachOver(const ReachForm& form, Real u0, Real u1, Real v0, Real v1) {
  if (!form.bounded) return kUnbounded;
  const Real reach = form.g + std::max(form.a * u0, form.a * u1) + std::max(form.b * v0, form.b * v1);
  const Real terms = std::fabs(form.g) + std::fabs(form.a) * std::max(std::fabs(u0), std::fabs(u1)) +
                     std::fabs(form.b) * std::max(std::fabs(v0), std::fabs(v1));
  const Real raised = reach + kReachRounding * std::fabs(reach) + kReachTermRounding * terms;
  return std::isfinite(raised) ? static_cast<double>(raised) : kUnbounded;
}

// Measures the reach of every face of every cell of many faces and puts the faces of each such cell
// in falling order of it (the lower index first among equals).
void OrderCellsByReach(const std::span<const kernel::PlaneRecord> planes, const kernel::ViewFrame& frame,
                       const view::ViewMapping& mapping, OccluderGrid& grid) {
  const kernel::ProjectionRows rows = kernel::RowsOfProjection(frame);
  const Point3 squares{kernel::Dot3(rows.x, rows.x), kernel::Dot3(rows.up, rows.up),
                       kernel::Dot3(rows.depth, rows.depth)};
  const bool rowsUsable = squares.x > 0 && squares.y > 0 && squares.z > 0 && std::isfinite(squares.x) &&
                          std::isfinite(squares.y) && std::isfinite(squares.z);
  const Real observerSize = std::max<Real>(1, LargestCoordinate(frame.observer));
  std::vector<ReachForm>& forms = grid.reachForms;
  forms.assign(static_cast<std::size_t>(grid.faceCount), ReachForm{});
  Real largestRatio = 0;
  for (std::size_t f = 0; f < forms.size() && rowsUsable; ++f) {
    const Real atObserver = grid.observerValues[f];
    if (!(atObserver != 0) || !std::isfinite(atObserver)) continue;
    Real ratio = 0;
    forms[f] = ReachFormOf(planes[f], atObserver, rows, squares, observerSize, ratio);
    if (forms[f].bounded) largestRatio = std::max(largestRatio, ratio);
  }
  grid.sight = frame.sight;
  grid.reachLimit = largestRatio > 0 ? kPointRatioLimit / largestRatio : 0;

  const auto viewX = [&](Real x) { return (x - mapping.offsetX) / mapping.pixelsPerUnitX + mapping.box.xmin; };
  const auto viewY = [&](Real y) { return mapping.box.ymax - (y - mapping.offsetY) / mapping.pixelsPerUnitY; };
  std::vector<std::pair<double, std::int16_t>>& order = grid.reachOrder;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const auto c = static_cast<std::size_t>(row * grid.columns + column);
      std::vector<std::int16_t>& cell = grid.faces[c];
      std::vector<double>& reaches = grid.reaches[c];
      grid.ordered[c] = cell.size() >= kFewestOrderedFaces ? 1 : 0;
      if (grid.ordered[c] == 0) {
        reaches.assign(cell.size(), kUnbounded);
        continue;
      }
      order.clear();
      for (const std::int16_t i : cell) {
        const OccluderGrid::PixelSpan& span = grid.faceSpans[static_cast<std::size_t>(i)];
        const Real left = std::max(span.left, column * kCellPixels) - kReachPixelMargin;
        const Real right = std::min(span.right, (column + 1) * kCellPixels - 1) + kReachPixelMargin;
        const Real top = std::max(span.top, row * kCellPixels) - kReachPixelMargin;
        const Real bottom = std::min(span.bottom, (row + 1) * kCellPixels - 1) + kReachPixelMargin;
        order.emplace_back(ReachOver(forms[static_cast<std::size_t>(i)], viewX(left), viewX(right), viewY(bottom),
                                     viewY(top)),
                           i);
      }
      std::sort(order.begin(), order.end(), [](const auto& p, const auto& q) {
        return p.first > q.first || (p.first == q.first && p.second < q.second);
      });
      reaches.resize(order.size());
      for (std::size_t k = 0; k < order.size(); ++k) {
        reaches[k] = order[k].first;
        cell[k] = order[k].second;
      }
    }
  }
}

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
  if (kernel::IsFramedConic(s)) {
    // A section's frame: the ball about its first point through its farthest corner.
    centre = a;
    radius = 0;
    for (const Point3& q : kernel::ConicFrameCorners(s, a)) radius = std::max(radius, length(q - a));
    return std::isfinite(radius);
  }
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

// Whether a face whose span holds few pixels of the client area covers none of them (its outline
// passes between their centres). Larger faces are taken to cover some.
constexpr long kMostPixelsLookedAt = 64;
bool CoversNoPixel(const std::vector<kernel::IntPoint2>& outline, int n, const OccluderGrid::PixelSpan& span,
                   const view::ViewMapping& mapping) {
  const int left = std::max(span.left, 0), right = std::min(span.right, mapping.width - 1);
  const int top = std::max(span.top, 0), bottom = std::min(span.bottom, mapping.height - 1);
  if (left > right || top > bottom) return true;
  if (static_cast<long>(right - left + 1) * (bottom - top + 1) > kMostPixelsLookedAt) return false;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (kernel::PixelInPolygonNonZero(x, y, outline, n)) return false;
    }
  }
  return true;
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
  grid.reaches.resize(cells);
  grid.ordered.assign(cells, 0);
  grid.surfaces.resize(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    grid.faces[i].clear();
    grid.reaches[i].clear();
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
    // A small face that covers no pixel of the client area hides nothing, and is in no cell.
    if (CoversNoPixel(outline, n, span, mapping)) continue;
    // The cells reached by the span within the client area.
    AddToCells(grid, grid.faces,
               {std::min(span.left, mapping.width), std::min(span.top, mapping.height), std::max(span.right, -1),
                std::max(span.bottom, -1)},
               f);
  }
  OrderCellsByReach(planes, frame, mapping, grid);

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

double SightReach(const OccluderGrid& grid, const kernel::ViewFrame& frame, const Point3& q) {
  constexpr double kPassesOverNone = -std::numeric_limits<double>::infinity();
  const auto same = [](const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  if (!(grid.reachLimit > 0) || !same(frame.sight, grid.sight) || !same(frame.observer, grid.observer)) {
    return kPassesOverNone;
  }
  if (!(std::max<Real>(1, LargestCoordinate(q)) <= grid.reachLimit)) return kPassesOverNone;
  const Real depth = kernel::Dot3(frame.sight, frame.observer - q);
  if (!(depth >= kLeastDepth)) return kPassesOverNone;
  return static_cast<double>((1 - kReachMargin) / depth);
}

int OccluderCell(const OccluderGrid& grid, const Point3& observer, const view::ViewMapping& mapping, int px, int py) {
  if (!ServesView(grid, observer, mapping)) return -1;
  if (px < 0 || py < 0 || px >= grid.width || py >= grid.height) return kPixelOutsideClient;
  return (py / kCellPixels) * grid.columns + px / kCellPixels;
}

}  // namespace solidview
