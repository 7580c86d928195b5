// The 3-D window's menus: the response table of its own commands, the enablers of the commands
// by what the model holds, View > Convexity assumed; the settings kept for the next window, the
// set-up, the caption, and what the window does when its view or the model changes.
#include <algorithm>

#include "platform/modal_responder.h"
#include "solid/poly_lib_dlg.h"
#include "solidview/coordinate_sliders.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

// The colour roles that the face and curved-elements dialogs follow.
constexpr int kFirstDialogColourRole = 4;
// Both bounds are inclusive, so roles 4, 5 and 6 go to ElementColourChanged in ColorChanged, while
// roles 3 and 7 fall through to the base window.
constexpr int kLastDialogColourRole = 6;
// Curved-element kinds: spheres; circles, disks, circles of latitude and great circles.
constexpr int kSphereKind = 3;
// FollowElementLists counts an active record as a circle when its kind equals any of these four
// values. A record of kind 4 or 8 is counted neither here nor as a sphere.
constexpr int kCircleKinds[] = {5, 6, 7, 9};

// One row of the dispatch table. The lambdas in kResponses capture nothing, which lets them
// convert to this plain function pointer inside a constexpr array.
struct CommandResponse {
  int command;
  void (*run)(TGeomRWin& window);
};

// The commands this layer carries out.
constexpr CommandResponse kResponses[] = {
    {kCmdClassics, [](TGeomRWin& w) { w.CmClassics(); }},
    {kCmdBox, [](TGeomRWin& w) { w.CmBox(); }},
    {kCmdTetrahedron, [](TGeomRWin& w) { w.CmTetrahedron(); }},
    {kCmdVertexType, [](TGeomRWin& w) { w.CmVertexType(); }},
    {kCmdPrism, [](TGeomRWin& w) { w.ShowUnitDialog(TGeomRWin::UnitDialog::kPrism); }},
    {kCmdPyramid, [](TGeomRWin& w) { w.ShowUnitDialog(TGeomRWin::UnitDialog::kPyramid); }},
    {kCmdAntiprism, [](TGeomRWin& w) { w.ShowUnitDialog(TGeomRWin::UnitDialog::kAntiprism); }},
    {kCmdRandomPrism, [](TGeomRWin& w) { w.ShowUnitDialog(TGeomRWin::UnitDialog::kRandomPrism); }},
    {kCmdRandomPyramid, [](TGeomRWin& w) { w.ShowUnitDialog(TGeomRWin::UnitDialog::kRandomPyramid); }},
    {kCmdRandomTetrahedron, [](TGeomRWin& w) { w.CmRandomTetrahedron(); }},
    {kCmdSphericalPolyhedron, [](TGeomRWin& w) { w.ShowUnitDialog(TGeomRWin::UnitDialog::kSpherical); }},
    {kCmdPyramidOfCubes, [](TGeomRWin& w) { w.CmCubePyramid(); }},
    {kCmdSquarePyramidOfSpheres, [](TGeomRWin& w) { w.BuildSphereArray(0); }},
    {kCmdTriangularPyramidOfSpheres, [](TGeomRWin& w) { w.BuildSphereArray(1); }},
    {kCmdCubeOfSpheres, [](TGeomRWin& w) { w.BuildSphereArray(2); }},
    {kCmdConvexHull, [](TGeomRWin& w) { w.CmConvexHull(); }},
    {kCmdPerpendicularToLine, [](TGeomRWin& w) { w.CmPerpendicularToLine(); }},
    {kCmdPerpendicularToPlane, [](TGeomRWin& w) { w.CmPerpendicularToPlane(); }},
    {kCmdDihedral, [](TGeomRWin& w) { w.CmDihedral(); }},
    {kCmdAttachCopy, [](TGeomRWin& w) { w.CmAttachCopy(); }},
    {kCmdCuttingPlane, [](TGeomRWin& w) { w.ShowSliceDialog(SliceMode::kCut); }},
    {kCmdProject, [](TGeomRWin& w) { w.ShowSliceDialog(SliceMode::kProject); }},
    {kCmdParallelepiped, [](TGeomRWin& w) { w.ShowPipedDialog(); }},
    {kCmdPlaneNormal, [](TGeomRWin& w) { w.CmPlaneNormal(); }},
    {kCmdNormalTranslate, [](TGeomRWin& w) { w.CmNormalTranslate(); }},
    {kCmdConvexityAssumed, [](TGeomRWin& w) { w.ToggleConvexityAssumed(); }},
    {kCmdTransparentFacesAll, [](TGeomRWin& w) { w.CmTransparentFacesAll(); }},
    {kCmdAllFacesColour, [](TGeomRWin& w) { w.CmAllFacesColor(); }},
    {kCmdEuler, [](TGeomRWin& w) { w.CmEulerData(); }},
    {kCmdVolume, [](TGeomRWin& w) { w.CmVolume(); }},
    {kCmdSurfaceArea, [](TGeomRWin& w) { w.CmSurfaceArea(); }},
    {kCmdUnitRotations, [](TGeomRWin& w) { w.CmUnitRotations(); }},
    {kCmdLinearElements, [](TGeomRWin& w) { w.CmLinearElements(); }},
    {kCmdCurvedElements, [](TGeomRWin& w) { w.CmCurvedElements(); }},
    {kCmdCoordinates, [](TGeomRWin& w) { w.CmCoordinates(); }},
    {kCmdLatitudeLongitude, [](TGeomRWin& w) { w.ShowSphereDialog(TGeomRWin::SphereDialog::kLatLong); }},
    {kCmdMeridian, [](TGeomRWin& w) { w.ShowSphereDialog(TGeomRWin::SphereDialog::kMeridian); }},
    {kCmdLatitudeCircle, [](TGeomRWin& w) { w.ShowSphereDialog(TGeomRWin::SphereDialog::kLatitude); }},
    {kCmdGreatCircle, [](TGeomRWin& w) { w.ShowSphereDialog(TGeomRWin::SphereDialog::kGreatCircle); }},
    {kCmdSurfaceIntersections, [](TGeomRWin& w) { w.ShowSurfaceIntersectionDialog(); }},
    {kCmdLineSurfaceIntersection, [](TGeomRWin& w) { w.ShowSegmentIntersectionDialog(); }},
    {kCmdSphereRadiusCentre, [](TGeomRWin& w) { w.ShowSphereRadiusDialog(); }},
    {kCmdCircumsphere, [](TGeomRWin& w) { w.CmCircumsphere(); }},
    {kCmdInscribeInTetrahedron, [](TGeomRWin& w) { w.CmInsphere(); }},
    {kCmdDandelin, [](TGeomRWin& w) { w.CmDandelin(); }},
    {kCmdFaceList, [](TGeomRWin& w) { w.CmListFaces(); }},
    {kCmdSurfaceList, [](TGeomRWin& w) { w.CmListSurfaces(); }},
    {kCmdRemoveExtraSteps, [](TGeomRWin& w) { w.CmRemoveExtraSteps(); }},
    {kCmdCondense, [](TGeomRWin& w) { w.Condense(); }},
};

