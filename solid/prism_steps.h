#pragma once
// Prisms, pyramids and antiprisms over a regular n-gon (n from 3 to 24) parallel to the x-y plane.
// Each returns 0 or a message number and, when it fails, leaves placeholders for its points so
// that every later step keeps its indices. Operand 0 is n (17, "out of bounds", outside 3 to 24),
// operand 3 the face colour; the edge length and the height are texts 1 and 2, or, when operand 8
// is 0 or more, the first two comma-ended fields of the joined texts (1 when one gives no number).
// Without a centre point a solid is free: built beside the model, it hangs on its first base
// vertex when it runs again.
//
// Kind 303, the prism: operand 1 above 0 marks the Archimedean prism of the library dialog (its
// height is its edge), operand 2 a centre point (2 when it does not exist), the middle of the
// prism's axis. 14 for an edge or height shorter than 1e-16.
//
// Kind 304, the pyramid: the second length is its height (negative: the apex below the base), the
// lateral edge when the flag byte is set, or the slant height of a side face when operand 1 is
// above 0. 14 for an edge shorter than 1e-16, 6 when the second length is no longer than the
// circumradius (lateral edge) or inradius (slant height) of the base, or is zero.
//
// Kind 306, the antiprism: the top n-gon turned by half a side; with operand 1 above 0 every edge
// is the typed edge and the height is parameter 1 times it, else the height is typed. Operand 2 a
// centre point (2 when it does not exist), the middle of the solid. 14 for an edge, or a typed
// height, shorter than 1e-16.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"
#include "solid/surface_step.h"

namespace solid {

int DoPrism(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out);
int DoPyramid(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out);
int DoAntiprism(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out);

}  // namespace solid
