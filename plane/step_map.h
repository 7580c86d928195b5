#pragma once
// The map of a plane transformation step, declared once by its kind and built from the step's own
// record: where it sends a position of the window, which centres of circles it carries onto
// centres, and the rule by which the step copies circles.

#include <cstdint>
#include <vector>

#include "engine/geometry_model.h"
#include "engine/step_kinds.h"
#include "engine/step_marks.h"
#include "kernel/construction_record.h"
#include "kernel/similarity2.h"
#include "plane/transform_images.h"

namespace plane {

// What the map of a step kind is: its column of the step-kind table (engine/step_kinds.h).
using MapKind = engine::StepMapKind;

// The map of step kind `kind`: kNone for a kind that carries no points onto images.
inline MapKind MapKindOf(int kind) { return engine::StepKindEntry(kind).map; }

// A step with the mark kImagesOfChosenPoints in operand kImageRuleOperand (engine/step_marks.h)
// copies a circle only when its centre and a point listed on it are chosen, through the images of
// its chosen listed points (no image of a point nobody chose); an inversion leaves its own circle
// alone and turns a segment or ray through its centre into the images of its parts on each side. A
// step without the mark copies circles as it did when it was saved.
using engine::CopiesByChosenPoints;
// A step of a file without the revision (kUnrevisedStep) was saved under one of two rules, which its
// first replay after reading tells from the table ends it recorded (LearnedStepRules): a circle
// about a chosen centre copied only when its first listed point is chosen, about the image of the
// centre, through the images of its listed points, its arc turned the way the map turns (an
// inversion turns a circle through its centre into the line through those images); or copied
// through the images of the points on it as an unmarked step copies it now. Saved again, a step of
// the first rule keeps the mark kCirclesOfFirstListedPoints (engine/step_marks.h).
using engine::CopiesByFirstListedPoints;
// Whether the step may have been saved under either rule: a step of such a file with no mark.
bool MayCopyByFirstListedPoints(const kernel::ConstructionRecord& step);

// The map of a step: its kind's declaration, where it sends positions, and its copying rule:
// which centres it keeps (a similarity of the disk's coordinates, kCopiesInStoredModel, keeps
// those of the circles of the drawing only while the disk is shown; a magnified copy without that
// mark keeps every centre, as its steps were saved), whether a circle's copy goes through the
// images of its chosen points only, and whether each copy lists only the images that lie on it as
// drawn (a similarity of the disk's coordinates in a hyperbolic window, whose copy of a line is no
// line of the window; a turn with a change of scale that is no motion).
// A magnified copy of kRevisionCopyStaysWhole also puts every point it makes besides its images
// (the centres of its circles, the starts of its arcs) in its unit with them; in a hyperbolic window
// it stays whole (see similarity_copies.h).
struct StepMap {
  MapKind kind;
  PlaneMap at;
  KeptCentres kept;
  bool byChosenPoints;
  bool listsOnlyPointsOnCopies;
  bool madePointsInUnit = false;
  bool staysWhole = false;
  // The chosen points gone now whose images keep their slots empty (AddImagePoints).
  std::vector<int> goneSources;
};
// The rules a step's map follows: those of its kind, or those of an attached copy of a file without
// the revision that attaches by the shift and the turn (older_attached_copies.h). That map is no
// motion of the window: it is taken as a turn with a change of scale that is none, each copy
// listing only the images that lie on it as drawn, every circle about the image of its centre, and
// its circles copied by the rule its run learned.
enum class MapRules : std::uint8_t { kOfItsKind, kShiftAndTurn };
// factor: the change of scale of a turn with a change of scale (1 for every other kind).
StepMap MapOfStep(const kernel::ConstructionRecord& step, const engine::GeometryModel& model, PlaneMap at,
                  kernel::Real factor = 1, MapRules rules = MapRules::kOfItsKind);

// The images of the moved points at moved (with merge, an image falling on an existing point is
// that point), then of the lines and circles through them, by the step's map (a copy that stays
// whole, run again, makes its circles of the window as kept says, its sources that stand away from
// where it copied them as standing says); the step's table ends recorded or restored. 0, or the
// message of a full point table.
int MakeImages(engine::StepEngine& e, const std::vector<kernel::Point2>& moved, bool merge, int tag,
               const StepMap& map, const kernel::LinePen* pen, TransformImages& images,
               const KeptCopy* kept = nullptr, const StandingSources* standing = nullptr);

// Takes off circle c's list, its first point kept, every point that does not lie on it as drawn.
void ListOnlyPointsOnDrawnCircle(engine::StepEngine& e, int c);

// Whether a point given in the model's coordinates (the disk's in a hyperbolic window) is a point
// of the window's plane.
bool InHyperbolicPlane(const engine::GeometryModel& model, const kernel::Point2& disk);
// The same, where a point at the edge of the disk within rounding (the image of a point of the edge,
// which the rounding puts just inside or just outside) is no point of the plane either.
bool InHyperbolicPlaneOffItsEdge(const engine::GeometryModel& model, const kernel::Point2& disk);
// Where similarity s of the model's coordinates sends point p given in them, in the coordinates
// the window holds; false when the image lies outside the hyperbolic plane.
bool ModelSimilarityImage(const engine::GeometryModel& model, const kernel::Similarity2& s, kernel::Point2 p,
                          kernel::Point2& image);

}  // namespace plane