// A linear search that stops at the first row with the same command. If an id were listed twice,
// the later row could never run.
const CommandResponse* FindResponse(int command) {
  const auto* found = std::find_if(std::begin(kResponses), std::end(kResponses),
                                   [command](const CommandResponse& r) { return r.command == command; });
  // find_if yields the end iterator when no row matches. That result is turned into nullptr so
  // that OnCommand can test the pointer directly.
  return found == std::end(kResponses) ? nullptr : found;
}

}  // namespace

// Lookup order matters: this window's own table first, then the curved-surface table, then the
// base window. A command found in an earlier table is never seen by a later one. True means the
// command was handled.
bool TGeomRWin::OnCommand(int id) {
  if (const CommandResponse* response = FindResponse(id)) {
    response->run(*this);
    return true;
  }
  if (const CurvedSurfaceCommand* row = FindCurvedSurfaceCommand(id)) {
    RunCurvedSurfaceCommand(*row);
    return true;
  }
  return TGeomQWin::OnCommand(id);
}

engine::FigureHoldings TGeomRWin::ReadHoldings(engine::FactsAsked asked) const {
  engine::FigureHoldings h = TGeomQWin::ReadHoldings(asked);
  // last_face and last_surface are last indices, so adding 1 gives a count: last_face 4 means 5
  // faces, and -1 (none) means 0. These replace whatever the base holdings held.
  h.faces = solid().last_face + 1;
  h.curvedElements = solid().last_surface + 1;
  // A scan of every point, and of the lists of curved elements, each when it is asked.
  if (asked.Has(engine::FigureFact::kUnit)) h.unit = HighestPointTag() >= 1;
  if (asked.Has(engine::FigureFact::kCircleListed)) h.circleListed = ListsAnyCircle();
  return h;
}

// Any nonzero value becomes 0 and 0 becomes 1. The menu checks are then redone so the View >
// Convexity assumed tick follows the new value. The picture is marked invalid so that the next
// paint redraws it instead of reusing it.
void TGeomRWin::ToggleConvexityAssumed() {
  convexityAssumed = convexityAssumed != 0 ? 0 : 1;
  SetupMenuChecks(false);
  wing.pictureValid = 0;
  Invalidate(false);
}

