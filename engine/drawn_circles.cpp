#include "engine/drawn_circles.h"

#include "engine/hyperbolic_primitives.h"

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

}  // namespace engine
