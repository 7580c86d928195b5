#pragma once
// The copy attached by the similarity of two triangles (kind 455): the points of text 1 copied by
// the similarity that carries the triangle of operands 0 to 2 onto the triangle of operands 3 to 5,
// with the faces and curves among them, as a new solid; the copies of the curves and curved
// surfaces are their images, radii and heights multiplied by the similarity's scale (a step of an
// earlier revision, see kRevisionAttachCopyScalesCurves, copies them at their own sizes). Images that fall on existing points take
// those points while operand 39 is none, so the copy shares the vertices it is glued on. Operand 6
// is the face the copy is glued to, or none: that face is hidden, and so is the copy's face on the
// same vertices, so the two solids show as one (a copy that adds no face, lying wholly on the
// figure, leaves it). Operand 38 numbers the copied curves.
//
// 2 when one of the six points is missing; the similarity's refusals (6 for triangles that are
// not similar, 123 for a first triangle whose first two points coincide); 4 when the tables cannot
// take the copy. Nothing is made then, and a step run again ends with the point count it first
// ended with.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

int DoAttachCopy(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
