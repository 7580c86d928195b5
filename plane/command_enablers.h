#pragma once
// When the plane windows offer their commands.
//
// A command of the plane, disk and half-plane windows (and of the special plane windows built on
// them) is offered only while the figure holds what it acts on: enough points, lines, circles or
// conics, a history, a text item, a step to repeat, the axes shown, a line its dialog can propose.
// The table of the plane windows' kind: one row per command, read by the window's enabler
// (engine/command_needs.h) before the rules that wait on the window (plane/window_state_enablers.cpp).

#include <array>

#include "engine/command_needs.h"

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
inline constexpr int kRestoreView = 764;
inline constexpr int kMarkings = 971;
inline constexpr int kFillOpaque = 901;
inline constexpr int kFillNotXor = 902;
inline constexpr int kFillXor = 903;
inline constexpr int kUserFunctions = 965;
inline constexpr int kReplaySlowMotion = 1163;
// View
inline constexpr int kUpperHalfPlane = 909;
inline constexpr int kLineEquation = 831;
inline constexpr int kCircleEquation = 832;
inline constexpr int kConicEquation = 844;
inline constexpr int kLatticeMode = 727;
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
// The shared construction commands
inline constexpr int kDuplicate = 95;
inline constexpr int kDeleteLine = 742;
inline constexpr int kDeleteAllLines = 1160;
inline constexpr int kLineList = 746;
inline constexpr int kPointList = 811;
inline constexpr int kCircleList = 787;
inline constexpr int kPerpendicularBisectors = 736;
inline constexpr int kPolarTriangle = 837;
inline constexpr int kPointOnCircle = 778;
inline constexpr int kSegments = 771;
inline constexpr int kLines = 779;
inline constexpr int kRays = 792;
inline constexpr int kPointOnSegment = 794;
inline constexpr int kPointOnPolygon = 891;
inline constexpr int kPointInTriangle = 795;
inline constexpr int kVectorSum = 673;
inline constexpr int kThreeRelativeCoordinates = 796;
inline constexpr int kCircumcircle = 761;
inline constexpr int kIncenter = 717;
inline constexpr int kOrthocenter = 723;
inline constexpr int kCircumcenter = 767;
inline constexpr int kCommonPerpendicular = 665;
inline constexpr int kParallels = 775;
inline constexpr int kEquidistantCurve = 835;
inline constexpr int kHorocycle = 836;
// Units
inline constexpr int kBounce = 806;
inline constexpr int kRandomShapes = 7778;
inline constexpr int kPoincare = 889;
inline constexpr int kAttachRegular = 808;
inline constexpr int kAttachFigure = 809;
inline constexpr int kIncircle = 762;
inline constexpr int kNinePointCircle = 819;
inline constexpr int kAltitudes = 670;
inline constexpr int kGeneralPerpendicular = 776;
}  // namespace commands

using engine::Alike;
using engine::Always;
using engine::kAlways;
using engine::FigureFact;
using engine::FigureHoldings;
using engine::FigureMeets;
using engine::FigureNeeds;
using engine::kAHistory;
using engine::kATextItem;
using engine::kNever;
using engine::kOneCircle;
using engine::kOneLine;
using engine::kOnePoint;
using engine::kThreePoints;
using engine::kTwoCircles;
using engine::kTwoPoints;
using PlaneCommandEnabler = engine::CommandEnabler;

