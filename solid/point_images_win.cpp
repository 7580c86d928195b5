/*
 * Window methods for points, images and mapping that hand each request to a free function of the
 * solid namespace, passing the window's figure tables, its model tables or its step engine, so the
 * geometry itself stays out of the window. The only method with logic of its own is the deletion
 * check: it asks the solid first whether the point belongs to one of its objects, and only then
 * falls back to the base window's refusal. Every other method forwards its arguments unchanged and
 * returns whatever its function gives back.
 */
#include "solid/curve_images.h"
#include "solid/geom_p_win.h"
#include "solid/image_maps.h"
#include "solid/image_placement.h"

namespace solid {

// Converts the mouse pixel to world coordinates on the drawing plane, then looks for the point
// nearest that position within the tolerance; the result is whatever FindPointNear reports.
int TGeomPWin::PointAtMouse(platform::PointI mouse, Real tolerance) const {
  kernel::Point2 ab;
  PixelToWorld(mouse, ab);
  return tables().FindPointNear(ab.x, ab.y, tolerance);
}

int TGeomPWin::MapPointsBySimilarity3D(const std::array<kernel::Point3, 3>& abc,
                                       const std::array<kernel::Point3, 3>& target, int n,
                                       std::span<const kernel::Point3> points) {
  return solid::MapPointsBySimilarity3D(tables(), modelTables, abc, target, n, points);
}

int TGeomPWin::FindPointAt(int m, std::span<std::int16_t> index, std::span<std::int16_t> label) const {
  // Labels are treated as saved exactly when the history's save_labels flag is nonzero.
  return ImagePointPlan(tables(), modelTables, history().save_labels != 0, m, index, label);
}

void TGeomPWin::ProjectImagesCentral(const kernel::Point3& e) {
  solid::ProjectImagesCentral(tables(), modelTables, e);
}

void TGeomPWin::ProjectImagesOnPlane(bool reflect) {
  solid::ProjectImagesOnPlane(tables(), modelTables, reflect);
}

void TGeomPWin::SetAxisRotation(const kernel::Point3& axis, Real angle) {
  solid::SetAxisRotation(modelTables, axis, angle);
}

void TGeomPWin::ApplyRotation(kernel::Point3& p) const {
  solid::ApplyRotation(modelTables, p);
}

void TGeomPWin::DilateMarkedPoints(const kernel::Point3& centre, Real factor, int last) {
  solid::DilateMarkedPoints(tables(), modelTables, centre, factor, last);
}

void TGeomPWin::RotateMarkedPoints(const kernel::Point3& centre, const kernel::Point3& axis, Real angle,
                                   int last) {
  solid::RotateMarkedPoints(tables(), modelTables, centre, axis, angle, last);
}

int TGeomPWin::CopyCurvesToImages(int codeBase) {
  return solid::CopyCurvesToImages(stepEngine, modelTables, codeBase);
}

int TGeomPWin::ProjectCurvesToPlane(int codeBase, std::uint16_t tag) {
  return solid::ProjectCurvesToPlane(stepEngine, modelTables, codeBase, tag);
}

int TGeomPWin::FindObjectOfPoint(int p) const {
  return solid::FindObjectOfPoint(solid(), p);
}

int TGeomPWin::PointDeletionRefusal(int p) const {
  // A nonzero code from the solid's object check is returned at once; only a point that belongs to
  // no object goes on to the base window's own refusal test.
  if (const int code = FindObjectOfPoint(p); code != 0) return code;
  return TMacWin::PointDeletionRefusal(p);
}

}  // namespace solid
