#pragma once
// The ellipse a device draws in a box of whole pixels, as the arc, chord and pie operations take
// it: centre and radii through pixel centres, a point at parameter t at (cx + rx cos t,
// cy - ry sin t), so that growing parameters turn counter-clockwise on the screen.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel/arc_points.h"
#include "platform/drawing_types.h"

namespace platform {

struct EllipseShape {
  struct Point {
    double x, y;
  };
  double cx, cy, rx, ry;
  explicit EllipseShape(const Rect& box)
      : cx((double(box.left) + box.right - 1) / 2),
        cy((double(box.top) + box.bottom - 1) / 2),
        rx(std::max(0.0, (double(box.right) - box.left - 1) / 2)),
        ry(std::max(0.0, (double(box.bottom) - box.top - 1) / 2)) {}
  Point At(double t) const { return {cx + rx * std::cos(t), cy - ry * std::sin(t)}; }
  // The parameter of the point where the ray from the centre through p meets the ellipse.
  double AngleOf(PointI p) const {
    const double phi = std::atan2(cy - p.y, p.x - cx);
    return std::atan2(rx * std::sin(phi), ry * std::cos(phi));
  }
  // The turn from the start's parameter to the end's, counter-clockwise: above 0 and at most a
  // whole turn (equal ends: the whole ellipse).
  double SweepFrom(PointI start, PointI end) const {
    double sweep = AngleOf(end) - AngleOf(start);
    while (sweep <= 0) sweep += 2 * std::numbers::pi;
    return sweep;
  }
  // The box of the pixels the arc from the start's parameter over the sweep passes, the pen's
  // half width around it: left, top, right and bottom, right and bottom excluded.
  Rect ArcBounds(double from, double sweep, int halfPen) const {
    const kernel::Box2 b = kernel::DeviceEllipseArcBox({cx, cy}, rx, ry, from, sweep);
    return {static_cast<int>(std::floor(static_cast<double>(b.xmin))) - halfPen,
            static_cast<int>(std::floor(static_cast<double>(b.ymin))) - halfPen,
            static_cast<int>(std::ceil(static_cast<double>(b.xmax))) + 1 + halfPen,
            static_cast<int>(std::ceil(static_cast<double>(b.ymax))) + 1 + halfPen};
  }
};

}  // namespace platform
