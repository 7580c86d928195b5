#include "engine/typed_values.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/figure_tables.h"
#include "kernel/number_text.h"

namespace engine {

int ReadTypedValue(StepEngine& engine, std::string_view text, TypedQuantity quantity, Real& value) {
  Real read = 0;
  if (engine.Evaluate(std::string(text), read) != 0 || std::isnan(read)) return kMsgCannotUnderstand;
  // A number written as a C number the expressions read otherwise ("1e-300" is 1 times the point E,
  // less 300) was typed as another number than the one they give.
  if (const std::optional<Real> plain = kernel::ReadWholeReal(text); plain && *plain != read) {
    return kMsgCannotUnderstand;
  }
  if (quantity == TypedQuantity::kLength && !(read >= kShortestTypedLength)) return kMsgPositiveValue;
  if (!(std::fabs(read) <= kLargestTypedValue)) return kMsgOutOfBounds;
  value = read;
  return 0;
}

int CheckTypedValues(StepEngine& engine, TypedQuantity quantity, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    Real value = 0;
    if (const int code = ReadTypedValue(engine, text, quantity, value); code != 0) return code;
  }
  return 0;
}

}  // namespace engine
