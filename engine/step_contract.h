#pragma once
// What every plane (and later hyperbolic or spherical) step executor shares: the objects a step
// makes, the room check before anything is written, the placeholders a failed step leaves so that
// every later step keeps its indices, and the storing of points built in the Poincare disk into
// the model the window holds its points in.
//
// An executor in one file:
//   1. read its operands and texts from engine.current();
//   2. if (int code = CheckRoom(engine, creates)) return FailStep(engine, creates, code);
//   3. test its inputs; on a failure return FailStep(engine, creates, code);
//   4. create its points first, then the lines and circles joining them;
//   5. write its description through engine.ExpandTemplate when out is not null.

#include <array>
#include <cstdint>

#include "engine/figure_tables.h"
#include "engine/geometry_model.h"
#include "engine/step_kinds.h"
#include "engine/step_marks.h"

namespace engine {

class StepEngine;

// Message number of a full circle table.
inline constexpr int kMsgTooManyCircles = 147;

// What the current step makes, from the step-kind table.
StepCreates CreatesOfCurrentStep(const StepEngine& engine);

// 0 when the tables can take everything in creates; else 4 ("no more room"), or 147 when only
// the circle table is full.
int CheckRoom(const FigureTables& tables, const StepCreates& creates);

// A step that cannot make its objects: reserves the placeholders of creates (as far as the
// tables take them) and returns code.
int FailStep(StepEngine& engine, const StepCreates& creates, int code);

// After a step whose points are all computed from other objects failed: the placeholders it left
// past point lastBefore hold the origin, not where their points last stood (before a drag made the
// step fail, or as Undo kept them for Redo), so the place a figure file keeps for a point that is
// not there never hangs on the history.
void PlaceholdersAtOrigin(StepEngine& engine, int lastBefore);

// The start of a step built on the triangle of its operands 0 to 2: the room check, then the
// triangle (StepTriangle: the vertices, their names in the step's first text, their common tag
// or -1). On a failure the placeholders are left and the code is returned.
int BeginTriangleStep(StepEngine& engine, const StepCreates& creates, std::array<int, 3>& vertices, int& tag);

// A point computed in the unit disk, stored in the window's model (mapped to the upper half-plane
// when the window holds its points there).
kernel::Point2 StoredFromDisk(const GeometryModel& model, kernel::Point2 p);
// A stored point of a hyperbolic window in the disk model.
kernel::Point2 DiskFromStored(const GeometryModel& model, kernel::Point2 p);

// A point placed on a segment, circle, hypercycle or horocycle (kinds 201, 202, 207, 209) stands at
// the parameter its point's attributes keep, where a drag changes it. A step with the flag byte
// kCarriesParameter (engine/step_marks.h) brings the parameter its point is made at in its
// parameter 0, whichever path made it (a click, a macro); a step without it (saved before points
// carried it) finds it in the attributes the file keeps.
void CarryParameter(kernel::ConstructionRecord& step, kernel::Real parameter);
// The parameter of the point the current step places, in the attributes of the next point: a new
// step that carries its parameter puts it there first.
kernel::Real& PlacedParameter(StepEngine& engine);

// An excircle (kind 134) made in a hyperbolic window, where its curve may be a circle, a hypercycle
// or a horocycle, keeps a place in each of the three tables whichever it is, and says so by the
// flag byte kKeepsCurvePlaces (engine/step_marks.h). One without it keeps the places of its four
// points and its circle only, so that the steps after it name the objects they named when it was
// saved.

// A line (kinds 111, 116, 117) or a circle or arc (kind 95) that an attachment copied from the
// figure of a source window says so by the flag bit kCopiesAttachedObject (engine/step_marks.h). It
// lists, besides its own points, the points of the attached figure its source listed (points placed
// on it, where it met others), from operand kCopiedListFrom while not none, each where its place
// along the object puts it; in a hyperbolic window such a circle is the circle of the plane of the
// drawing about its centre, the image of the source's circle under the similarity that placed the
// figure. A step without the mark lists its own points only and is the window's circle about its
// centre.
inline constexpr std::size_t kCopiedListFrom = 6;
// Lists the points of the current step's run on its line (onCircle false) or circle `index`, when
// the step copies an attached object; the points that exist only.
void ListCopiedPoints(StepEngine& engine, bool onCircle, int index);

// A point at typed coordinates (kind 122) keeps in its flag byte the model its numbers were typed
// in: kTypedInHalfPlane (engine/step_marks.h) the upper half-plane; 0 the disk, or the Euclidean
// plane.
// The flag for numbers typed in the model the window shows.
std::uint8_t TypedModelFlag(const GeometryModel& model);
// The point typed numbers give, in the model the window holds its points in.
kernel::Point2 StoredFromTyped(const GeometryModel& model, std::uint8_t typedModel, kernel::Point2 p);

}  // namespace engine
