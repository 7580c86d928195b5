#pragma once
// Kind 371, the stepped pyramid of n layers of cubes (operand 0, at least 1) as one solid: the top
// layer one cube, each lower layer one cube wider on every side. Operands 1 and 2 are the numbers
// of points and faces the command stored, operand 3 the face colour (negative: 1), text 1 the
// edge of a cube.
//
// A new pyramid stands beside the model on its base square, its sides along x and y. Run again,
// it is rebuilt in the frame of its own points as they stood: from its fourth point along the
// first, the third and the eighth, so a pyramid moved, turned or scaled as a whole keeps its new
// place, turn and size. Those four points keep their places to the bit, so every run makes the
// points of the first build.
//
// Messages, each with operand 1's placeholders: 17 for counts out of bounds or that do not fit, 6
// when a stored count is not theirs, the compiler's message for an edge it cannot read, 14 for an
// edge shorter than 1e-16.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoPyramidOfCubes(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                     std::string* out);

}  // namespace solid
