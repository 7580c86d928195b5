#pragma once
// The commands of the 3-D window's own menus and the conditions under which they are offered.
//
// Each command of the command layer is enabled when the model holds what it works on: enough
// points, faces or curved elements, the axes it edits, or units to turn. The conditions are data:
// one row per command, read by the window's enabler.

#include <array>
#include <span>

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

// What the model holds, as the enablers see it.
struct ModelCounts {
  int points = 0;          // last point index + 1
  int faces = 0;           // last face index + 1
  int curvedElements = 0;  // last curved-element index + 1
  bool axesShown = false;
  int lastPointTag = 0;  // the highest solid number among the points
};

// A command offered when the model holds at least so many points, faces and curved elements and,
// where asked, while the axes show or once a unit (a tagged solid) exists.
struct CommandEnabler {
  int command = 0;
  int points = 0;
  int faces = 0;
  int curvedElements = 0;
  bool axesShown = false;
  bool unit = false;
};

inline constexpr std::array<CommandEnabler, 43> kCommandEnablers{{
    {kCmdPerpendicularToLine, 1},
    {kCmdPointList, 1},
    {kCmdOneRelativeCoordinate, 2},
    {kCmdTwoRelativeCoordinates, 3},
    {kCmdVectorSum, 3},
    {kCmdThreeRelativeCoordinates, 4},
    {kCmdPerpendicularToPlane, 1},
    {kCmdProject, 1},
    {kCmdCoordinates, 1},
    {kCmdCone, 2},
    {kCmdCylinder, 2},
    {kCmdLatitudeCircle, 2},
    {kCmdCuttingPlane, 2},
    {kCmdSphereSegment, 2},
    {kCmdInscribeInCone, 2},
    {kCmdFrustum, 2},
    {kCmdPlaneNormal, 3},
    {kCmdLatitudeLongitude, 3},
    {kCmdGreatCircle, 3},
    {kCmdMeridian, 3},
    {kCmdCircumsphere, 4},
    {kCmdConvexHull, 4},
    {kCmdInscribeInTetrahedron, 4},
    {kCmdNormalTranslate, 4},
    {kCmdParallelepiped, 4},
    {kCmdSurfaceArea, 4},
    {kCmdVolume, 4},
    {kCmdDandelin, 6},
    {kCmdLinearElements, 0, 1},
    {kCmdEuler, 0, 1},
    {kCmdFaceList, 0, 1},
    {kCmdTransparentFacesAll, 0, 1},
    {kCmdAllFacesColour, 0, 1},
    {kCmdDeleteAllFaces, 0, 1},
    {kCmdAttachCopy, 0, 2},
    {kCmdCommonPerpendicular, 0, 2},
    {kCmdCurvedElements, 0, 0, 1},
    {kCmdSurfaceList, 0, 0, 1},
    {kCmdLineSurfaceIntersection, 0, 0, 1},
    {kCmdSurfaceIntersections, 0, 0, 1},
    {kCmdDihedral, 3, 1},
    {kCmdFixAxisLengths, 0, 0, 0, true},
    {kCmdUnitRotations, 0, 0, 0, false, true},
}};

// The row of a command, or null when the command has none.
const CommandEnabler* FindCommandEnabler(int command);
// Whether the model meets the row's condition.
bool EnablerHolds(const CommandEnabler& row, const ModelCounts& counts);

}  // namespace solidview
