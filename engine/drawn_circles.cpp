#include "engine/drawn_circles.h"

#include <cmath>

#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"

namespace engine {

bool IsHyperbolicCircle(const FigureTables& tables, const GeometryModel& model, int circle) {
  return model.Hyperbolic && !tables.InDrawingPlane(circle);
}

bool DrawnCircleCentre(const FigureTables& tables, const GeometryModel& model, int circle,
                       kernel::Point2& out) {
  const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(circle)];
  out = tables.xy[record.centre];
  if (!IsHyperbolicCircle(tables, model, circle)) return true;
  return CircleModelCentre(model, tables.xy[record.centre], tables.xy[record.points[0]], out);
}

bool DrawnCircleOf(const FigureTables& tables, const GeometryModel& model, int circle, kernel::Point2& centre,
                   kernel::Real& radius) {
  if (circle < 0 || circle > tables.last_circle) return false;
  const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(circle)];
  if (!record.exists || record.count < 1 || !tables.PointExists(record.centre) ||
      !tables.PointExists(record.points[0])) {
    return false;
  }
  if (!DrawnCircleCentre(tables, model, circle, centre)) return false;
  radius = kernel::Dist2(centre, tables.xy[record.points[0]]);
  return true;
}

bool CircleOfWindow(const FigureTables& tables, const GeometryModel& model, int circle,
                    kernel::Point2& centre, kernel::Real& radius) {
  const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(circle)];
  centre = tables.xy[record.centre];
  radius = tables.circle_radius[static_cast<std::size_t>(circle)];
  if (!model.Hyperbolic || !tables.InDrawingPlane(circle)) return true;
  const kernel::Point2& on = tables.xy[record.points[0]];
  if (!CircleHyperbolicCentre(model, centre, kernel::Dist2(centre, on), centre)) return false;
  radius = Distance(model, centre, on);
  return true;
}

namespace {

// Whether circle i of the plane of the drawing is, in the disk's coordinates, about a point
// outside the disk (a straight line there counts as about a point at infinity).
bool AboutAPointOutsideTheDisk(const FigureTables& tables, const GeometryModel& model, int i) {
  kernel::Point2 centre;
  kernel::Real r = 0;
  if (!DrawnCircleOf(tables, model, i, centre, r)) return false;
  if (!model.HalfPlane) return kernel::Dot2(centre, centre) >= 1;
  const kernel::Point2 a = DiskFromStored(model, centre + kernel::Point2{r, 0});
  const kernel::Point2 b = DiskFromStored(model, centre + kernel::Point2{0, r});
  const kernel::Point2 c = DiskFromStored(model, centre + kernel::Point2{-r, 0});
  kernel::Point2 inDisk;
  return !kernel::Circumcenter2(a, b, c, inDisk) || kernel::Dot2(inDisk, inDisk) >= 1;
}

// Whether p, a place of the model shown, is no point of the hyperbolic plane.
bool OutsideTheModel(const GeometryModel& model, const kernel::Point2& p) {
  return model.HalfPlane ? !(p.y > 0) : !(kernel::Dot2(p, p) < 1);
}

// Whether the centre circle i of the plane of the drawing is drawn about is no point of the window:
// a point its step made for it alone, which the model shown places where it draws the circle about
// (so another point of the plane in each model); a centre that stands outside the model shown; one
// about which the circle, in the disk's coordinates, lies about a point outside the disk.
bool CentreOfTheDrawingOnly(const FigureTables& tables, const GeometryModel& model, int i) {
  const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(i)];
  if (!record.exists || !tables.InDrawingPlane(i) || !tables.PointExists(record.centre)) return false;
  if (tables.circle_in_drawing_plane[static_cast<std::size_t>(i)] == kCircleOfTheDrawingAboutItsOwnCentre) {
    return true;
  }
  return OutsideTheModel(model, tables.xy[record.centre]) || AboutAPointOutsideTheDisk(tables, model, i);
}

}  // namespace

std::vector<std::uint8_t> PointsOfTheDrawingOnly(const FigureTables& tables, const GeometryModel& model) {
  std::vector<std::uint8_t> only;
  if (!model.Hyperbolic) return only;
  for (int i = 0; i <= tables.last_circle; ++i) {
    const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(i)];
    if (!CentreOfTheDrawingOnly(tables, model, i)) continue;
    if (only.empty()) only.assign(static_cast<std::size_t>(tables.last_point) + 1, 0);
    only[record.centre] = 1;
  }
  return only;
}

std::vector<std::pair<int, kernel::Point2>> OwnCentresOfDrawnCircles(
    const FigureTables& tables, const GeometryModel& model, const std::vector<std::uint8_t>& chosen,
    const std::function<kernel::Point2(const kernel::Point2&)>& toDisk) {
  std::vector<std::pair<int, kernel::Point2>> places;
  if (!model.Hyperbolic) return places;
  // A third of a turn.
  constexpr kernel::Real kCos = static_cast<kernel::Real>(-0.5L);
  constexpr kernel::Real kSin = static_cast<kernel::Real>(0.86602540378443864676L);
  for (int i = 0; i <= tables.last_circle; ++i) {
    const auto c = static_cast<std::size_t>(i);
    const kernel::CircleRecord& record = tables.circles[c];
    if (!record.exists || record.count < 1 || tables.circle_in_drawing_plane[c] != kCircleOfTheDrawingAboutItsOwnCentre ||
        record.centre >= chosen.size() || chosen[record.centre] == 0 || !tables.PointExists(record.centre) ||
        !tables.PointExists(record.points[0])) {
      continue;
    }
    const kernel::Point2 centre = tables.xy[record.centre];
    const kernel::Point2 d = tables.xy[record.points[0]] - centre;
    const kernel::Point2 turned{kCos * d.x - kSin * d.y, kSin * d.x + kCos * d.y};
    const kernel::Point2 twice{kCos * d.x + kSin * d.y, -kSin * d.x + kCos * d.y};
    kernel::Point2 at;
    if (!kernel::Circumcenter2(toDisk(centre + d), toDisk(centre + turned), toDisk(centre + twice), at)) continue;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
    places.emplace_back(record.centre, at);
  }
  return places;
}

int FindPointOfTheWindowNear(const FigureTables& tables, const GeometryModel& model, kernel::Real x, kernel::Real y,
                             kernel::Real tolerance) {
  const int first = tables.FindPointNear(x, y, tolerance);
  if (first < 0 || !model.Hyperbolic) return first;
  const std::vector<std::uint8_t> only = PointsOfTheDrawingOnly(tables, model);
  for (int i = first; i <= tables.last_point; ++i) {
    const kernel::Point2& p = tables.xy[static_cast<std::size_t>(i)];
    if (!tables.exists[static_cast<std::size_t>(i)] || std::fabs(x - p.x) >= tolerance || std::fabs(y - p.y) >= tolerance) {
      continue;
    }
    if (static_cast<std::size_t>(i) >= only.size() || only[static_cast<std::size_t>(i)] == 0) return i;
  }
  return -1;
}

}  // namespace engine
