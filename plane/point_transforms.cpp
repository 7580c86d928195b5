// The per-point transformations of the plane windows: they move the selected entries of the
// backup table, from which the transformation steps then make their image points.
#include <algorithm>
#include <span>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/selected_point_maps.h"
#include "plane/geom_c_win.h"
#include "plane/step_map.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

// Pairs the backup table with the tables' selection marks over the indices 0 to last, so a mover
// touches only the selected backup entries in that span.
engine::PointRange SelectedBackup(std::vector<kernel::Point2>& backup, const engine::FigureTables& t, int last) {
  return {backup, t.selected, 0, last};
}

}  // namespace

// Selects the points, copies them to the backup table, then empties the mover list. The list is
// emptied here so that StepImage runs only the transformations made after this selection.
void TGeomCWin::SelectTransformed(const std::string& objects, bool previousImages) {
  tables().SelectPoints(previousImages ? std::string_view{} : std::string_view{objects});
  SavePoints();
  stepMovers_.clear();
}

// The span is capped at last_point, so a caller's larger last cannot run past the points. The
// mover is kept after it has run, and each call adds to the chain in call order.
void TGeomCWin::MoveSelected(PointMover mover, int last) {
  mover(SelectedBackup(backupPoints, tables(), std::min<int>(last, tables().last_point)));
  stepMovers_.push_back(std::move(mover));
}

// Runs p alone, as a one-point range with no selection marks, through every kept mover in the
// order they were added. With no movers, p comes back unchanged.
kernel::Point2 TGeomCWin::StepImage(kernel::Point2 p) const {
  for (const PointMover& mover : stepMovers_) mover({std::span<kernel::Point2>(&p, 1), {}, 0, 0});
  return p;
}

const kernel::LinePen* TGeomCWin::ImagePen() { return KeptImagePen(*stepEngine.current(), imagePen_); }

// The base settings are kept first. The image pen is recorded only for steps whose kind makes
// image lines, and transform.attributeCopy tells KeepImagePen whether to copy attributes.
void TGeomCWin::KeepWindowSettings(kernel::ConstructionRecord& step) {
  TGeomBWin::KeepWindowSettings(step);
  if (MakesImageLines(step.kind)) {
    KeepImagePen(step, transform.attributeCopy != 0,
                 {lineAttributes.colour, lineAttributes.thickness, lineAttributes.style});
  }
}

// The centre's position and the model are captured by value when this runs, so StepImage later
// uses the centre where it stood then. A missing centre moves nothing and adds no mover.
void TGeomCWin::RotateDilatePoint(int centre, kernel::Real factor, kernel::Real angle) {
  const engine::FigureTables& t = tables();
  if (!t.PointExists(centre)) return;
  MoveSelected([model = stepEngine.model, c = t.xy[centre], factor, angle](engine::PointRange r) {
    engine::RotateDilateSelected(model, c, factor, angle, r);
  }, t.last_point);
}

void TGeomCWin::ReflectPoint(int a, int b) {
  const engine::FigureTables& t = tables();
  if (!t.PointExists(a) || !t.PointExists(b)) return;
  MoveSelected([pa = t.xy[a], pb = t.xy[b]](engine::PointRange r) { engine::ReflectInLine(pa, pb, r); }, t.last_point);
}

void TGeomCWin::InvertPoint(int a, int b) {
  const engine::FigureTables& t = tables();
  if (!t.PointExists(a) || !t.PointExists(b)) return;
  MoveSelected([pa = t.xy[a], pb = t.xy[b]](engine::PointRange r) { engine::HalfPlaneReflect(pa, pb, r); }, t.last_point);
}

void TGeomCWin::DiskReflectPoint(int a, int b) {
  const engine::FigureTables& t = tables();
  if (!t.PointExists(a) || !t.PointExists(b)) return;
  MoveSelected([pa = t.xy[a], pb = t.xy[b]](engine::PointRange r) { engine::DiskReflect(pa, pb, r); }, t.last_point);
}

// Picks the reflection by model. The Euclidean plane reflects in line ab, the half-plane uses the
// half-plane reflection, and any other hyperbolic model uses the disk reflection.
void TGeomCWin::ReflectInModelLine(int a, int b) {
  if (!stepEngine.model.Hyperbolic) {
    ReflectPoint(a, b);
  } else if (stepEngine.model.HalfPlane) {
    InvertPoint(a, b);
  } else {
    DiskReflectPoint(a, b);
  }
}

// The caller's last is not checked against the point table here; MoveSelected caps it.
void TGeomCWin::TranslateSelected(const kernel::Point2& v, int last) {
  MoveSelected([v](engine::PointRange r) { engine::TranslateSelected(v, r); }, last);
}

void TGeomCWin::TranslateSelectedHyperbolic(int a, int b) {
  const engine::FigureTables& t = tables();
  if (!t.PointExists(a) || !t.PointExists(b)) return;
  MoveSelected([model = stepEngine.model, pa = t.xy[a], pb = t.xy[b]](engine::PointRange r) {
    engine::HyperbolicTranslate(model, pa, pb, r);
  }, t.last_point);
}

}  // namespace plane
