// The spherical figure file of the spherical window: the window's state into a SphereFigureFile
// and back.
#include <algorithm>
#include <cmath>

#include "engine/view_update.h"
#include "engine/windows/slide_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "plane/figure_window_pieces.h"
#include "plane/learned_step_rules.h"
#include "plane/plane_figure_file.h"
#include "plane/transform_images.h"
#include "platform/text_editor.h"
#include "shell/message_numbers.h"
#include "shell/note_win.h"
#include "solidview/space_figure_pieces.h"
#include "sphere/geom_s_win.h"
#include "sphere/sphere_settings.h"

namespace sphere {

namespace {

constexpr int kLargestDecimals = 18;
constexpr int kContrastRole = 13;
constexpr engine::TGeom10Win::PanelFlagPlaces kPanelFlags{kFlagFirstSliderShown, kFlagFirstSliderHidden,
                                                          kFlagToolbarShown};
constexpr kernel::Real kLargestScrollSteps = 2147483647;

std::uint16_t Word(std::int32_t v) { return static_cast<std::uint16_t>(v); }

}  // namespace

SphereFigureFile TGeomSWin::CollectFigureFile() {
  SphereFigureFile file = fileData;
  file.common = MakeCommonBlock(qelWin.fileKind);
  auto& h = file.header;
  h[kWordDecimals] = Word(numberFormat.decimals);
  h[kWordMouseMode] = qelWin.currentTool;
  h[kWordBulletSize] = Word(labelDisplay.markerSize);
  h[kWordOpaqueLabels] = axes.opaqueLabels != 0 ? 1 : 0;
  h[kWordDisplayMode] = display.displayMode;
  h[kWordLabelOffset] = defaultLabelOffset;
  const engine::MacroRange range = MacroStepRange();
  h[kWordMacroFirst] = Word(range.first);
  h[kWordMacroLast] = Word(range.last);
  h[kWordFillMix] = Word(fillMixMode);
  h[kWordProtection] = authorData.permissions;
  h[kWordPrintThickening] = Word(device.printerExtraWidth);

  auto& f = file.flags;
  f[kFlagShowUnits] = compiler.settings.show_units ? 1 : 0;
  f[kFlagSaveLabels] = history().save_labels;
  f[kFlagAxes] = axes.axesShown;
  f[kFlagAxisArrows] = display.axisArrowsOn;
  StorePanelFlags(f, kPanelFlags);
  f[kFlagAttributeCopy] = transform.attributeCopy;
  f[kFlagFillCopy] = transform.fillCopy;
  f[kFlagNoRedrawDeletion] = deletionByRedrawing != 0 ? 0 : 1;
  f[kFlagNegativeAngles] = angleOptions.anglesNonNegative ? 0 : 1;
  f[kFlagNoCclAngles] = angleOptions.anglesCounterclockwise ? 0 : 1;
  f[kFlagNoNotebook] = notebookWindow() == nullptr ? 1 : 0;

  auto& r = file.view;
  r[kRealViewCentreX] = mapping.centre.x;
  r[kRealViewCentreY] = mapping.centre.y;
  r[kRealViewHalfWidth] = mapping.halfWidth;
  r[kRealZoom] = wing.zoomFactor;
  r[kRealSmallSteps] = sliders.steps;
  r[kRealMediumSteps] = sliders.steps / std::max(sliders.stepRatio, 1);

  const engine::SliderValues& values = sliderValues();
  for (std::size_t k = 0; k < file.sliders.size() && k < values.size(); ++k)
    plane::WriteSliderRecord(values[k], sliders.stopValue[k], file.sliders[k]);
  file.axisLengths = axisLengths;
  file.observer = observer;
  file.macroInput = plane::MacroListOf(macroInputs);
  file.macroOutput = plane::MacroListOf(macroOutputs);

  const engine::FigureTables& t = tables();
  solidview::CollectSpacePoints(t, file.points, file.names);
  file.attrs.assign(t.attrs.begin(), t.attrs.begin() + static_cast<std::ptrdiff_t>(file.points.size()));
  file.author = authorData;
  file.history = history().steps;
  file.frameTexts = textItems.measurements;
  file.traces = traces;
  file.fills = fills;
  file.figureTexts = textItems.plain;
  file.evalTexts = plane::EvalTextPiecesOf(textItems);
  file.userFunctions = engine::UserFunctionImages(compiler.settings.user_functions, fileData.userFunctions);
  file.pictures = pictures;
  // A window with a graph window writes its state; one without writes none.
  f[kFlagNoGraphWindow] = graphWindow() != nullptr ? 0 : 1;
  if (graphWindow() != nullptr) CollectGraphBlock(file.plot);
  if (notebookWindow()) file.notebook = notebookWindow()->editor().Text().substr(0, shell::kTextLimit);
  return file;
}

bool TGeomSWin::WriteData() {
  kernel::ByteWriter* out = OutFile();
  if (!out) return false;
  SphereFigureFile file = CollectFigureFile();
  // The steps of an earlier file keep what they learned of their rules where a reading could not
  // learn it again.
  plane::WriteLearnedRules(transformImages, file.history);
  WriteSphereFigureFile(*out, file);
  AfterFigureWritten(kSphereFileVersion);
  return true;
}

void TGeomSWin::TakeFigureFile(SphereFigureFile& file) {
  // Files before version 35 keep no decimals of the companion window: the window's stay.
  const std::uint16_t companionDecimals = fileData.header[kWordCompanionDecimals];
  ClearFigure();
  ApplyCommonBlock(file.common);
  if (file.version < kCompanionDecimalsVersion) file.header[kWordCompanionDecimals] = companionDecimals;
  const auto& h = file.header;
  const auto& f = file.flags;
  numberFormat.decimals = static_cast<std::int16_t>(std::min<int>(h[kWordDecimals], kLargestDecimals));
  numberFormat.fieldWidth = static_cast<std::int16_t>(numberFormat.decimals + 2);
  qelWin.currentTool = h[kWordMouseMode];
  labelDisplay.markerSize = static_cast<std::int16_t>(h[kWordBulletSize]);
  axes.opaqueLabels = h[kWordOpaqueLabels] != 0 ? 1 : 0;
  display.displayMode = h[kWordDisplayMode];
  defaultLabelOffset = h[kWordLabelOffset];
  fillMixMode = h[kWordFillMix] <= engine::kCmdFillXor ? h[kWordFillMix] : engine::kCmdFillOpaque;
  device.printerExtraWidth = static_cast<std::int16_t>(h[kWordPrintThickening]);

  compiler.settings.show_units = f[kFlagShowUnits] != 0;
  history().save_labels = f[kFlagSaveLabels];
  axes.axesShown = f[kFlagAxes] != 0 ? 1 : 0;
  display.axisArrowsOn = f[kFlagAxisArrows];
  transform.attributeCopy = f[kFlagAttributeCopy];
  transform.fillCopy = f[kFlagFillCopy];
  deletionByRedrawing = f[kFlagNoRedrawDeletion] == 0 ? 1 : 0;
  // The angles fold as they did when the figure was saved.
  angleOptions.anglesNonNegative = f[kFlagNegativeAngles] == 0;
  angleOptions.anglesCounterclockwise = f[kFlagNoCclAngles] == 0;

  const auto& r = file.view;
  wing.zoomFactor = r[kRealZoom];
  // The calibration numbers are whole and at least 3 and 2 (the reader saw to it); the scroll bar
  // takes at most what a signed count holds.
  const kernel::Real small = std::min<kernel::Real>(r[kRealSmallSteps], kLargestScrollSteps);
  const kernel::Real medium = std::min(r[kRealMediumSteps], small);
  sliders.steps = static_cast<std::int32_t>(small);
  sliders.stepRatio = static_cast<std::int32_t>(small / medium);
  engine::SliderValues& values = sliderValues();
  for (std::size_t k = 0; k < file.sliders.size() && k < values.size(); ++k)
    plane::ReadSliderRecord(file.sliders[k], values[k], sliders.stopValue[k]);
  // An observer the ball cannot be seen from (inside it, or too far for its distance to be a
  // number) is not taken: the window keeps its own, as its settings reader does.
  const kernel::Point3 observerBefore = observer;
  solidview::TakeAxesAndObserver(*this, file.axisLengths, file.observer);
  if (!ObserverOutsideBall(observer)) observer = observerBefore;

  solidview::TakeSpacePoints(tables(), file.points, file.names);
  std::copy_n(file.attrs.begin(), file.points.size(), tables().attrs.begin());
  history().ReplaceSteps(std::move(file.history));
  history().IdentifySteps();
  SetMacroStepRange({static_cast<std::int16_t>(file.header[kWordMacroFirst]),
                     static_cast<std::int16_t>(file.header[kWordMacroLast])});
  authorData = file.author;
  traces = std::move(file.traces);
  SetTraceCapacity(plane::TraceCapacityFor(file.largestTrace));
  fills = std::move(file.fills);
  plane::TakeFigureTexts(*this, std::move(file.frameTexts), std::move(file.figureTexts), file.evalTexts);
  compiler.settings.user_functions = plane::UserFunctionsOfImages(file.userFunctions);
  pictures = std::move(file.pictures);
  if (f[kFlagNoGraphWindow] == 0) TakeGraphBlock(file.plot);
  plane::TakeNotebookText(notebookWindow(), f[kFlagNoNotebook] == 0, file.notebook);

  file.evalTexts.clear();
  file.notebook.clear();
  file.points.clear();
  file.names.clear();
  file.attrs.clear();
  fileData = std::move(file);
  if (fillDialog_) fillDialog_->Refresh();
  RefreshFunctionDialog();
  UpdateDataCaption();
}

int TGeomSWin::ReadData() {
  kernel::ByteReader* in = InFile();
  if (!in) return shell::kCannotOpenFile;
  // The whole file is read into fresh data first: a file that cannot be read changes nothing,
  // not even the colours.
  SphereFigureFile file;
  const int result = ReadSphereFigureFile(*in, 0, file);
  if (result != 0) return result;
  HideLinkedWindows();
  HideToolDialogs();
  TakeFigureFile(file);
  // The lines and circles are built again; a step that fails keeps its placeholders and the
  // figure shows what was built.
  stepEngine.fileVersion = fileData.version;
  ReplayConstruction(true);
  // The fills the transformations copied go with their steps' Undo, as before the save.
  FindFillOwners();
  stepEngine.fileVersion = kSphereFileVersion;
  fileMsg.version = kSphereFileVersion;
  ViewStack(0);
  // The ball seen from the file's observer in the view it was saved in; its arcs counted from the
  // view fitted to the ball, as in the window it was saved from.
  ComputeViewFromObserver();
  if (!RestoreSavedView()) FitViewToModel();
  initialHalfWidth = FittedHalfWidth();
  const platform::Color background = platform::Color::FromColorRef(Color(preWin.roles[0]));
  SetBackgroundColor(background.r, background.g, background.b);
  Redraw(0);
  UpdateContrastColor();
  AvoidBackgroundColor(kContrastRole);
  RefreshDialogLists();
  FigureChanged();
  AfterFileLoaded(fileData);
  SetupMenuChecks(true);
  return 0;
}

bool TGeomSWin::RestoreSavedView() {
  const auto& r = fileData.view;
  return RestoreStoredView(r[kRealViewCentreX], r[kRealViewCentreY], r[kRealViewHalfWidth], 0);
}

void TGeomSWin::AfterFileLoaded(const SphereFigureFile& file) {
  solidview::RestorePanelsAndMacro(*this, file.version, file.flags, kPanelFlags, file.macroInput,
                                   file.macroOutput);
}

void TGeomSWin::ClearFigure() {
  TGeomQWin::ClearFigure();
  // The settings the file carried for layers that keep none of their own stay with the window.
  SphereFigureFile kept = std::move(fileData);
  fileData = SphereFigureFile{};
  fileData.header = kept.header;
  fileData.flags = kept.flags;
  fileData.view = kept.view;
  fileData.characters = kept.characters;
  fileData.windowState = kept.windowState;
  fileData.sliders = kept.sliders;
  fileData.figureList = kept.figureList;
  fileData.title = kept.title;
  fileData.plot = std::move(kept.plot);
  traces.clear();
  fills.clear();
  if (fillDialog_) fillDialog_->Refresh();
  compiler.settings.user_functions.clear();
}

}  // namespace sphere
