/*
 * Decides, from the revision flags or, for revision 1, from what the record holds, whether a copy
 * kept its similarity in its parameters and whether a copy leaving the hyperbolic plane is refused
 * whole.
 */
#include "plane/revision_one_rules.h"

#include <cstdint>

namespace plane {

namespace {

// The record's word that keeps the last circle the step made when it was saved.
constexpr std::size_t kRecordedLastCircle = 2;

constexpr kernel::StepRevision kRevisionOne = 1;

}  // namespace

bool SavedWithCopySimilarity(const kernel::ConstructionRecord& step) {
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionDuplicateKeepsItsSimilarity)) return true;
  return step.revision == kRevisionOne && !CopyRatioIsBlank(step);
}

bool CopyRatioIsBlank(const kernel::ConstructionRecord& step) {
  const auto ratio = static_cast<std::size_t>(kernel::kCopyKeepingItsSimilarity.ratio);
  return step.parameters[ratio] == 0 && step.parameters[ratio + 1] == 0;
}

bool RefusesCopyLeavingThePlane(const kernel::ConstructionRecord& step, int lastCircleBefore, int copiedCircles) {
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyLeavingThePlaneIsRefused)) return true;
  if (step.revision != kRevisionOne) return false;
  const std::uint16_t recorded = step.extra_words[kRecordedLastCircle];
  if (step.sequence < 0 || recorded == kernel::kNoOperand) return true;
  // Refused when the recorded last circle covers every copied circle: recorded 12, before 9 and
  // three copied gives 3 >= 3; recorded 11 gives 2, so the circle was left out.
  return static_cast<std::int16_t>(recorded) - lastCircleBefore >= copiedCircles;
}

}  // namespace plane
