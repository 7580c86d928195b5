#include "plane/save_labels_word.h"

namespace plane {

bool KeepsSaveLabelsChoice(int kind) {
  // Not the copying kinds of the step-kind table: a magnified copy always makes points of its own,
  // and the polygon on a side, which copies nothing, merges its points as the choice says.
  switch (kind) {
    case 145:  // translation
    case 146:  // rotation with dilation
    case 147:  // reflection
    case 148:  // inversion
    case 149:  // regular polygon on a side
    case 150:  // glide reflection
    case 155:  // an attached copy
      return true;
    default:
      return false;
  }
}

void KeepSaveLabelsChoice(kernel::ConstructionRecord& step, bool saveLabels) {
  step.operands[kSaveLabelsOperand] = saveLabels ? kernel::kNoOperand : 1;
}

}  // namespace plane
