#include "engine/drawn_circles.h"

#include "engine/hyperbolic_primitives.h"
#include "kernel/vector2.h"

namespace engine {

bool IsHyperbolicCircle(const FigureTables& tables, const GeometryModel& model, int circle) {
  return model.Hyperbolic && !tables.InDrawingPlane(circle);
}

bool DrawnCircleCentre(const FigureTables& tables, const GeometryModel& model, int circle,
                       kernel::Point2& out) {
  const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(circle)];
  out = tables.xy[record.centre];
  if (!IsHyperbolicCircle(tables, model, circle)) return true;
  return CircleModelCentre(model, tables.xy[record.centre], tables.xy[record.points[0]], out);
}

bool CircleOfWindow(const FigureTables& tables, const GeometryModel& model, int circle,
                    kernel::Point2& centre, kernel::Real& radius) {
  const kernel::CircleRecord& record = tables.circles[static_cast<std::size_t>(circle)];
  centre = tables.xy[record.centre];
  radius = tables.circle_radius[static_cast<std::size_t>(circle)];
  if (!model.Hyperbolic || !tables.InDrawingPlane(circle)) return true;
  const kernel::Point2& on = tables.xy[record.points[0]];
  if (!CircleHyperbolicCentre(model, centre, kernel::Dist2(centre, on), centre)) return false;
  radius = Distance(model, centre, on);
  return true;
}

}  // namespace engine
