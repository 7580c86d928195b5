/*
 * Gives the curves and curved surfaces of a figure in space their images after a transformation or
 * copy step. CopyCurvesToImages and ProjectCurvesToPlane walk the records there at entry and let
 * GetCurve build each copy on the image points. They append it with the next object number and,
 * once anything is appended, recompute every frame. Projection adds its new points through
 * NewPoints, which takes them back when a later one does not fit.
 */
#include "solid/curve_images.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "kernel/stored_plane.h"
#include "kernel/surface_frames.h"
#include "kernel/surface_scaling.h"
#include "kernel/vector3.h"
#include "solid/model_operations.h"
#include "solid/solid_step.h"

namespace solid {

namespace {

constexpr int kLastSurfaceLimit = engine::kSurfaceCapacity - 1;  // 300
// Disks and ellipses keep their first three defining points in the record's code.
constexpr std::uint16_t kDiskOrEllipseSubKind = 2;
constexpr Real kFullTurn = static_cast<Real>(6.283185307179586);

void UpdateAllSurfaces(engine::StepEngine& engine) {
  engine::SolidTables& s = engine.solid;
  // The count is clamped to 0 when last_surface is -1 and to the table's size, so the span never
  // reaches past the records.
  const auto n = std::min(static_cast<std::size_t>(std::max(s.last_surface + 1, 0)), s.surfaces.size());
  kernel::UpdateSurfaces(std::span(s.surfaces).first(n), engine.tables.xyz);
}

void Append(engine::SolidTables& solid, kernel::SurfaceRecord copy, int number) {
  kernel::SetCodeHundreds(copy, number);
  // The callers' loops keep last_surface below kLastSurfaceLimit, so the pre-increment always
  // lands inside the table.
  solid.surfaces[static_cast<std::size_t>(++solid.last_surface)] = copy;
}

bool Projected(int kind) {
  switch (kind) {
    case kernel::kSurfaceSphere:
    case kernel::kSurfaceCircle:
    case kernel::kSurfaceCircle2:
    case kernel::kSurfaceDisk:
    case kernel::kSurfaceLatitudeCircle:
    case kernel::kSurfaceGreatCircle:
    case kernel::kSurfaceEllipse:
    case kernel::kSurfaceHyperbola:
    case kernel::kSurfaceParabola:
      return true;
    default:
      return false;
  }
}

bool IsCircleKind(int kind) {
  // Relies on the numbering of the kinds: any kind numbered below the ellipse, the sphere aside,
  // is treated as a circle; the ellipse itself is not.
  return kind != kernel::kSurfaceSphere && kind < kernel::kSurfaceEllipse;
}

// The normal of a circle's plane: its frame's w, except for a great circle, whose w is fixed and
// whose plane is spanned by u and v.
Point3 CircleNormal(const kernel::SurfaceRecord& r) {
  Point3 w = r.w;
  if (r.kind == kernel::kSurfaceGreatCircle) {
    const Point3 across = kernel::Cross3(r.u, r.v);
    // A zero cross product, with u and v parallel, leaves the stored w.
    if (kernel::TaxiDist3(across, {}) > 0) w = across;
  }
  kernel::Normalize3(w);
  return w;
}

// The plane's unit normal n and a unit direction e across it (the x axis without its part along n,
// else the y axis without it).
struct PlaneDirections {
  Point3 n;
  Point3 e;
};

PlaneDirections Directions(const kernel::PlaneRecord& plane) {
  PlaneDirections d{{plane.a, plane.b, plane.c}, {}};
  kernel::Normalize3(d.n);
  const Point3& n = d.n;
  // e is the x axis minus its part along n: for n = (1, 0, 0) it is zero, Normalize3 fails, and
  // the y axis gives e = (0, 1, 0).
  d.e = {1 - n.x * n.x, -n.x * n.y, -n.x * n.z};
  if (!kernel::Normalize3(d.e)) {
    d.e = {-n.x * n.y, 1 - n.y * n.y, -n.y * n.z};
    kernel::Normalize3(d.e);
  }
  return d;
}

// The new points of one projection, added together or not at all.
class NewPoints {
 public:
  NewPoints(engine::StepEngine& engine, std::uint16_t tag) : engine_(engine), tag_(tag) {}
  bool Add(const Point3& p, std::int16_t& slot) {
    if (engine_.AddPoint3D(p, tag_, -1) < 0) return false;
    slot = engine_.tables.last_point;
    ++added_;
    return true;
  }
  // Hands the negated count to AdjustTables, so only the points this projection added are taken
  // back.
  void Undo() { AdjustTables(engine_, -added_); }