// In ray-traced display none of the three step queries reports steps. In every other mode the base
// window decides.
bool TGeomRWin::HasStepsA() const { return display.displayMode != kRayTraced && TGeomQWin::HasStepsA(); }
bool TGeomRWin::HasStepsB() const { return display.displayMode != kRayTraced && TGeomQWin::HasStepsB(); }
bool TGeomRWin::HasStepsC() const { return display.displayMode != kRayTraced && TGeomQWin::HasStepsC(); }

// --- Settings and set-up ---------------------------------------------------------------------

SolidSettings TGeomRWin::CollectSettings() const {
  // Starting from fresh_ carries through the fields this method never sets, such as the line
  // thickness and label placement that ApplySettings keeps there.
  SolidSettings s = fresh_;
  s.mouseMode = qelWin.currentTool;
  s.opaqueLabels = axes.opaqueLabels;
  s.displayMode = display.displayMode;
  s.decimals = numberFormat.decimals;
  // Flags are stored as 0 or 1, so ApplySettings can restore them by testing for nonzero.
  s.showUnits = compiler.settings.show_units ? 1 : 0;
  s.toolbarShown = ToolbarShown() ? 1 : 0;
  s.axesKind = axes.axesKind;
  s.gridKind = axes.gridKind;
  s.labelsInDottedMode = display.labelsInDottedMode;
  s.highResolution = highResolution;
  s.observer = observer;
  s.zoomFactor = wing.zoomFactor;
  s.rotationStep = rotationStep;
  return s;
}

// The counterpart of CollectSettings. Each value is narrowed to its field's type; for the unsigned
// fields an out-of-range value wraps modulo the type's size. toolbarShown is not applied here;
// SetupWindow shows the toolbar itself once the window is set up.
void TGeomRWin::ApplySettings(const SolidSettings& s) {
  // The line thickness and the label placement have no control in this window: they are kept
  // as they came, for the next window.
  fresh_.lineThickness = s.lineThickness;
  fresh_.labelPlacement = s.labelPlacement;
  qelWin.currentTool = static_cast<std::uint16_t>(s.mouseMode);
  axes.opaqueLabels = static_cast<std::uint8_t>(s.opaqueLabels);
  display.displayMode = static_cast<std::uint16_t>(s.displayMode);
  numberFormat.decimals = static_cast<std::int16_t>(s.decimals);
  // The field width always follows the decimals: 3 decimals give a width of 5.
  numberFormat.fieldWidth = static_cast<std::int16_t>(s.decimals + 2);
  compiler.settings.show_units = s.showUnits != 0;
  axes.axesKind = static_cast<std::uint16_t>(s.axesKind);
  axes.gridKind = static_cast<std::uint16_t>(s.gridKind);
  display.labelsInDottedMode = static_cast<std::uint8_t>(s.labelsInDottedMode);
  highResolution = static_cast<std::uint8_t>(s.highResolution);
  observer = s.observer;
  wing.zoomFactor = s.zoomFactor;
  rotationStep = s.rotationStep;
}

void TGeomRWin::SetupWindow() {
  // The base set-up runs first, so qelWin.settingsRead and qelWin.settings are in place before
  // they are read.
  TGeomQWin::SetupWindow();
  const bool restored = qelWin.settingsRead != 0;
  // When no settings were read, stored is just fresh_ and is used only for the toolbar test, which
  // then cannot pass because restored is false.
  const SolidSettings stored = restored ? RestoreSolidSettings(qelWin.settings, fresh_) : fresh_;
  if (restored) ApplySettings(stored);
  // The figure is cleared after the settings are applied. The model box and the fitted view are
  // then computed from the cleared figure.
  ClearFigure();
  ComputeModelBox();
  FitViewToModel();
  if (macroWindow) PlaceMacroWindow();
  // Menu checks are set after any restored settings, so they reflect the restored display and axes
  // values.
  SetupMenuChecks(false);
  if (restored && stored.toolbarShown) ShowToolbar();
}

