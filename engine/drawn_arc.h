#pragma once
// A circle record's arc as the window's model draws it: the screen, the printer, every export and
// the fills all draw this one arc, the arc the hit test and the intersections read.

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"
#include "kernel/line_circle_records.h"
#include "kernel/real.h"

namespace engine {

// A circular arc of the drawing: from start about centre, turning by sweep radians
// (counter-clockwise when positive; 2 pi is the whole circle).
struct DrawnArc {
  kernel::Point2 centre;
  kernel::Point2 start;
  kernel::Real sweep = 0;
};

// The arc of `record`, whose centre point lies at c and first listed point at p. In a hyperbolic
// window the circle is drawn about its Euclidean centre in the model, and the record's turn about
// c becomes the turn about that centre to the same end point, the same way round. False when the
// model has no circle there (p on c).
bool ArcAsDrawn(const GeometryModel& model, const kernel::CircleRecord& record, const kernel::Point2& c,
                const kernel::Point2& p, DrawnArc& out);

// The arc of circle i of the figure as the window draws it: a circle of the plane of the drawing
// turns about its centre point as it stands, in any window.
bool CircleArcAsDrawn(const FigureTables& tables, const GeometryModel& model, int circle, DrawnArc& out);

}  // namespace engine
