/*
 * Measures circles and points against the view and fits the view box to the figure. UpdateView
 * grows a box from the current corners when keep_view is set, and from the origin otherwise. It
 * widens the box by each existing point that is not of the drawing only, and by the four points
 * one radius left, right, above and below each circle's centre. It returns the box's centre with
 * half-sizes scaled from its width and height. In the hyperbolic disk model the given box is kept
 * and only a redraw is asked for.
 */
#include "engine/view_update.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/circle_drawn.h"
#include "kernel/vector2.h"

namespace engine {

// The distance from the centre to the first listed point: centre (1,1) and point (4,5) give 5. It
// is 0 for an index past last_circle, a centre or point not below kPointCapacity, or a squared
// distance at or below SquaredLengthFloor.
Real CircleRadius(const FigureTables& tables, int i) {
  if (i < 0 || i > tables.last_circle) return 0;
  const kernel::CircleRecord& c = tables.circles[i];
  if (c.centre >= kPointCapacity || c.points[0] >= kPointCapacity) return 0;
  const Point2 d = tables.xy[c.points[0]] - tables.xy[c.centre];
  const Real squared = d.x * d.x + d.y * d.y;
  if (squared <= kernel::SquaredLengthFloor) return 0;
  return std::sqrt(squared);
}

bool WithinViewLimit(const Point2& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kViewCoordinateLimit &&
         std::fabs(p.y) <= kViewCoordinateLimit;
}

bool FigureBeyondViewLimit(const FigureTables& tables) {
  for (int i = 0; i <= tables.last_point; ++i) {
    if (tables.exists[i] && !WithinViewLimit(tables.xy[i])) return true;
  }
  return false;
}

ViewUpdate UpdateView(const FigureTables& tables, const GeometryModel& model, const Point2& lower_left,
                      const Point2& upper_right, bool keep_view) {
  ViewUpdate result;
  // Hyperbolic but not the half-plane: the given corners become the centre and half-sizes
  // unchanged.
  if (model.Hyperbolic && !model.HalfPlane) {
    result.redraw_only = true;
    result.view = {kernel::Midpoint2(lower_left, upper_right), (upper_right.x - lower_left.x) / 2,
                   (upper_right.y - lower_left.y) / 2};
    return result;
  }
  Point2 min = keep_view ? lower_left : Point2{};
  Point2 max = keep_view ? upper_right : Point2{};
  bool changed = false;
  // A point of the drawing only is not fitted, nor is the circle drawn about it: its listed points
  // are.
  const std::vector<std::uint8_t> drawingOnly = PointsOfTheDrawingOnly(tables, model);
  const auto ofDrawingOnly = [&drawingOnly](int i) {
    return static_cast<std::size_t>(i) < drawingOnly.size() && drawingOnly[static_cast<std::size_t>(i)] != 0;
  };
  for (int i = 0; i <= tables.last_point; ++i) {
    if (tables.exists[i] && !ofDrawingOnly(i) && WithinViewLimit(tables.xy[i]) &&
        kernel::ExtendBox2(min, tables.xy[i], max)) {
      changed = true;
    }
  }
  // Widens the box to a round of radius r about c. A centre or radius that is not finite or passes
  // kViewCoordinateLimit widens nothing.
  auto extend_round = [&](const Point2& c, Real r) {
    if (!WithinViewLimit(c) || !std::isfinite(r) || std::fabs(r) > kViewCoordinateLimit) return;
    for (const Point2& p : {Point2{c.x + r, c.y}, Point2{c.x - r, c.y}, Point2{c.x, c.y + r}, Point2{c.x, c.y - r}}) {
      if (kernel::ExtendBox2(min, p, max)) changed = true;
    }
  };
  for (int i = 0; i <= tables.last_circle; ++i) {
    const kernel::CircleRecord& circle = tables.circles[i];
    if (!circle.exists || circle.centre >= kPointCapacity) continue;
    if (model.Hyperbolic) {
      // A curve without a centre (kept through its listed points) reaches the model's rim; its
      // points already widen the view.
      if (circle.points[0] >= kPointCapacity || circle.drawn == kernel::kCircleThroughListedPoints ||
          ofDrawingOnly(circle.centre)) {
        continue;
      }
      Point2 centre;
      Real radius = 0;
      if (DrawnCircleOf(tables, model, i, centre, radius)) extend_round(centre, radius);
    } else {
      // A radius of 0 from CircleRadius adds the centre alone.
      extend_round(tables.xy[circle.centre], CircleRadius(tables, i));
    }
  }
  Point2 c = kernel::Midpoint2(min, max);
  // With points (0,0) and (4,2), the round of 0.1 about (2,1) adds nothing, and the view is centre
  // (2,1) with half-sizes 2.6 and 1.3. A lone point at the origin still gets half-sizes of 0.13.
  if (!keep_view) {
    extend_round(c, static_cast<Real>(0.1));
    c = kernel::Midpoint2(min, max);
    result.view = {c, static_cast<Real>(0.65) * (max.x - min.x), static_cast<Real>(0.65) * (max.y - min.y)};
  } else {
    // A factor of 0.5 gives back the kept box unchanged; a box that grew gets 0.6, a fifth more
    // than its half-size.
    const Real f = changed ? static_cast<Real>(0.6) : static_cast<Real>(0.5);
    result.view = {c, f * (max.x - min.x), f * (max.y - min.y)};
  }
  return result;
}

}  // namespace engine
