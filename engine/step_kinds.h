#pragma once
// What each step kind 11..599 is, written once as data: how the dispatcher runs it, which of its
// operands name which objects, how many objects it makes, and whether its result depends on more
// than its operands. The dispatcher, the history reader (which refuses records that do not fit
// their kind), the descriptions and the drag path (which replays only the steps downstream of
// what moved) all read this table.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kernel/construction_record.h"

namespace engine {

inline constexpr int kFirstStepKind = 11;
inline constexpr int kLastStepKind = 599;
inline constexpr int kStepKindCount = kLastStepKind - kFirstStepKind + 1;  // 589

enum class StepDispatch : std::uint8_t {
  kNone,       // no operation: the step does nothing
  kWindow,     // a per-kind operation of the window layers
  kOwn,        // a routine of the step layer itself
  kLibrary,    // a polyhedron of the library, by its solid code
};

// What an operand slot holds.
enum class OperandKind : std::uint8_t {
  kUnused,      // must be none (0xFFFF) in a record of a kind whose layout is exact
  kPoint,       // a point index
  kPointOrNone, // a point index or none
  kLine,        // a line index, or an axis
  kLineOrNone,  // a line index, an axis, or none
  kCircle,
  kHypercycle,
  kHorocycle,
  kLabel,       // a label id, or none
  kNumber,      // a count, mode or option of the kind
  kAttribute,   // one word of a colour/thickness/style triple, stored one less than its value
  kAny,         // written by the executor, or a marker (long text, degenerate code)
  kFace,        // a face of a figure in space, by its index
  kSurface,     // a curve or curved surface of a figure in space, by its index
  kPointOrAxis, // a point index, or a coordinate axis in space (-10 x, -20 y, -30 z)
  kSurfaceNumber,  // a curve or curved surface in space by its object number (0 or none: none)
};

// How the operands are laid out beyond the fixed slots.
enum class OperandForm : std::uint8_t {
  kFixed,          // only the slots of the table
  kPointRun,       // points from slot 0 while not none (at most 24 before the closing none)
  kVectorPairs,    // slot 0 n, slots 1..2n tail/head point pairs, slot 2n+1 the start point
  kDeletionTriples,// (point, point, object) triples from slot 0 while the triple's first is a point
  kCountedObjects, // slot 0 n, slots 1..3 attributes, then n line or circle indices
  kCircleRing,     // slot 0 n, 1 mode, 2 points, 3 circles, 4..6 attributes
  kToggledRecord,  // slot 0 the face (flag clear) or curved element (flag set) the step changes
  kHingedPolygon,  // slot 3 n (3 to 24), plus 1000 when n reference points follow from slot 11
  kCuttingPlane,   // slots 0 to 4 the plane in space by the kind and the flag byte (CuttingPlanePoints)
  kVertexRun,      // the vertices of a face from slot list_from while not none (before slot 36)
};

// Why a step must be replayed even when none of its operands moved.
enum StepKindFlag : std::uint16_t {
  kUsesView = 1 << 0,         // places objects relative to the view
  kUsesRandom = 1 << 1,       // draws random values while the step is new
  kUsesCounter = 1 << 2,      // takes the next unit tag
  kUsesWindowSize = 1 << 3,   // the window's size or pixel scale
  kEvaluatesTexts = 1 << 4,   // typed expressions that may name points, sliders and functions
  kMovesOtherPoints = 1 << 5, // moves or copies points it did not make (transformations)
  kOpaque = 1 << 6,           // operand layout not held in this table: no record check, always replayed
  kExactLayout = 1 << 7,      // every slot outside the table must be none
  kVariableCount = 1 << 8,    // the number of objects it makes depends on the figure
  kLabelsOnly = 1 << 9,       // changes labels only: points made again keep theirs, so it never runs again
  kReadsAllLines = 1 << 10,   // acts on every line: runs again when any line was made again
  kRebuildsAboutItsPoints = 1 << 11,  // rebuilds its shape about its own points as they stand
  kReadsAllFaces = 1 << 12,   // acts on every face: runs again when any face was made again
  kRunsAtEveryReplay = 1 << 13,  // finds what it acts on otherwise than through its operands (a curved
                                 // element by its object number, a face by its vertices)
  kKeepsMotionFrame = 1 << 14,   // places a point of its own by a direction or the coordinates of the
                                 // hyperbolic model, in the frame of the motions of the whole figure it
                                 // keeps (step_frames.h)
  kHoldsCopyMotion = 1 << 15,    // copies by a similarity it keeps as the motions of the whole figure
                                 // carried it, from a revision on (magnified_copy_record.h)
};

// The map by which a step of the plane's transformations and copies carries the points it moves
// onto their images; plane/step_map.h builds it from the step's record.
enum class StepMapKind : std::uint8_t {
  // Moves or copies no points by a map of the plane.
  kNone,
  // A motion of the window's geometry (translation, rotation with dilation, reflection, glide
  // reflection): it carries the window's circles onto circles about the images of their centres.
  kIsometryOfWindow,
  // A similarity of the model's coordinates (an attached copy, a magnified copy, a figure attached
  // from a source window): it carries the circles of the drawing onto circles about the images of
  // their centres. In a hyperbolic window the coordinates are the disk's, whichever model it shows.
  kSimilarityOfModel,
  // An inversion in a circle: lines and circles become circles and lines; no centre is kept.
  kInversion,
  // A turn with a change of scale about a point: a similarity in the plane window, a motion of a
  // hyperbolic window only when its factor is 1. Otherwise it is no motion there: it carries no
  // line onto a line and no circle onto a circle, so the copies drawn through the images of a
  // line's points and about the images of centres are no images, and each lists only the images
  // that lie on it as drawn.
  kRotationWithDilation,
};

// The copies: the magnified copy (Units > Duplicate) in the plane windows and in space, and the
// attached copy of a figure (Units > Polygon > Attach > Figure).
inline constexpr int kMagnifiedCopyKind = 90;
inline constexpr int kMagnifiedCopyInSpaceKind = 390;
inline constexpr int kAttachedCopyKind = 155;

// What a step makes when it runs (or reserves when it fails).
struct StepCreates {
  std::int16_t points = 0;
  std::int16_t lines = 0;
  std::int16_t circles = 0;
  std::int16_t hypercycles = 0;
  std::int16_t horocycles = 0;
};

inline constexpr int kMaxSlotsPerKind = 16;

struct OperandSlot {
  std::uint8_t slot = 0;
  OperandKind kind = OperandKind::kUnused;
};

struct StepKindInfo {
  StepDispatch dispatch = StepDispatch::kNone;
  std::uint16_t operation = 0;     // index of the operation (window or own list)
  std::uint16_t library_code = 0;  // kLibrary: the solid code (597 chooses by its flag byte)
  OperandForm form = OperandForm::kFixed;
  std::uint8_t slot_count = 0;
  std::array<OperandSlot, kMaxSlotsPerKind> slots{};
  StepCreates creates;
  std::uint16_t flags = kOpaque;
  OperandKind list_kind = OperandKind::kUnused;  // the objects of a deletion or attribute list
  std::string_view name;  // the name of its operation
  std::uint8_t list_from = 0;   // kVertexRun: the first vertex slot
  std::uint8_t own_texts = 0;   // bit k: text k+1 is written by the step from what it finds, never typed
  // The plane's transformations and copies: the map of the kind, and whether its steps copy the
  // lines, circles and fills through the points they move, in the pen they keep for their images
  // (a figure attached from a source window makes its own).
  StepMapKind map = StepMapKind::kNone;
  bool copies_curves = false;

