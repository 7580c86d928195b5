#pragma once
// Where a line meets a circle, or two circles meet, at a point their construction already put on
// both: a point both list, a vertex of the triangle a circumcircle was drawn through, or the point
// where two circles of a rectangular or packed array touch in the plane; and whether the line was
// made as a tangent to the circle, so that it meets the circle at its touching point alone. Read from the steps (which step
// made what, on what), never from where the points stand, so every window that holds the same steps
// finds the same.

#include <cstddef>
#include <vector>

#include "engine/step_engine.h"

namespace plane {

// The points line `line` lists that the construction puts on circle `circle`, in the order the line
// lists them, as the steps before history position `before` made them. Only existing points.
std::vector<int> PointsOnLineAndCircle(const engine::StepEngine& e, std::size_t before, int line, int circle);

// The points the construction puts on both circles `c1` and `c2`, as the steps before history
// position `before` made them: those the first lists, in its order, then its triangle's vertices,
// then the same of the second. Only existing points; none for a circle twice or one gone.
std::vector<int> PointsOnBothCircles(const engine::StepEngine& e, std::size_t before, int c1, int c2);

// Whether a step before history position `before` made line `line` as a tangent to circle `circle`
// (from a point, at a point of the circle, or common to two circles).
bool MadeTangentTo(const engine::StepEngine& e, std::size_t before, int line, int circle);

}  // namespace plane
