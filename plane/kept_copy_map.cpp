#include "plane/kept_copy_map.h"

#include <cmath>
#include <optional>

#include "engine/magnified_copy_record.h"
#include "kernel/number_text.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"

namespace plane {

namespace {

// How far the kept factor and the number typed for it, or the shift and its bound, may differ by
// the rounding of the conversions between them.
constexpr kernel::Real kRounding = static_cast<kernel::Real>(1e-9L);

// The number a factor typed as a plain decimal number stands for (an optional sign, digits and at
// most one point, read as any typed number is); none for any other expression ("1e3" among them),
// whose value the figure gives.
std::optional<kernel::Real> PlainNumber(const std::string& typed) {
  if (typed.find_first_not_of("+-.0123456789 ") != std::string::npos) return std::nullopt;
  return kernel::ReadWholeReal(typed);
}

}  // namespace

KeptCopyMap KeptCopyMapOf(const kernel::ConstructionRecord& step) {
  KeptCopyMap map;
  map.typedFactor = step.text[0];
  map.factor = step.parameters[static_cast<std::size_t>(kernel::MagnifiedCopyLayoutOf(step.revision).factor)];
  map.moved = engine::ReadCopyMotion(step);
  return map;
}

bool KeepsAMapAProgramWrites(const KeptCopyMap& map, bool hyperbolic) {
  if (const std::optional<kernel::Real> typed = PlainNumber(map.typedFactor);
      typed && !(std::fabs(map.factor - *typed) <= kRounding * std::fabs(*typed))) {
    return false;
  }
  if (!hyperbolic) return true;
  const kernel::Point2 shift = map.moved.similarity(kernel::Point2{0, 0});
  return std::hypot(shift.x, shift.y) < (1 + std::fabs(map.factor)) * (1 + kRounding);
}

}  // namespace plane
