#pragma once
// The points whose place follows the parameter kept in their attribute record: points that slide
// on a segment, line, circle, hypercycle, horocycle or polygon. Each replay places such a point
// from that parameter, so a trace or a graph can run it through a range. Every other point (a
// free point, a point at a typed ratio or angle, a constructed point) is placed by its step alone.

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"

namespace engine {

class StepEngine;

bool PointHasParameter(const StepEngine& engine, int point);

// The place of parameter t on hypercycle h, and the parameter of a place P of it, in the model the
// window shows (kernel/points_on_curves.h): in the half-plane the curve is walked in the disk.
Point2 PointOnHypercycleAt(const GeometryModel& model, const FigureTables& tables, int h, Real t);
Real HypercycleParameterAt(const GeometryModel& model, const FigureTables& tables, int h, Point2 p);

}  // namespace engine
