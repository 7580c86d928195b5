#pragma once
// The measuring terms of expressions in space: AB a distance, A a point, ABC... the area of a
// polygon, [PER], [X], [Y], [Z], [CIR], [PIE], [ARC], <ABC, [SVOL], [CVOL], "<<" and the angle
// forms with a bar (two vectors, a line and a plane, two planes), each measured on the points'
// positions in space and replaced by one value token. The groups of points are read as in the
// plane windows (plane/measuring_terms.h).

#include "engine/expr_tokens.h"
#include "engine/figure_tables.h"

namespace solid {

// Measures every term of the token array, then marks unary minus and drops the parentheses of a
// lone "(value)". With spherical set, distances, polygon areas and perimeters and "<" angles are
// those of the unit sphere. Returns 0 or the code of the first term that failed: 1 a malformed
// term (wrong number of points, a misplaced bar, a null vector or collinear points where an angle
// needs a direction or a plane), 6 a malformed range, 17 more than 100 points, 54 a point that
// does not exist. After a failure the array is left half rewritten.
int ResolveSpaceMeasuringTerms(engine::ExprTokenArray& tokens, const engine::FigureTables& tables, bool spherical);

}  // namespace solid
