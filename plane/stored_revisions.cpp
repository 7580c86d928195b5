#include "plane/stored_revisions.h"

#include <algorithm>
#include <cmath>

#include "engine/magnified_copy_record.h"
#include "engine/step_marks.h"
#include "plane/kept_copy_map.h"
#include "plane/revision_one_rules.h"
#include "plane/similarity_copies.h"
#include "shell/message_numbers.h"

namespace plane {

namespace {

constexpr kernel::Real kWholeTurnDegrees = 360;

// The marks written when made that every program of revision 1 on wrote into the steps of their
// kinds (an arc's kArcTurnsAsAsked came with revision 2's programs, and revision 1's arcs may lack
// it).
constexpr engine::StepMark kMarksOfEveryRevision[] = {
    engine::StepMark::ImagesOfChosenPoints, engine::StepMark::KeepsImageSlots,
    engine::StepMark::CopiesInStoredModel,  engine::StepMark::CountsPlacedPoints,
    engine::StepMark::KeepsCurvePlaces,
};

bool LacksMarkOfItsRevision(const kernel::ConstructionRecord& step, std::uint8_t window) {
  for (const engine::StepMarkEntry& entry : engine::StepMarkTable()) {
    if (entry.writer != engine::MarkWriter::kWhenMade || (entry.windows & window) == 0) continue;
    if (std::find(std::begin(kMarksOfEveryRevision), std::end(kMarksOfEveryRevision), entry.mark) ==
        std::end(kMarksOfEveryRevision)) {
      continue;
    }
    const bool listed = std::find(entry.kinds.begin(), entry.kinds.end(), step.kind) != entry.kinds.end();
    if (listed && !engine::HasMark(step, entry.mark)) return true;
  }
  return false;
}

bool HoldsWhatItsRevisionWrites(const kernel::ConstructionRecord& step, std::uint8_t window) {
  if (step.revision == kernel::kUnrevisedStep) return true;
  if (LacksMarkOfItsRevision(step, window)) return false;
  if (engine::HoldsCopyMotion(step)) {
    const bool hyperbolic = window == engine::kHyperbolicWindow;
    return engine::CopyMotionIsSound(step, hyperbolic) && KeepsAMapAProgramWrites(KeptCopyMapOf(step), hyperbolic);
  }
  return !(step.kind == kMagnifiedCopyKind &&
           kernel::StepRevisionHas(step.revision, kernel::kRevisionDuplicateKeepsItsSimilarity) &&
           CopyRatioIsBlank(step));
}

// Whether the points a magnified copy that stays whole made hold, as parameters, turns of arcs only:
// its unit's run of points that ends at the last point it recorded (its images hold none, the
// centres it drew circles about their turns).
bool KeepsTurnsOnly(const kernel::ConstructionRecord& step, const std::vector<engine::PointAttrRecord>& attrs) {
  if (step.kind != kMagnifiedCopyKind ||
      !kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyStaysWhole))
    return true;
  const int last = static_cast<std::int16_t>(step.extra_words[0]);
  if (last < 0 || static_cast<std::size_t>(last) >= attrs.size()) return true;
  const std::int16_t unit = attrs[static_cast<std::size_t>(last)].tag;
  if (unit < 1) return true;
  for (int p = last; p >= 0 && attrs[static_cast<std::size_t>(p)].tag == unit; --p) {
    if (!(std::fabs(attrs[static_cast<std::size_t>(p)].value) <= kWholeTurnDegrees)) return false;
  }
  return true;
}

}  // namespace

int CheckStoredRevisions(const std::deque<kernel::ConstructionRecord>& history,
                         const std::vector<engine::PointAttrRecord>& attrs, bool hyperbolic) {
  const std::uint8_t window = hyperbolic ? engine::kHyperbolicWindow : engine::kEuclideanWindow;
  for (const kernel::ConstructionRecord& step : history) {
    if (!HoldsWhatItsRevisionWrites(step, window) || !KeepsTurnsOnly(step, attrs)) return shell::kCannotOpenFile;
  }
  return 0;
}

}  // namespace plane
