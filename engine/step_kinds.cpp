#include "engine/step_kinds.h"

#include <iterator>
#include <string_view>

#include "engine/figure_tables.h"
#include "engine/step_operations.h"

namespace engine {

namespace {

using kernel::kNoOperand;

enum WindowOperationIndex : std::uint16_t {
#define KV_ENUM(kind, name) kWin_##name##_##kind,
  KV_WINDOW_STEP_OPERATIONS(KV_ENUM)
#undef KV_ENUM
};

enum OwnOperationIndex : std::uint16_t {
#define KV_ENUM(kind, name) kOwn_##name##_##kind,
  KV_OWN_STEP_OPERATIONS(KV_ENUM)
#undef KV_ENUM
};

// Reads an operand signature such as "0P 1P 2L 3a 4a 5a 8*": slot number, then its kind: P point,
// p point or none, L line, l line or none, C circle, Y hypercycle, H horocycle, B label, N number, a attribute
// word, * anything; in space F a face and S a curved element by index, R a curved element by its
// object number, X a point or a coordinate axis.
void SetSlots(StepKindInfo& info, std::string_view signature) {
  info.slot_count = 0;
  std::size_t i = 0;
  while (i < signature.size() && info.slot_count < kMaxSlotsPerKind) {
    if (signature[i] == ' ') {
      ++i;
      continue;
    }
    int slot = 0;
    while (i < signature.size() && signature[i] >= '0' && signature[i] <= '9') slot = slot * 10 + (signature[i++] - '0');
    const char code = i < signature.size() ? signature[i++] : '*';
    OperandKind kind = OperandKind::kAny;
    switch (code) {
      case 'P': kind = OperandKind::kPoint; break;
      case 'p': kind = OperandKind::kPointOrNone; break;
      case 'L': kind = OperandKind::kLine; break;
      case 'l': kind = OperandKind::kLineOrNone; break;
      case 'C': kind = OperandKind::kCircle; break;
      case 'Y': kind = OperandKind::kHypercycle; break;
      case 'H': kind = OperandKind::kHorocycle; break;
      case 'B': kind = OperandKind::kLabel; break;
      case 'N': kind = OperandKind::kNumber; break;
      case 'a': kind = OperandKind::kAttribute; break;
      case 'F': kind = OperandKind::kFace; break;
      case 'S': kind = OperandKind::kSurface; break;
      case 'R': kind = OperandKind::kSurfaceNumber; break;
      case 'X': kind = OperandKind::kPointOrAxis; break;
      default: kind = OperandKind::kAny; break;
    }
    info.slots[info.slot_count++] = {static_cast<std::uint8_t>(slot), kind};
  }
}

struct Described {
  int kind;
  std::string_view signature;
  StepCreates creates;
  std::uint16_t flags;
  OperandForm form = OperandForm::kFixed;
  OperandKind list_kind = OperandKind::kUnused;
  std::uint8_t list_from = 0;
  std::uint8_t own_texts = 0;
};

// Texts a step writes itself (bit k for text k + 1).
constexpr std::uint8_t kOwnText1 = 1;
constexpr std::uint8_t kOwnText2 = 2;
constexpr std::uint8_t kOwnText3 = 4;

constexpr std::uint16_t kExact = kExactLayout;
constexpr std::uint16_t kUnit = kUsesCounter | kEvaluatesTexts | kExactLayout | kRebuildsAboutItsPoints;
constexpr std::uint16_t kRandomUnit =
    kUsesRandom | kUsesView | kUsesCounter | kEvaluatesTexts | kRebuildsAboutItsPoints;
constexpr std::uint16_t kTransform = kMovesOtherPoints | kEvaluatesTexts;
constexpr std::uint16_t kTessUnit = kUsesCounter | kEvaluatesTexts | kVariableCount;

// The operand layouts of the kinds whose layouts are fixed; every other kind with an operation
// is opaque (no record check, always replayed).
constexpr Described kDescribed[] = {
    // Tessellation units: no operands; text 1 the inclination.
    // Each takes the next unit tag; the quadrilateral's last two points follow its vertices.
    {11, "", {}, kTessUnit}, {12, "", {}, kTessUnit}, {13, "", {}, kTessUnit}, {14, "", {}, kTessUnit},
    {15, "", {}, kTessUnit}, {16, "", {}, kTessUnit}, {17, "", {}, kTessUnit}, {18, "", {}, kTessUnit},
    {19, "", {}, kTessUnit}, {20, "", {}, kTessUnit}, {21, "", {}, kTessUnit},
    {22, "", {}, kTessUnit | kUsesRandom},
    // Triangles from data and special quadrilaterals.
    {50, "3a 4a 5a 8* 20*", {3, 3}, kUnit}, {51, "3a 4a 5a 8* 20*", {3, 3}, kUnit},
    {52, "3a 4a 5a 8* 20*", {3, 3}, kUnit}, {53, "3a 4a 5a 8* 20*", {3, 3}, kUnit},
    {67, "3a 4a 5a 8* 20*", {3, 3}, kUnit},
    {56, "3a 4a 5a 8*", {4, 4}, kUnit | kUsesView | kUsesRandom},
    {58, "3a 4a 5a 8*", {4, 4}, kUnit | kUsesView | kUsesRandom},
    {63, "3a 4a 5a 8*", {4, 4}, kUnit | kUsesView | kUsesRandom},
    // Random figures and units: the side attributes in 3 to 5.
    {54, "3a 4a 5a", {2, 0, 1}, kRandomUnit | kExact},
    {55, "0N 1N 3a 4a 5a 8*", {}, kRandomUnit | kVariableCount | kExact},
    {57, "3a 4a 5a", {4, 4}, kRandomUnit | kExact}, {59, "3a 4a 5a", {4, 4}, kRandomUnit | kExact},
    {60, "3a 4a 5a", {3, 3}, kRandomUnit | kExact}, {61, "3a 4a 5a", {3, 3}, kRandomUnit | kExact},
    {62, "0N 3a 4a 5a", {}, kRandomUnit | kVariableCount | kExact},
    {64, "3a 4a 5a 8*", {2, 1}, kRandomUnit | kExact | kKeepsMotionFrame},
    {65, "3a 4a 5a", {4, 4}, kRandomUnit | kExact},
    {66, "0N 1N 3a 4a 5a 8*", {}, kRandomUnit | kVariableCount | kExact},
    {71, "3a 4a 5a", {4, 4}, kRandomUnit | kExact}, {72, "3a 4a 5a", {4, 4}, kRandomUnit | kExact},
    {73, "3a 4a 5a", {3, 3}, kRandomUnit | kExact}, {75, "3a 4a 5a", {4, 4}, kRandomUnit | kExact},
    {81, "0P 1P 2L", {1}, kUsesRandom | kExact},
    {82, "0P 1P 2C", {1}, kUsesRandom | kExact},
    // The hyperbolic tessellation: p, q, r, the layers, then its last point and last side.
    {30, "0N 1N 2N 3N 4* 5*", {}, kVariableCount},
    // The spherical tessellation: the family, p, q, r, then its last point and last line.
    {31, "0N 1N 2N 3N 4* 5*", {}, kVariableCount},
    // Circles and arcs.
    {91, "0P 1P 3a 4a 5a", {0, 0, 1}, kExact},
    {92, "0P 1N 3a 4a 5a 8*", {1, 0, 1}, kEvaluatesTexts | kExact | kKeepsMotionFrame},
    {93, "0P 1P 2P 3a 4a 5a", {0, 0, 1}, kExact},
    {94, "0P 1P 3a 4a 5a 8*", {1, 0, 1}, kEvaluatesTexts | kExact},
    {95, "0P 1P 2p 3a 4a 5a", {0, 0, 1}, kExact, OperandForm::kVertexRun, OperandKind::kUnused, 6},
    {208, "", {1, 1}, kExact, OperandForm::kVectorPairs},
    // Points.
    {101, "0P 1P 2L 8*", {1}, kEvaluatesTexts | kExact},
    {102, "0P 1P 2C 8*", {1}, kEvaluatesTexts | kExact},
    {121, "0B", {1}, kExact},
    {122, "8*", {1}, kEvaluatesTexts | kExact},
    {201, "0P 1P 2L", {1}, kExact},
    {202, "0P 1P 2C 35N", {1}, kExact},
    {204, "", {1}, kEvaluatesTexts, OperandForm::kPointRun},
    {207, "0Y", {1}, kExact},
    {209, "0H", {1}, kExact},
    // Intersections. A line that is an axis (-10, -20) names none of its points.
    {100, "0p 1p 2p 3p 4p 5p 6p 7N 8L", {}, kEvaluatesTexts | kVariableCount | kExact},
    {103, "0p 1p 2p 3p 4L 5L 6p", {1}, kExact},
    {104, "0p 1p 2P 3P 4L 5C 6p", {}, kVariableCount | kExact},
    {105, "0P 1P 2P 3P 4C 5C 6p", {}, kVariableCount | kExact},
    // Centres and special points.
    {99, "0P 1P 2P 3L 4L 5L 6a 7a 8a", {4, 0, 1}, kExact},
    {106, "0N 1P 2P 3P 8*", {1}, kEvaluatesTexts | kExact | kKeepsMotionFrame},
    {107, "0P 1P 2P", {1}, kExact},
    {108, "0N", {1}, kEvaluatesTexts},
    {124, "0P 1P 2P", {1}, kExact},
    {125, "0P 1P 2P", {1}, kExact},
    {126, "0P 1P 2P", {1}, kExact | kKeepsMotionFrame},
    {128, "0P 1P 2P", {1}, kExact},
    {129, "0P 1P 3a 4a 5a 8*", {3, 0, 1}, kEvaluatesTexts | kExact | kKeepsMotionFrame},
    {131, "0P 1P 2P 4a 5a 6a", {1, 0, 1}, kExact},
    {132, "0P 1P 2P 3L 4L 5L 6a 7a 8a", {4, 0, 1}, kExact},
    // In the hyperbolic window the excircle is a circle, a hypercycle or a horocycle, and keeps a
    // place in each table whichever it is; the plane's keeps the four points and the circle.
    {134, "0P 1P 2P 3L 4L 5L 6a 7a 8a", {4, 0, 1, 1, 1}, kExact},
    // The polar triangle of a triangle on the ball.
    {170, "0P 1P 2P 4a 5a 6a", {3, 3}, kExact},
    // Lines, angles, perpendiculars, parallels and tangents. A segment, line or ray (and a circle of
    // kind 95) an attachment copied lists the further points of its run from slot 6.
    {111, "0P 1P 3a 4a 5a", {0, 1}, kExact, OperandForm::kVertexRun, OperandKind::kUnused, 6},
    {112, "0N 1L", {}, kExact},
    {113, "0P 1P 2P 3a 4a 5a", {1, 1}, kExact},
    {114, "0P 1P 3a 4a 5a 8*", {1, 1}, kEvaluatesTexts | kExact},
    // A parallel or perpendicular to an axis or along a typed vector names no line by its points.
    {115, "0P 1p 2p 3l 4N 5a 6a 7a", {1, 1}, kEvaluatesTexts | kExact},
    {116, "0P 1P 3a 4a 5a", {0, 1}, kExact, OperandForm::kVertexRun, OperandKind::kUnused, 6},
    {117, "0P 1P 3a 4a 5a", {0, 1}, kExact, OperandForm::kVertexRun, OperandKind::kUnused, 6},
    {118, "0C 1P 2P", {3, 0, 1}, kExact},
    {119, "0P 1P 2P 3L 4a 5a 6a", {2, 2}, kExact},
    {130, "0L 1P", {0, 0, 0, 1}, kExact},
    {135, "0P 1P 2P 3C 4a 5a 6a", {2, 2}, kExact},
    {136, "0P 1P 2C 3a 4a 5a", {1, 1}, kExact},
    {137, "0P 1P 2C 3P 4P 5C 6a 7a 8a", {4, 2}, kExact},
    {138, "0P 1P 2L 3P", {0, 0, 0, 0, 1}, kExact},
    {139, "0L 1L 3a 4a 5a", {2, 1}, kExact},
    // Labels, deletions and attributes.
    // A relabel and a swap keep from slot 3 on the texts they renamed (KeepRenamedTexts).
    {120, "0B 1P 2B", {}, kLabelsOnly},
    {123, "0P 1P", {}, kLabelsOnly},
    {142, "", {}, 0, OperandForm::kDeletionTriples, OperandKind::kLine},
    {143, "", {}, 0, OperandForm::kDeletionTriples, OperandKind::kCircle},
    {144, "", {}, kExact | kReadsAllLines},
    {160, "", {}, 0, OperandForm::kCountedObjects},
    {169, "8*", {}, kUsesRandom | kUsesView | kUsesCounter | kEvaluatesTexts | kVariableCount | kRebuildsAboutItsPoints,
     OperandForm::kCircleRing},
    // Point deletion, polygons on a side, tangent and Soddy circles, arrays of circles.
    {141, "", {}, 0, OperandForm::kPointRun},
    // The polygon on a side keeps the line of the side when there was one (it then draws no side).
    {149, "0N 1P 2P 3l 4a 5a 6a 39*", {}, kVariableCount | kExact},
    {133, "0P 1P 2P 3N 4a 5a 6a 7* 8* 9* 10* 11* 12* 13*", {}, kVariableCount | kExact},
    // The Soddy circles of two circles and a line name no third centre.
    {127, "0P 1P 2p 3N 4a 5a 6a 7* 8* 9* 10* 11* 12* 13*", {}, kVariableCount | kExact},
    {167, "0N 1N 2N 3N 4a 5a 6a", {}, kUsesRandom | kUsesView | kUsesCounter | kEvaluatesTexts | kVariableCount | kExact},
    {168, "0N 2N 3N 4a 5a 6a", {}, kUsesRandom | kUsesView | kUsesCounter | kEvaluatesTexts | kVariableCount | kExact},
    // Hyperbolic curves met by lines, circles and each other; 2 the point they already share.
    {171, "0L 1Y 2p", {2}, kExact}, {172, "0C 1Y 2p", {2}, kExact}, {173, "0Y 1Y 2p", {2}, kExact},
    {174, "0H 1H 2p", {2}, kExact}, {175, "0L 1H 2p", {2}, kExact}, {176, "0C 1H 2p", {2}, kExact},
    {177, "0H 1Y 2p", {2}, kExact},
    // Conics and analytic lines and circles.
    {203, "0N 1P 2P 3P", {1}, kEvaluatesTexts | kExact},
    {205, "0N 1N 2N 3N", {2, 1}, kEvaluatesTexts | kExact},
    {206, "0N 1N 2N 3N", {2, 0, 1}, kEvaluatesTexts | kExact},
    {210, "0N 1N 2P 3p 4p 5p 6p 7p 8a 9a 10a", {2, 2}, kEvaluatesTexts | kExact},
    {211, "0N 1N 2N 3p 4p 5p 6p 7p 8a 9a 10a", {}, kEvaluatesTexts | kVariableCount | kExact},
    {212, "0P 1P 2p 3N 4a 5a 6a", {3, 2}, kEvaluatesTexts | kExact},
    // Transformations: they move or copy the points their texts list.
    {145, "0P 1P 2N 39*", {}, kTransform | kVariableCount},
    {146, "0P 39*", {}, kTransform | kVariableCount},
    {147, "0P 1P 39*", {}, kTransform | kVariableCount},
    {148, "0P 1P 39*", {}, kTransform | kVariableCount | kKeepsMotionFrame},
    {150, "0P 1P 39*", {}, kTransform | kVariableCount},
    {155, "0P 1P 2P 3P 4l 39*", {}, kTransform | kVariableCount | kKeepsMotionFrame},
    // Points and spheres in space, on the points they are built on (their tables check room).
    // A sphere: centre and second point (or none) and the mode; a point in the frame of up to four
    // points; a point from typed coordinates; the feet on a line and on a plane with their axis
    // or plane codes.
    {361, "0p 1p 2N", {}, kEvaluatesTexts},
    {401, "0N 1P 2P 3p 4p", {}, kEvaluatesTexts},
    {402, "0P 1P 2P 3N", {}, 0},
    {403, "0P 1P 2P 3P 4N", {}, 0},
    {422, "0*", {}, kEvaluatesTexts},
    // The polygon hinged on the edge of a triangle, copying a reference polygon's shape; the copy
    // attached by the similarity of two triangles, of the points its text lists.
    {456, "0P 1P 2P 3N", {}, kEvaluatesTexts | kVariableCount, OperandForm::kHingedPolygon},
    // Operand 6 the face the copy is glued to, or none.
    {455, "0P 1P 2P 3P 4P 5P 6F", {}, kTransform | kVariableCount},
    // The points of an attached figure: three entries of the piece the window keeps (not points
    // of the figure), the three points they are carried onto, the piece's last entry, the tag,
    // the number of points made, the piece.
    {457, "0N 1N 2N 3P 4P 5P 6N 7* 8N 9N", {}, kVariableCount | kExact},
    // The transparency of a face or curved element toggled: it runs again exactly when the step
    // that made its face or element does, or it would toggle twice. Text 1 names what it found.
    {384, "", {}, 0, OperandForm::kToggledRecord, OperandKind::kUnused, 0, kOwnText1},
    // The parallelepiped on a corner and three vectors of two points each, operand 7 its colour.
    {312, "0P 1P 2P 3P 4P 5P 6P 7*", {}, kUsesCounter | kEvaluatesTexts},
    // A cylinder, frustum or cone (operand 0) on the axis of points 1 and 2, free when 1 is none;
    // a disk about point 0 with axis point 1, free when 0 is none; operand 3 (2) the points kept.
    {351, "0N 1p 2p 3N", {}, kEvaluatesTexts},
    {360, "0p 1p 2N", {}, kEvaluatesTexts},
    // The sphere where a sphere (points 0, 1, numbered in 6) meets a disk (points 2 to 4, kind 5,
    // numbered in 7); the point on the circle numbered in 0 with its centre 1, axis point 2 and
    // its own point 3 (none for a circle of latitude); the Soddy spheres of four spheres (centres 0
    // to 3, points 4 to 7), 8 the points made, 37 the sphere drawn before, 38 the first new number.
    {388, "0P 1P 2P 3P 4p 5N 6R 7R", {}, kRunsAtEveryReplay},
    {404, "0R 1P 2P 3p", {}, kEvaluatesTexts | kRunsAtEveryReplay},
    {427, "0P 1P 2P 3P 4P 5P 6P 7P 8N 37* 38*", {}, kVariableCount | kRunsAtEveryReplay},
    // The colour of a face: 0 the face found, 1 the colour, its vertices from 2 (text 1 their
    // names, text 2 the colour written out). The fill and pen colours of a curved element: 0 the
    // element found, 1 the colour, 2 its object number.
    {381, "0F 1*", {}, kEvaluatesTexts | kRunsAtEveryReplay, OperandForm::kVertexRun, OperandKind::kUnused, 2, kOwnText2},
    {382, "0S 1* 2R", {}, kRunsAtEveryReplay},
    {385, "0S 1* 2R", {}, kRunsAtEveryReplay},
    // A face cut into pieces, its vertices from 1 (38 their count); the texts name the face and the
    // points made.
    {387, "0F 38N", {}, kRunsAtEveryReplay, OperandForm::kVertexRun, OperandKind::kUnused, 1, kOwnText1 | kOwnText2},
    // The plane normal on A, B, C; the translation away from the plane of A, B, C; the dilation about
    // point 0; the translation along points 0 and 1 (none for a vector typed in text 3); the
    // rotation of mode 0 about its axis of points (or a coordinate axis in 1), text 3 the axis
    // as the step names it.
    {442, "0P 1P 2P 3N", {}, kEvaluatesTexts},
    {443, "0P 1P 2P", {}, kTransform | kVariableCount},
    {444, "0P", {}, kTransform | kVariableCount},
    {445, "0p 1p 2N", {}, kTransform | kVariableCount},
    {446, "0N 1X 2p 3p 4p", {}, kTransform | kVariableCount, OperandForm::kFixed, OperandKind::kUnused, 0, kOwnText3},
    // Projection (5 the vertex projected from, or none), reflection, section and removal with a
    // plane; the removal keeps the point on the side removed in 3, or 5 after a plane of lines.
    {440, "5p", {}, kTransform | kVariableCount, OperandForm::kCuttingPlane},
    {441, "5p", {}, kTransform | kVariableCount, OperandForm::kCuttingPlane},
    {447, "", {}, kTransform | kVariableCount, OperandForm::kCuttingPlane},
    {452, "", {}, kTransform | kVariableCount, OperandForm::kCuttingPlane},
    {448, "3p", {}, kTransform | kVariableCount, OperandForm::kCuttingPlane},
    {450, "", {}, kTransform | kVariableCount, OperandForm::kCuttingPlane},
    {449, "3p", {}, kTransform, OperandForm::kCuttingPlane},
    {451, "5p", {}, kTransform, OperandForm::kCuttingPlane},
};

// The kinds whose steps in space keep other operands than in the plane, or act on other objects:
// the common perpendicular of the lines AB and CD keeps A, B, C and D; Delete > All faces hides
// the faces, not the lines.
constexpr Described kDescribedInSpace[] = {
    {139, "0P 1P 2P 3P", {2, 1}, kExact},
    {144, "", {}, kExact | kReadsAllFaces},
};

// The points of a figure attached from a source window.
constexpr int kImportedAttachmentKind = 157;

// The maps of the plane's transformations and copies.
struct Mapped {
  int kind;
  StepMapKind map;
  bool copies_curves;
};
constexpr Mapped kMapped[] = {
    {kMagnifiedCopyKind, StepMapKind::kSimilarityOfModel, true},
    {145, StepMapKind::kIsometryOfWindow, true},       // translation
    {146, StepMapKind::kRotationWithDilation, true},   // rotation with dilation
    {147, StepMapKind::kIsometryOfWindow, true},       // reflection
    {148, StepMapKind::kInversion, true},              // inversion
    {150, StepMapKind::kIsometryOfWindow, true},       // glide reflection
    {kAttachedCopyKind, StepMapKind::kSimilarityOfModel, true},
    {kImportedAttachmentKind, StepMapKind::kSimilarityOfModel, false},     // a figure attached from a source window
};

// Kinds whose effect reaches points they did not make.
constexpr int kOpaqueMovers[] = {90, 149, 157, 387, 440, 441, 443, 444, 445, 446, 447, 448, 449, 450, 451, 452, 455};

// Kinds with an operation whose layout this table does not hold, that rebuild their shape about
// their own points: the regular polygon in space keeps its first vertex and moves the next two onto
// the polygon.
constexpr int kOpaqueRebuilders[] = {308};

void Describe(StepKindInfo& e, const Described& d) {
  SetSlots(e, d.signature);
  e.creates = d.creates;
  e.flags = d.flags;
  e.form = d.form;
  e.list_kind = d.list_kind;
  e.list_from = d.list_from;
  e.own_texts = d.own_texts;
}

struct Table {
  std::array<StepKindInfo, kStepKindCount> entries{};
  // The entries of kDescribedInSpace, each otherwise as its kind's entry.
  std::array<StepKindInfo, std::size(kDescribedInSpace)> in_space{};

