#pragma once
// Relabelling a point and swapping the labels of two points as steps of the history (kinds 120
// and 123), with the figure's text items renamed to follow. These begin the step and rename the
// texts handed in; the caller runs and commits the step as every new step is (ExecuteNewStep),
// and keeps the texts only when it was committed.

#include <span>
#include <string>

#include "engine/step_engine.h"

namespace engine {

// Begins the step that gives point a new label typed by the user: 0 when begun; 1 when the text
// is no label, 118 when another point carries it, -2 (silent) when it is the point's own label,
// with no step begun then.
int BeginRelabelPointTo(StepEngine& engine, std::span<std::string> text_items, int point, std::string typed);

// Begins the relabel-or-swap step of the label dialog: t1 names a point, t2 another point (the
// two labels are swapped) or a free label (the point is relabelled). 0 when begun, or 142 when
// begun but a text item would have become too long (it is left as it was); 2 when neither names a
// point, 9 when both name the same one, 1 when t2 is no label, with no step begun then.
int BeginRelabelOrSwap(StepEngine& engine, std::span<std::string> text_items, std::string t1, std::string t2);

}  // namespace engine