void TGeomRWin::OnDestroy() {
  // Every dialog goes before the settings are stored and the file written; running coordinate
  // sliders end first.
  if (coordinateSliders_ != nullptr) coordinateSliders_->EndDialog(platform::IDCANCEL);
  polyLibDialog_.reset();
  CloseElementEditors();
  for (auto& dialog : unitDialogs_) dialog.reset();
  for (auto& dialog : sphereDialogs_) dialog.reset();
  segIntDialog_.reset();
  surfIntDialog_.reset();
  sphereRadiusDialog_.reset();
  lineAltitudeDialog_.reset();
  planeAltitudeDialog_.reset();
  for (auto& dialog : stepDialogs_) dialog.reset();
  volumeDialog_.reset();
  surfaceAreaDialog_.reset();
  pointOnCircleDialog_.reset();
  sphereTangentsDialog_.reset();
  tangentPointsDialog_.reset();
  for (auto& dialog : sliceDialogs_) dialog.reset();
  pipedDialog_.reset();
  // The settings are collected only after every dialog has gone. They are then stored, the
  // settings texts are cleared, and the base OnDestroy runs last.
  StoreSolidSettings(CollectSettings(), qelWin.settings);
  ClearSolidSettingsTexts(qelWin.settings);
  TGeomQWin::OnDestroy();
}

void TGeomRWin::UpdateCaption(bool saving, std::string_view extraText) {
  // While printing, the caption is left exactly as it is.
  if (qelWin.printing != 0) return;
  TGeomQWin::UpdateCaption(saving, extraText);
}

// --- Changes of the view and the model -------------------------------------------------------

void TGeomRWin::ColorChanged(int roleKind) {
  // These roles are the colours the face and curved-elements dialogs are editing.
  if (roleKind >= kFirstDialogColourRole && roleKind <= kLastDialogColourRole) {
    // Returning here keeps these roles from the base window's handler.
    ElementColourChanged(roleKind);
    return;
  }
  TGeomQWin::ColorChanged(roleKind);
}

void TGeomRWin::UpdateClientArea() {
  // After the base update, the projection is recomputed and all faces are redrawn before the
  // picture is marked invalid.
  TGeomQWin::UpdateClientArea();
  UpdateProjection(-1);
  DrawAllFaces();
  wing.pictureValid = 0;
}

void TGeomRWin::LastView() {
  // Nothing happens when there is no saved view or when DropViewsInPlace returns false. Otherwise
  // the stack is stepped back before the view and projection are updated, so both use the restored
  // view.
  if (wing.viewStack.empty() || !DropViewsInPlace()) return;
  ViewStack(-1);
  UpdateView();
  UpdateProjection(-1);
  wing.pictureValid = 0;
  Invalidate(false);
}

void TGeomRWin::RefreshDialogLists() {
  // The counts of spheres and circles are refreshed before the base refresh runs.
  FollowElementLists();
  TGeomQWin::RefreshDialogLists();
}

void TGeomRWin::FollowElementLists() {
  const engine::SolidTables& s = solid();
  // The counts restart from zero on each call. The loop is inclusive up to last_surface, so a
  // last_surface of -1 leaves both counts at 0. Example: an active sphere, an active kind 6 and an
  // inactive kind 5 give one sphere and one circle.
  sphereCount = 0;
  circleCount = 0;
  for (int i = 0; i <= s.last_surface; ++i) {
    const kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(i)];
    if (r.active == 0) continue;
    if (r.kind == kSphereKind) ++sphereCount;
    if (std::find(std::begin(kCircleKinds), std::end(kCircleKinds), r.kind) != std::end(kCircleKinds)) ++circleCount;
  }
  // The counts are kept up to date even while the lists wait; only the dialogs are left
  // unrefreshed then.
  if (ListsWait()) return;
  RefreshCurvDialog();
  RefreshFaceDialog();
  if (segIntDialog_) segIntDialog_->FollowElements();
  if (surfIntDialog_) surfIntDialog_->FollowElements();
}

void TGeomRWin::HideToolDialogs() {
  // The base dialogs are hidden first. Each slot below is tested because a dialog that was never
  // opened is null.
  TGeomQWin::HideToolDialogs();
  if (polyLibDialog_) polyLibDialog_->Hide();
  HideElementEditors();
  for (auto& dialog : unitDialogs_) {
    if (dialog) dialog->Hide();
  }
  for (auto& dialog : sphereDialogs_) {
    if (dialog) dialog->Hide();
  }
  if (segIntDialog_) segIntDialog_->Hide();
  if (surfIntDialog_) surfIntDialog_->Hide();
  if (sphereRadiusDialog_) sphereRadiusDialog_->Hide();
  if (lineAltitudeDialog_) lineAltitudeDialog_->Hide();
  if (planeAltitudeDialog_) planeAltitudeDialog_->Hide();
  for (auto& dialog : stepDialogs_) {
    if (dialog) dialog->Hide();
  }
  for (auto& dialog : sliceDialogs_) {
    if (dialog) dialog->Hide();
  }
  if (pipedDialog_) pipedDialog_->Hide();
  // Report dialogs may also be null, so each one is tested before it is hidden.
  for (shell::TDlg* dialog : ReportDialogs()) {
    if (dialog) dialog->Hide();
  }
}

}  // namespace solidview
