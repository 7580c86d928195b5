#pragma once
// Kind 305, the corner of a solid at one vertex: n regular polygons (3 to 5 of them, 3 to 24
// sides each, operands 1 to n in their order around the vertex) of the edge length in text 1 meet
// at a free apex, each sharing an edge from the apex with the next. Parameter 1 is the
// circumradius of the vertex figure per edge length, operand 10 the number of points the step
// makes (1 + n + the sum of p - 3), operand 11 the face colour (negative: 1).
//
// The apex is the first point, its n neighbours follow, then the further vertices of the
// polygons, the first polygon's first. The neighbours lie on a horizontal circle above the apex,
// so the corner follows the apex when it is dragged without turning.
//
// Messages, each with the stored count's placeholders: 17 for counts out of bounds or that do not
// fit, 6 when the stored count is not theirs or the polygons do not close around the vertex, 1 for
// an edge that is no number, 14 for an edge shorter than 1e-16 or a vertex figure no narrower
// than the edge.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoVertexType(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out);

}  // namespace solid
