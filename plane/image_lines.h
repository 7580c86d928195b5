#pragma once
// The line a transformation makes through images of points: the images in order, each listed on it.

#include <vector>

#include "engine/step_engine.h"
#include "kernel/line_circle_records.h"
#include "plane/transform_images.h"

namespace plane {

// A new line through `points` (two at least) in order, listing them all, going on past its ends as
// its record's extends_first and extends_second are set from `extendsFirst` and `extendsSecond`, in
// the line slot `kept` holds for the step's next line (in a hyperbolic window with its geodesic);
// false when the line table is full.
bool AddLineThroughImages(engine::StepEngine& e, CurveSlots& kept, const std::vector<int>& points, bool extendsFirst,
                          bool extendsSecond, const kernel::LinePen& pen);

}  // namespace plane
