#pragma once
// The transformation steps in space: the magnified copy placed beside the model (kind 390), the
// normal of a plane as a new point (442), and the images of the listed points translated away
// from a plane (443), dilated about a centre (444), translated by a vector (445) and rotated about
// an axis (446). With the flag byte set, kinds 443 to 446 act on the images of the previous
// transformation instead of the listed points. Each makes the images as new points (or, while
// operand 39 is none, takes an existing point an image falls on), copies the faces and curves
// among the selected points onto them and ends with the point count it first ended with.

#include <cstdint>
#include <string>

#include "engine/step_engine.h"
#include "engine/step_marks.h"
#include "solid/model_tables.h"

namespace solid {

// Kind 390: the points of text 2 scaled by parameter 0 about the origin, turned about a random
// axis by a random angle when the flag byte has kTurnsCopy, and shifted beside the model. The
// angle, the axis and the shift are drawn only while the step is built; run again, the copy's
// points keep where they stand. Text 1 is the factor as typed. A copy with the mark kScalesCurves
// (below) makes its copies of curves and curved surfaces their images, as a dilation's are.
inline constexpr std::uint8_t kTurnsCopy = 1;
int DoCopyMagnified(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 442: the point B + n with n normal to the plane of A, B, C (operands 0 to 2), of the length
// of text 1 (operand 3 is 0) or of unit length (1), and the segment from B to it. 2 for a missing
// point, 129 for collinear points or a null length, 1 for a length that is no number.
int DoPlaneNormal(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 443: the points of text 2 moved the distance of text 1 along the normal of the plane of
// operands 0 to 2. 2, 129 or 1 as for kind 442.
int DoNormalTranslate(engine::StepEngine& engine, ModelTables& model, std::string* out);

// The flag byte of kinds 443 to 446: set, the step acts on the previous images (Transf > Last
// repeat). A dilation or a magnified copy with the mark kScalesCurves (engine/step_marks.h, written
// on every such step a command makes) copies curves and curved surfaces as their images, radii and
// heights multiplied by the factor. One without it copies them at their own sizes, as it did when
// it was saved.
inline constexpr std::uint8_t kOnPreviousImages = 1;
using engine::kScalesCurves;

// Kind 444: the points of text 2 dilated about operand 0 by the factor of text 1.
int DoDilate(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 445: the points of text 2 moved by text 1 times the vector from operand 0 to operand 1, or
// times the vector "x,y,z" of text 3 when operand 2 is above 0 (6 when a comma is missing).
int DoTranslate3D(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 446: the points of text 2 turned by the degrees of text 1 about the axis of operand 0's
// mode: 1 the line AB (operands 1, 2), or the x, y or z axis for operand 1 = -10, -20, -30; 2 the
// normal of ABC through its circumcentre; 3 from the centre of the sphere ABCD to the midpoint of
// AB; 4 from that centre to A. A degenerate axis is refused before any image: 127 when A = B, 129
// for collinear A, B, C, 143 for coplanar A, B, C, D or an axis of no length. Text 3 is rewritten
// to name the axis.
int DoRotate(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