 private:
  engine::StepEngine& engine_;
  std::uint16_t tag_;
  int added_ = 0;
};

// Turns the copy of record `source` into its projection; false when the points ran out.
bool Project(engine::StepEngine& engine, const kernel::SurfaceRecord& source, kernel::SurfaceRecord& copy,
             const PlaneDirections& d, std::uint16_t tag) {
  const Point3 centre = engine.tables.xyz[static_cast<std::size_t>(copy.points[0])];
  NewPoints added(engine, tag);
  // When this first point fails nothing has been added yet, so there is nothing to undo.
  if (!added.Add(centre + d.n, copy.points[1])) return false;
  const Real r = source.param0;
  if (copy.kind == kernel::kSurfaceSphere) {
    if (!added.Add(centre + r * d.e, copy.points[2])) {
      added.Undo();
      return false;
    }
    copy.kind = kernel::kSurfaceDisk;
    copy.code = kDiskOrEllipseSubKind;
  } else if (IsCircleKind(copy.kind)) {
    const Point3 w = CircleNormal(source);
    // c is the cosine between the two normals. For a circle parallel to the plane, c = 1, a
    // collapses and takes e, and both semi-axes are r. For an upright circle c = 0, and the
    // ellipse flattens to a segment of length 2r.
    const Real c = kernel::Dot3(d.n, w);
    Point3 a = w - c * d.n;
    if (!kernel::Normalize3(a)) a = d.e;
    Point3 b = kernel::Cross3(a, d.n);
    kernel::ScaleTo3(a, c * r);
    kernel::ScaleTo3(b, r);
    if (!added.Add(centre + b, copy.points[2]) || !added.Add(centre + a, copy.points[3])) {
      added.Undo();
      return false;
    }
    copy.drawMode = 1;
    copy.param0 = 0;
    copy.param1 = kFullTurn;
    copy.sectionMark = 0;
    copy.kind = kernel::kSurfaceEllipse;
    copy.code = kDiskOrEllipseSubKind;
  }
  // Counts the defining points now set, the new ones included.
  copy.point_count = static_cast<std::int16_t>(
      std::count_if(copy.points.begin(), copy.points.end(), [](std::int16_t p) { return p >= 0; }));
  return true;
}

}  // namespace

bool NumbersCurvesAsItRuns(const engine::StepEngine& engine) {
  return engine.fileVersion < kCurveNumbersFileVersion;
}

void CountCurvesMade(engine::StepEngine& engine, int lastSurfaceBefore) {
  if (!NumbersCurvesAsItRuns(engine)) return;
  const int made = std::max(0, engine.solid.last_surface - lastSurfaceBefore);
  engine.solid.object_counter = static_cast<std::uint16_t>(engine.solid.object_counter + made);
}

int CopyCurvesToImages(engine::StepEngine& engine, const ModelTables& model, int codeBase, Real lengthScale) {
  engine::SolidTables& solid = engine.solid;
  const int last = solid.last_surface;
  int copies = 0;
  // last is read at entry, so the copies appended in this loop are never copied again.
  for (int i = 0; i <= last && solid.last_surface < kLastSurfaceLimit; ++i) {
    std::optional<kernel::SurfaceRecord> copy = GetCurve(engine.tables, solid, model, i, true);
    if (!copy) continue;
    if (lengthScale != 1) kernel::ScaleSurfaceLengths(*copy, lengthScale);
    Append(solid, *copy, codeBase + ++copies);
  }
  if (copies > 0) UpdateAllSurfaces(engine);
  return copies;
}

int ProjectCurvesToPlane(engine::StepEngine& engine, const ModelTables& model, int codeBase,
                         std::uint16_t tag) {
  engine::SolidTables& solid = engine.solid;
  const PlaneDirections d = Directions(model.cutting_plane);
  const int last = solid.last_surface;
  int copies = 0;
  for (int i = 0; i <= last && solid.last_surface < kLastSurfaceLimit; ++i) {
    const kernel::SurfaceRecord& source = solid.surfaces[static_cast<std::size_t>(i)];
    if (!Projected(source.kind)) continue;
    std::optional<kernel::SurfaceRecord> copy = GetCurve(engine.tables, solid, model, i, false);
    // A copy without a centre point has nothing to be projected around and is skipped.
    if (!copy || copy->points[0] < 0) continue;
    // Project has already taken back its own points, so breaking here leaves no half-made
    // projection.
    if (!Project(engine, source, *copy, d, tag)) break;
    Append(solid, *copy, codeBase + ++copies);
  }
  if (copies > 0) UpdateAllSurfaces(engine);
  return copies;
}

int FindObjectOfPoint(const engine::SolidTables& solid, int p) {
  if (p < 0) return 0;
  for (const kernel::SurfaceRecord& r : solid.Surfaces()) {
    if (!r.active) continue;
    // Surfaces are searched before faces, so a point used by both answers 134.
    const int through = std::min(r.code % 100, 3);
    for (int j = 0; j <= through; ++j) {
      if (r.points[static_cast<std::size_t>(j)] == p) return kMsgNeededForCircle;
    }
  }
  for (const kernel::FaceRecord& f : solid.Faces()) {
    if (!f.visible) continue;
    if (kernel::FaceListFind(f, static_cast<std::uint16_t>(p)) != -1) return kMsgNeededForSegment;
  }
  return 0;
}

}  // namespace solid
