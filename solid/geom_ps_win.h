#pragma once
// The 3-D construction layer: the polyhedron library and the solid builders, spheres, cylinders
// and cones, intersections of lines, planes and surfaces, face attributes, and the 3-D executors of
// the step kinds.

#include <cstddef>
#include <string>
#include <string_view>

#include "solid/geom_p_win.h"
#include "solid/surface_description.h"
#include "solid/surface_step.h"

namespace solid {

class TGeomPSWin : public TGeomPWin {
 public:
  TGeomPSWin(platform::FrameWindow* parent, std::string_view title);

  // Kind 300: the prism or pyramid over a polygon handed over by a plane window.
  int DoPrismPyramidFrom2D(std::string* out) override;

  // Boxes, tetrahedra, prisms, pyramids, antiprisms, random prisms and pyramids, and regular
  // polygons in space.
  int DoBox(std::string* out) override;
  int DoTetrahedron(std::string* out) override;
  int DoPrism(std::string* out) override;
  int DoPyramid(std::string* out) override;
  int DoArchimedeanPrism(std::string* out) override;
  int DoPrismAntiprism(std::string* out) override;
  int DoRegularPolygon3D(std::string* out) override;
  // The corner of regular polygons at a vertex, the sphere faceted by latitude and longitude, the
  // parallelepiped on a corner and three scaled directions, the stepped pyramid of cubes.
  int DoVertexType(std::string* out) override;
  int DoPolarTessellation(std::string* out) override;
  int DoParallelepiped(std::string* out) override;
  int DoPyramidOfCubes(std::string* out) override;

  // --- points in space --------------------------------------------------------------------
  // The kinds the plane has too: movable point, common perpendicular, point deletion, deletion of
  // every face and segment, vector sum; and the feet of perpendiculars to a line or a plane.
  int DoMovablePoint(std::string* out) override;
  int DoPerpendicular(std::string* out) override;
  int DoDeletePoint(std::string* out) override;
  int DoDeleteAllLines(std::string* out) override;
  int DoVectorSum(std::string* out) override;
  int DoFootToLine(std::string* out) override;
  int DoFootToPlane(std::string* out) override;
  // A point in the frame of up to four points, a point on a circle at an angle, a point from three
  // typed coordinates.
  int DoPointRelative(std::string* out) override;
  int DoPointOnCircle3D(std::string* out) override;
  int DoPointXYZ(std::string* out) override;
  // The construction dialogs' steps: the foot from the named point to the typed line (mode 1) or
  // plane (mode 2), given by its points or as "XX", "YYY", ...; the common perpendicular of two
  // typed lines; a new movable point where point p stands.
  int DoAltitude3D(int mode, std::string& lineOrPlane, std::string& pointName) override;
  int DoCommonPerpendicular(std::string& firstLine, std::string& secondLine) override;
  int NewPointStep(int p) override;

  // Spheres, curves on spheres, disks and stored surface records.
  int DoSurfaceFromRecord(std::string* out) override;
  int DoLatitudeCircle(std::string* out) override;
  int DoMeridian(std::string* out) override;
  int DoGreatCircle(std::string* out) override;
  int DoDisk(std::string* out) override;
  int DoSphere(std::string* out) override;
  int DoCircumsphere(std::string* out) override;
  int DoHemisphere(std::string* out) override;
  int DoSphereSegment(std::string* out) override;
  int DoInsphere(std::string* out) override;
  int DoLatLongPoint(std::string* out) override;

  // Cylinders, frustums and cones, spheres inside a cone, circles of contact of tangent cones, and
  // arrays of equal spheres.
  int DoCylinderConeFrustum(std::string* out) override;
  int DoSphereInCone(std::string* out) override;
  int DoDandelinSpheres(std::string* out) override;
  int DoKind310(std::string* out) override;
  int DoKind311(std::string* out) override;
  // The two spheres that touch four spheres which touch each other.
  int DoSoddySpheres(std::string* out) override;
  int DoSquarePyramidOfSpheres(std::string* out) override;
  int DoTriangularPyramidOfSpheres(std::string* out) override;
  int DoCubeOfSpheres(std::string* out) override;

  // Where lines, planes, spheres, cylinders, cones, frusta, disks and conic regions meet.
  int DoIntersection(std::string* out) override;
  int DoIntersection2(std::string* out) override;
  int DoSphereSphereIntersection(std::string* out) override;
  int DoSphereCylinderIntersection(std::string* out) override;
  int DoLineSurfaceIntersection(std::string* out) override;
  int DoLineSurfaceIntersections(std::string* out) override;
  int DoSphereDiskIntersection(std::string* out) override;

  // The one-line text of surface record i.
  std::string DescribeSurface(int i, std::size_t maxLen = kSurfaceLineLength);

  // Hiding curves, surfaces and faces, adding faces, their colours, fills, tracing and
  // transparency, and faces cut into pieces. A face added without a colour takes the colour of
  // role 11, the one new faces take.
  static constexpr int kNextFaceColourRole = 11;
  int DoDeleteSurface(std::string* out) override;
  int DoAddDeleteFace(std::string* out) override;
  int DoFaceColor(std::string* out) override;
  int DoFill(std::string* out) override;
  int DoAllFacesWhite(std::string* out) override;
  int DoOpaque(std::string* out) override;
  int DoTracing(std::string* out) override;
  int DoAllFacesTransparent(std::string* out) override;
  int DoSubdivideFace(std::string* out) override;
  // Faces from a line of the table text, and the tabled vertices made to exist.
  int DoFacesFromList(std::string* out) override;
  int DoVerticesTabled(std::string* out) override;

  // Projection onto, reflection in, section by and removal beyond a cutting plane.
  int DoSlice440(std::string* out) override;
  int DoSlice441(std::string* out) override;
  int DoSlice447(std::string* out) override;
  int DoSlice452(std::string* out) override;
  int DoSlice448(std::string* out) override;
  int DoSlice450(std::string* out) override;
  int DoRemoveVertices(std::string* out) override;
  int DoRemoveVertices2(std::string* out) override;

  // The magnified copy, the plane normal, and the translations, dilation and rotation of points.
  int DoCopyMagnified(std::string* out) override;
  int DoPlaneNormal(std::string* out) override;
  int DoNormalTranslate(std::string* out) override;
  int DoDilate(std::string* out) override;
  int DoTranslate3D(std::string* out) override;
  int DoRotate(std::string* out) override;
  // The copy attached by the similarity of two triangles, and the polygon hinged on an edge at a
  // dihedral angle (solid/attach_copy_step.h, solid/hinged_polygon_step.h).
  int DoAttach(std::string* out) override;
  int DoKind456(std::string* out) override;

  // The points of a figure attached from another window, from the piece the window keeps of it.
  int DoCopy(std::string* out) override;

  // The library kinds: the solid of the code built from its tables.
  int DoLibraryPolyhedron(int code, std::string* out) override;

 private:
  PlaceSolid Placement() const;
  // Whether the step running is a prism or antiprism of the library (bare points), not the unit.
  bool InLibraryForm() const;
};

}  // namespace solid
