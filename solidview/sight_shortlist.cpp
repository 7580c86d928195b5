#include "solidview/sight_shortlist.h"

#include <algorithm>
#include <cmath>

#include "kernel/face_surface_records.h"

namespace solidview {

namespace {

using kernel::Point3;
using kernel::Real;

// Room for the rounding of the tests that the list stands in for.
constexpr Real kRelativeMargin = 1e-6L;
constexpr Real kAbsoluteMargin = 1e-9L;
constexpr double kCosineMargin = 1e-9;

bool SamePoint(const Point3& a, const Point3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Whether some point within `reach` of the centre lies on the far side of the plane from the
// observer (where the plane's value is atObserver), where the face can hide it.
bool ReachesFarSide(const kernel::PlaneRecord& plane, Real atObserver, Real normalLength,
                    const Point3& centre, Real reach) {
  if (atObserver == 0) return false;
  const Real atCentre = kernel::PlaneValue3(plane, centre);
  const Real spread = normalLength * reach;
  return atObserver > 0 ? atCentre - spread <= 0 : atCentre + spread >= 0;
}

}  // namespace

void ShortlistOccluders(const OccluderGrid& grid, const engine::SolidTables& solid,
                        std::span<const kernel::PlaneRecord> planes, const Point3& observer,
                        const Point3& centre, Real radius, SightShortlist& list) {
  list.active = false;
  list.empty = false;
  if (!grid.built || !SamePoint(grid.observer, observer) || !(radius >= 0) || !std::isfinite(radius)) return;
  const Real reach = radius * (1 + kRelativeMargin) + kAbsoluteMargin;
  const int lastFace = std::min<int>(solid.last_face, static_cast<int>(solid.faces.size()) - 1);
  const int lastSurface = std::min<int>(solid.last_surface, static_cast<int>(solid.surfaces.size()) - 1);
  bool any = false;

  const auto faceCount = static_cast<std::size_t>(std::max(lastFace + 1, 0));
  if (list.facesOfBuild != grid.buildCount || list.observerValues.size() != faceCount) {
    list.facesOfBuild = grid.buildCount;
    list.observerValues.assign(faceCount, 0);
    list.normalLengths.assign(faceCount, 0);
    for (std::size_t k = 0; k < faceCount && k < planes.size(); ++k) {
      const kernel::PlaneRecord& plane = planes[k];
      list.observerValues[k] = kernel::PlaneValue3(plane, observer);
      list.normalLengths[k] = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
    }
  }
  list.faces.assign(faceCount, 1);
  for (std::size_t k = 0; k < faceCount; ++k) {
    const kernel::FaceRecord& face = solid.faces[k];
    const bool opaque = face.visible && face.count >= 3 && !face.transparent;
    const bool may = opaque && (k >= planes.size() || ReachesFarSide(planes[k], list.observerValues[k],
                                                                     list.normalLengths[k], centre, reach));
    list.faces[k] = may ? 1 : 0;
    any = any || may;
  }

  // The sight lines from the ball to the observer fill the cone from the observer around the ball,
  // no farther from it than the ball's far side.
  const double x = static_cast<double>(centre.x - observer.x);
  const double y = static_cast<double>(centre.y - observer.y);
  const double z = static_cast<double>(centre.z - observer.z);
  const double distance = std::sqrt(x * x + y * y + z * z);
  const double r = static_cast<double>(reach);
  const double farthest = (distance + r) * (1 + 1e-12) + static_cast<double>(kAbsoluteMargin);
  const bool coned = distance > r && std::isfinite(distance);
  const double sine = coned ? r / distance : 1;
  const double cosine = std::sqrt(std::max(0.0, 1 - sine * sine));
  list.surfaces.assign(static_cast<std::size_t>(std::max(lastSurface + 1, 0)), 1);
  for (int i = 0; i <= lastSurface; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const kernel::SurfaceRecord& element = solid.surfaces[k];
    bool may = !element.transparent && element.active && kernel::IsFillableKind(element);
    if (may && k < grid.boundCones.size() && grid.boundRadii[k] >= 0) {
      const OccluderGrid::SightCone& cone = grid.boundCones[k];
      if (cone.distance > 0) {
        // Wholly beyond the ball, or outside its cone.
        const bool beyond = cone.distance - static_cast<double>(grid.boundRadii[k]) > farthest;
        const bool aside = coned && (x * cone.x + y * cone.y + z * cone.z) / distance <
                                        cosine * cone.cosine - sine * cone.sine - kCosineMargin;
        may = !beyond && !aside;
      }
    }
    list.surfaces[k] = may ? 1 : 0;
    any = any || may;
  }
  list.empty = !any;
  list.active = true;
}

}  // namespace solidview
