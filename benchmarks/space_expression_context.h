#pragma once
// The expression context of the benchmarks that run 3-D steps on a bare step engine: 40 pixels a
// unit, numbers with four decimals, three dimensions.

#include <string>

#include "engine/expr_compiler.h"
#include "kernel/number_text.h"

namespace bench {

class SpaceExpressionContext : public engine::ExpressionContext {
 public:
  kernel::Real PixelsPerUnitX() const override { return 40; }
  std::string FormatNumber(kernel::Real x) const override { return kernel::FormatLD(x, 10, 4); }
  int Dimension() const override { return 3; }
};

}  // namespace bench
