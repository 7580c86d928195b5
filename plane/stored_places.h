#pragma once
// A step of an earlier program whose replay changed between the programs that may have saved it,
// and that says by no mark which rule it was saved under, is read by what its file holds: the
// figure is made under each reading in turn from the tables as the file gave them, and the reading
// that puts the most points where the file keeps them is the one it was saved under.

#include <span>

#include "engine/figure_tables.h"
#include "kernel/vector2.h"

namespace plane {

// How many points of `made` stand at the places `stored` a file keeps for them (within the rounding
// of a file written on another processor), less those that stand elsewhere or that the file does
// not have; a point that is not there counts neither way, since a file keeps no sign of it.
int AgreementWithStoredPlaces(const engine::FigureTables& made, std::span<const kernel::Point2> stored);

}  // namespace plane
