#pragma once
// Kind 308, a regular n-gon in space (n in operand 0, 17 "out of bounds" outside 3 to 24) of the
// edge typed in text 1, held by its first three vertices, which are free points: the first is a
// vertex, the second gives the direction of the first edge, the third the polygon's plane; the
// polygon is rebuilt from them on every run, the second and third vertices included. Parameters 1
// and 2 are the cosine and sine of the turn from one edge to the next, parameter 3 the divisor of
// the size at which the new polygon's first vertices are placed; operand 3 the face colour.
// Messages 1 (the edge gives no number), 14 (an edge shorter than 1e-16), 6 (a size divisor
// below 1e-16); the step then leaves n placeholders.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoRegularPolygon3D(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                       std::string* out);

}  // namespace solid