  Table() {
    for (StepKindInfo& e : entries) {
      e.dispatch = StepDispatch::kNone;
      e.flags = 0;  // a kind without operation does nothing, so nothing depends on it
    }
#define KV_WINDOW(kind, op_name) Set(kind, StepDispatch::kWindow, kWin_##op_name##_##kind, #op_name);
    KV_WINDOW_STEP_OPERATIONS(KV_WINDOW)
#undef KV_WINDOW
#define KV_OWN(kind, op_name) Set(kind, StepDispatch::kOwn, kOwn_##op_name##_##kind, #op_name);
    KV_OWN_STEP_OPERATIONS(KV_OWN)
#undef KV_OWN
    SetLibrary();
    for (const Described& d : kDescribed) Describe(entries[d.kind - kFirstStepKind], d);
    for (int kind : kOpaqueMovers) entries[kind - kFirstStepKind].flags |= kMovesOtherPoints;
    entries[kMagnifiedCopyKind - kFirstStepKind].flags |= kHoldsCopyMotion;
    // The points of a figure attached from a source window go with the motions of the whole figure.
    entries[kImportedAttachmentKind - kFirstStepKind].flags |= kKeepsMotionFrame;
    for (int kind : kOpaqueRebuilders) entries[kind - kFirstStepKind].flags |= kRebuildsAboutItsPoints;
    for (const Mapped& m : kMapped) {
      entries[m.kind - kFirstStepKind].map = m.map;
      entries[m.kind - kFirstStepKind].copies_curves = m.copies_curves;
    }
    for (std::size_t k = 0; k < in_space.size(); ++k) {
      const Described& d = kDescribedInSpace[k];
      in_space[k] = entries[d.kind - kFirstStepKind];
      Describe(in_space[k], d);
    }
  }

