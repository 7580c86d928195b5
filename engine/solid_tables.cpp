/*
 * Keeps the face and surface tables of a solid and searches them, each search scanning the records
 * in use from index 0 and returning the first match's index or -1. Faces() and Surfaces() bound
 * every search by last_face and last_surface, clamped to the allocated size, so a table that was
 * never allocated is searched as empty. Surfaces are matched on kind and on the defining points in
 * a record's points array, and faces on their vertex lists. FindSurfaceOfStep decodes a kind and
 * its points from a construction step's operands and passes them to FindSurfaceByPoints.
 */
#include "engine/solid_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

bool InPointRange(int i, int lastPoint) { return i >= 0 && i <= lastPoint; }

bool Holds(const kernel::FaceRecord& face, std::uint16_t vertex) { return kernel::FaceListFind(face, vertex) >= 0; }

// Tries every starting offset of b against a, at most n squared comparisons: a (1,2,3) equals b
// (3,1,2) at shift 1, but not the reversed (3,2,1). Counts outside 0..capacity never match, and
// two empty faces always do.
bool SameCycle(const kernel::FaceRecord& a, const kernel::FaceRecord& b) {
  const int n = a.count;
  if (n != b.count || n < 0 || n > kernel::kFaceVertexCapacity) return false;
  if (n == 0) return true;
  for (int shift = 0; shift < n; ++shift) {
    bool equal = true;
    for (int k = 0; k < n && equal; ++k) {
      equal = a.vertices[static_cast<std::size_t>(k)] == b.vertices[static_cast<std::size_t>((k + shift) % n)];
    }
    if (equal) return true;
  }
  return false;
}

}  // namespace

void SolidTables::Allocate() {
  // Allocate sizes the vectors, while Clear only refills the existing ones, so Clear leaves an
  // unallocated table empty.
  faces.assign(kFaceCapacity, kernel::FaceRecord{});
  surfaces.assign(kSurfaceCapacity, kernel::SurfaceRecord{});
  last_face = -1;
  last_surface = -1;
  object_counter = 0;
}

void SolidTables::Clear() {
  std::fill(faces.begin(), faces.end(), kernel::FaceRecord{});
  std::fill(surfaces.begin(), surfaces.end(), kernel::SurfaceRecord{});
  last_face = -1;
  last_surface = -1;
  object_counter = 0;
}

std::span<const kernel::FaceRecord> SolidTables::Faces() const {
  // last_face -1 gives an empty span.
  const auto n = std::clamp<std::size_t>(static_cast<std::size_t>(last_face + 1), 0, faces.size());
  return {faces.data(), n};
}

std::span<const kernel::SurfaceRecord> SolidTables::Surfaces() const {
  const auto n = std::clamp<std::size_t>(static_cast<std::size_t>(last_surface + 1), 0, surfaces.size());
  return {surfaces.data(), n};
}

