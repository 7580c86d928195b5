#pragma once
// Kind 380: a face added to the model from its vertex list (flag set: operands 0 onward, their
// count in operand 39, the colour in operand 38, negative for the default face colour), or the
// visible face whose vertices text 1 lists hidden (flag clear). Text 1 is rewritten to the face's
// vertex names. Messages: 2 when a listed vertex does not exist or no face has the listed
// vertices, 9 when that face is hidden already, 4 when the face table is full.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

int DoAddDeleteFace(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
