// Animated exports that turn: the observer once round the vertical axis, or every unit once round
// its own centre, over the frames of the export. Each frame is set up from the state kept at the
// first, so the last export leaves the observer and every point exactly as they were.
#include <algorithm>

#include "kernel/observer_moves.h"
#include "shell/message_numbers.h"
#include "solid/unit_spin.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

bool TurnMode(int mode) { return mode == engine::kAnimateVTurn || mode == engine::kAnimateUTurn; }

}  // namespace

bool TGeomRWin::PrepareExport(view::ExportKind kind) {
  const int mode = exports.animationControl > 0 ? animation.mode : engine::kAnimateNothing;
  if (TurnMode(mode)) {
    const int frames = kind == view::ExportKind::PiCTeX ? exports.tex.frames
                       : kind == view::ExportKind::EPS  ? exports.eps.frames
                       : kind == view::ExportKind::SVG  ? exports.svg.frames
                       : kind == view::ExportKind::BMP  ? exports.bmp.frames
                                                        : exports.metafile.frames;
    if (frames < 1) {
      Msg(shell::kNothingToDo);
      return false;
    }
  }
  return TGeomQWin::PrepareExport(kind);
}

void TGeomRWin::PrepareExportFrame(const view::ExportFrame& at) {
  const int mode = exports.animationControl > 0 ? animation.mode : engine::kAnimateNothing;
  if (!TurnMode(mode)) {
    TGeomQWin::PrepareExportFrame(at);
    return;
  }
  TurningExport& kept = turningExport_;
  if (!kept.active) {
    kept.active = true;
    kept.observer = observer;
    kept.points = tables().xyz;
    kept.centres = solid::UnitCentres(tables(), HighestPointTag());
  }
  const kernel::Real angle = kernel::TwoPi * at.frame / std::max(at.frames, 1);
  if (mode == engine::kAnimateVTurn) {
    observer = kernel::TurnObserver(kept.observer, angle);
    ComputeViewFromObserver();
    // The first frame shows the view as it stands; the trail's dots do not turn with the others.
    if (at.frame > 0) FreeTrail();
  } else {
    tables().xyz = kept.points;
    solid::TurnUnits(tables(), kept.centres, kernel::AxisRotationMatrix3(animation.axis, angle));
  }
  UpdateProjection(-1);
  UpdateSurfaces();
}

void TGeomRWin::FinishExport(view::ExportKind kind) {
  TurningExport& kept = turningExport_;
  if (kept.active) {
    observer = kept.observer;
    tables().xyz = kept.points;
    kept = {};
    ReplayConstruction(true);
    UpdateSurfaces();
    RecomputeMeasurements(-1);
    Redraw(0);
  }
  TGeomQWin::FinishExport(kind);
}

}  // namespace solidview