int FindSphereThrough(const SolidTables& solid, int lastPoint, int centre, int p) {
  if (!InPointRange(centre, lastPoint) || !InPointRange(p, lastPoint) || centre == p) return -1;
  const auto surfaces = solid.Surfaces();
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    const kernel::SurfaceRecord& s = surfaces[i];
    if (s.active && s.kind == kernel::kSurfaceSphere && s.points[0] == centre &&
        kernel::SurfaceRecordFind(s, static_cast<std::int16_t>(p)) >= 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindDiskRecord(const SolidTables& solid, int lastPoint, int a, int b, int c) {
  if (!InPointRange(a, lastPoint) || !InPointRange(b, lastPoint) || !InPointRange(c, lastPoint)) return -1;
  const auto surfaces = solid.Surfaces();
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    const kernel::SurfaceRecord& s = surfaces[i];
    if (s.active && s.kind == kernel::kSurfaceDisk && s.points[0] == a && s.points[1] == b && s.points[2] == c) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindSurfaceById(const SolidTables& solid, int number) {
  const auto surfaces = solid.Surfaces();
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    // Integer division: codes 500 to 599 all carry object number 5.
    if (surfaces[i].code / 100 == number) return static_cast<int>(i);
  }
  return -1;
}

int FindSurfaceByPoints(const SolidTables& solid, int kind, std::span<const std::int16_t> points,
                        std::optional<kernel::Real> param1) {
  constexpr std::size_t kDefiningPoints = 4;
  if (points.size() > kDefiningPoints) return -1;
  const auto surfaces = solid.Surfaces();
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    const kernel::SurfaceRecord& s = surfaces[i];
    // std::equal compares only the first points.size() defining points, so an empty list matches
    // the first record of the kind.
    if (s.kind != kind || !std::equal(points.begin(), points.end(), s.points.begin())) continue;
    // A NaN parameter fails this test and matches no record.
    if (param1 && !(std::fabs(s.param1 - *param1) <= kernel::SnapTolerance)) continue;
    return static_cast<int>(i);
  }
  return -1;
}

int FindSurfaceOfStep(const SolidTables& solid, const kernel::ConstructionRecord& step, int j) {
  if (j < 0 || j >= kernel::kConstructionOperands) return -1;
  // The kind is read as a signed 16-bit value.
  const int kind = static_cast<std::int16_t>(step.operands[static_cast<std::size_t>(j)]);
  std::size_t n = 4;
  if (kind == kernel::kSurfaceSphere) {
    n = 2;
  } else if ((kind >= kernel::kSurfaceDisk && kind <= kernel::kSurfaceGreatCircle) ||
             kind == kernel::kSurfaceSphereDiskArc) {
    n = 3;
  }
  // The points are operands j+1 to j+n, so j+n must lie below kConstructionOperands: a sphere (n
  // 2) needs j at most kConstructionOperands - 3.
  if (static_cast<std::size_t>(j) + n >= static_cast<std::size_t>(kernel::kConstructionOperands)) return -1;
  std::array<std::int16_t, 4> points{};
  for (std::size_t k = 0; k < n; ++k) {
    points[k] = static_cast<std::int16_t>(step.operands[static_cast<std::size_t>(j) + 1 + k]);
  }
  std::optional<kernel::Real> param1;
  // Only these two kinds are also told apart by param1; all other kinds match on their points
  // alone.
  if (kind == kernel::kSurfaceSphere || kind == kernel::kSurfaceSphereDiskArc) param1 = step.parameters[1];
  return FindSurfaceByPoints(solid, kind, std::span(points).first(n), param1);
}

int PointOnSide(std::span<const SidePoint> placed, int a, int b) {
  for (const SidePoint& p : placed) {
    // A side matches either way round, and the first matching entry wins.
    if ((p.from == a && p.to == b) || (p.from == b && p.to == a)) return p.point;
  }
  return -1;
}

int FindFaceByVertices(const SolidTables& solid, std::span<const std::uint16_t> list, int n) {
  if (n < 0 || n == 1) return -1;
  // n 0 tests three entries of the list against any face of three or more vertices; a list shorter
  // than needed finds nothing.
  const std::size_t wanted = n == 0 ? 3 : static_cast<std::size_t>(n);
  if (list.size() < wanted) return -1;
  const auto faces = solid.Faces();
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const kernel::FaceRecord& face = faces[i];
    if (!face.visible) continue;
    if (n == 0 ? face.count < 3 : face.count != n) continue;
    // The order of the list does not matter: each entry only has to appear somewhere in the face.
    if (std::all_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(wanted),
                    [&](std::uint16_t v) { return Holds(face, v); })) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindEqualFace(const SolidTables& solid, const kernel::FaceRecord& face, int lastFace) {
  const auto faces = solid.Faces();
  // The bound is clamped to the faces in use, and a negative lastFace searches nothing.
  const int last = std::min(lastFace, static_cast<int>(faces.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const kernel::FaceRecord& candidate = faces[static_cast<std::size_t>(i)];
    if (candidate.visible && SameCycle(candidate, face)) return i;
  }
  return -1;
}

}  // namespace engine
