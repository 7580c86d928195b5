#include "view/view_pixels.h"

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// Rounding to double moves a value by at most 2^-53 of it; the bound below counts each rounding
// of the double way (the coordinate, the origin, the scale, the difference and the product) at
// 2^-50, eight times over.
constexpr double kUnit = 1.0 / (1LL << 50);
// Beyond this slack a view is too far from the origin for its pixels in double.
constexpr double kMostSlack = 1e-3;

}  // namespace

ViewPixels::ViewPixels(const ViewMapping& m)
    : mapping_(m),
      x_(MakeAxis(m.box.xmin, m.pixelsPerUnitX, std::max(std::fabs(m.box.xmin), std::fabs(m.box.xmax)), m.width,
                  m.offsetX)),
      y_(MakeAxis(m.box.ymax, -m.pixelsPerUnitY, std::max(std::fabs(m.box.ymin), std::fabs(m.box.ymax)), m.height,
                  m.offsetY)) {}

ViewPixels::Axis ViewPixels::MakeAxis(kernel::Real origin, kernel::Real scale, kernel::Real reach, int limit,
                                      int offset) {
  Axis a;
  a.origin = static_cast<double>(origin);
  a.scale = static_cast<double>(scale);
  a.limit = limit;
  a.offset = offset;
  const double spread = static_cast<double>((reach + std::fabs(origin)) * std::fabs(scale));
  a.slack = (spread + 4.0 * (std::abs(limit) + 1)) * kUnit;
  a.quick = std::isfinite(a.origin) && std::isfinite(a.scale) && std::isfinite(spread) && a.slack < kMostSlack;
  return a;
}

}  // namespace view
