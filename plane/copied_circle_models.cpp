/*
 * Answers whether a drawn circle of the disk stays a circle in the upper half-plane by mapping its
 * arc there. Only the result of ImageOfDrawnArc is returned, and the image's centre and sweep are
 * dropped.
 */
#include "plane/copied_circle_models.h"

#include "engine/step_contract.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

bool CopiedCircleMapsToHalfPlane(engine::StepEngine& e, const kernel::Point2& centre, const kernel::Point2& start,
                                 kernel::Real degrees, bool full) {
  // Built once, on the first call, and shared by every later call.
  static const PlaneMap halfPlane = [](const kernel::Point2& p) {
    return engine::StoredFromDisk(engine::kUpperHalfPlane, p);
  };
  kernel::Point2 imageCentre;
  kernel::Real imageSweep = 0;
  return ImageOfDrawnArc(e, halfPlane, centre, start, degrees * kRadiansPerDegree, full, imageCentre, imageSweep);
}

}  // namespace plane
