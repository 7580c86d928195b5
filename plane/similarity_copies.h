#pragma once
// The copies made by a similarity of the model's coordinates: Units > Duplicate (kind 90) and the
// copy attached by the similarity carrying two points onto two others (kind 155). In a hyperbolic
// window the similarity is one of the disk's coordinates, the model a figure is kept in, whichever
// model the window shows, so that a copy is one figure in both models; an image that would leave
// the hyperbolic plane refuses the step. The image of a circle is the circle of the window through
// the images of its points; an image line lists only the images that lie on it as drawn.

#include <cstdint>

#include "kernel/construction_record.h"

namespace engine {
class StepEngine;
}

namespace plane {

// The flag bit of a step made by the rule above: a kind-90 or kind-155 copy, an inversion (kind
// 148) and an attached figure (kind 157) made now compute in a hyperbolic window in the disk's
// coordinates whichever model it shows, and refuse an image outside the hyperbolic plane. A step
// without it (of an earlier build) copies as it did when it was made: in the coordinates of the
// model shown, each image circle about the image of its centre point, each image line listing
// every image of a point its source listed.
inline constexpr std::uint8_t kCopiesInStoredModel = 0x80;

// Whether steps of the kind copy by a similarity of the model's coordinates.
bool CopiesBySimilarity(int kind);
// Whether steps of the kind made now carry kCopiesInStoredModel.
bool MarksStoredModel(int kind);
inline bool CopiesInStoredModel(const kernel::ConstructionRecord& step) {
  return (step.flag & kCopiesInStoredModel) != 0;
}

// Takes off circle c's list, its first point kept, every point that does not lie on it as drawn.
void ListOnlyPointsOnDrawnCircle(engine::StepEngine& e, int c);

}  // namespace plane
