/*
 * Implements most of the 3-D step executors of the window by forwarding each one to a free
 * function, passing along the step engine and model tables that the window holds. Builders that
 * create a whole solid also receive the callback from Placement(), which hands the solid's low and
 * high corners to PlaceNewSolid. Some executors run inside MakeWithLook with a look constant (bare
 * points, marked point or typed point) wrapped around the builder call. Prism and antiprism choose
 * that wrapping at run time through InLibraryForm, which reads operand 1 of the current history
 * record.
 */
#include "solid/geom_ps_win.h"

#include "engine/step_contract.h"
#include "solid/attached_piece_step.h"
#include "solid/box_tetrahedron_steps.h"
#include "solid/cone_steps.h"
#include "solid/counted_solid_operands.h"
#include "solid/face_attribute_steps.h"
#include "solid/face_list_steps.h"
#include "solid/foot_executors.h"
#include "solid/library_polyhedron.h"
#include "solid/line_intersection_steps.h"
#include "solid/new_point_look.h"
#include "solid/parallelepiped_step.h"
#include "solid/polar_tessellation_step.h"
#include "solid/prism_pyramid_from_plane.h"
#include "solid/prism_steps.h"
#include "solid/pyramid_of_cubes_step.h"
#include "solid/random_prism_step.h"
#include "solid/regular_polygon_step.h"
#include "solid/shared_kind_executors.h"
#include "solid/soddy_spheres_step.h"
#include "solid/space_point_steps.h"
#include "solid/sphere_array_steps.h"
#include "solid/sphere_curve_steps.h"
#include "solid/sphere_steps.h"
#include "solid/surface_intersection_steps.h"
#include "solid/surface_from_record.h"
#include "solid/tangent_cone_steps.h"
#include "solid/vertex_type_step.h"

