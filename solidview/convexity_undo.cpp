// View > Convexity assumed as the steps that turned it off leave it: Undo of such a step turns it
// on again, Redo off, as the figure had it before and after the step.
#include <algorithm>

#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

bool Take(std::vector<std::int16_t>& sequences, std::int16_t sequence) {
  const auto at = std::find(sequences.begin(), sequences.end(), sequence);
  if (at == sequences.end()) return false;
  sequences.erase(at);
  return true;
}

}  // namespace

void TGeomRWin::DropConvexity() {
  if (convexityAssumed != 0 && !history().steps.empty()) {
    const std::int16_t sequence = history().steps.back().sequence;
    Take(convexityDroppedByUndone_, sequence);
    convexityDroppedBy_.push_back(sequence);
  }
  convexityAssumed = 0;
}

void TGeomRWin::StepUndone(const kernel::ConstructionRecord& step) {
  // An undone step that another step of its sequence number replaced waits for no Redo.
  Take(convexityDroppedByUndone_, step.sequence);
  if (!Take(convexityDroppedBy_, step.sequence)) return;
  convexityDroppedByUndone_.push_back(step.sequence);
  convexityAssumed = 1;
  SetupMenuChecks(false);
}

void TGeomRWin::StepRedone(const kernel::ConstructionRecord& step) {
  if (!Take(convexityDroppedByUndone_, step.sequence)) return;
  convexityDroppedBy_.push_back(step.sequence);
  convexityAssumed = 0;
  SetupMenuChecks(false);
}

}  // namespace solidview
