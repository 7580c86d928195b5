#pragma once
// Kind 309, a sphere faceted by k latitude bands (operand 1, at least 2) and m meridians
// (operand 2, at least 3): (k - 1) rings of m points, m triangles at each pole, m quadrilaterals
// in each middle band. The radius is text 1, or the joined texts when operand 8 is 0 or more; any
// number the compiler gives is taken, a negative radius turns the sphere over.
//
// Operand 0 the mode: 1, the step makes its own north pole, its first point, on which the sphere
// hangs (placed beside the model, dragged with the sphere on every run); 2, the pole is the point
// in operand 4, the sphere is centred at the origin and its rings are the step's first points;
// any other mode, the same with the step's first point at the centre. Operand 5 is the number of
// points the step makes ((k - 1) m + 2, or + 1 in mode 2), operand 6 its faces (k m), operand 7
// the face colour (negative: 1).
//
// Messages, each with operand 5's placeholders: 17 for counts out of bounds or that do not fit, 6
// when a stored count is not theirs, the compiler's message for a radius it cannot read, 2 when
// the pole point of modes other than 1 does not exist.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoPolarTessellation(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                        std::string* out);

}  // namespace solid
