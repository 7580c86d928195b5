#pragma once
// The chosen points whose images a transformation or an attached copy makes a point already there
// by its construction alone, wherever a drag takes the figure: a point on the circle of inversion is
// its own image, as are the centre of a turn and a point on the axis of a reflection, an attached
// copy carries its two anchors onto the points of its link, and a translation or glide reflection
// along AB carries A onto B.

#include <vector>

#include "engine/step_engine.h"

namespace plane {

// For every point index, the point its image is by the construction of the engine's current step
// (a transformation of the points made before it), -1 for none: a list as long as the point table.
// A point lies on the circle of inversion about O through Q by construction when it is Q, when a
// circle about O lists it with a point that does, or when O is the centre a step made of a
// triangle's circumcircle and it is a vertex of that triangle with a point that does.
std::vector<int> ImagesByConstruction(const engine::StepEngine& e);

}  // namespace plane
