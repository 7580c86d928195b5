#pragma once
// The reading of a number typed into a dialog field that a step will store as text: the field is
// read as the step will read it when it runs (the window's expression evaluator, so "ABC" is the
// area of the triangle ABC), and refused whole, with the message that says why, when the step
// would build something other than what was typed.

#include <initializer_list>
#include <string_view>

#include "engine/step_engine.h"
#include "kernel/real.h"

namespace engine {

// What a field gives: a length (above 0), or an angle, a factor or a coordinate (of any sign).
enum class TypedQuantity { kLength, kSigned };

// The shortest length a step builds from (shorter ones answer "positive value?").
inline constexpr Real kShortestTypedLength = static_cast<Real>(1e-16);
// The largest magnitude a typed value may have: past a million million units the figure's
// unit-sized parts keep too few digits beside it.
inline constexpr Real kLargestTypedValue = static_cast<Real>(1e12);

// 0 with the value, or the message: 1 ("cannot understand") for a text that gives no number (an
// empty one, a point, a label that names no point), 14 ("positive value?") for a length below
// kShortestTypedLength (0 and below too), 17 ("out of bounds") for a value past kLargestTypedValue.
int ReadTypedValue(StepEngine& engine, std::string_view text, TypedQuantity quantity, Real& value);

// Reads each text as ReadTypedValue does: 0, or the message of the first one refused.
int CheckTypedValues(StepEngine& engine, TypedQuantity quantity, std::initializer_list<std::string_view> texts);

}  // namespace engine
