#include "plane/copied_circle_models.h"

#include <cmath>

#include "engine/step_contract.h"
#include "kernel/unit_disk_circles.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

bool CopiedCircleShowsInBothModels(engine::StepEngine& e, const kernel::Point2& centre, const kernel::Point2& start,
                                   kernel::Real degrees, bool full) {
  // The samples of an arc turn by half its angle; one of no finite angle has none.
  if ((full || std::isfinite(degrees)) && kernel::CircleWellInsideUnitDisk(centre, start)) return true;
  static const PlaneMap halfPlane = [](const kernel::Point2& p) {
    return engine::StoredFromDisk(engine::kUpperHalfPlane, p);
  };
  kernel::Point2 imageCentre;
  kernel::Real imageSweep = 0;
  return ImageOfDrawnArc(e, halfPlane, centre, start, degrees * kRadiansPerDegree, full, imageCentre, imageSweep);
}

}  // namespace plane
