#pragma once
// What Circle > Soddy circles > 2 circles offers as it opens: two circles of the figure that touch
// each other from outside and a line that touches both, so that Enter makes their Soddy circles.

#include <string>

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"

namespace plane {

struct SoddyLineOffer {
  int first = -1;   // the circles' indices (the rows of the dialog's list), -1 for none
  int second = -1;
  std::string line;  // the line as the dialog's field takes it: two of its points, or an axis
};

// The newest such circles and line, in the window's geometry; an offer with no circles and an
// empty line where the figure has none.
SoddyLineOffer FindSoddyLineOffer(const engine::FigureTables& t, const engine::GeometryModel& model);

}  // namespace plane
