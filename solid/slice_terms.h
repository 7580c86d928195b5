#pragma once
// The function SLICE of expressions in space: SLICE(ABC,DEFG...) is the area of the section of
// the solid whose vertices are listed by the plane through A, B and C, as a slicing step left it.

#include "engine/expr_tokens.h"
#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// The most vertices one SLICE may list.
inline constexpr int kMaxSliceVertices = 60;

// Replaces every SLICE(plane points, vertex list) by one value token holding the section's area.
// The figure, the current step, the selection and the cutting plane are left as they were.
// Returns 0 or the code of the first call that failed: 1 a malformed call (no "(" or ",", fewer
// than three plane points or four vertices, no ")"), 2 an operand that names no existing point,
// 17 more than kMaxSliceVertices vertices, or the code of the section (2 when the plane cuts a
// face of the solid or meets no section, 129 for collinear plane points).
int ResolveSliceTerms(engine::ExprTokenArray& tokens, engine::StepEngine& engine, ModelTables& model);

}  // namespace solid
