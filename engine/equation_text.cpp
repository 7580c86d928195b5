/*
 * Formats the value of a compiled expression as the text shown after it: " = " (or " : " for a
 * line) followed by the number, coordinates or line equation, with a unit when the settings show
 * units. FormatEquation returns the compiler's own result code, and MeasurementState sorts such a
 * code into one of three states.
 */
#include "engine/equation_text.h"

#include <cmath>

#include "resources/resource_library.h"

namespace engine {

namespace {

constexpr int kUndefinedString = 85;
constexpr int kLengthString = 163;
constexpr int kAreaString = 164;
constexpr int kDihedralString = 769;

// For a value, the compiler's result is its ValueKind negated, so kinds are compared here as
// negative codes.
int Result(ValueKind kind) { return -static_cast<int>(kind); }

std::string UnitWord(int string_id) { return " [" + resources::LoadString(string_id) + "]"; }

}  // namespace

int FormatEquation(ExpressionCompiler& compiler, std::string_view text, std::string& out) {
  const ExpressionContext& context = compiler.context();
  std::string copy(text);
  ExprValue v;
  const int r = compiler.CompileExpression(copy, v);
  // Positive results are errors; they and an undefined slope both print as undefined, and the code
  // is passed back unchanged.
  if (r >= 1 || r == Result(ValueKind::kUndefinedSlope)) {
    out = " = " + resources::LoadString(kUndefinedString);
    return r;
  }
  const bool line = r == Result(ValueKind::kLine) || r == Result(ValueKind::kVerticalLine);
  out = line ? " : " : " = ";
  const std::string x = context.FormatNumber(v.x);
  const bool units = compiler.settings.show_units;
  const auto coordinates = [&](std::string_view open, std::string_view close) {
    out += open;
    out += x + "," + context.FormatNumber(v.y);
    if (context.Dimension() == 3) out += "," + context.FormatNumber(v.z);
    out += close;
  };

  // r is 0 or below here, so -r is the value's kind.
  switch (static_cast<ValueKind>(-r)) {
    case ValueKind::kVector:
      coordinates("[", "]");
      break;
    case ValueKind::kPoint:
      coordinates("(", ")");
      break;
    case ValueKind::kVerticalLine:
      out += "x = " + x;
      break;
    case ValueKind::kLine: {
      const Real m = v.x;
      const Real q = v.y;
      out += "y = ";
      // A slope near zero prints as "y = q" alone; with slope 2 and intercept -3 the text reads "y
      // = 2x- 3".
      if (std::fabs(m) >= kernel::NullTolerance) {
        out += x + "x";
        // The sign of the intercept as it shows: one that rounds to zero is added.
        const bool below = context.FormatNumber(q).find('-') != std::string::npos;
        if (std::fabs(q) > kernel::NullTolerance) out += (below ? "- " : "+ ") + context.FormatNumber(std::fabs(q));
      } else {
        out += context.FormatNumber(q);
      }
      break;
    }
    case ValueKind::kAngle:
      out += x;
      if (units) out += context.DegreeCharacter();
      break;
    case ValueKind::kDihedralAngle:
      out += x;
      if (units) out += context.DegreeCharacter() + UnitWord(kDihedralString);
      break;
    case ValueKind::kLength:
      out += x;
      if (units) out += UnitWord(kLengthString);
      break;
    case ValueKind::kArea:
      out += x;
      if (units) out += UnitWord(kAreaString);
      break;
    case ValueKind::kSolidAngle:
      out += x;
      if (units) out += " sr";
      break;
    default:
      out += x;
      break;
  }
  return r;
}

int MeasurementState(int result) {
  const int point = -static_cast<int>(ValueKind::kPoint);
  // 1 for a point; 2 for any kind numbered after kPoint except kGeneral; otherwise 0, which covers
  // positive error codes and the kinds before kPoint.
  if (result == point) return 1;
  return result < point && result != -static_cast<int>(ValueKind::kGeneral) ? 2 : 0;
}

}  // namespace engine
