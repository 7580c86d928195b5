#include "plane/save_labels_word.h"

namespace plane {

bool KeepsSaveLabelsChoice(int kind) {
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
