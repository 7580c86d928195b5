#pragma once
// Steps put into a history as a figure file's reader puts them: linked as they stand, without an
// identity, hooks or a run, so a test can replay a history written by hand.

#include <deque>

#include "engine/step_history.h"

namespace test_support {

inline void AppendStoredStep(engine::StepHistory& history, const kernel::ConstructionRecord& step) {
  std::deque<kernel::ConstructionRecord> steps = history.steps;
  steps.push_back(step);
  history.ReplaceSteps(std::move(steps));
}

}  // namespace test_support