  bool Has(StepKindFlag flag) const { return (flags & flag) != 0; }
  // True when the step must run in every replay, moved operands or not.
  bool AlwaysReplayed() const;
};

// Whose operand layouts a history follows: the plane windows and the ball share every layout; in
// space a few kinds the plane also has name other objects in their operands (the common
// perpendicular takes the four points of its two lines).
enum class StepLayouts : std::uint8_t { kPlane, kSpace };

// The entry of a kind; a kind outside 11..599 gets an entry that does nothing.
const StepKindInfo& StepKindEntry(int kind, StepLayouts layouts = StepLayouts::kPlane);
std::span<const StepKindInfo, kStepKindCount> StepKindTable();

// The solid code a library step builds: its entry's code, 1125 or 1126 for kind 597 by the flag
// byte (set: 1126); 0 when the kind is not a library kind.
int LibrarySolidCode(int kind, std::uint8_t flag);

// Checks a record read from a file against its kind: every object operand in range (or none
// where allowed), counts within the 40 operands, the slots an exact layout leaves free empty.
// 0 when it fits, else message 1 ("cannot understand").
int CheckStepOperands(const kernel::ConstructionRecord& record, StepLayouts layouts = StepLayouts::kPlane);

// The object operands of a step, each handed to visit(kind, index); lists are walked by their
// form. Only the operands the table knows are visited.
template <class Visit>
void ForEachObjectOperand(const kernel::ConstructionRecord& record, const StepKindInfo& info, Visit&& visit);
// The object slots of a step, each handed to visit(declared kind, slot), lists walked by their
// form: the one reading of a kind's layout for whatever must follow its objects.
template <class Visit>
void ForEachObjectSlot(const kernel::ConstructionRecord& record, const StepKindInfo& info, Visit&& visit);

}  // namespace engine

#include "engine/step_kinds_inl.h"
