#pragma once
// What a step of a file without the revision learned on its first replay after reading of the rule
// it was saved under, kept beside it in its window (TransformImages::learned), written into its
// record as the marks its kind declares: which of its images fell on points, the rule of first
// listed points (transform_images.h) and the map of an attached copy (older_attached_copies.h).
// A save writes it into the steps it writes, and a copy of the step (a macro's) takes it with it,
// so that the copy makes what its source made, as it would once the figure was saved and opened.

#include "kernel/construction_record.h"
#include "plane/transform_images.h"

namespace plane {

void WriteLearnedRules(const TransformImages& images, kernel::ConstructionRecord& step);

// The same for each step of steps.
template <class Steps>
void WriteLearnedRules(const TransformImages& images, Steps& steps) {
  for (kernel::ConstructionRecord& step : steps) WriteLearnedRules(images, step);
}

}  // namespace plane
