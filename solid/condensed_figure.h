#pragma once
// What a figure in space keeps when its history is written anew as tabled vertices, face steps
// and curved-element steps: its existing points renumbered densely in index order, its visible
// faces and its active curves and surfaces, with the map from the old point indices to the new.

#include <cstdint>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/face_surface_records.h"
#include "kernel/vector3.h"

namespace solid {

struct CondensedFigure {
  // The kept points in their new order: coordinates and name records.
  std::vector<kernel::Point3> points;
  std::vector<engine::PointNameRecord> names;
  // By old point index: the new index (-1 for a point that does not exist) and the label id.
  std::vector<std::int16_t> indexMap;
  std::vector<std::int16_t> labels;
  // The visible faces and active elements, still on the old point indices.
  std::vector<kernel::FaceRecord> faces;
  std::vector<kernel::SurfaceRecord> elements;
};

CondensedFigure CondenseFigure(const engine::FigureTables& tables, const engine::SolidTables& solid);

// The kept points written back at indices 0, 1, 2 ... with their name records and tag 1; the
// tabled-vertices step then makes them exist.
void WriteCondensedPoints(const CondensedFigure& figure, engine::FigureTables& tables);

}  // namespace solid
