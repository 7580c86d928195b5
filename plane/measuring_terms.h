#pragma once
// The measuring terms of expressions in the plane windows: [PIE](AB), <ABC, AB, [X](P) and the
// other keywords measure the current figure, Euclidean, hyperbolic or on the unit ball, and each
// term becomes one value token, so that the evaluator sees only numbers.

#include <array>

#include "engine/expr_tokens.h"
#include "engine/figure_tables.h"
#include "engine/geometry_model.h"

namespace plane {

// How a measured angle below 0 is shown.
struct AngleOptions {
  // Set: a negative angle is made non-negative ...
  bool anglesNonNegative = false;
  // ... by adding a full turn when set, else by taking its absolute value.
  bool anglesCounterclockwise = false;
};

// Results besides those of the compiler: a point operand names no existing point.
inline constexpr int kMsgNoSuchPoint = 54;
// The most points one term may name.
inline constexpr int kMaxTermPoints = 100;

// The points one measuring term names, as its operands are read: labels, ranges "A->D" and the
// bars "|" between two groups of points. The windows decide what a bar means.
struct MeasuringGroup {
  std::array<int, kMaxTermPoints> points{};  // the point indices of the first kMaxTermPoints named
  int count = 0;        // points named, also beyond the room
  int bars = 0;         // "|" signs met
  int barAfter = -1;    // points named before the first "|"
  int end = 0;          // the first token after the group
  int error = 0;        // 0, or the code of the last operand that failed: 6, 17 or 54
};

// Reads the operands of a term from token first on, up to the first token that is no label, range
// or bar. A label must name an existing point (else 54); a range "->" between two labels adds every
// label strictly between them (6 without a label on either side). With limitPoints a group of more
// than kMaxTermPoints points gives 17, and a range that would pass it adds nothing.
MeasuringGroup CollectMeasuringGroup(const engine::ExprTokenArray& tokens, int first,
                                     const engine::FigureTables& tables, bool limitPoints);

// Replaces every measuring term of the token array by one value token measured on the figure in
// the window's model; the 3-D keywords are left alone. On the ball only "<", [PIE](, [CIR]( and
// [ARC]( are keywords, a term measures its first 61 points and never fails for more. Returns 0, or the code of the last term
// that failed: 1 a malformed term (wrong operand count, a misplaced "|", a negative radius, a
// lattice count outside the Euclidean plane), 6 a malformed range "->", 17 a term of more than
// 100 points or a lattice count that cannot be made (a coordinate too large, or the interior of
// a huge polygon whose boundary crosses itself), 54 a point that does not exist. After a
// failure later terms lose their operands but are not measured.
int ResolveMeasuringTerms(engine::ExprTokenArray& tokens, const engine::FigureTables& tables,
                          const engine::GeometryModel& model, const AngleOptions& angles);

// Other > Negative angles and CCL angles: negative angles shown or folded, folded by a full turn
// or to their absolute value; turning either on or off keeps the pair consistent.
void ToggleNegativeAngles(AngleOptions& angles);
void ToggleCounterclockwiseAngles(AngleOptions& angles);

}  // namespace plane
