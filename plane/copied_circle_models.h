#pragma once
// Whether a circle of the drawing copied into a hyperbolic window is a circle in both models.

#include <cmath>

#include "engine/step_engine.h"
#include "kernel/real.h"
#include "kernel/unit_disk_circles.h"

namespace plane {

// Whether the circle of the drawing about centre through start, in the disk's coordinates, drawn as
// an arc turning by `degrees` (a whole circle when full), is a circle in the upper half-plane too:
// its image there is found (ImageOfDrawnArc). One through the point of the disk's rim that the
// half-plane puts at infinity would be a straight line there.
bool CopiedCircleMapsToHalfPlane(engine::StepEngine& e, const kernel::Point2& centre, const kernel::Point2& start,
                                 kernel::Real degrees, bool full);

// The same, answered without mapping the circle when it lies well inside the disk (see
// kernel::CircleWellInsideUnitDisk) and its samples turn by a finite angle. (Inline: an attachment
// asks it for every circle it copies.)
inline bool CopiedCircleShowsInBothModels(engine::StepEngine& e, const kernel::Point2& centre,
                                          const kernel::Point2& start, kernel::Real degrees, bool full) {
  if ((full || std::isfinite(degrees)) && kernel::CircleWellInsideUnitDisk(centre, start)) return true;
  return CopiedCircleMapsToHalfPlane(e, centre, start, degrees, full);
}

}  // namespace plane
