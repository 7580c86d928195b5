#include "sphere/geom_s_win.h"

#include <array>
#include <numbers>
#include <vector>

#include "engine/step_contract.h"
#include "engine/windows/data_collection.h"
#include "engine/windows/tool_dlg.h"
#include "kernel/vector3.h"
#include "solid/model_view_fit.h"
#include "solidview/view_commands.h"

namespace sphere {

namespace {

// Btns > Segments.
constexpr std::uint16_t kSegmentsMode = 120;
constexpr std::uint16_t kWhiteIndex = 1;
// The view of a new window: the box around the ball, the observer.
constexpr kernel::Real kBoxHalf = static_cast<kernel::Real>(0.7);
constexpr kernel::Point3 kFirstObserver{6, 8, 5};
constexpr kernel::Real kAxisLength = static_cast<kernel::Real>(1.35);
// Point > Triangle: the popup of the second popup of the menu bar that holds Incenter.
constexpr int kPointPopup = 1;
constexpr int kCmdIncenter = 717;
// Other > Negative angles and CCL angles.
constexpr int kCmdNegativeAngles = 618;
constexpr int kCmdCounterclockwiseAngles = 619;
// The description word of a movable point.
constexpr std::int16_t kWordMovable = 211;
// Line > Angles > Bisect old.
constexpr int kCmdBisectAngles = 773;

// The Btns modes the ball answers with its own mouse code, the last mode, and Btns > Enable
// deletion by redrawing.
constexpr std::array kBallMouseModes{120, 121, 122, 125, 126, 128};
constexpr int kLastMode = 129;
constexpr int kCmdDeletionByRedrawing = 750;
// Edit > Highlights > Fill regions.
constexpr int kCmdFillRegions = 788;

// Other > Data > Collect.
constexpr int kCmdCollectData = 718;

// The path of the popup of Point that holds Point > Triangle's items; empty when there is none.
std::vector<int> TrianglePopupPath(const platform::Menu& menu) {
  const resources::MenuItem* point = menu.ItemAt({kPointPopup});
  if (point == nullptr) return {};
  for (std::size_t k = 0; k < point->children.size(); ++k) {
    for (const resources::MenuItem& item : point->children[k].children) {
      if (item.id == kCmdIncenter) return {kPointPopup, static_cast<int>(k)};
    }
  }
  return {};
}

}  // namespace

TGeomSWin::TGeomSWin(platform::FrameWindow* parent, std::string_view title, bool macro)
    : TGeomQWin(parent, title, true) {
  macroWindow = macro ? 1 : 0;
  if (macro) {
    readSettings = 0;
    qelWin.writeSettings = 0;
    fileMsg.openLast = 0;
  }
  tables().sphere_frames.Allocate();
  qelWin.currentTool = kSegmentsMode;
  preWin.roles[kBallColorRole] = kWhiteIndex;
  preWin.roles[kBallOutlineRole] = kWhiteIndex;
  boxMin = {-kBoxHalf, -kBoxHalf, -kBoxHalf};
  boxMax = {kBoxHalf, kBoxHalf, kBoxHalf};
  viewCentre = {0, 0, 0};
  observer = kFirstObserver;
  axisLengths = {kAxisLength, kAxisLength, kAxisLength};
  ComputeViewFromObserver();
  fresh_ = CollectSettings();
}

bool TGeomSWin::ComputeViewFromObserver() {
  const bool framed = TGeomQWin::ComputeViewFromObserver();
  kernel::ComputeHorizon(observer, horizon);
  return framed;
}

bool TGeomSWin::IsVisible(const kernel::Point3& p) const {
  if (display.displayMode == solidview::kShowHiddenLines) return true;
  if (kernel::InsideUnitBall(p)) return false;
  return kernel::FacesObserver(p, observer);
}

void TGeomSWin::ComputePointVisibility() {
  engine::FigureTables& t = tables();
  const bool all = display.displayMode == solidview::kShowHiddenLines ||
                   (display.labelsInDottedMode != 0 && display.displayMode == solidview::kDotHiddenLines);
  for (int i = 0; i <= t.last_point; ++i) {
    t.second_flag[static_cast<std::size_t>(i)] =
        all || kernel::FacesObserver(t.xyz[static_cast<std::size_t>(i)], observer) ? 1 : 0;
  }
}

void TGeomSWin::SetupWindow() {
  TGeomQWin::SetupWindow();
  const SphereSettings start = qelWin.settingsRead ? RestoreSphereSettings(qelWin.settings, fresh_) : fresh_;
  if (qelWin.settingsRead) ApplySettings(start);
  ClearFigure();
  // Clearing a figure takes the arrows off the axes; a new window has those its settings give.
  display.axisArrowsOn = static_cast<std::uint8_t>(start.axisArrows);
  if (macroWindow) PlaceMacroWindow();
  FitViewToModel();
  initialHalfWidth = mapping.halfWidth;
  // The window has not its own size yet: until it is first painted, a new size fits the view
  // again.
  fitUntilPainted_ = true;
  SetupMenuChecks(false);
}

void TGeomSWin::OnSize(int width, int height) {
  TGeomQWin::OnSize(width, height);
  if (!fitUntilPainted_) return;
  // A figure read meanwhile keeps the view it came with.
  if (history().steps.empty() && fileMsg.named == 0) FitViewToModel();
  initialHalfWidth = FittedHalfWidth();
}

kernel::Real TGeomSWin::FittedHalfWidth() const {
  view::ViewMapping fitted = mapping;
  return solid::FitViewToBox(frame, boxMin, boxMax, fitted) ? fitted.halfWidth : mapping.halfWidth;
}

void TGeomSWin::OnDestroy() {
  if (!macroWindow) StoreSphereSettings(CollectSettings(), qelWin.settings);
  TGeomQWin::OnDestroy();
}

SphereSettings TGeomSWin::CollectSettings() const {
  SphereSettings s;
  s.mouseMode = qelWin.currentTool;
  s.opaqueLabels = axes.opaqueLabels;
  s.bulletSize = labelDisplay.markerSize;
  s.displayMode = display.displayMode;
  s.decimals = numberFormat.decimals;
  s.showUnits = compiler.settings.show_units ? 1 : 0;
  s.toolbarShown = ToolbarShown() ? 1 : 0;
  s.labelsInDottedMode = display.labelsInDottedMode;
  s.highResolution = highResolution;
  s.observer = observer;
  s.zoomFactor = wing.zoomFactor;
  s.rotationStep = rotationStep;
  s.axisLabels = display.axisLabelsOn != 0 ? 1 : 0;
  s.axisArrows = display.axisArrowsOn != 0 ? 1 : 0;
  s.labelOffset = defaultLabelOffset;
  return s;
}

void TGeomSWin::ApplySettings(const SphereSettings& s) {
  qelWin.currentTool = static_cast<std::uint16_t>(s.mouseMode);
  axes.opaqueLabels = static_cast<std::uint8_t>(s.opaqueLabels);
  labelDisplay.markerSize = s.bulletSize;
  display.displayMode = static_cast<std::uint16_t>(s.displayMode);
  numberFormat.decimals = static_cast<std::int16_t>(s.decimals);
  numberFormat.fieldWidth = static_cast<std::int16_t>(s.decimals + 2);
  compiler.settings.show_units = s.showUnits != 0;
  display.labelsInDottedMode = static_cast<std::uint8_t>(s.labelsInDottedMode);
  highResolution = static_cast<std::uint8_t>(s.highResolution);
  observer = s.observer;
  wing.zoomFactor = s.zoomFactor;
  rotationStep = s.rotationStep;
  display.axisLabelsOn = static_cast<std::uint8_t>(s.axisLabels);
  display.axisArrowsOn = static_cast<std::uint8_t>(s.axisArrows);
  defaultLabelOffset = static_cast<std::uint16_t>(s.labelOffset);
  secondLabelOffset = defaultLabelOffset;
  ComputeViewFromObserver();
  if (s.toolbarShown) ShowToolbar();
}

void TGeomSWin::RestoreView() {
  boxMin = {-kBoxHalf, -kBoxHalf, -kBoxHalf};
  boxMax = {kBoxHalf, kBoxHalf, kBoxHalf};
  viewCentre = {0, 0, 0};
  observer = kFirstObserver;
  FreeTrail();
  Redraw(1);
}

void TGeomSWin::NewFigure() {
  if (tables().last_point < 0) return;
  TGeomQWin::NewFigure();
  // Clearing left the plane's default view; the ball is seen as a new window sees it.
  RestoreView();
}

int TGeomSWin::DoMovablePoint(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  if (const int code = engine::CheckRoom(e.tables, {1}); code != 0) return code;
  const std::uint16_t label = step.operands[0];
  const std::int16_t id = label < engine::kPointCapacity ? static_cast<std::int16_t>(label) : std::int16_t{-1};
  const int next = e.tables.last_point + 1;
  // A label that another point holds already (a history read from a file) gives way to a free one.
  const bool taken = id >= 0 && e.tables.label_map[id] >= 0 && e.tables.label_map[id] != next;
  if (AddPoint3D(e.tables.xyz[static_cast<std::size_t>(next)], 0, taken ? std::int16_t{-1} : id) < 0) {
    return engine::kMsgNoMoreRoom;
  }
  if (out == nullptr) return 0;
  static constexpr std::array<std::int16_t, 5> kMovable{5, kWordMovable, ' ', 9, engine::kTemplateEnd};
  e.ExpandTemplate(out, kMovable);
  return 0;
}

void TGeomSWin::UpdateMenu() {
  TGeomQWin::UpdateMenu();
  const std::vector<int> path = TrianglePopupPath(menu());
  const resources::MenuItem* triangle = path.empty() ? nullptr : menu().ItemAt(path);
  if (triangle == nullptr) return;
  const bool enabled = tables().last_point >= 2;
  if (triangle->enabled == enabled) return;
  menu().EnableAt(path, enabled);
  MenuChanged();
}

bool TGeomSWin::OnCommand(int id) {
  if (id == kCmdRestoreView) {
    FitViewCommand([this] { RestoreView(); });
    return true;
  }
  if (id == kCmdNegativeAngles || id == kCmdCounterclockwiseAngles) {
    if (id == kCmdNegativeAngles) {
      plane::ToggleNegativeAngles(angleOptions);
    } else {
      plane::ToggleCounterclockwiseAngles(angleOptions);
    }
    wing.pictureValid = 0;
    Invalidate(false);
    SetupMenuChecks(false);
    return true;
  }
  if (id == kCmdBisectAngles) {
    CmBisectAngles();
    return true;
  }
  // The mouse modes of the ball; the text modes are the lower layers'.
  for (const int mode : kBallMouseModes) {
    if (id != mode) continue;
    SetCurrentTool(static_cast<std::uint16_t>(id));
    SetupMenuChecks(false);
    return true;
  }
  if (id == kCmdDeletionByRedrawing) {
    deletionByRedrawing = deletionByRedrawing ? 0 : 1;
    SetupMenuChecks(false);
    return true;
  }
  if (id == kCmdFillRegions) {
    ShowFillDialog();
    return true;
  }
  if (id == kCmdCollectData) {
    engine::ToggleDataWindow(*this);
    SetupMenuChecks(false);
    return true;
  }
  return TGeomQWin::OnCommand(id);
}

void TGeomSWin::SetupMenuChecks(bool redraw) {
  CheckMenu(kCmdNegativeAngles, !angleOptions.anglesNonNegative);
  CheckMenu(kCmdCounterclockwiseAngles, angleOptions.anglesCounterclockwise);
  CheckMenu(kCmdCollectData, engine::DataCollecting(*this));
  TGeomQWin::SetupMenuChecks(redraw);
}

bool TGeomSWin::EnableByWindowState(platform::CommandState& state) {
  switch (state.id) {
    case kCmdDeletionByRedrawing: state.checked = deletionByRedrawing != 0; return true;
    case kCmdCollectData: state.checked = engine::DataCollecting(*this); return true;
    // Rays, greyed by the table, are never checked.
    case engine::kToolRays: return true;
    default: break;
  }
  // The mouse mode of the toolbar is checked; the layers below offer it.
  if (state.id >= kSegmentsMode && state.id <= kLastMode) state.checked = qelWin.currentTool == state.id;
  return TGeomQWin::EnableByWindowState(state);
}

}  // namespace sphere
