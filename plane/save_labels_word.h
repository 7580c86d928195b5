#pragma once
// The choice of Transf > Save labels that a transformation keeps as its own: whether an image that
// falls on an existing point is that point (its label kept) or a new point of its own. The step
// takes the choice as it is when the step is first run, whichever command, Last repeat, macro or
// attachment made it, and keeps it at every later run.

#include <cstddef>

#include "kernel/construction_record.h"

namespace plane {

// The operand that keeps the choice: none when images falling on existing points are those
// points, 1 when every image is a new point.
inline constexpr std::size_t kSaveLabelsOperand = 39;

// Whether steps of the kind keep the choice: the transformations (translation, rotation with
// dilation, reflection, inversion, glide reflection), the regular polygon on a side and the
// attached copy of a figure.
bool KeepsSaveLabelsChoice(int kind);

// Writes the window's current choice into a new step of such a kind.
void KeepSaveLabelsChoice(kernel::ConstructionRecord& step, bool saveLabels);

}  // namespace plane
