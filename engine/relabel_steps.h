#pragma once
// Relabelling a point and swapping the labels of two points as steps of the history (kinds 120
// and 123), and the figure's texts that follow them. The commands only begin the step; the caller
// runs and commits it as every new step is (ExecuteNewStep), and the window renames the texts when
// the step is committed, whichever path made it (RenameLabelsOfStep).

#include <span>
#include <string>

#include "engine/step_engine.h"

namespace engine {

// Begins the step that gives point a new label typed by the user: 0 when begun; 1 when the text
// is no label, 118 when another point carries it, -2 (silent) when it is the point's own label,
// with no step begun then.
int BeginRelabelPointTo(StepEngine& engine, int point, std::string typed);

// Begins the relabel-or-swap step of the label dialog: t1 names a point, t2 another point (the
// two labels are swapped) or a free label (the point is relabelled). 0 when begun; 2 when neither
// names a point, 9 when both name the same one, 1 when t2 is no label, with no step begun then.
int BeginRelabelOrSwap(StepEngine& engine, std::string t1, std::string t2);

// Renames in texts what a relabel or swap renames in the tables: a relabel its old label to its
// new one, a swap its two points' labels into each other (whole labels only, RelabelText). Forward
// from the texts as they read before the step, once it has run; backward, to the texts as they
// read before it, from those after it (a step read from a figure file, whose file keeps no texts
// of its own). False, the texts untouched, for a step of another kind, or one the tables do not
// stand as it leaves them (it was refused). too_long counts the texts left as they were because
// they would have grown too long.
bool RenameLabelsOfStep(const ConstructionRecord& step, const FigureTables& tables, std::span<std::string> texts,
                        bool backward, int& too_long);

}  // namespace engine
