#pragma once
// When the plane windows offer their commands.
//
// A command of the plane, disk and half-plane windows (and of the special plane windows built on
// them) is offered only while the figure holds what it acts on: enough points, lines, circles or
// conics, a history, a text item, a step to repeat. The conditions are data: one row per command,
// read by the window's enabler. A hyperbolic window may ask more of the figure than the Euclidean
// plane does, so each row gives both.

#include <array>

namespace plane {

namespace commands {
// File and Edit
inline constexpr int kSaveAs = 58;
inline constexpr int kPrint = 303;
inline constexpr int kBitmapToClipboard = 310;
inline constexpr int kExportPiCTeX = 70;
inline constexpr int kHeader = 887;
inline constexpr int kRandomize = 720;
inline constexpr int kDeletePoint = 741;
inline constexpr int kDeleteCircle = 758;
inline constexpr int kLabelsHome = 927;
inline constexpr int kFillRegions = 788;
inline constexpr int kCoordinates = 759;  // the disk's Center vertex
// Point > Special
inline constexpr int kPolygonCentroid = 765;
inline constexpr int kVertexCentroid = 766;
inline constexpr int kFermatPoint = 725;
inline constexpr int kBrocardPoint = 732;
// Transf
inline constexpr int kTranslate = 751;
inline constexpr int kRotate = 752;
inline constexpr int kMirror = 753;
inline constexpr int kDilate = 754;
inline constexpr int kLastRepeat = 352;
// Point > Intersection
inline constexpr int kLineLine = 780;
inline constexpr int kLineCircle = 781;
inline constexpr int kCircleCircle = 782;
inline constexpr int kLineConic = 818;
// Line
inline constexpr int kExtensions = 772;
inline constexpr int kCommonTangents = 797;
inline constexpr int kPointCircleTangents = 803;
inline constexpr int kPointConicTangents = 801;
// Circle
inline constexpr int kExcircle = 769;
inline constexpr int kRadiusCentre = 763;
inline constexpr int kApollonian = 768;
inline constexpr int kTangentCircles = 1134;
inline constexpr int kSoddyThreeCircles = 1135;
inline constexpr int kSoddyTwoCircles = 1136;
// Anim, Meas and Other
inline constexpr int kMeasurements = 760;
inline constexpr int kDefineMacro = 1121;
inline constexpr int kGraphWindow = 1116;
inline constexpr int kCollect = 718;
inline constexpr int kHistory = 748;
}  // namespace commands

// What the figure holds, as the menus see it.
struct FigureHoldings {
  int points = 0;   // last point index + 1
  int lines = 0;    // last line index + 1
  int circles = 0;  // last circle index + 1
  int curves = 0;   // entries of the four conic lists
  bool history = false;
  bool textItems = false;   // a measurement, a text or an evaluated text
  bool lastRepeat = false;  // the last step is a transformation that can be repeated
  bool randomize = false;   // the figure holds random elements
  bool halfPlane = false;   // a hyperbolic figure shown in the upper half-plane
};

// A condition that is no count.
enum class FigureFact : unsigned char {
  kNone,
  kHistory,
  kTextItems,
  kLastRepeat,
  kRandomize,
  kSomethingToFill,
  kNotHalfPlane,  // shown in the plane or the disk
  kNever,         // a command the geometry has no use for
};

// At least so many of each, and the fact.
struct FigureNeeds {
  int points = 0;
  int lines = 0;
  int circles = 0;
  int curves = 0;
  FigureFact fact = FigureFact::kNone;
};

struct PlaneCommandEnabler {
  int command = 0;
  FigureNeeds euclidean;
  FigureNeeds hyperbolic;
};

// A row whose condition is the same in both planes.
constexpr PlaneCommandEnabler Alike(int command, FigureNeeds needs) { return {command, needs, needs}; }

inline constexpr FigureNeeds kOnePoint{.points = 1};
inline constexpr FigureNeeds kTwoPoints{.points = 2};
inline constexpr FigureNeeds kThreePoints{.points = 3};
inline constexpr FigureNeeds kOneCircle{.circles = 1};
inline constexpr FigureNeeds kTwoCircles{.circles = 2};
inline constexpr FigureNeeds kAHistory{.fact = FigureFact::kHistory};
inline constexpr FigureNeeds kATextItem{.fact = FigureFact::kTextItems};
inline constexpr FigureNeeds kNever{.fact = FigureFact::kNever};

inline constexpr std::array kPlaneCommandEnablers{
    Alike(commands::kDilate, kTwoPoints),
    Alike(commands::kTranslate, kTwoPoints),
    Alike(commands::kMirror, kThreePoints),
    Alike(commands::kRotate, kTwoPoints),
    Alike(commands::kDeletePoint, kOnePoint),
    Alike(commands::kExcircle, {.points = 3, .lines = 3}),
    Alike(commands::kExtensions, {.lines = 1}),
    Alike(commands::kSaveAs, kAHistory),
    Alike(commands::kBitmapToClipboard, kAHistory),
    Alike(commands::kPrint, kAHistory),
    Alike(commands::kExportPiCTeX, kAHistory),
    Alike(commands::kDefineMacro, kAHistory),
    Alike(commands::kMeasurements, kAHistory),
    Alike(commands::kHeader, kAHistory),
    Alike(commands::kGraphWindow, kATextItem),
    Alike(commands::kCollect, kATextItem),
    Alike(commands::kCircleCircle, kTwoCircles),
    PlaneCommandEnabler{commands::kLineLine, {}, {.lines = 2}},
    PlaneCommandEnabler{commands::kLineCircle, kOneCircle, {.lines = 1, .circles = 1}},
    PlaneCommandEnabler{commands::kLineConic, {.curves = 1}, {.lines = 1, .curves = 1}},
    Alike(commands::kFillRegions, {.fact = FigureFact::kSomethingToFill}),
    Alike(commands::kRandomize, {.fact = FigureFact::kRandomize}),
    Alike(commands::kCommonTangents, kTwoCircles),
    Alike(commands::kPointCircleTangents, kOneCircle),
    // The tangents are found for a conic of any of the four lists, a typed equation too.
    Alike(commands::kPointConicTangents, {.curves = 1}),
    Alike(commands::kLastRepeat, {.fact = FigureFact::kLastRepeat}),
    Alike(commands::kHistory, kOnePoint),
    Alike(commands::kLabelsHome, kTwoPoints),
    Alike(commands::kRadiusCentre, kOnePoint),
    Alike(commands::kSoddyThreeCircles, {.circles = 3}),
    Alike(commands::kSoddyTwoCircles, kTwoCircles),
    Alike(commands::kTangentCircles, kThreePoints),
    Alike(commands::kDeleteCircle, kOneCircle),
    Alike(commands::kApollonian, kTwoPoints),
    // Edit > Coordinates moves a vertex; the disk's Center vertex takes one to the centre, which
    // the half-plane has not.
    Alike(commands::kCoordinates, {.points = 1, .fact = FigureFact::kNotHalfPlane}),
    // The hyperbolic plane makes the centroid of a triangle's vertices, not of an area.
    PlaneCommandEnabler{commands::kPolygonCentroid, kThreePoints, kNever},
    Alike(commands::kVertexCentroid, kThreePoints),
    Alike(commands::kFermatPoint, kThreePoints),
    Alike(commands::kBrocardPoint, kThreePoints),
};

// The row of a command, or null when the command has none.
const PlaneCommandEnabler* FindPlaneCommandEnabler(int command);
// Whether the figure meets the needs.
bool FigureMeets(const FigureNeeds& needs, const FigureHoldings& holdings);

}  // namespace plane