inline constexpr std::array kPlaneCommandEnablers{
    Alike(commands::kDilate, kTwoPoints),
    Alike(commands::kTranslate, kTwoPoints),
    Alike(commands::kMirror, kThreePoints),
    Alike(commands::kRotate, kTwoPoints),
    Alike(commands::kDeletePoint, kOnePoint),
    Alike(commands::kExcircle, {.points = 3, .lines = 3}),
    Alike(commands::kExtensions, kOneLine),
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
    // The shared construction commands.
    Alike(commands::kDuplicate, kAHistory),
    Alike(commands::kDeleteLine, kOneLine),
    Alike(commands::kDeleteAllLines, {.fact = FigureFact::kLineLeft}),
    Alike(commands::kLineList, kOneLine),
    Alike(commands::kPointList, kOnePoint),
    Alike(commands::kCircleList, kOneCircle),
    Alike(commands::kPerpendicularBisectors, kOneLine),
    Alike(commands::kPolarTriangle, {.lines = 3}),
    Alike(commands::kPointOnCircle, kOneCircle),
    Alike(commands::kSegments, kTwoPoints),
    Alike(commands::kLines, kTwoPoints),
    Alike(commands::kRays, kTwoPoints),
    Alike(commands::kPointOnSegment, kTwoPoints),
    Alike(commands::kPointOnPolygon, kThreePoints),
    Alike(commands::kPointInTriangle, kThreePoints),
    Alike(commands::kVectorSum, kThreePoints),
    Alike(commands::kThreeRelativeCoordinates, {.points = 4}),
    Alike(commands::kCircumcircle, kThreePoints),
    Alike(commands::kIncenter, kThreePoints),
    Alike(commands::kOrthocenter, kThreePoints),
    Alike(commands::kCircumcenter, kThreePoints),
    Alike(commands::kIncircle, {.points = 3, .lines = 3}),
    Alike(commands::kNinePointCircle, {.points = 3, .lines = 3}),
    // The perpendiculars start from a point in the Euclidean plane; in the hyperbolic plane from a
    // drawn line, and for an altitude a point that can lie off it.
    PlaneCommandEnabler{commands::kAltitudes, kOnePoint, {.points = 3, .lines = 1}},
    PlaneCommandEnabler{commands::kGeneralPerpendicular, kOnePoint, kOneLine},
    Alike(commands::kCommonPerpendicular, {.lines = 2}),
    // The parallels through a point in the Euclidean plane; in the hyperbolic plane a line and a
    // point off it, as the curves about a line (a point of it for the horocycle), which the
    // Euclidean plane has not.
    PlaneCommandEnabler{commands::kParallels, {.fact = FigureFact::kPointExists},
                        {.fact = FigureFact::kLineAndPointProposed}},
    PlaneCommandEnabler{commands::kEquidistantCurve, kNever, {.fact = FigureFact::kLineAndPointProposed}},
    PlaneCommandEnabler{commands::kHorocycle, kNever, {.fact = FigureFact::kLineAndItsPointProposed}},
    Alike(commands::kMarkings, kOneLine),
    // The units made from lines: a regular polygon on a line, a figure between two.
    Alike(commands::kAttachRegular, {.fact = FigureFact::kLineProposed}),
    Alike(commands::kAttachFigure, {.fact = FigureFact::kTwoLinesProposed}),
    // A point bounces off a line, a circle or a conic drawn from points.
    Alike(commands::kBounce, {.points = 3, .fact = FigureFact::kSomethingToBounceOff}),
    Alike(commands::kPoincare, {.circles = 1, .fact = FigureFact::kRoomForACircle}),
    Alike(commands::kRestoreView, kTwoPoints),
    Alike(commands::kReplaySlowMotion, kAHistory),
    // The equations are read off the axes.
    Alike(commands::kLineEquation, {.fact = FigureFact::kAxesShown}),
    Alike(commands::kCircleEquation, {.fact = FigureFact::kAxesShown}),
    Alike(commands::kConicEquation, {.fact = FigureFact::kAxesShown}),
    // The models of the hyperbolic plane; the lattice is Euclidean.
    PlaneCommandEnabler{commands::kUpperHalfPlane, kNever, kAlways},
    PlaneCommandEnabler{commands::kLatticeMode, kAlways, kNever},
    Always(commands::kFillOpaque),
    Always(commands::kFillNotXor),
    Always(commands::kFillXor),
    Always(commands::kUserFunctions),
    Always(commands::kRandomShapes),
};

// The row of a command, or null when the command has none.
const PlaneCommandEnabler* FindPlaneCommandEnabler(int command);

}  // namespace plane
