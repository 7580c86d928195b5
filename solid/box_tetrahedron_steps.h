#pragma once
// Boxes and tetrahedra in space. Each returns 0 or a message number and, when it fails, leaves
// placeholders for its points so that every later step keeps its indices.
//
// Kind 301, the box: texts 1 to 3 the lengths along x, y and z, each optionally followed by ";"
// and the x, y or z of its first corner (the box then stands there on every run, else it is a
// free solid hanging on its first corner); the flag byte makes a cube of the first length;
// operand 3 the face colour. Messages 1 and 14 (a length shorter than 1e-16; a negative one builds
// toward the negative axis).
//
// Kind 302, the tetrahedron ABCD from its six edges AB, AC, BC, CD, BD and AD, typed as one list
// in the joined texts, each ended by a comma; a free solid hanging on A; operand 3 the face
// colour. Messages: the evaluator's own number for a field that gives no number, 14 for an edge
// shorter than 1e-16, 6 when the edges close no triangle or no tetrahedron.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoBox(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out);
int DoTetrahedron(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out);

}  // namespace solid
