#pragma once
// The counts of vertices, edges and faces of a figure in space, which the user compares with
// Euler's formula.

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "solid/edge_list.h"
#include "solid/model_tables.h"

namespace solid {

struct EulerCounts {
  int vertices = 0;
  int edges = 0;
  int faces = 0;
};

// Vertices: every existing point, solid vertex or not. Edges: the unique sides of the visible
// faces, from the model's edge list, which is built anew. Faces: the visible faces of three or
// more vertices (a segment is no face).
EulerCounts CountEulerData(const engine::FigureTables& points, const engine::SolidTables& solid, ModelTables& model,
                           EdgeListScratch& scratch);

}  // namespace solid
