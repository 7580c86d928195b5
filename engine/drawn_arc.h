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

// The arc of circle i of the figure as the window draws it. A circle of the hyperbolic plane is
// drawn about its Euclidean centre in the model, and the record's turn about its centre point
// becomes the turn about that centre to the same end point, the same way round; a circle of the
// plane of the drawing turns about its centre point as it stands, in any window. False when the
// model has no circle there (the first point on the centre).
bool CircleArcAsDrawn(const FigureTables& tables, const GeometryModel& model, int circle, DrawnArc& out);

}  // namespace engine
