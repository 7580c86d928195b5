#pragma once
// The pixels of many points of the view at once, each the very pixel WorldToPixel gives it. The
// products are taken in double precision, which is several times quicker than in Real; a
// coordinate whose double value lies so near a half pixel, or so near an edge of the client area,
// that the two precisions could round it apart takes the exact way. A view too far from the
// origin for its pixels to be told in double takes the exact way for every point.

#include <cstdint>

#include "kernel/plain_records.h"
#include "platform/drawing_types.h"
#include "view/view_mapping.h"

namespace view {

class ViewPixels {
 public:
  explicit ViewPixels(const ViewMapping& m);

  // The pixel of a point of the view box (bounds included).
  platform::PointI operator()(const kernel::Point2& p) const {
    return {Pixel(x_, static_cast<double>(p.x), [&] { return XToScreen(mapping_, p.x); }),
            Pixel(y_, static_cast<double>(p.y), [&] { return YToScreen(mapping_, p.y); })};
  }
  // The same for a point given in double.
  platform::PointI operator()(double x, double y) const {
    return {Pixel(x_, x, [&] { return XToScreen(mapping_, x); }), Pixel(y_, y, [&] { return YToScreen(mapping_, y); })};
  }

 private:
  // One axis: the pixel coordinate from the edge is (c - origin) * scale, to within `slack` in
  // double; it runs from 0 to limit over the view.
  struct Axis {
    double origin = 0;
    double scale = 0;
    double slack = 0;
    double limit = 0;
    int offset = 0;
    bool quick = false;
  };
  static Axis MakeAxis(kernel::Real origin, kernel::Real scale, kernel::Real reach, int limit, int offset);

  template <class Exact>
  static int Pixel(const Axis& a, double c, Exact exact) {
    if (!a.quick) return exact();
    const double v = (c - a.origin) * a.scale;
    if (!(v > a.slack && v < a.limit - a.slack)) return exact();
    // The nearest whole number is the floor of v + 1/2 (truncation, v being positive) unless v
    // lies within the slack of a half.
    const double shifted = v + 0.5;
    const auto whole = static_cast<std::int64_t>(shifted);
    const double fraction = shifted - static_cast<double>(whole);
    if (fraction < a.slack || fraction > 1 - a.slack) return exact();
    return static_cast<int>(whole) + a.offset;
  }

  const ViewMapping& mapping_;
  Axis x_;
  Axis y_;
};

}  // namespace view
