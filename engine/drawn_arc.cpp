#include "engine/drawn_arc.h"

#include <cmath>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/arc_sweep.h"
#include "kernel/vector2.h"

namespace engine {

bool CircleArcAsDrawn(const FigureTables& tables, const GeometryModel& model, int circle, DrawnArc& out) {
  const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(circle)];
  const kernel::Point2& c = tables.xy[record.centre];
  const kernel::Point2& p = tables.xy[record.points[0]];
  out = {c, p, kernel::ArcSweep(record)};
  if (!IsHyperbolicCircle(tables, model, circle)) return true;
  if (!CircleModelCentre(model, c, p, out.centre)) return false;
  if (record.full_circle) return true;
  // A hyperbolic turn about c runs along the model's circle the same way round, a whole turn for
  // a whole turn: the drawn sweep is the angle about the drawn centre to the same end point.
  const kernel::Point2 end = RotatePoint(model, c, p, out.sweep);
  const kernel::Point2 u = p - out.centre;
  const kernel::Point2 v = end - out.centre;
  out.sweep = kernel::AngleAlongArc(std::atan2(kernel::Cross2(u, v), kernel::Dot2(u, v)), out.sweep, kernel::TwoPi);
  return true;
}

}  // namespace engine
