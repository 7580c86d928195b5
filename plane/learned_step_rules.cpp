/*
 * Writes what a step learned on its first replay into its record: the learned rules first, then
 * the map of an attached copy.
 */
#include "plane/learned_step_rules.h"

#include "plane/older_attached_copies.h"

namespace plane {

void WriteLearnedRules(const TransformImages& images, kernel::ConstructionRecord& step) {
  KeepLearnedRules(images, step);
  KeepLearnedAttachMap(images, step);
}

}  // namespace plane