namespace solid {

// The class declares no data members of its own, so the parent and title go straight to the base
// window.
TGeomPSWin::TGeomPSWin(platform::FrameWindow* parent, std::string_view title) : TGeomPWin(parent, title) {}

// Unlike the solid builders below, this one gets no Placement() callback; it gets only the engine,
// the tables and the output text.
int TGeomPSWin::DoPrismPyramidFrom2D(std::string* out) { return PrismPyramidFromPlane(stepEngine, modelTables, out); }

// Placement() gives the builder a callback that places the new solid from the low and high corners
// it is handed.
int TGeomPSWin::DoBox(std::string* out) { return solid::DoBox(stepEngine, modelTables, Placement(), out); }
int TGeomPSWin::DoTetrahedron(std::string* out) {
  return solid::DoTetrahedron(stepEngine, modelTables, Placement(), out);
}
int TGeomPSWin::DoPrism(std::string* out) {
  // out is captured by reference, so the text is written to the same place whichever path runs the
  // builder.
  const auto run = [&] { return solid::DoPrism(stepEngine, modelTables, Placement(), out); };
  // A positive operand 1 marks the library's n-prism, which runs under the bare-points look;
  // otherwise the prism unit runs without a wrapper.
  return InLibraryForm() ? MakeWithLook(stepEngine, kBarePoints, run) : run();
}
int TGeomPSWin::DoPyramid(std::string* out) { return solid::DoPyramid(stepEngine, modelTables, Placement(), out); }
int TGeomPSWin::DoArchimedeanPrism(std::string* out) {
  // Same split as DoPrism, but the builder called is DoAntiprism.
  const auto run = [&] { return solid::DoAntiprism(stepEngine, modelTables, Placement(), out); };
  return InLibraryForm() ? MakeWithLook(stepEngine, kBarePoints, run) : run();
}
int TGeomPSWin::DoPrismAntiprism(std::string* out) {
  // The setting holds the x extent of the window box and whether the sliders are animating; for
  // example, a box from x = -5 to x = 5 gives a width of 10.
  const RandomSolidSetting setting{boxMax.x - boxMin.x, sliders.animating != 0};
  return solid::DoRandomPrism(stepEngine, modelTables, Placement(), setting, out);
}
int TGeomPSWin::DoRegularPolygon3D(std::string* out) {
  return solid::DoRegularPolygon3D(stepEngine, modelTables, Placement(), out);
}
int TGeomPSWin::DoVertexType(std::string* out) {
  return solid::DoVertexType(stepEngine, modelTables, Placement(), out);
}
int TGeomPSWin::DoPolarTessellation(std::string* out) {
  // This one always runs under the bare-points look, whereas the prism uses it only in the library
  // form.
  return MakeWithLook(stepEngine, kBarePoints,
                      [&] { return solid::DoPolarTessellation(stepEngine, modelTables, Placement(), out); });
}
int TGeomPSWin::DoParallelepiped(std::string* out) {
  // No placement callback is passed here, unlike the other solid builders in this group.
  return solid::DoParallelepiped(stepEngine, modelTables, out);
}
int TGeomPSWin::DoPyramidOfCubes(std::string* out) {
  return solid::DoPyramidOfCubes(stepEngine, modelTables, Placement(), out);
}

int TGeomPSWin::DoDeleteSurface(std::string* out) { return solid::DoDeleteSurface(stepEngine, modelTables, out); }
int TGeomPSWin::DoAddDeleteFace(std::string* out) {
  // The colour of role kNextFaceColourRole is read from preWin at each call, so a change to that
  // role applies to the next face added.
  return solid::DoAddDeleteFace(stepEngine, modelTables, preWin.roles[kNextFaceColourRole], out);
}
int TGeomPSWin::DoFaceColor(std::string* out) { return solid::DoFaceColor(stepEngine, modelTables, out); }
int TGeomPSWin::DoFill(std::string* out) { return solid::DoFill(stepEngine, modelTables, out); }
int TGeomPSWin::DoAllFacesWhite(std::string* out) { return solid::DoAllFacesWhite(stepEngine, modelTables, out); }
int TGeomPSWin::DoOpaque(std::string* out) { return solid::DoOpaque(stepEngine, modelTables, out); }
int TGeomPSWin::DoTracing(std::string* out) { return solid::DoTracing(stepEngine, modelTables, out); }
int TGeomPSWin::DoAllFacesTransparent(std::string* out) {
  return solid::DoAllFacesTransparent(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSubdivideFace(std::string* out) { return solid::DoSubdivideFace(stepEngine, modelTables, out); }
int TGeomPSWin::DoFacesFromList(std::string* out) {
  // The face list is read from tableText, and faces listed without a colour fall back to the same
  // role colour that DoAddDeleteFace uses.
  return solid::DoFacesFromList(stepEngine, modelTables, tableText, preWin.roles[kNextFaceColourRole], out);
}
// This is the only face executor that receives the engine alone, with no model tables.
int TGeomPSWin::DoVerticesTabled(std::string* out) { return solid::DoVerticesTabled(stepEngine, out); }

// These five executors forward directly to their 3-D variants, with no look wrapper.
int TGeomPSWin::DoMovablePoint(std::string* out) { return MovablePoint3D(stepEngine, modelTables, out); }
int TGeomPSWin::DoPerpendicular(std::string* out) { return CommonPerpendicular3D(stepEngine, modelTables, out); }
int TGeomPSWin::DoDeletePoint(std::string* out) { return DeletePoints3D(stepEngine, modelTables, out); }
int TGeomPSWin::DoDeleteAllLines(std::string* out) { return DeleteAllFaces(stepEngine, modelTables, out); }
int TGeomPSWin::DoVectorSum(std::string* out) { return VectorSum3D(stepEngine, modelTables, out); }
int TGeomPSWin::DoFootToLine(std::string* out) {
  // Both feet run under the marked-point look, as DoLatLongPoint does; the typed point of
  // DoPointXYZ uses kTypedPoint instead.
  return MakeWithLook(stepEngine, kMarkedPoint, [&] { return FootToLine(stepEngine, modelTables, out); });
}
int TGeomPSWin::DoFootToPlane(std::string* out) {
  return MakeWithLook(stepEngine, kMarkedPoint, [&] { return FootToPlane(stepEngine, modelTables, out); });
}
int TGeomPSWin::DoPointRelative(std::string* out) { return PointRelative(stepEngine, modelTables, out); }
int TGeomPSWin::DoPointOnCircle3D(std::string* out) { return PointOnCircle3D(stepEngine, modelTables, out); }
int TGeomPSWin::DoPointXYZ(std::string* out) {
  // Among the point executors in this file, PointXYZ is the only one that is given the model's
  // Spherical flag.
  return MakeWithLook(stepEngine, kTypedPoint,
                      [&] { return PointXYZ(stepEngine, modelTables, model().Spherical, out); });
}

// Operand 1 of the current record is read through SignedOperand. A positive value means the
// library form. Zero, a negative value or no current record (nullptr) gives false, so in those
// cases the prism and antiprism run as units.
bool TGeomPSWin::InLibraryForm() const {
  // The library's n-prism and n-antiprism share their kinds with the prism and antiprism units,
  // which keep their labels.
  constexpr int kFormOperand = 1;
  const kernel::ConstructionRecord* step = stepEngine.history.current;
  return step != nullptr && SignedOperand(*step, kFormOperand) > 0;
}

// The returned lambda captures this, so it must not be called after the window is gone.
PlaceSolid TGeomPSWin::Placement() const {
  return [this](const Point3& low, const Point3& high) { return PlaceNewSolid(low, high); };
}

int TGeomPSWin::DoSurfaceFromRecord(std::string* out) {
  return solid::DoSurfaceFromRecord(stepEngine, modelTables, out);
}
int TGeomPSWin::DoCopy(std::string* out) { return solid::DoCopyAttachedPiece(stepEngine, modelTables, out); }
int TGeomPSWin::DoLatitudeCircle(std::string* out) {
  return solid::DoLatitudeCircle(stepEngine, modelTables, out);
}
int TGeomPSWin::DoMeridian(std::string* out) {
  return solid::DoMeridian(stepEngine, modelTables, out);
}
int TGeomPSWin::DoGreatCircle(std::string* out) {
  return solid::DoGreatCircle(stepEngine, modelTables, out);
}
int TGeomPSWin::DoDisk(std::string* out) {
  // Disk, sphere and hemisphere get the placement callback; circumsphere, sphere segment and
  // insphere take their position from existing points instead of a callback.
  return solid::DoDisk(stepEngine, modelTables, Placement(), out);
}
int TGeomPSWin::DoSphere(std::string* out) {
  return solid::DoSphere(stepEngine, modelTables, Placement(), out);
}
int TGeomPSWin::DoCircumsphere(std::string* out) {
  return solid::DoCircumsphere(stepEngine, modelTables, out);
}
int TGeomPSWin::DoHemisphere(std::string* out) {
  return solid::DoHemisphere(stepEngine, modelTables, Placement(), out);
}
int TGeomPSWin::DoSphereSegment(std::string* out) {
  return solid::DoSphereSegment(stepEngine, modelTables, out);
}
int TGeomPSWin::DoInsphere(std::string* out) {
  return solid::DoInsphere(stepEngine, modelTables, out);
}
int TGeomPSWin::DoLatLongPoint(std::string* out) {
  // The new latitude and longitude point is made under the marked-point look, as the feet of
  // perpendiculars are.
  return MakeWithLook(stepEngine, kMarkedPoint, [&] { return solid::DoLatLongPoint(stepEngine, modelTables, out); });
}

int TGeomPSWin::DoCylinderConeFrustum(std::string* out) {
  return solid::DoCylinderConeFrustum(stepEngine, modelTables, Placement(), out);
}
int TGeomPSWin::DoSphereInCone(std::string* out) { return solid::DoSphereInCone(stepEngine, modelTables, out); }
int TGeomPSWin::DoDandelinSpheres(std::string* out) {
  return solid::DoDandelinSpheres(stepEngine, modelTables, out);
}
int TGeomPSWin::DoKind310(std::string* out) { return DoTangentConeCircle(stepEngine, modelTables, out); }
int TGeomPSWin::DoKind311(std::string* out) { return DoCommonConeCircles(stepEngine, modelTables, out); }
int TGeomPSWin::DoSoddySpheres(std::string* out) {
  return solid::DoSoddySpheres(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSquarePyramidOfSpheres(std::string* out) {
  // The three sphere arrays share DoSphereArray and differ only in the SphereArrayShape they pass:
  // square pyramid, triangular pyramid or cube.
  return DoSphereArray(stepEngine, modelTables, Placement(), kernel::SphereArrayShape::kSquarePyramid, out);
}
int TGeomPSWin::DoTriangularPyramidOfSpheres(std::string* out) {
  return DoSphereArray(stepEngine, modelTables, Placement(), kernel::SphereArrayShape::kTriangularPyramid, out);
}
int TGeomPSWin::DoCubeOfSpheres(std::string* out) {
  return DoSphereArray(stepEngine, modelTables, Placement(), kernel::SphereArrayShape::kCube, out);
}

int TGeomPSWin::DoIntersection(std::string* out) {
  // The plane comes from wing.plane; DoIntersection2 meets the line with a sphere instead.
  return DoLinePlaneIntersection(stepEngine, modelTables, wing.plane, out);
}
int TGeomPSWin::DoIntersection2(std::string* out) { return DoLineSphereIntersection(stepEngine, modelTables, out); }
int TGeomPSWin::DoSphereSphereIntersection(std::string* out) {
  return solid::DoSphereSphereIntersection(stepEngine, modelTables, out);
}
int TGeomPSWin::DoSphereCylinderIntersection(std::string* out) {
  return solid::DoSphereCylinderIntersection(stepEngine, modelTables, out);
}
int TGeomPSWin::DoLineSurfaceIntersection(std::string* out) {
  // Both line-surface executors are given the window box corners boxMin and boxMax.
  return solid::DoLineSurfaceIntersection(stepEngine, modelTables, {boxMin, boxMax}, out);
}
int TGeomPSWin::DoLineSurfaceIntersections(std::string* out) {
  return solid::DoLineSurfaceIntersections(stepEngine, modelTables, {boxMin, boxMax}, out);
}
int TGeomPSWin::DoSphereDiskIntersection(std::string* out) {
  return solid::DoSphereDiskIntersection(stepEngine, modelTables, out);
}

std::string TGeomPSWin::DescribeSurface(int i, std::size_t maxLen) {
  // maxLen defaults to kSurfaceLineLength in the header.
  return solid::DescribeSurface(stepEngine, i, maxLen);
}

int TGeomPSWin::DoLibraryPolyhedron(int code, std::string* out) {
  // The first three members of the view are value-initialised and the fourth is the window's
  // observer. MeasureModelBox then fills the view's box corners, and the centre it reports becomes
  // viewCentre before the builder runs under the bare-points look.
  NewSolidView view{{}, {}, {}, observer};
  view.viewCentre = MeasureModelBox(view.boxMin, view.boxMax).centre;
  return MakeWithLook(stepEngine, kBarePoints,
                      [&] { return LibraryPolyhedronStep(stepEngine, modelTables, code, view, out); });
}

}  // namespace solid
