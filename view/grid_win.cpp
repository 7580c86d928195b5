/*
 * The grid layer's commands reach OnCommand, which runs the reset, view, zoom, last-view,
 * square-view and grid-dialog handlers, while EnableCommand greys what does not apply. Both
 * dialogs are made on first use and released when the window is destroyed. Each view change passes
 * through UpdateView, which refreshes the world sizes of ticks and arrows from the new mapping.
 * Painting and export let the base layer draw first, then add the axes and labels unless the
 * figure draws them itself.
 */
#include "view/grid_win.h"

#include "kernel/random.h"
#include "platform/screen_metrics.h"
#include "view/dc_figure_painter.h"
#include "view/grid_dlg.h"
#include "view/tick_preparation.h"
#include "view/view_dlg.h"

namespace view {

using kernel::Point2;
using kernel::Real;

TGridWin::TGridWin(platform::FrameWindow* parent, std::string_view title) : TQELWing(parent, title) {}

TGridWin::~TGridWin() = default;

void TGridWin::OnDestroy() {
  // The dialogs are released before the base layer tears down the window they belong to.
  viewDialog_.reset();
  gridDialog_.reset();
  TQELWing::OnDestroy();
}

int TGridWin::ScreenWidthPixels() const { return platform::ScreenRects().front().width; }

void TGridWin::ResetView() {
  ViewStack(0);
  mapping.centre = {0, 0};
  mapping.halfWidth = 5;
  mapping.halfHeight = 5;
  mapping.aspect = 1;
  mapping.unequal = 0;
  axes.tickLength = 10;
  axes.shortTickLength = 7;
  // UpdateView runs only after both tick lengths are set, because UpdateMarkScales reads them to
  // size ticks and arrows.
  UpdateView();
  axes.latticeDots = 0;
  axes.arrows = 1;
  axes.ticks = 1;
  axes.showAxisNames = 1;
  axes.axesShown = 1;
  axes.xLabelPlaces = 0;
  axes.yLabelPlaces = 0;
  axes.axesKind = 3;
  axes.scaleNumbers = 3;
  axes.xScalePi = 0;
  axes.yScalePi = 0;
  axes.gridKind = 15;
  axes.gridSpacingX = 1;
  axes.gridSpacingY = 1;
  axes.xLabelFrequency = 1;
  axes.yLabelFrequency = 1;
  if (gridDialog_) gridDialog_->Refresh();
}

void TGridWin::UpdateView() {
  TQELWing::UpdateView();
  UpdateMarkScales();
  if (viewDialog_ && viewDialog_->IsVisible()) viewDialog_->Refresh(false);
}

void TGridWin::UpdateMarkScales() {
  const ViewMapping& m = mapping;
  // Pixel lengths become world lengths: 0.01 units per pixel and a tick of 10 pixels give a half
  // tick of 0.05.
  axes.tickHalfX = m.unitsPerPixelX * axes.tickLength * static_cast<Real>(0.5);
  axes.tickHalfY = m.unitsPerPixelY * axes.tickLength * static_cast<Real>(0.5);
  axes.arrowLength = m.unitsPerPixelX * axes.shortTickLength;
}

int TGridWin::PaintGrid() {
  const TickPreparation prepared = PrepareTicks(mapping, axes);
  // The grid dialog is refreshed only when tick preparation changed the intervals.
  if (prepared.changed && gridDialog_) gridDialog_->RefreshIntervals();
  return prepared.result;
}

Point2 TGridWin::RandomPoint() const {
  const Real r1 = kernel::RandomBetween(0, 1);
  const Real r2 = kernel::RandomBetween(0, 1);
  // Each coordinate is the box's minimum plus a random share of the view's full extent (twice the
  // half size).
  return {mapping.box.xmin + 2 * mapping.halfWidth * r1, mapping.box.ymin + 2 * mapping.halfHeight * r2};
}

void TGridWin::ShowGridDialog() {
  if (!gridDialog_) {
    gridDialog_ = std::make_unique<TGridDlg>(this, gridDialogResource, noPolarSectors != 0);
    gridDialog_->Create();
  }
  gridDialog_->Show();
}

void TGridWin::CmResetView() {
  ResetView();
  // A reset also invalidates the buffered picture, marks the file modified and asks for a repaint.
  InvalidateBuffer(preWin.bitmapLevel);
  fileMsg.modified = 1;
  wing.pictureValid = 0;
  Invalidate(false);
}

void TGridWin::CmView() {
  if (!viewDialog_) {
    viewDialog_ = std::make_unique<TViewDlg>(this, viewDialogKind);
    viewDialog_->Create();
  }
  // The closed flag is cleared whenever the dialog is shown again.
  viewDialog_->closed = 0;
  viewDialog_->Show();
  viewDialog_->Refresh(true);
}

void TGridWin::CmSquareView() {
  const Real ux = mapping.unitsPerPixelX;
  const Real uy = mapping.unitsPerPixelY;
  // With 0.01 and 0.02 units per pixel, r is 2, so a half width of 5 becomes 10.
  const Real r = ux > uy ? 1 : uy / ux;
  SetSquareView(mapping.centre, r * mapping.halfWidth);
}

bool TGridWin::OnCommand(int id) {
  switch (id) {
    case kCmdResetView: CmResetView(); return true;
    case kCmdView: CmView(); return true;
    case kCmdZoomOut: Zoom(true); return true;
    case kCmdZoomIn: Zoom(false); return true;
    case kCmdLastWindow: LastView(); return true;
    case kCmdSquareView:
      // The command does nothing when the scales already agree; EnableCommand also greys it then.
      if (mapping.unequal) CmSquareView();
      return true;
    case kCmdGrid: ShowGridDialog(); return true;
    default: return TQELWing::OnCommand(id);
  }
}

void TGridWin::EnableCommand(platform::CommandState& state) {
  switch (state.id) {
    case kCmdZoomOut:
    case kCmdZoomIn: state.enabled = zoomEnabled != 0; return;
    case kCmdLastWindow: state.enabled = !wing.viewStack.empty(); return;
    case kCmdSquareView: state.enabled = mapping.unequal != 0; return;
    default: TQELWing::EnableCommand(state);
  }
}

bool TGridWin::ExportPicture(FigurePainter& painter, const ExportFrame& frame) {
  if (!TQELWing::ExportPicture(painter, frame)) return false;
  if (!AxesInFigurePass()) DrawAxesAndLabels(painter);
  ExportOverAxes(painter, frame);
  return true;
}

void TGridWin::Paint(platform::DC& dc) {
  TQELWing::Paint(dc);
  if (AxesInFigurePass()) return;
  DcFigurePainter painter(dc, mapping, DcRules());
  DrawAxesAndLabels(painter);
}

}  // namespace view
