#pragma once
// The attached copy (kind 155) of a file without the revision saved in a hyperbolic window under the
// map that shifts the coordinates of the model shown by C - A and then turns them about C through
// the angle from the shifted B to D and scales their distance from C by |CD| / |AB| (a hyperbolic
// turn and dilation about C, the angle and the ratio measured in those coordinates). That map is no
// similarity of the window: its copy lands elsewhere than the similarity carrying A onto C and B
// onto D, its image of B misses D, and it copied a circle about the image of its centre from the
// image of its first listed point only when that point was chosen (kCirclesOfFirstListedPoints).
//
// Such a step, which carries no mark of its map (it lacks kCopiesInStoredModel), is run on its
// first replay after reading by the similarity of today's copies; when that does not end at the
// counts of points, lines and circles it recorded when it was saved, by the shift and the turn,
// kept only when that ends there. When both end there, the one that puts more of the step's points
// where the file keeps them is kept, the similarity when neither does. What it learned is kept beside it (LearnedStepRules) and, when
// the figure is saved again, in the flag bit kAttachesByShiftAndTurn (engine/step_marks.h), so that
// it opens, drags, undoes and redoes the same. The map acts on the coordinates of the model shown,
// as it did when the step was saved.

#include <array>
#include <functional>
#include <vector>

#include "engine/step_marks.h"
#include "kernel/construction_record.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "plane/transform_images.h"

namespace engine {
class StepEngine;
}

namespace plane {

using engine::AttachesByShiftAndTurn;

// Whether the current attached copy runs by the shift and the turn: marked so, or learned so on its
// first replay after reading.
bool RunsByShiftAndTurn(const engine::StepEngine& e, const TransformImages& images);

// Whether the current attached copy is to learn its map on this run: a step of the history read
// from a file without the revision, in a hyperbolic window, with no mark of its map and nothing
// learned of it yet.
bool LearnsAttachMap(const engine::StepEngine& e, const TransformImages& images);

// Runs the current attached copy (run, which reads RunsByShiftAndTurn) by the similarity and again
// by the shift and the turn from the tables as they stood before it; the shift and the turn are kept
// when only they end at the step's recorded counts, or when both do and they put more of its points
// at the places the tables held past their last point before it (a file's, on the first run after
// reading); else the similarity's run is made again. What it learned is kept in images. The result
// of the run kept.
int LearnAttachMap(engine::StepEngine& e, TransformImages& images, const std::function<int()>& run);

// The images by the shift and the turn of the points chosen in the point table, at their indices in
// moved (sized for the point table), for the copy that carries a onto c and turns b towards d
// (abcd). False when a and b coincide or an image leaves the hyperbolic plane.
bool ShiftAndTurnImages(const engine::StepEngine& e, const std::array<int, 4>& abcd,
                        std::vector<kernel::Point2>& moved);

// Makes the copy by the shift and the turn of the chosen points (merging images with points already
// there when merge is set), its lines and circles as the step was saved: 0, or the failure.
int AttachByShiftAndTurn(engine::StepEngine& e, const std::array<int, 4>& abcd, bool merge,
                         const kernel::LinePen* pen, TransformImages& images);

// Writes into the step the map an attached copy of an earlier file learned: the mark
// kAttachesByShiftAndTurn.
void KeepLearnedAttachMap(const TransformImages& images, kernel::ConstructionRecord& step);

}  // namespace plane
