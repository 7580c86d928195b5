#pragma once
// The property of a window's expression compiler on any text: compiling and the number reader of
// the numeric fields end soundly, and compiling the same text twice gives the same result.

#include <cmath>
#include <string>

#include "engine/expr_value.h"
#include "engine/windows/func_win.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/scripted_responder.h"

namespace kvfuzz {

inline bool SameReal(kernel::Real a, kernel::Real b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline void CheckExpression(engine::TFuncWin& w, const std::string& input) {
  platform::ScriptedResponder script;
  std::string text = input;
  engine::ExprValue value;
  const int result = w.CompileExpression(text, value);
  std::string textAgain = input;
  engine::ExprValue valueAgain;
  Require(w.CompileExpression(textAgain, valueAgain) == result && textAgain == text,
          "the same text compiles to another result");
  if (result <= 0) Require(SameReal(value.x, valueAgain.x), "the same text evaluates to another value");
  std::string number = input;
  kernel::Real parsed = 0;
  w.compiler.ParseNumber(number, parsed);
}

}  // namespace kvfuzz
