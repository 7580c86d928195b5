/*
 * Projects model points into the view plane and to pixels, and keeps each face's screen box and
 * plane in step with them. UpdateProjection writes tables.xy and tables.projected for the chosen
 * points, then rebuilds every face box from tables.projected, so the pixels must be written before
 * the boxes are read. It then hands the moved vertex to FacePlanesOf, which calls FacePlane for
 * each face that holds it. FacePlane reads only the model coordinates in tables.xyz and writes
 * model.face_planes.
 */
#include "solid/model_projection.h"

#include <algorithm>
#include <array>
#include <span>

#include "kernel/number_text.h"

namespace solid {

namespace {

// A vertex number outside 0 to kPointCapacity-1 cannot index the point tables, so callers skip it
// or treat the face as having no plane.
bool IsPoint(int i) { return i >= 0 && i < engine::kPointCapacity; }

}  // namespace

engine::PixelPoint ViewToPixel(const view::ViewMapping& mapping, const Point2& p) {
  return {kernel::RoundLD(view::XToScreenLD(mapping, p.x)), kernel::RoundLD(view::YToScreenLD(mapping, p.y))};
}

engine::PixelPoint PointToScreen(const kernel::ViewFrame& frame, const view::ViewMapping& mapping, const Point3& p) {
  return ViewToPixel(mapping, kernel::ProjectToView(frame, p));
}

void FacePlane(const engine::FigureTables& tables, const engine::SolidTables& solid, ModelTables& model, int face) {
  if (face < 0 || face >= static_cast<int>(solid.faces.size()) || face >= static_cast<int>(model.face_planes.size())) {
    return;
  }
  const kernel::FaceRecord& f = solid.faces[static_cast<std::size_t>(face)];
  // A negative count gives no corners, and so no plane; a count above the capacity reads only
  // kFaceVertexCapacity vertices.
  const int count = std::clamp<int>(f.count, 0, kernel::kFaceVertexCapacity);
  std::array<Point3, kernel::kFaceVertexCapacity> corners;
  bool known = true;
  // The loop stops at the first vertex outside the tables, and that one vertex is enough to clear
  // the face's plane.
  for (int k = 0; k < count && known; ++k) {
    const std::uint16_t v = f.vertices[static_cast<std::size_t>(k)];
    known = IsPoint(v);
    if (known) corners[static_cast<std::size_t>(k)] = tables.xyz[v];
  }
  // What the face is decides its plane, not what the entry held before (an undone face's plane).
  kernel::PlaneRecord& plane = model.face_planes[static_cast<std::size_t>(face)];
  if (!known || !kernel::PlaneThroughPolygon3(std::span(corners).first(static_cast<std::size_t>(count)), plane)) {
    plane = {};
  }
}

void FacePlanesOf(const engine::FigureTables& tables, const engine::SolidTables& solid, ModelTables& model,
                  int vertex) {
  const int faces = static_cast<int>(solid.Faces().size());
  for (int k = 0; k < faces; ++k) {
    // A negative vertex refreshes every face; otherwise only the faces whose vertex list holds it
    // are refreshed.
    if (vertex < 0 || kernel::FaceListFind(solid.faces[static_cast<std::size_t>(k)],
                                           static_cast<std::uint16_t>(vertex)) >= 0) {
      FacePlane(tables, solid, model, k);
    }
  }
}

void UpdateProjection(const kernel::ViewFrame& frame, const view::ViewMapping& mapping, engine::FigureTables& tables,
                      const engine::SolidTables& solid, ModelTables& model, int i) {
  const int first = i < 0 ? 0 : i;
  // For example, with last_point 9, i = -1 gives 0..9 and i = 5 gives 5..5; i = 12 gives first 12
  // and last 9, so no point is projected, but the boxes and FacePlanesOf(12) still run.
  const int last = std::min<int>(i < 0 ? tables.last_point : i, tables.last_point);
  for (int k = first; k <= last; ++k) {
    const Point2 p = kernel::ProjectToView(frame, tables.xyz[k]);
    tables.xy[k] = p;
    tables.projected[k] = ViewToPixel(mapping, p);
  }

  const auto faces = solid.Faces();
  const std::size_t boxes = std::min(faces.size(), model.face_boxes.size());
  for (std::size_t k = 0; k < boxes; ++k) {
    const kernel::FaceRecord& face = faces[k];
    // The box starts with left at the width, top at the height and right and bottom at 0. Every
    // valid vertex pulls it outward, and a face with no valid vertex keeps this inverted start.
    FaceScreenBox box{mapping.width, mapping.height, 0, 0};
    const int count = std::clamp<int>(face.count, 0, kernel::kFaceVertexCapacity);
    for (int j = 0; j < count; ++j) {
      const std::uint16_t v = face.vertices[static_cast<std::size_t>(j)];
      if (!IsPoint(v)) continue;
      const engine::PixelPoint& pixel = tables.projected[v];
      box.left = std::min(box.left, pixel.x);
      box.right = std::max(box.right, pixel.x);
      box.top = std::min(box.top, pixel.y);
      box.bottom = std::max(box.bottom, pixel.y);
    }
    model.face_boxes[k] = box;
  }
  // Planes come from model coordinates, so only the faces touching point i (all faces when i < 0)
  // need them again.
  FacePlanesOf(tables, solid, model, i);
}

}  // namespace solid
