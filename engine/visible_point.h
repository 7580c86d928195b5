#pragma once
// The point of the window a message names for a point the user may not see: a point of the
// drawing only is neither shown nor listed, so a word about it names a point drawn on the circle
// drawn about it.

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"

namespace engine {

// Point i itself unless it is a point of the drawing only (PointsOfTheDrawingOnly); then the first
// existing point listed on a circle drawn about it that is no such point itself. -1 when there is
// none (or i names no point).
int VisiblePointFor(const FigureTables& tables, const GeometryModel& model, int i);

}  // namespace engine
