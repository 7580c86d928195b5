#include "solidview/geom_q_win.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/step_dependencies.h"
#include "kernel/observer_placement.h"
#include "kernel/vector3.h"
#include "solid/model_view_fit.h"
#include "solid/obs_dlg.h"
#include "resources/resource_library.h"
#include "solidview/view_commands.h"
#include "solidview/view_personality.h"
#include "view/qel_wint.h"

namespace solidview {

namespace {

// The longest filter text of the open and save dialogs.
constexpr int kFilterChars = 255;
// The tolerance within which two points count as one, per unit of the model's size scale.
// "could not find"
constexpr int kMsgNotFound = 2;

}  // namespace

TGeomQWin::TGeomQWin(platform::FrameWindow* parent, std::string_view title, bool spherical)
    : TGeomPSWin(parent, title) {
  // A drag in space finds its steps by the space layouts at every move: no shape to note for a
  // press. The ball's press takes the shape its replays noted.
  if (!spherical) stepEngine.NoteShapes(false);
  const ViewPersonality& personality = PersonalityOf(spherical);
  if (spherical) SetGeometry({.Hyperbolic = false, .HalfPlane = false, .Spherical = true}, 3);
  menuName = personality.menu;
  fileMsg.mainHelp = personality.help;
  qelWin.fileKind = personality.fileKind;
  qelWin.settingsFileName = personality.settingsFile;
  fileMsg.defaultExtension = personality.extension;
  fileMsg.filters = resources::LoadString(personality.filterString, kFilterChars);
  // A new window in space starts in the text mode: its clicks edit texts and relabel points.
  qelWin.currentTool = view::kCmdTextTool;
}

void TGeomQWin::SetupWindow() {
  // The menu first, as in the plane: a window its settings show maximised at once has its menu
  // bar, so the figure read meanwhile is fitted to the client area it keeps.
  SetMenu(menuName);
  SetAccelerators(menuName);
  TGeomPSWin::SetupWindow();
  SetupMenuChecks(false);
}

void TGeomQWin::OnDestroy() {
  CloseObserverDialog();
  pointCoordinatesDialog_.reset();
  TGeomPSWin::OnDestroy();
}

void TGeomQWin::SetupMenuChecks(bool redraw) {
  for (const int mode : {kPainted, kDotHiddenLines, kShowHiddenLines, kRayTraced, kPaintedAndDotted}) {
    CheckMenu(DisplayModeCommand(mode), display.displayMode == mode);
  }
  CheckMenu(kCmdOutlines, display.outlinesOn != 0);
  CheckMenu(kCmdLabelsInDottedMode, display.labelsInDottedMode != 0);
  CheckMenu(kCmdConvexityAssumed, convexityAssumed != 0);
  CheckMenu(kCmdFixAxisLengths, axisLengthsFixed != 0);
  CheckMenu(kCmdAxisLabels, display.axisLabelsOn != 0);
  CheckMenu(kCmdAxisArrows, display.axisArrowsOn != 0);
  TGeomPSWin::SetupMenuChecks(redraw);
}

bool TGeomQWin::OnCommand(int id) {
  const int mode = DisplayModeOfCommand(id);
  if (mode >= 0) {
    SetDisplayMode(mode);
    return true;
  }
  switch (id) {
    case kCmdPointCoordinates: ShowPointCoordinatesDialog(); return true;
    case kCmdObserverCoordinates: ShowObserverDialog(); return true;
    case kCmdObserverIn: ObserverIn(); return true;
    case kCmdObserverOut: ObserverOut(); return true;
    case kCmdObserverFarOut: ObserverFarOut(); return true;
    case kCmdObserverIsometric: IsometricObserver(); return true;
    case kCmdRotationAngle: AskRotationStep(); return true;
    case kCmdTurn: TurnObserver(1); return true;
    case kCmdTurnBack: TurnObserver(-1); return true;
    case kCmdRotateUp: TiltObserver(true); return true;
    case kCmdRotateDown: TiltObserver(false); return true;
    case kCmdArrowheadSize: AskArrowheadSize(); return true;
    case kCmdFixAxisLengths: AskAxisLengths(); return true;
    case kCmdAxisArrows: ToggleDisplayFlag(display.axisArrowsOn, false); return true;
    case kCmdAxisLabels: ToggleDisplayFlag(display.axisLabelsOn, false); return true;
    case kCmdOutlines: ToggleOutlines(); return true;
    case kCmdLabelsInDottedMode: ToggleDisplayFlag(display.labelsInDottedMode, true); return true;
    default: break;
  }
  return TGeomPSWin::OnCommand(id);
}

bool TGeomQWin::EnableByWindowState(platform::CommandState& state) {
  if (state.id == kCmdOutlines) {
    state.enabled = display.displayMode == kPainted || display.displayMode == kRayTraced ||
                    display.displayMode == kPaintedAndDotted;
    return true;
  }
  return TGeomPSWin::EnableByWindowState(state);
}

void TGeomQWin::ComputeModelBox() {
  const kernel::ModelBoxView box = MeasureModelBox(boxMin, boxMax);
  viewCentre = box.centre;
  modelEpsilon = box.epsilon;
  modelTables.point_tolerance = solid::kPointTolerancePerEpsilon * modelEpsilon;
  KeepObserverInRange();
}

void TGeomQWin::MeasureModelKeepingView() {
  const kernel::ModelBoxView box = MeasureModelBox(boxMin, boxMax);
  modelEpsilon = box.epsilon;
  modelTables.point_tolerance = solid::kPointTolerancePerEpsilon * modelEpsilon;
  Redraw(0);
}

view::ViewMapping TGeomQWin::ViewAsOpened() const {
  kernel::Point3 lo;
  kernel::Point3 hi;
  const kernel::Point3 middle = MeasureModelBox(lo, hi).centre;
  if (model().Spherical || middle == viewCentre) return mapping;
  // The opening looks from the observer, brought within reach of the box, at its middle.
  kernel::Point3 eye = observer;
  kernel::KeepObserverInRange(lo, hi, middle, eye, tables().last_point >= 0 || axisLengthsFixed != 0);
  kernel::ViewFrame opened;
  if (!kernel::ComputeViewFrame(eye, middle, opened)) return mapping;
  // Matched: the points the window shows, in front of the observer; with none, the corners of the
  // model's box.
  std::vector<kernel::Point3> marks;
  const engine::FigureTables& t = tables();
  for (int i = 0; i <= t.last_point; ++i) {
    const kernel::Point3& p = t.xyz[static_cast<std::size_t>(i)];
    if (!t.exists[static_cast<std::size_t>(i)] || kernel::Dot3(frame.sight, frame.observer - p) <= 0)
      continue;
    const kernel::Point2 q = kernel::ProjectToView(frame, p);
    if (q.x >= mapping.box.xmin && q.x <= mapping.box.xmax && q.y >= mapping.box.ymin &&
        q.y <= mapping.box.ymax) {
      marks.push_back(p);
    }
  }
  if (marks.empty()) {
    for (int k = 0; k < 8; ++k) {
      marks.push_back({(k & 1) != 0 ? hi.x : lo.x, (k & 2) != 0 ? hi.y : lo.y, (k & 4) != 0 ? hi.z : lo.z});
    }
  }
  view::ViewMapping carried = mapping;
  if (!solid::CarryViewAcrossFrames(frame, opened, marks, mapping, carried)) return mapping;
  return carried;
}

void TGeomQWin::FitViewToModel() {
  const kernel::Real oldHalfWidth = mapping.halfWidth;
  const kernel::Real oldHalfHeight = mapping.halfHeight;
  ComputeViewFromObserver();
  UpdateView();
  if (!solid::FitViewToBox(frame, boxMin, boxMax, mapping)) return;
  RescaleTexts(mapping.halfWidth, mapping.halfHeight, oldHalfWidth, oldHalfHeight);
  UpdateMarkScales();
}

void TGeomQWin::KeepObserverInRange() {
  // An empty figure's box is its axes, whose lengths follow the observer unless they are fixed:
  // moving the observer out of that box would only grow the axes after it, at every opening.
  const bool boxFollowsObserver = tables().last_point < 0 && axisLengthsFixed == 0;
  if (!InUndoRedo()) {
    kernel::KeepObserverInRange(boxMin, boxMax, viewCentre, observer, !boxFollowsObserver);
  } else if (!boxFollowsObserver) {
    // Undo and Redo leave a far observer where it stands: one brought nearer for the smaller
    // figure an Undo leaves would not go back with the Redo, and the figure would not come back
    // as it was.
    kernel::KeepObserverOutOfModel(boxMin, boxMax, viewCentre, observer);
  }
  if (observerDialog() != nullptr) observerDialog()->ShowObserver();
}

bool TGeomQWin::FitSpaceViewToModel() {
  if (model().Spherical) return false;
  mapping.aspect = 1;
  ComputeModelBox();
  FitViewToModel();
  return true;
}

void TGeomQWin::Update(bool /*keepView*/) {
  FitSpaceViewToModel();
  ShowProjectedModel();
}

void TGeomQWin::AfterSliderReplay() {
  if (FitSpaceViewToModel()) UpdateProjection(-1);
}

void TGeomQWin::Redraw(int refit) {
  if (refit != 0) {
    FitViewToModel();
  } else {
    ComputeViewFromObserver();
    UpdateMarkScales();
  }
  ShowProjectedModel();
}

void TGeomQWin::RestoreView() { Redraw(1); }

void TGeomQWin::ShowProjectedModel() {
  UpdateProjection(-1);
  wing.pictureValid = 0;
  Invalidate(false);
}

void TGeomQWin::ClearFigure() {
  TGeomPSWin::ClearFigure();
  modelTables.point_lists.clear();
  ClearLabels();
  FreeMarkings();
  highlightedElement = -1;
  display.axisArrowsOn = 0;
  wing.solidArrowheads = 0;
  SetupMenuChecks(false);
}

void TGeomQWin::HideToolDialogs() {
  TGeomPSWin::HideToolDialogs();
  if (observerDialog() != nullptr) observerDialog()->Hide();
  if (pointCoordinatesDialog_) pointCoordinatesDialog_->Hide();
}

void TGeomQWin::ClearLabels() {
  engine::FigureTables& t = tables();
  std::fill(t.exists.begin(), t.exists.end(), 0);
  for (int label = 0; label < static_cast<int>(t.label_map.size()); ++label) {
    if (t.label_map[static_cast<std::size_t>(label)] >= 0) t.FreeLabel(label);
  }
  t.NoteLabelsThrough(t.last_point);
  t.last_point = -1;
  solid().Clear();
  modelTables.last_edge = -1;
  stepEngine.figure_counter = 0;
}

int TGeomQWin::MovePointXYZ(int i, const kernel::Point3& p) {
  engine::FigureTables& t = tables();
  if (!t.PointExists(i)) return kMsgNotFound;
  const int tag = t.attrs[static_cast<std::size_t>(i)].tag;
  movedPoints_.clear();
  if (tag == 0) {
    t.xyz[static_cast<std::size_t>(i)] = p;
    movedPoints_.push_back(static_cast<std::uint16_t>(i));
  } else {
    const kernel::Point3 shift = p - t.xyz[static_cast<std::size_t>(i)];
    for (int j = 0; j <= t.last_point; ++j) {
      const auto k = static_cast<std::size_t>(j);
      if (t.exists[k] && (tag < 0 || t.attrs[k].tag == tag)) {
        t.xyz[k] = t.xyz[k] + shift;
        movedPoints_.push_back(static_cast<std::uint16_t>(j));
      }
    }
  }
  ReplayAfterMove(movedPoints_);
  // The model's box and epsilon follow the points moved; the observer, the point it looks at and
  // the 2-D view stay, so that what stood still keeps its pixels.
  if (model().Spherical) {
    Redraw(0);
  } else {
    MeasureModelKeepingView();
  }
  return 0;
}

int TGeomQWin::ReplayAfterMove(std::span<const std::uint16_t> moved) {
  PrepareStepEngine();
  wing.pictureValid = 0;
  const int ran = stepEngine.ReplaySteps(
      engine::DragReplayPositions(history(), stepEngine.ends, moved, engine::StepLayouts::kSpace, &tables()));
  UpdateProjection(-1);
  return ran;
}

int TGeomQWin::ReplayConstruction(bool replaying) {
  const int result = TGeomPSWin::ReplayConstruction(replaying);
  UpdateProjection(-1);
  return result;
}

}  // namespace solidview
