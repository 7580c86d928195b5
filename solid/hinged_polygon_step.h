#pragma once
// The polygon hinged on an edge (kind 456): a new face A, B, P2 ... P(n-1) on the edge AB of the
// triangle ABC, turned about AB so that it makes the typed dihedral angle with the face ABC.
//
// Operands: 0 A, 1 B, 2 C; 3 the number n of the polygon's vertices (3 to 24), plus 1000 when the
// polygon copies the shape of the reference polygon whose n points follow from operand 11 on; 4
// the colour of the new face (1 when none); 8 the long-text marker (2008: the angle spread over the
// three texts). Text 1 is the angle in degrees.
//
// The angle is the one between the half-plane of ABC and the half-plane of the new face along AB:
// at 180 degrees the polygon lies in the plane of ABC on the side away from C, at 90 degrees it
// stands on the side the normal (B - A) x (C - A) points to. A regular polygon has the side |AB|;
// a copy is similar to the reference polygon with its first edge on AB.
//
// Refused before any point is placed: 17 for n outside 3 to 24, 127 for a reference polygon whose
// first edge has no length, 4 when the point or face table cannot take the polygon. Then 2 for a
// missing point, 129 for collinear A, B, C or a reference polygon without a plane, 1 for an angle
// that is no number. A refused step leaves placeholders for the n - 2 points of a polygon it could
// have built, so every later step keeps its indices.

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

int DoHingedPolygon(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
