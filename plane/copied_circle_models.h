#pragma once
// Whether a circle of the drawing copied into a hyperbolic window is a circle in both models.

#include "engine/step_engine.h"
#include "kernel/real.h"

namespace plane {

// Whether the circle of the drawing about centre through start, in the disk's coordinates, drawn as
// an arc turning by `degrees` (a whole circle when full), is a circle in the upper half-plane too:
// its image there is found (ImageOfDrawnArc). One through the point of the disk's rim that the
// half-plane puts at infinity would be a straight line there. A circle well inside the disk (see
// kernel::CircleWellInsideUnitDisk) is one, and is answered without mapping it.
bool CopiedCircleShowsInBothModels(engine::StepEngine& e, const kernel::Point2& centre, const kernel::Point2& start,
                                   kernel::Real degrees, bool full);

}  // namespace plane
