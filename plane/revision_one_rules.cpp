#include "plane/revision_one_rules.h"

#include <cstdint>

namespace plane {

namespace {

constexpr std::size_t kCopyRatioParameter = 1;
// The record's word that keeps the last circle the step made when it was saved.
constexpr std::size_t kRecordedLastCircle = 2;

constexpr kernel::StepRevision kRevisionOne = 1;

}  // namespace

bool SavedKeepingCopySimilarity(const kernel::ConstructionRecord& step) {
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionDuplicateKeepsItsSimilarity)) return true;
  return step.revision == kRevisionOne && !HoldsNoCopySimilarity(step);
}

bool HoldsNoCopySimilarity(const kernel::ConstructionRecord& step) {
  return step.parameters[kCopyRatioParameter] == 0 && step.parameters[kCopyRatioParameter + 1] == 0;
}

bool RefusesCopyLeavingThePlane(const kernel::ConstructionRecord& step, int lastCircleBefore, int copiedCircles) {
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyLeavingThePlaneIsRefused)) return true;
  if (step.revision != kRevisionOne) return false;
  const std::uint16_t recorded = step.extra_words[kRecordedLastCircle];
  if (step.sequence < 0 || recorded == kernel::kNoOperand) return true;
  return static_cast<std::int16_t>(recorded) - lastCircleBefore >= copiedCircles;
}

}  // namespace plane
