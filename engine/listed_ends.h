#pragma once
// The points a point placed on a line or circle measures its share from. A step names them when it
// is made: the ends the line lists, or the circle's first listed point. An image line or circle of
// a transformation may, while a drag holds an image apart from the point it fell on, run through
// the image standing in its own slot instead; the named point is then no longer on the object, and
// the share is measured from the ends, or the start, the object lists now. (A step that names
// points of the object by the user's choice asks only while the points it named stand: a gone one
// takes its point away.)

#include "engine/figure_tables.h"

namespace engine {

// Replaces a by the first and b by the last point line lists, each only where the line no longer
// lists it. A line that lists fewer than two points keeps them.
void TakeEndsListedNow(const FigureTables& tables, int line, int& a, int& b);

// Replaces b by the first point circle lists where the circle no longer lists it.
void TakeStartListedNow(const FigureTables& tables, int circle, int& b);

}  // namespace engine
