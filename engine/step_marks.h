#pragma once
// The marks a step carries that say by which rule it makes its objects, declared once beside the
// step-kind table: which kinds carry each, in which windows, where it lives in the record (an
// operand slot holding a value, or the flag byte) and who writes it.
//
// A step a command makes gets the current revision and, once, where it first runs, every mark its
// kind declares as written when made (WriteNewStepMarks, called by the engine's one path for new
// steps); the marks that carry what the command knows (the figure it attached, the parameter it
// clicked, the texts it renamed) are written by that command through SetMark. A copy of a step (a
// macro's, begun by StepHistory::BeginCopiedStep) keeps its source's marks and revision and gets
// none, so that it makes what its source made; a replay, Undo, Redo or a model switch runs the
// record as it stands. Each meaning is read through its one predicate below.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/geometry_model.h"
#include "kernel/construction_record.h"

namespace engine {

// Where the marks live.
// A transformation (kinds 145 to 148, 150, 155) made now copies a circle only when its centre and a
// point listed on it are chosen, through the images of its chosen listed points (no image of a
// point nobody chose); an inversion leaves its own circle alone and turns a segment or ray through
// its centre into the images of its parts on each side. One without it copies circles as it did
// when it was saved.
inline constexpr std::size_t kImageRuleOperand = 35;
inline constexpr std::uint16_t kImagesOfChosenPoints = 1;
// Such a transformation of a file without the revision, whose first replay after reading found it
// saved under the rule that copied a circle about a chosen centre only when its first listed point
// was chosen (plane/step_map.h), keeps that rule, when saved again, in the same operand.
inline constexpr std::uint16_t kCirclesOfFirstListedPoints = 2;
// Such a transformation made now (in the plane and on the ball) keeps a point slot for every image
// of a chosen point and a line slot for every line through two images (plane/transform_images.h).
inline constexpr std::size_t kImageSlotsOperand = 34;
inline constexpr std::uint16_t kKeepsImageSlots = 1;
// Such a transformation of a file without the revision keeps, when saved again, which of its images
// fell on points on its first replay after reading, in the words a marked step uses, with this value
// in the same operand (plane/transform_images.h).
inline constexpr std::uint16_t kLearnedMergedImages = 2;
// A magnified copy (kind 90) saved without the similarity it was made by (a file without the
// revision, or one of revision 1 that computed it on each run: plane/revision_one_rules.h) keeps,
// when saved again, the similarity its first run after reading found it made by, in its parameters as a copy made now keeps it, with
// this value in this operand (plane/similarity_copies.h).
inline constexpr std::size_t kLearnedSimilarityOperand = 34;
inline constexpr std::uint16_t kLearnedCopySimilarity = 1;
// A copy by a similarity (kinds 90, 155), an inversion (148) and an attached figure (157) made now,
// and a circle an attachment copied (95), compute in a hyperbolic window in the disk's coordinates
// whichever model it shows (plane/similarity_copies.h).
inline constexpr std::uint8_t kCopiesInStoredModel = 0x80;
// A circle or arc an attachment copied into a hyperbolic window (kind 95) is the image of the
// source's circle, drawn about a centre of its own (plane/similarity_copies.h).
inline constexpr std::uint8_t kDrawsImageOfAttachedCircle = 0x40;
// A line (kinds 111, 116, 117) or a circle or arc (95) an attachment copied lists the points of the
// attached figure its source listed (engine/step_contract.h).
inline constexpr std::uint8_t kCopiesAttachedObject = 1;
// A dilation (kind 444) or a magnified copy (390) in space made now scales the curves and curved
// surfaces it copies (solid/transform_steps.h).
inline constexpr std::uint8_t kScalesCurves = 2;
// An arc from one point to another (kind 93) made now turns as asked in every window; one without
// it read from a file is given on its first run the rule its file's places tell, by one of the two
// bits (plane/circle_arc_executors.cpp).
inline constexpr std::uint8_t kArcTurnsAsAsked = 2;
inline constexpr std::uint8_t kArcTurnsBySignedAngle = 4;
// A circle-circle intersection (kind 105) made now counts the points placed on its circles among
// the points they share; one without it read from a file is given on its first run the rule its
// file's places tell, by one of the two bits (plane/intersection_executors.cpp).
inline constexpr std::uint8_t kCountsPlacedPoints = 1;
inline constexpr std::uint8_t kCountsOthersOnly = 2;
// An excircle (kind 134) made now in a hyperbolic window keeps a place in each of the three curve
// tables (engine/step_contract.h).
inline constexpr std::uint8_t kKeepsCurvePlaces = 1;
// A point placed on a segment, circle, hypercycle or horocycle (kinds 201, 202, 207, 209) carries
// the parameter it was placed at (engine/step_contract.h).
inline constexpr std::uint8_t kCarriesParameter = 1;
// A point typed by its coordinates (kind 122) in the upper half-plane says so; any other
// flag means the disk (engine/step_contract.h).
inline constexpr std::uint8_t kTypedInHalfPlane = 1;
// A relabel or swap (kinds 120, 123) made now keeps which texts it renamed (engine/relabel_steps.h).
inline constexpr std::uint8_t kKeepsRenamedTexts = 1;
// A point clicked onto a circle (kind 202) in a hyperbolic window without the revision
// kRevisionPlaceOnDrawnArcKeptAcrossModels, whose circle is one of the plane of the drawing, is
// given on its first run the rule its file tells: it keeps its place when the window changes model
// (its share of the arc is the disk's), or it keeps its share of the arc, which the model shown
// draws (plane/stored_shares.cpp).
inline constexpr std::size_t kShareRuleOperand = 35;
inline constexpr std::uint16_t kKeepsPlaceAcrossModels = 1;
inline constexpr std::uint16_t kKeepsShareAcrossModels = 2;
// An attached copy (kind 155) in a hyperbolic window without the revision, whose first run after
// reading found it saved under the map that shifts the coordinates shown by A to C and then turns and
// scales them about C (plane/older_attached_copies.h), keeps that map, when saved again, by this bit.
inline constexpr std::uint8_t kAttachesByShiftAndTurn = 0x20;

// The meanings.
enum class StepMark : std::uint8_t {
  ImagesOfChosenPoints,
  CirclesOfFirstListedPoints,
  KeepsImageSlots,
  LearnedMergedImages,
  LearnedCopySimilarity,
  CopiesInStoredModel,
  DrawsImageOfAttachedCircle,
  CopiesAttachedObject,
  ScalesCurves,
  ArcTurnsAsAsked,
  ArcTurnsBySignedAngle,
  CountsPlacedPoints,
  CountsOthersOnly,
  KeepsCurvePlaces,
  CarriesParameter,
  TypedInHalfPlane,
  KeepsRenamedTexts,
  KeepsPlaceAcrossModels,
  KeepsShareAcrossModels,
  AttachesByShiftAndTurn,
};

// The windows whose steps get a mark, as bits.
enum MarkWindow : std::uint8_t {
  kEuclideanWindow = 1,
  kHyperbolicWindow = 2,
  kBallWindow = 4,
  kSpaceWindow = 8,
  kPlaneWindows = kEuclideanWindow | kHyperbolicWindow,
};
// The window of an engine's geometry and dimension.
std::uint8_t MarkWindowOf(const GeometryModel& model, int dimension);

// Where a mark lives in the record.
enum class MarkPlace : std::uint8_t {
  kOperandValue,  // operand `slot` holds `value`
  kFlagBits,      // the flag byte has the bits of `value` set
  kFlagValue,     // the flag byte is `value`
};

// Who writes a mark.
enum class MarkWriter : std::uint8_t {
  kWhenMade,  // WriteNewStepMarks, on every step of the kind a command makes in the windows named
  kCommand,   // the command that makes the step, with what it carries (SetMark)
  kFirstRun,  // the first run of a step read without its kind's mark, as its file's places tell
};

inline constexpr std::size_t kMarkKinds = 6;

struct StepMarkEntry {
  StepMark mark;
  std::array<std::uint16_t, kMarkKinds> kinds;  // the kinds that carry it, 0 after the last
  std::uint8_t windows;
  MarkPlace place;
  std::uint8_t slot;  // kOperandValue: the operand slot
  std::uint16_t value;
  MarkWriter writer;
  std::string_view meaning;
};

// Every mark, once for each writer of it.
std::span<const StepMarkEntry> StepMarkTable();

// Whether steps of the kind carry the mark.
bool KindCarries(StepMark mark, int kind);
// How each kind below kTabledMarkKinds carries each mark declared up to AttachesByShiftAndTurn, as
// its first entry says, worked out when compiling: the word it lives in (an operand slot, or
// kFlagWord for the flag byte), whether any of the value's bits marks the step there (else the word
// holds the value), and the value; a kind that carries no such mark reads the flag byte for no bit.
// HasMark and SetMark read it inline, since a replay asks for marks at every step and an attachment
// writes them on every copy; other kinds and marks are looked up in the whole table.
struct MarkTest {
  std::uint8_t slot = 0;
  std::uint8_t anyBit = 0;
  std::uint16_t value = 0;
};
inline constexpr std::uint8_t kFlagWord = 0xFF;
inline constexpr MarkTest kNoMarkTest{kFlagWord, 1, 0};
inline constexpr int kTabledMarkKinds = 1024;
inline constexpr std::size_t kTabledMarks = static_cast<std::size_t>(StepMark::AttachesByShiftAndTurn) + 1;
extern const std::array<std::array<MarkTest, kTabledMarkKinds>, kTabledMarks> kMarkTests;
bool HasUntabledMark(const kernel::ConstructionRecord& step, StepMark mark);
void SetUntabledMark(kernel::ConstructionRecord& step, StepMark mark);

// The one reading of each mark: the step is of a kind that carries it, and carries it.
[[gnu::always_inline]] inline bool HasMark(const kernel::ConstructionRecord& step, StepMark mark) {
  const auto m = static_cast<std::size_t>(mark);
  if (m >= kTabledMarks || step.kind >= kTabledMarkKinds) return HasUntabledMark(step, mark);
  const MarkTest& test = kMarkTests[m][step.kind];
  const unsigned word = test.slot == kFlagWord ? step.flag : step.operands[test.slot];
  return test.anyBit != 0 ? (word & test.value) != 0 : word == test.value;
}
// Writes the mark into a step of a kind that carries it (nothing for another kind).
[[gnu::always_inline]] inline void SetMark(kernel::ConstructionRecord& step, StepMark mark) {
  const auto m = static_cast<std::size_t>(mark);
  if (m >= kTabledMarks || step.kind >= kTabledMarkKinds) {
    SetUntabledMark(step, mark);
  } else if (const MarkTest& test = kMarkTests[m][step.kind]; test.slot != kFlagWord) {
    step.operands[test.slot] = test.value;
  } else {
    step.flag = static_cast<std::uint8_t>(test.anyBit != 0 ? step.flag | test.value : test.value);
  }
}
// Takes off the step every mark its kind carries, as a file of a program before the marks holds it.
void ClearMarks(kernel::ConstructionRecord& step);
// Writes into a step a command made every mark its kind declares as written when made in the
// window (a MarkWindow bit).
void WriteNewStepMarks(kernel::ConstructionRecord& step, std::uint8_t window);

// The predicates of the meanings (see the places above).
inline bool CopiesByChosenPoints(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::ImagesOfChosenPoints);
}
inline bool CopiesByFirstListedPoints(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::CirclesOfFirstListedPoints);
}
inline bool KeepsImageSlots(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::KeepsImageSlots);
}
inline bool LearnedCopySimilarity(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::LearnedCopySimilarity);
}
inline bool CopiesInStoredModel(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::CopiesInStoredModel);
}
inline bool DrawsImageOfAttachedCircle(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::DrawsImageOfAttachedCircle);
}
inline bool CopiesAttachedObject(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::CopiesAttachedObject);
}
inline bool ScalesCurves(const kernel::ConstructionRecord& step) { return HasMark(step, StepMark::ScalesCurves); }
inline bool KeepsCurvePlaces(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::KeepsCurvePlaces);
}
inline bool CarriesParameter(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::CarriesParameter);
}
inline bool KeepsRenamedTexts(const kernel::ConstructionRecord& step) {
  return HasMark(step, StepMark::KeepsRenamedTexts);
}
// A point on an arc of the drawing that keeps its share of the arc, not its place, across a change
// of model: a step of an earlier program whose file told so.
inline bool KeepsShareAcrossModels(const kernel::ConstructionRecord& step) {
  return !kernel::StepRevisionHas(step.revision, kernel::kRevisionPlaceOnDrawnArcKeptAcrossModels) &&
         HasMark(step, StepMark::KeepsShareAcrossModels);
}
// An attached copy of an earlier program's file that attaches by the shift and the turn, as its file
// told.
inline bool AttachesByShiftAndTurn(const kernel::ConstructionRecord& step) {
  return step.revision == kernel::kUnrevisedStep && HasMark(step, StepMark::AttachesByShiftAndTurn);
}

}  // namespace engine
