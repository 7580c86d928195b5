#pragma once
// The slots a transformation that keeps its image slots (or a magnified copy) keeps for the images
// of the lines and circles a drag took away (kRevisionCurvesThroughGoneSourcesKeepSlots): a line or circle that is
// gone while the step that made it draws it through chosen points has its image's slot kept empty,
// so that its image takes that slot when it comes back and the images after it keep theirs.
//
// A gone line or circle lists no points, so what it would list is read from the step that made it,
// which stays the same on every path the figure takes (a drag, Undo and Redo, a file): the points
// that step reads and the points it makes.

#include <cstdint>
#include <span>

#include "engine/step_engine.h"
#include "plane/transform_images.h"

namespace plane {

// Whether the step run by e keeps the slots of the images of gone lines and circles.
bool KeepsSlotsOfGoneCurves(const engine::StepEngine& e);

// Whether gone line l (made before the step) keeps a slot for its image: the step that made it
// draws it through two chosen points (a selected point, or one of goneSources, the chosen points
// that are gone); a line of a chain of segments through its own two points.
bool GoneLineKeepsImageSlot(const engine::StepEngine& e, std::span<const int> goneSources, int l);

// Whether gone circle c (made before the step) keeps a slot for its image: two of the points the
// step that made it reads or makes (its centre and a point on it) are chosen.
bool GoneCircleKeepsImageSlot(const engine::StepEngine& e, std::span<const int> goneSources, int c);

// How many distinct chosen points (selected, or among goneSources) the step that made gone line l
// (circle c) draws it through, as GoneLineKeepsImageSlot (GoneCircleKeepsImageSlot) counts them.
int ChosenPointsOnGoneLine(const engine::StepEngine& e, std::span<const int> goneSources, int l);
int ChosenPointsOnGoneCircle(const engine::StepEngine& e, std::span<const int> goneSources, int c);

// Whether one of goneSources (chosen points that are gone) would be listed on the standing line or
// circle `index` of the kind, which lists `listed`, were it there: the step that made the point reads
// that line or circle, or two of the points it lists (a meeting of two segments by their ends).
bool GoneSourceWouldLieOn(const engine::StepEngine& e, std::span<const int> goneSources, engine::OperandKind kind,
                          int index, std::span<const std::uint16_t> listed);

// How many of goneSources would be listed on the standing line or circle `index`, as
// GoneSourceWouldLieOn finds each.
int GoneSourcesThatWouldLieOn(const engine::StepEngine& e, std::span<const int> goneSources, engine::OperandKind kind,
                              int index, std::span<const std::uint16_t> listed);

// Whether the standing line l, which lists `moved` chosen points with images on this run, keeps the
// slot of its image empty for a step of kRevisionLinesLosingAGoneSourceKeepSlots: fewer than two
// of them, but two or more with the gone chosen points that would lie on it, so that its image
// takes that slot when they come back.
bool StandingLineKeepsSlotForGoneSources(const engine::StepEngine& e, std::span<const int> goneSources, int l,
                                         int moved);

// How many gone circles before the step keep a slot (each may keep a point slot for a centre of
// its own too).
int GoneCirclesKeepingSlots(const engine::StepEngine& e, std::span<const int> goneSources);

}  // namespace plane
