#pragma once
// The closed polygons the units of the ball add: their vertices are written after the last point,
// then the points are made with one tag and joined in order, the last to the first, with the pen
// of the step's operands 3 to 5; Edit > Randomize becomes available.

#include <cstdint>
#include <span>

#include "kernel/real.h"
#include "sphere/geom_s_win.h"

namespace sphere {

// The entries after the last point that the next n points take; empty when the table has no room.
std::span<kernel::Point3> NewBallVertices(engine::FigureTables& t, int n);

// Adds the n points written after the last point with the tag and the n sides joining them, each
// side with its frame and each point with its pixel. The sides join each vertex to the sideStep-th
// after it: round the polygon for 1, a star polygon for more. 0, or 4 when the tables have no room.
int AddBallPolygon(TGeomSWin& w, int n, std::uint16_t tag, int sideStep = 1);

}  // namespace sphere
