/*
 * Implements the 3-D window's view and model plumbing, mostly by forwarding the window's own state
 * (observer, view centre, frame, mapping, tables) to kernel and solid functions. The constructor
 * allocates the solid and model tables and computes the frame once, so projection calls see a
 * frame from the start. ObserverTooClose and ObserverTooFar read the stored boxMin and boxMax,
 * while PlaceNewSolid measures the box again. The observer dialog is owned here, made on first
 * show and destroyed on close.
 */
#include "solid/geom_p_win.h"

#include <algorithm>
#include <span>

#include "kernel/line_sphere3.h"
#include "kernel/observer_placement.h"
#include "kernel/surface_frames.h"
#include "solid/model_projection.h"
#include "solid/model_view_fit.h"
#include "solid/obs_dlg.h"

namespace solid {

TGeomPWin::TGeomPWin(platform::FrameWindow* parent, std::string_view title) : TMacWin(parent, title) {
  SetGeometry(engine::kEuclideanPlane, 3);
  stepEngine.solid.Allocate();
  modelTables.Allocate();
  ComputeViewFromObserver();
}

TGeomPWin::~TGeomPWin() = default;

bool TGeomPWin::ComputeViewFromObserver() { return kernel::ComputeViewFrame(observer, viewCentre, frame); }

kernel::Point2 TGeomPWin::ProjectToView(const kernel::Point3& p) const { return kernel::ProjectToView(frame, p); }

kernel::Point3 TGeomPWin::ViewPlanePoint(const kernel::Point2& ab) const { return kernel::ViewPlanePoint(frame, ab); }

void TGeomPWin::UpdateProjection(int i) {
  solid::UpdateProjection(frame, mapping, tables(), solid(), modelTables, i);
}

engine::PixelPoint TGeomPWin::PointToScreen(const kernel::Point3& p) const {
  return solid::PointToScreen(frame, mapping, p);
}

bool TGeomPWin::SightLineHit(platform::PointI pixel, kernel::Point3& out) const {
  kernel::Point2 ab;
  PixelToWorld(pixel, ab);
  const kernel::Point3 s = ViewPlanePoint(ab);
  kernel::Point3 second;
  // The sight segment runs from the view-plane point to the observer and is tested against the
  // sphere of radius 1 about the origin; out receives the first of the two intersection outputs.
  return kernel::SegmentSphereIntersect3(s, observer, {0, 0, 0}, 1, out, second) != kernel::kNoPoint;
}

kernel::Point3 TGeomPWin::PlaceNewSolid(const kernel::Point3& low, const kernel::Point3& high) const {
  // The box kept for the view may be older than the model (a point moved since): measured again.
  kernel::Point3 lo;
  kernel::Point3 hi;
  const kernel::ModelBoxView box = MeasureModelBox(lo, hi);
  // An empty model (last_point below 0) is passed to the kernel placement as its own case.
  return kernel::PlaceNewSolid(tables().last_point < 0, lo, hi, box.centre, observer, low, high);
}

kernel::ModelBoxView TGeomPWin::MeasureModelBox(kernel::Point3& lo, kernel::Point3& hi) const {
  return ComputeModelBox(tables(), solid(), axisLengths, axisLengthsFixed != 0, lo, hi);
}

bool TGeomPWin::ObserverTooClose(const kernel::Point3& p) const {
  return kernel::ObserverTooClose(boxMin, boxMax, viewCentre, p);
}

bool TGeomPWin::ObserverTooFar(const kernel::Point3& p) const {
  return kernel::ObserverTooFar(boxMin, boxMax, viewCentre, p);
}

void TGeomPWin::UpdateSurfaces() {
  engine::SolidTables& s = solid();
  // A last_surface of -1 gives 0 surfaces, and the count never exceeds the table: last_surface 4
  // gives the first 5.
  const auto n = std::min(static_cast<std::size_t>(std::max(s.last_surface + 1, 0)), s.surfaces.size());
  kernel::UpdateSurfaces(std::span(s.surfaces).first(n), tables().xyz);
}

void TGeomPWin::FacePlane(int face) { solid::FacePlane(tables(), solid(), modelTables, face); }

void TGeomPWin::FacePlanesOf(int vertex) { solid::FacePlanesOf(tables(), solid(), modelTables, vertex); }

std::span<const std::int16_t> TGeomPWin::PointCopies(int kind) const {
  // Ten step kinds report copies; every other kind gets an empty span.
  const bool copies = kind == 390 || kind == 440 || kind == 441 || (kind >= 443 && kind <= 447) || kind == 452 ||
                      kind == 455;
  if (!copies) return {};
  return modelTables.image_index;
}

std::span<const engine::SidePoint> TGeomPWin::SidePoints(int kind) const {
  // The sections by a plane and the subdivision of a face; the cuts that discard a side make no
  // points.
  if (kind != 448 && kind != 450 && kind != 387) return {};
  return modelTables.side_points;
}

void TGeomPWin::CopySelection(int kind, bool merge, std::uint16_t pointKind, int hideFace) {
  solid::CopySelection(stepEngine, modelTables,
                       {kind, merge, pointKind, hideFace, transform.attributeCopy != 0, faceColour});
}

void TGeomPWin::WritePointLists(kernel::ByteWriter& out) const {
  engine::WritePointLists(out, modelTables.point_lists);
}

bool TGeomPWin::ReadPointLists(kernel::ByteReader& in) { return engine::ReadPointLists(in, modelTables.point_lists); }

void TGeomPWin::CloseObserverDialog() { observerDialog_.reset(); }

TObsDlg* TGeomPWin::ShowObserverDialog() {
  // The dialog is made once and reused by later calls; after CloseObserverDialog resets it, the
  // next call makes a fresh one.
  if (!observerDialog_) observerDialog_ = std::make_unique<TObsDlg>(this);
  observerDialog_->Show();
  observerDialog_->ShowObserver();
  return observerDialog_.get();
}

}  // namespace solid
