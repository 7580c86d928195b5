/*
 * Applies affine maps to the images of the selected points held in ModelTables::images, running
 * engine::ForEachTreated over the range that SelectedImages builds. SetAxisRotation stores a
 * rotation matrix in model.rotation_rows and ApplyRotation reads it back, so RotateMarkedPoints
 * leaves its rotation in the model. The two projections normalise a copy of the cutting plane and
 * change nothing if that normalisation fails.
 */
#include "solid/image_maps.h"

#include <cmath>
#include <span>

#include "engine/selected_point_maps.h"
#include "kernel/axis_rotation3.h"
#include "kernel/stored_plane.h"
#include "kernel/vector3.h"

namespace solid {

namespace {

// A line from the centre of projection this close to parallel with the plane never meets it.
constexpr Real kParallelToPlane = static_cast<Real>(1e-13);

// The range covers model.images filtered by tables.selected from index 0 to last; the projections
// pass tables.last_point as last.
engine::BallPointRange SelectedImages(const engine::FigureTables& tables, ModelTables& model, int last) {
  return {std::span(model.images), tables.selected, 0, last};
}

}  // namespace

void SetAxisRotation(ModelTables& model, const Point3& axis, Real angle) {
  model.rotation_rows = kernel::AxisRotationMatrix3(axis, angle);
}

void ApplyRotation(const ModelTables& model, Point3& p) {
  p = kernel::ApplyMatrix3(model.rotation_rows, p);
}

void DilateMarkedPoints(const engine::FigureTables& tables, ModelTables& model, const Point3& centre,
                        Real factor, int last) {
  engine::ForEachTreated(SelectedImages(tables, model, last),
                         [&](Point3& p) { p = centre + factor * (p - centre); });
}

void RotateMarkedPoints(const engine::FigureTables& tables, ModelTables& model, const Point3& centre,
                        const Point3& axis, Real angle, int last) {
  SetAxisRotation(model, axis, angle);
  // The arm from the centre is rotated and then added back, so the centre itself stays fixed.
  engine::ForEachTreated(SelectedImages(tables, model, last), [&](Point3& p) {
    Point3 arm = p - centre;
    ApplyRotation(model, arm);
    p = centre + arm;
  });
}

void ProjectImagesCentral(const engine::FigureTables& tables, ModelTables& model, const Point3& e) {
  kernel::PlaneRecord plane = model.cutting_plane;
  if (!kernel::NormalizePlane3(plane)) return;
  const Point3 n{plane.a, plane.b, plane.c};
  // With the plane as n·x = d, c = d - n·e, and a point q goes to e + (c/t)w where w = q - e and t
  // = n·w. For example, with the plane z = 2, e at the origin and q = (1,0,1): t = 1 and c = 2, so
  // q becomes (2,0,2).
  const Real c = plane.d - kernel::Dot3(n, e);
  engine::ForEachTreated(SelectedImages(tables, model, tables.last_point), [&](Point3& q) {
    const Point3 w = q - e;
    const Real t = kernel::Dot3(n, w);
    q = std::fabs(t) < kParallelToPlane ? e : e + (c / t) * w;
  });
}

void ProjectImagesOnPlane(const engine::FigureTables& tables, ModelTables& model, bool reflect) {
  kernel::PlaneRecord plane = model.cutting_plane;
  if (!kernel::NormalizePlane3(plane)) return;
  const Point3 n{plane.a, plane.b, plane.c};
  // The foot adds (d - n·q)n and the mirror image adds twice that. For example, with the plane z =
  // 2 and q = (0,0,5): d - n·q = -3, giving the foot (0,0,2) and the mirror image (0,0,-1).
  const Real times = reflect ? 2 : 1;
  engine::ForEachTreated(SelectedImages(tables, model, tables.last_point),
                         [&](Point3& q) { q = q + (times * (plane.d - kernel::Dot3(n, q))) * n; });
}

}  // namespace solid
