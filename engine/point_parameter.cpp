#include "engine/point_parameter.h"

#include "engine/hyperbolic_primitives.h"
#include "engine/step_engine.h"
#include "kernel/plane_primitives.h"
#include "kernel/points_on_curves.h"

namespace engine {

bool PointHasParameter(const StepEngine& engine, int point) {
  const FigureTables& t = engine.tables;
  if (!t.PointExists(point)) return false;
  const PointAttrRecord& attr = t.attrs[static_cast<std::size_t>(point)];
  // The line (hypercycle, horocycle) or circle the point slides on.
  if (attr.words[0] >= 0 || attr.words[1] >= 0) return true;
  // A point on a polygon slides when its parameter is a number, not a typed expression.
  const int polygon = attr.words[2];
  return polygon >= 0 && polygon <= engine.last_polygon && static_cast<std::size_t>(polygon) < engine.polygons.size() &&
         engine.polygons[static_cast<std::size_t>(polygon)].fixed_parameter != 0;
}

namespace {

// Hypercycle h and its defining point, taken to the disk when the window shows the half-plane.
kernel::HypCurveRecord HypercycleInDisk(const GeometryModel& model, const FigureTables& tables, int h,
                                        Point2& definingPoint) {
  kernel::HypCurveRecord curve = tables.hypercycles[h];
  const int defining = curve.index1 < kPointCapacity ? curve.index1 : 0;
  definingPoint = tables.xy[defining];
  if (!model.HalfPlane) return curve;
  for (int k = 0; k < 2; ++k) HalfPlaneToDisk(curve.points[k]);
  HalfPlaneToDisk(definingPoint);
  curve.shape = kernel::Circumcenter2(curve.points[0], definingPoint, curve.points[1], curve.points[2]) ? 0 : 1;
  return curve;
}

}  // namespace

Point2 PointOnHypercycleAt(const GeometryModel& model, const FigureTables& tables, int h, Real t) {
  Point2 definingPoint;
  const kernel::HypCurveRecord curve = HypercycleInDisk(model, tables, h, definingPoint);
  Point2 p = kernel::PointOnHypercycle(curve, definingPoint, t);
  if (model.HalfPlane) DiskToHalfPlane(p);
  return p;
}

Real HypercycleParameterAt(const GeometryModel& model, const FigureTables& tables, int h, Point2 p) {
  Point2 definingPoint;
  const kernel::HypCurveRecord curve = HypercycleInDisk(model, tables, h, definingPoint);
  if (model.HalfPlane) HalfPlaneToDisk(p);
  return kernel::HypercycleParameter(curve, definingPoint, p);
}

}  // namespace engine
