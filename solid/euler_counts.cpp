/*
 * Counts the existing points, the unique sides of visible faces (by rebuilding the model's edge
 * list), and the visible faces of three or more vertices.
 */
#include "solid/euler_counts.h"

namespace solid {

EulerCounts CountEulerData(const engine::FigureTables& points, const engine::SolidTables& solid, ModelTables& model,
                           EdgeListScratch& scratch) {
  EulerCounts counts;
  for (int i = 0; i <= points.last_point; ++i) {
    if (points.PointExists(i)) ++counts.vertices;
  }
  // BuildEdgeList returns the last index, so one is added; no edges gives 0.
  counts.edges = BuildEdgeList(solid, model, scratch) + 1;
  for (const kernel::FaceRecord& face : solid.Faces()) {
    if (face.visible != 0 && face.count >= 3) ++counts.faces;
  }
  return counts;
}

}  // namespace solid