  void Set(int kind, StepDispatch dispatch, std::uint16_t operation, std::string_view name) {
    StepKindInfo& e = entries[kind - kFirstStepKind];
    e.dispatch = dispatch;
    e.operation = operation;
    e.name = name;
    e.flags = kOpaque;
  }

  void Library(int kind, int code) {
    StepKindInfo& e = entries[kind - kFirstStepKind];
    e.dispatch = StepDispatch::kLibrary;
    e.library_code = static_cast<std::uint16_t>(code);
    e.name = "DoLibraryPolyhedron";
    // Operand 0 the centre point or none, 1 the format marker; text 1 the edge length. Its solid's
    // number comes back with the tables' ends, so it runs again only for its centre or a text
    // that names the figure.
    SetSlots(e, "0p 1N");
    e.flags = kEvaluatesTexts | kVariableCount;
  }

  void SetLibrary() {
    for (int k = 316; k <= 321; ++k) Library(k, k + 684);
    Library(322, 1115);
    for (int k = 323; k <= 338; ++k) Library(k, k + 683);
    Library(339, 1114);
    Library(340, 1105);
    Library(341, 1072);
    Library(342, 1033);
    Library(343, 1034);
    Library(344, 1038);
    Library(345, 1084);
    for (int k = 346; k <= 350; ++k) Library(k, k + 770);
    for (int k = 501; k <= 592; ++k) {
      // These library kinds are not used: their solids are reached through 340 to 345.
      if (k == 512 || k == 513 || k == 517 || k == 551 || k == 563 || k == 584) continue;
      Library(k, k + 521);
    }
    for (int k = 593; k <= 596; ++k) Library(k, k + 528);
    Library(597, 1125);
    Library(598, 1127);
    Library(599, 1128);
  }
};

const Table& TheTable() {
  static const Table table;
  return table;
}

const StepKindInfo kNothing{StepDispatch::kNone, 0, 0, OperandForm::kFixed, 0, {}, {}, 0, OperandKind::kUnused, {}};

bool InRange(OperandKind kind, std::uint16_t v) {
  switch (kind) {
    case OperandKind::kPoint: return v <= kLastPointLimit;
    case OperandKind::kPointOrNone: return v == kNoOperand || v <= kLastPointLimit;
    // A line index, or an axis: -10 the x axis, any other value below -9 the y axis.
    case OperandKind::kLine: return v <= kLastLineLimit || static_cast<std::int16_t>(v) <= -10;
    case OperandKind::kLineOrNone: return v == kNoOperand || InRange(OperandKind::kLine, v);
    case OperandKind::kCircle: return v <= kLastCircleLimit;
    case OperandKind::kHypercycle:
    case OperandKind::kHorocycle: return v <= kLastHypCurveLimit;
    case OperandKind::kLabel: return v == kNoOperand || v <= kLastPointLimit;
    case OperandKind::kUnused: return v == kNoOperand;
    case OperandKind::kAttribute: return v == kNoOperand || v < 1000;
    case OperandKind::kPointOrAxis: return v <= kLastPointLimit || static_cast<std::int16_t>(v) <= -10;
    case OperandKind::kNumber:
    case OperandKind::kAny:
    case OperandKind::kFace:
    case OperandKind::kSurface:
    case OperandKind::kSurfaceNumber: return true;
  }
  return false;
}

// What a touching-circle step (kinds 127 and 133) records at its first execution: operand 10 the
// circles it adds (0 to 2), operand 11 four points for each, operand 12 the circle already drawn or
// none. Tangent circles without the touching ones may record nothing.
bool TouchingCountsFit(const kernel::ConstructionRecord& record) {
  const auto& op = record.operands;
  if (record.kind == 133 && static_cast<std::int16_t>(op[3]) <= 0 && op[10] == kNoOperand && op[11] == kNoOperand &&
      op[12] == kNoOperand) {
    return true;
  }
  return op[10] <= 2 && op[11] == 4 * op[10] && (op[12] == kNoOperand || op[12] <= kLastCircleLimit);
}

}  // namespace

bool StepKindInfo::AlwaysReplayed() const {
  return (flags & (kUsesView | kUsesRandom | kUsesCounter | kUsesWindowSize | kEvaluatesTexts | kOpaque |
                   kRunsAtEveryReplay)) != 0;
}

const StepKindInfo& StepKindEntry(int kind, StepLayouts layouts) {
  if (kind < kFirstStepKind || kind > kLastStepKind) return kNothing;
  const Table& table = TheTable();
  if (layouts == StepLayouts::kSpace) {
    for (std::size_t k = 0; k < table.in_space.size(); ++k) {
      if (kDescribedInSpace[k].kind == kind) return table.in_space[k];
    }
  }
  return table.entries[kind - kFirstStepKind];
}

std::span<const StepKindInfo, kStepKindCount> StepKindTable() { return TheTable().entries; }

int LibrarySolidCode(int kind, std::uint8_t flag) {
  const StepKindInfo& e = StepKindEntry(kind);
  if (e.dispatch != StepDispatch::kLibrary) return 0;
  if (kind == 597) return flag != 0 ? 1125 : 1126;  // the flag asks for the icosihemidodecahedron
  return e.library_code;
}

int CheckStepOperands(const kernel::ConstructionRecord& record, StepLayouts layouts) {
  const int kind = static_cast<std::int16_t>(record.kind);
  const StepKindInfo& info = StepKindEntry(kind, layouts);
  if (info.dispatch == StepDispatch::kNone || info.Has(kOpaque)) return 0;
  const auto& op = record.operands;
  constexpr int n_ops = kernel::kConstructionOperands;
  std::array<bool, n_ops> used{};
  for (int s = 0; s < info.slot_count; ++s) {
    const OperandSlot slot = info.slots[s];
    used[slot.slot] = true;
    if (!InRange(slot.kind, op[slot.slot])) return kMsgCannotUnderstand;
  }
  auto mark = [&](int i) { if (i >= 0 && i < n_ops) used[i] = true; };
  switch (info.form) {
    case OperandForm::kFixed:
    case OperandForm::kToggledRecord:
      break;
    case OperandForm::kHingedPolygon: {
      const int n = HingedPolygonReferences(record);
      for (int i = kHingedPolygonFirstReference; i < kHingedPolygonFirstReference + n; ++i) {
        if (!InRange(OperandKind::kPoint, op[i])) return kMsgCannotUnderstand;
      }
      break;
    }
    case OperandForm::kCuttingPlane:
      for (int i = 0; i < CuttingPlanePoints(record); ++i) {
        if (!InRange(OperandKind::kPoint, op[i])) return kMsgCannotUnderstand;
      }
      break;
    case OperandForm::kVertexRun:
      for (int i = info.list_from; i < kVertexRunEnd && op[i] != kNoOperand; ++i) {
        if (!InRange(OperandKind::kPoint, op[i])) return kMsgCannotUnderstand;
        mark(i);
      }
      break;
    case OperandForm::kPointRun: {
      for (int i = 0; i < n_ops && op[i] != kNoOperand; ++i) {
        if (!InRange(OperandKind::kPoint, op[i])) return kMsgCannotUnderstand;
      }
      break;
    }
    case OperandForm::kVectorPairs: {
      const int n = op[0];
      if (n < 1 || 2 * n + 1 >= n_ops) return kMsgCannotUnderstand;
      for (int i = 1; i <= 2 * n + 1; ++i) {
        if (!InRange(OperandKind::kPoint, op[i])) return kMsgCannotUnderstand;
      }
      break;
    }
    case OperandForm::kDeletionTriples:
      for (int i = 0; i < n_ops && static_cast<std::int16_t>(op[i]) >= 0; i += 3) {
        if (i + 2 >= n_ops) return kMsgCannotUnderstand;
        if (!InRange(OperandKind::kPoint, op[i]) || !InRange(OperandKind::kPointOrNone, op[i + 1]) ||
            !InRange(info.list_kind, op[i + 2])) {
          return kMsgCannotUnderstand;
        }
      }
      break;
    case OperandForm::kCountedObjects: {
      const int n = op[0];
      if (n < 0 || 4 + n > n_ops) return kMsgCannotUnderstand;
      const OperandKind objects = record.flag ? OperandKind::kLine : OperandKind::kCircle;
      for (int i = 4; i < 4 + n; ++i) {
        if (!InRange(objects, op[i])) return kMsgCannotUnderstand;
      }
      break;
    }
    case OperandForm::kCircleRing: {
      const int n = op[0];
      const int mode = op[1];
      if (n < 1 || n > 50 || mode > 2) return kMsgCannotUnderstand;
      const int points = mode >= 1 ? 3 * n + 1 : 3 * n;
      if (op[2] != points || op[3] != n + 1) return kMsgCannotUnderstand;
      for (int i = 0; i <= 6; ++i) mark(i);
      break;
    }
  }
  if ((record.kind == 127 || record.kind == 133) && !TouchingCountsFit(record)) return kMsgCannotUnderstand;
  if (info.Has(kExactLayout) && (info.form == OperandForm::kFixed || info.form == OperandForm::kVertexRun)) {
    for (int i = 0; i < n_ops; ++i) {
      if (used[i]) continue;
      // Commands copy the current line attributes into 3 to 5 whether the kind uses them or not.
      const bool attribute_slot = i >= 3 && i <= 5 && InRange(OperandKind::kAttribute, op[i]);
      if (op[i] != kNoOperand && !attribute_slot) return kMsgCannotUnderstand;
    }
  }
  return 0;
}

}  // namespace engine
