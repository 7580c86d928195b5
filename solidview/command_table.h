#pragma once
// The commands of the 3-D window's own menus and the conditions under which they are offered.
//
// Each command of the command layer is enabled when the model holds what it works on: enough
// points, faces or curved elements, the axes it edits, or units to turn.

#include <array>

#include "engine/command_needs.h"
#include "solidview/view_commands.h"

namespace solidview {

// Units > Polyhedral
inline constexpr int kCmdAntiprism = 609;
inline constexpr int kCmdBox = 610;
inline constexpr int kCmdPyramid = 611;
inline constexpr int kCmdPrism = 612;
inline constexpr int kCmdTetrahedron = 613;
inline constexpr int kCmdVertexType = 614;
inline constexpr int kCmdSphericalPolyhedron = 639;
inline constexpr int kCmdPyramidOfCubes = 659;
inline constexpr int kCmdClassics = 859;
inline constexpr int kCmdRandomPrism = 1205;
inline constexpr int kCmdRandomPyramid = 1206;
inline constexpr int kCmdRandomTetrahedron = 1207;
// Units > Surface and Units
inline constexpr int kCmdUnitDisk = 626;
inline constexpr int kCmdUnitCone = 631;
inline constexpr int kCmdUnitCylinder = 632;
inline constexpr int kCmdUnitSphere = 633;
inline constexpr int kCmdHemisphere = 634;
inline constexpr int kCmdUnitFrustum = 635;
inline constexpr int kCmdSquarePyramidOfSpheres = 660;
inline constexpr int kCmdTriangularPyramidOfSpheres = 661;
inline constexpr int kCmdCubeOfSpheres = 662;
inline constexpr int kCmdAttachCopy = 809;
// Point
inline constexpr int kCmdLatitudeLongitude = 629;
inline constexpr int kCmdLineSurfaceIntersection = 800;
inline constexpr int kCmdPointOnCircle = 778;
inline constexpr int kCmdOneRelativeCoordinate = 794;
inline constexpr int kCmdTwoRelativeCoordinates = 795;
inline constexpr int kCmdThreeRelativeCoordinates = 796;
// Linear
inline constexpr int kCmdConvexHull = 615;
inline constexpr int kCmdCommonPerpendicular = 665;
inline constexpr int kCmdPerpendicularToLine = 670;
inline constexpr int kCmdPerpendicularToPlane = 671;
inline constexpr int kCmdPlaneNormal = 672;
inline constexpr int kCmdParallelepiped = 820;
inline constexpr int kCmdDihedral = 838;
inline constexpr int kCmdCuttingPlane = 851;
inline constexpr int kCmdVectorSum = 673;
// Curved
inline constexpr int kCmdDisk = 620;
inline constexpr int kCmdCircumsphere = 621;
inline constexpr int kCmdCone = 622;
inline constexpr int kCmdCylinder = 623;
inline constexpr int kCmdInscribeInTetrahedron = 624;
inline constexpr int kCmdSphereSegment = 625;
inline constexpr int kCmdLatitudeCircle = 627;
inline constexpr int kCmdMeridian = 628;
inline constexpr int kCmdGreatCircle = 630;
inline constexpr int kCmdFrustum = 636;
inline constexpr int kCmdInscribeInCone = 638;
inline constexpr int kCmdDandelin = 674;
inline constexpr int kCmdSurfaceIntersections = 777;
inline constexpr int kCmdSphereRadiusCentre = 763;
// Edit
inline constexpr int kCmdLinearElements = 885;
inline constexpr int kCmdCoordinates = 886;
inline constexpr int kCmdCurvedElements = 888;
inline constexpr int kCmdDeleteAllFaces = 1160;
// Transf
inline constexpr int kCmdNormalTranslate = 757;
inline constexpr int kCmdProject = 810;
// Anim
inline constexpr int kCmdUnitRotations = 833;
// Other
inline constexpr int kCmdTransparentFacesAll = 616;
inline constexpr int kCmdAllFacesColour = 617;
inline constexpr int kCmdVolume = 785;
inline constexpr int kCmdPointList = 811;
inline constexpr int kCmdFaceList = 813;
inline constexpr int kCmdSurfaceList = 814;
inline constexpr int kCmdEuler = 825;
inline constexpr int kCmdSurfaceArea = 839;
inline constexpr int kCmdCondense = 853;
inline constexpr int kCmdRemoveExtraSteps = 857;

// A command offered when the model holds at least so many points, faces and curved elements and,
// where asked, while the axes show or once a unit (a solid with its number) exists: the table of
// the space windows' command layer, part of the kind's table (solidview/solid_figure_enablers.h).
using CommandEnabler = engine::CommandEnabler;

inline constexpr std::array<CommandEnabler, 43> kCommandEnablers{
    engine::Alike(kCmdPerpendicularToLine, {.points = 1}),
    engine::Alike(kCmdPointList, {.points = 1}),
    engine::Alike(kCmdOneRelativeCoordinate, {.points = 2}),
    engine::Alike(kCmdTwoRelativeCoordinates, {.points = 3}),
    engine::Alike(kCmdVectorSum, {.points = 3}),
    engine::Alike(kCmdThreeRelativeCoordinates, {.points = 4}),
    engine::Alike(kCmdPerpendicularToPlane, {.points = 1}),
    engine::Alike(kCmdProject, {.points = 1}),
    engine::Alike(kCmdCoordinates, {.points = 1}),
    engine::Alike(kCmdCone, {.points = 2}),
    engine::Alike(kCmdCylinder, {.points = 2}),
    engine::Alike(kCmdLatitudeCircle, {.points = 2}),
    engine::Alike(kCmdCuttingPlane, {.points = 2}),
    engine::Alike(kCmdSphereSegment, {.points = 2}),
    engine::Alike(kCmdInscribeInCone, {.points = 2}),
    engine::Alike(kCmdFrustum, {.points = 2}),
    engine::Alike(kCmdPlaneNormal, {.points = 3}),
    engine::Alike(kCmdLatitudeLongitude, {.points = 3}),
    engine::Alike(kCmdGreatCircle, {.points = 3}),
    engine::Alike(kCmdMeridian, {.points = 3}),
    engine::Alike(kCmdCircumsphere, {.points = 4}),
    engine::Alike(kCmdConvexHull, {.points = 4}),
    engine::Alike(kCmdInscribeInTetrahedron, {.points = 4}),
    engine::Alike(kCmdNormalTranslate, {.points = 4}),
    engine::Alike(kCmdParallelepiped, {.points = 4}),
    engine::Alike(kCmdSurfaceArea, {.points = 4}),
    engine::Alike(kCmdVolume, {.points = 4}),
    engine::Alike(kCmdDandelin, {.points = 6}),
    engine::Alike(kCmdLinearElements, {.faces = 1}),
    engine::Alike(kCmdEuler, {.faces = 1}),
    engine::Alike(kCmdFaceList, {.faces = 1}),
    engine::Alike(kCmdTransparentFacesAll, {.faces = 1}),
    engine::Alike(kCmdAllFacesColour, {.faces = 1}),
    engine::Alike(kCmdDeleteAllFaces, {.faces = 1}),
    engine::Alike(kCmdAttachCopy, {.faces = 2}),
    engine::Alike(kCmdCommonPerpendicular, {.faces = 2}),
    engine::Alike(kCmdCurvedElements, {.curvedElements = 1}),
    engine::Alike(kCmdSurfaceList, {.curvedElements = 1}),
    engine::Alike(kCmdLineSurfaceIntersection, {.curvedElements = 1}),
    engine::Alike(kCmdSurfaceIntersections, {.curvedElements = 1}),
    engine::Alike(kCmdDihedral, {.points = 3, .faces = 1}),
    engine::Alike(kCmdFixAxisLengths, {.fact = engine::FigureFact::kAxesShown}),
    engine::Alike(kCmdUnitRotations, {.fact = engine::FigureFact::kUnit}),
};

// The row of a command, or null when the command has none.
const CommandEnabler* FindCommandEnabler(int command);

}  // namespace solidview
