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

// A fresh mark for the next ball; the marks start again from nothing when they run out.
void NextMark(SightShortlist& list, std::size_t faceCount) {
  if (list.faceWeighed.size() < faceCount) {
    list.faceWeighed.resize(faceCount, 0);
    list.faceMay.resize(faceCount, 0);
  }
  if (++list.mark == 0) {
    std::fill(list.faceWeighed.begin(), list.faceWeighed.end(), 0);
    std::fill(list.faceMay.begin(), list.faceMay.end(), 0);
    list.mark = 1;
  }
}

// The faces the grid has in the cells, counted with repeats: what a walk through them costs.
std::size_t FacesInCells(const OccluderGrid& grid, const OccluderCells& cells) {
  std::size_t total = 0;
  for (int r = cells.firstRow; r <= cells.lastRow; ++r) {
    for (int c = cells.firstColumn; c <= cells.lastColumn; ++c) {
      total += grid.faces[static_cast<std::size_t>(r * grid.columns + c)].size();
    }
  }
  return total;
}

}  // namespace

void ShortlistOccluders(const OccluderGrid& grid, const engine::SolidTables& solid,
                        std::span<const kernel::PlaneRecord> planes, const Point3& observer, const Point3& centre,
                        Real radius, const OccluderCells* cells, int points, SightShortlist& list) {
  list.active = false;
  list.empty = false;
  list.everyFace = false;
  if (!grid.built || !SamePoint(grid.observer, observer) || !(radius >= 0) || !std::isfinite(radius)) return;
  const Real reach = radius * (1 + kRelativeMargin) + kAbsoluteMargin;
  const int lastFace = std::min<int>(solid.last_face, static_cast<int>(solid.faces.size()) - 1);
  const int lastSurface = std::min<int>(solid.last_surface, static_cast<int>(solid.surfaces.size()) - 1);
  const auto faceCount = static_cast<std::size_t>(std::max(lastFace + 1, 0));
  bool any = false;

  if (cells != nullptr && points <= cells->Count()) {
    list.everyFace = true;
    any = faceCount > 0;
  } else {
    NextMark(list, faceCount);
    const auto weigh = [&](std::size_t k) {
      if (k >= faceCount || list.faceWeighed[k] == list.mark) return;
      list.faceWeighed[k] = list.mark;
      const kernel::FaceRecord& face = solid.faces[k];
      if (!face.visible || face.count < 3 || face.transparent) return;
      const bool known = k < grid.observerValues.size() && k < planes.size();
      if (!known || ReachesFarSide(planes[k], grid.observerValues[k], grid.normalLengths[k], centre, reach)) {
        list.faceMay[k] = list.mark;
        any = true;
      }
    };
    // Through the cells only while that is the shorter walk: a face may be listed in many.
    if (cells != nullptr && FacesInCells(grid, *cells) < faceCount) {
      for (int r = cells->firstRow; r <= cells->lastRow; ++r) {
        for (int c = cells->firstColumn; c <= cells->lastColumn; ++c) {
          for (const std::int16_t i : grid.faces[static_cast<std::size_t>(r * grid.columns + c)]) {
            weigh(static_cast<std::size_t>(i));
          }
        }
      }
      for (auto k = static_cast<std::size_t>(grid.faceCount); k < faceCount; ++k) weigh(k);
    } else {
      for (std::size_t k = 0; k < faceCount; ++k) weigh(k);
    }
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
