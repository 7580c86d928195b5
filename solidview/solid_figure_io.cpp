// The 3-D figure file of the 3-D window: the window's state into a SolidFigureFile and back.
#include <algorithm>
#include <cmath>

#include "engine/view_update.h"
#include "engine/windows/slide_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "kernel/file_names.h"
#include "plane/figure_window_pieces.h"
#include "plane/plane_figure_file.h"
#include "platform/text_editor.h"
#include "shell/message_numbers.h"
#include "shell/note_win.h"
#include "solid/loaded_step_repair.h"
#include "solid/model_view_fit.h"
#include "solidview/geom_r_win.h"
#include "solidview/space_figure_pieces.h"
#include "view/common_block.h"

namespace solidview {

namespace {

using solid::SolidFigureFile;

constexpr int kLargestDecimals = 18;
constexpr int kHighestDisplayMode = kPaintedAndDotted;
constexpr engine::TGeom10Win::PanelFlagPlaces kPanelFlags{solid::kFlagFirstSliderShown, solid::kFlagFirstSliderHidden,
                                                          solid::kFlagToolbarShown};
constexpr kernel::Real kSmallestZoom = 1e-13L;
// The colour role of the texts, kept off the background.
constexpr int kContrastRole = 13;

std::uint16_t Word(std::int32_t v) { return static_cast<std::uint16_t>(v); }
std::int16_t Signed(std::uint16_t w) { return static_cast<std::int16_t>(w); }

}  // namespace

SolidFigureFile TGeomRWin::CollectFigureFile() {
  SolidFigureFile file = fileData;
  file.common = MakeCommonBlock(qelWin.fileKind);
  auto& h = file.header;
  h[solid::kWordDecimals] = Word(numberFormat.decimals);
  h[solid::kWordScrollSteps] = Word(sliders.steps);
  h[solid::kWordOpaqueLabels] = axes.opaqueLabels != 0 ? 1 : 0;
  h[solid::kWordDisplayMode] = display.displayMode;
  h[solid::kWordLabelPlacement] = defaultLabelOffset;
  const engine::MacroRange range = MacroStepRange();
  h[solid::kWordMacroFirst] = Word(range.first);
  h[solid::kWordMacroLast] = Word(range.last);
  h[solid::kWordFieldWidth] = plane::DataFieldWidthWord(*this, h[solid::kWordFieldWidth]);
  h[solid::kWordScrollRatio] = Word(sliders.steps / std::max(sliders.stepRatio, 1));
  h[solid::kWordProtection] = authorData.permissions;
  h[solid::kWordLettersMode] = Word(labelDisplay.labelMode);
  h[solid::kWordDotMode] = Word(labelDisplay.globalMarker);
  h[solid::kWordCurvedSerial] = solid().object_counter;

  auto& f = file.flags;
  f[solid::kFlagShowUnits] = compiler.settings.show_units ? 1 : 0;
  f[solid::kFlagConvexity] = convexityAssumed;
  f[solid::kFlagSaveLabels] = history().save_labels;
  f[solid::kFlagAxes] = axes.axesShown;
  f[solid::kFlagAxisLengthsFixed] = axisLengthsFixed;
  f[solid::kFlagLabelsInDottedMode] = display.labelsInDottedMode;
  StorePanelFlags(f, kPanelFlags);
  f[solid::kFlagAttributeCopy] = transform.attributeCopy;
  f[solid::kFlagFillCopy] = transform.fillCopy;
  f[solid::kFlagNoNotebook] = notebookWindow() == nullptr ? 1 : 0;
  f[solid::kFlagOutlines] = display.outlinesOn;
  f[solid::kFlagSolidArrowheads] = wing.solidArrowheads;
  f[solid::kFlagAxisArrows] = display.axisArrowsOn;

  auto& r = file.reals;
  const view::ViewMapping saved = ViewAsOpened();
  r[solid::kRealViewCentreX] = saved.centre.x;
  r[solid::kRealViewCentreY] = saved.centre.y;
  r[solid::kRealViewHalfWidth] = saved.halfWidth;
  r[solid::kRealRotationStep] = rotationStep;
  r[solid::kRealZoom] = wing.zoomFactor;

  const engine::SliderValues& values = sliderValues();
  for (std::size_t k = 0; k < file.animation.size() && k < values.size(); ++k) {
    file.animation[k][0] = values[k].low;
    file.animation[k][1] = values[k].value;
    file.animation[k][2] = values[k].high;
  }
  file.axisLengths = axisLengths;
  file.observer = observer;
  file.macroInput = plane::MacroListOf(macroInputs);
  file.macroOutput = plane::MacroListOf(macroOutputs);
  for (std::size_t i = 0; i < preWin.roles.size() && i < file.colourIndices.size(); ++i)
    file.colourIndices[i] = preWin.roles[i];
  // The file names itself without its folder: a figure that travels tells nothing of the sender's
  // folders, and the reader skips the name.
  file.lastFileName.fill(0);
  const std::string last = kernel::FileNamePart(fileMsg.fileName, false);
  std::copy_n(last.begin(), std::min(last.size(), file.lastFileName.size() - 1), file.lastFileName.begin());

  const engine::FigureTables& t = tables();
  CollectSpacePoints(t, file.points, file.names);
  file.labelMap.assign(t.label_map.begin(),
                       t.label_map.begin() + static_cast<std::ptrdiff_t>(file.points.size()));
  file.author = authorData;
  file.history = history().steps;
  file.pointLists = modelTables.point_lists;
  file.traces = traces;
  file.frameTexts = textItems.measurements;
  file.figureTexts = textItems.plain;
  file.evalTexts = plane::EvalTextPiecesOf(textItems);
  file.userFunctions = engine::UserFunctionImages(compiler.settings.user_functions, fileData.userFunctions);
  file.pictures = pictures;
  file.markings = markings;
  // A window with a graph window writes its state; one without keeps what its file carried.
  if (graphWindow() != nullptr) {
    f[solid::kFlagNoGraphWindow] = 0;
    CollectGraphBlock(file.plot);
  }
  if (notebookWindow()) file.notebook = notebookWindow()->editor().Text().substr(0, shell::kTextLimit);
  // An empty table text the file carried is written back as it was, not as none.
  file.hasTableText = file.hasTableText || !tableText.empty();
  file.tableText = tableText;
  return file;
}

bool TGeomRWin::WriteData() {
  kernel::ByteWriter* out = OutFile();
  if (!out) return false;
  solid::WriteSolidFigureFile(*out, qelWin.fileKind, CollectFigureFile());
  AfterFigureWritten(solid::kSolidFileVersion);
  return true;
}

void TGeomRWin::RepairLoadedSteps() {
  std::deque<kernel::ConstructionRecord> steps = history().steps;
  solid::RepairLoadedSteps(steps);
  history().ReplaceSteps(std::move(steps));
}

void TGeomRWin::TakeFigureFile(SolidFigureFile& file) {
  // Files before the arrow flags keep the window's arrowheads and axis arrows, which clearing
  // switches off.
  const std::uint8_t solidArrowheads = wing.solidArrowheads;
  const std::uint8_t axisArrows = display.axisArrowsOn;
  // Files before the field width keep the data window's width the window had.
  const std::uint16_t fieldWidth = fileData.header[solid::kWordFieldWidth];
  ClearFigure();
  if (file.version < solid::kFieldWidthVersion) file.header[solid::kWordFieldWidth] = fieldWidth;
  ApplyCommonBlock(file.common);
  const auto& h = file.header;
  const auto& f = file.flags;
  numberFormat.decimals = static_cast<std::int16_t>(std::min<int>(h[solid::kWordDecimals], kLargestDecimals));
  numberFormat.fieldWidth = static_cast<std::int16_t>(numberFormat.decimals + 2);
  TakeDataFieldWidth(Signed(h[solid::kWordFieldWidth]));
  if (Signed(h[solid::kWordScrollSteps]) >= 2) {
    sliders.steps = Signed(h[solid::kWordScrollSteps]);
    const int medium = Signed(h[solid::kWordScrollRatio]);
    sliders.stepRatio = medium >= 1 && medium <= sliders.steps ? sliders.steps / medium : 1;
  }
  axes.opaqueLabels = h[solid::kWordOpaqueLabels] != 0 ? 1 : 0;
  if (h[solid::kWordDisplayMode] <= kHighestDisplayMode) display.displayMode = h[solid::kWordDisplayMode];
  defaultLabelOffset = h[solid::kWordLabelPlacement];
  labelDisplay.labelMode = Signed(h[solid::kWordLettersMode]);
  labelDisplay.globalMarker = std::clamp<int>(Signed(h[solid::kWordDotMode]), -1, 4);

  compiler.settings.show_units = f[solid::kFlagShowUnits] != 0;
  convexityAssumed = f[solid::kFlagConvexity];
  history().save_labels = f[solid::kFlagSaveLabels];
  axes.axesShown = f[solid::kFlagAxes] != 0 ? 1 : 0;
  axisLengthsFixed = f[solid::kFlagAxisLengthsFixed];
  display.labelsInDottedMode = f[solid::kFlagLabelsInDottedMode];
  transform.attributeCopy = f[solid::kFlagAttributeCopy];
  transform.fillCopy = f[solid::kFlagFillCopy];
  display.outlinesOn = f[solid::kFlagOutlines];
  // Older files keep the window's arrow settings.
  if (file.version >= solid::kArrowFlagsVersion) {
    wing.solidArrowheads = f[solid::kFlagSolidArrowheads];
    display.axisArrowsOn = f[solid::kFlagAxisArrows];
  } else {
    wing.solidArrowheads = solidArrowheads;
    display.axisArrowsOn = axisArrows;
  }

  const auto& r = file.reals;
  if (std::isfinite(r[solid::kRealRotationStep]) && r[solid::kRealRotationStep] > 0)
    rotationStep = r[solid::kRealRotationStep];
  if (r[solid::kRealZoom] >= kSmallestZoom && std::isfinite(r[solid::kRealZoom])) wing.zoomFactor = r[solid::kRealZoom];
  // A record that holds no numbers leaves its slider as it is.
  engine::SliderValues& values = sliderValues();
  for (std::size_t k = 0; k < file.animation.size() && k < values.size(); ++k) {
    const solid::AnimationRecord& a = file.animation[k];
    if (!std::isfinite(a[0]) || !std::isfinite(a[1]) || !std::isfinite(a[2]) || (a[0] == 0 && a[1] == 0 && a[2] == 0))
      continue;
    values[k].low = a[0];
    values[k].value = a[1];
    values[k].high = a[2];
  }
  TakeAxesAndObserver(*this, file.axisLengths, file.observer);
  // Colour roles that would draw everything in the background's colour are not taken.
  view::CommonBlock roles;
  roles.roles = preWin.roles;
  roles.colorsRead = 0;
  for (std::size_t i = 0; i < roles.roles.size() && i < file.colourIndices.size(); ++i)
    if (file.colourIndices[i] < kernel::kColorCount) roles.roles[i] = file.colourIndices[i];
  if (view::RolesShowAnything(roles, preWin.colors)) preWin.roles = roles.roles;

  TakeSpacePoints(tables(), file.points, file.names);
  // Tabled vertices take their labels from the file through every replay.
  engine::FigureTables& t = tables();
  t.tabled_labels.clear();
  for (const engine::PointNameRecord& name : file.names) t.tabled_labels.push_back(name.label);
  history().ReplaceSteps(std::move(file.history));
  history().IdentifySteps();
  SetMacroStepRange({Signed(file.header[solid::kWordMacroFirst]), Signed(file.header[solid::kWordMacroLast])});
  authorData = file.author;
  modelTables.point_lists = std::move(file.pointLists);
  traces = std::move(file.traces);
  markings = std::move(file.markings);
  SetTraceCapacity(plane::TraceCapacityFor(file.largestTrace));
  plane::TakeFigureTexts(*this, std::move(file.frameTexts), std::move(file.figureTexts), file.evalTexts);
  compiler.settings.user_functions = plane::UserFunctionsOfImages(file.userFunctions);
  pictures = std::move(file.pictures);
  if (f[solid::kFlagNoGraphWindow] == 0) TakeGraphBlock(file.plot);
  plane::TakeNotebookText(notebookWindow(), f[solid::kFlagNoNotebook] == 0, file.notebook);
  tableText = file.hasTableText ? file.tableText : std::string();

  file.evalTexts.clear();
  file.notebook.clear();
  file.points.clear();
  file.names.clear();
  file.labelMap.clear();
  fileData = std::move(file);
  RefreshFunctionDialog();
  UpdateDataCaption();
}

int TGeomRWin::ReadData() {
  kernel::ByteReader* in = InFile();
  if (!in) return shell::kCannotOpenFile;
  // The whole file is read into fresh data first: a file that cannot be read changes nothing.
  SolidFigureFile file;
  const int result = solid::ReadSolidFigureFile(*in, qelWin.fileKind, 0, file);
  if (result != 0) return result;
  HideLinkedWindows();
  HideToolDialogs();
  TakeFigureFile(file);
  RepairLoadedSteps();
  // The steps run as the version that wrote them; then the window is at its own version again.
  stepEngine.fileVersion = fileData.version;
  ReplayConstruction(true);
  // The serial counter goes on from where the file left it (the replay takes it only as far as
  // the numbers the steps use).
  if (fileData.version >= solid::kCurvedSerialVersion) {
    solid().object_counter = std::max(solid().object_counter, fileData.header[solid::kWordCurvedSerial]);
  }
  stepEngine.fileVersion = solid::kSolidFileVersion;
  fileMsg.version = solid::kSolidFileVersion;
  ViewStack(0);
  // The model seen from the file's observer in the view it was saved in; a file without a usable
  // view gets the view fitted to the model.
  ComputeModelBox();
  if (RestoreSavedView()) {
    Redraw(0);
  } else {
    Update(false);
  }
  // The view holds what can be shown; a point beyond that is said to be too large.
  if (solid::ModelBeyondViewLimit(tables())) Msg(shell::kTooLarge);
  const platform::Color background = platform::Color::FromColorRef(Color(preWin.roles[0]));
  SetBackgroundColor(background.r, background.g, background.b);
  UpdateContrastColor();
  AvoidBackgroundColor(kContrastRole);
  RefreshDialogLists();
  FigureChanged();
  AfterFileLoaded(fileData);
  SetupMenuChecks(true);
  return 0;
}

bool TGeomRWin::RestoreSavedView() {
  const auto& r = fileData.reals;
  return RestoreStoredView(r[solid::kRealViewCentreX], r[solid::kRealViewCentreY], r[solid::kRealViewHalfWidth], 0);
}

void TGeomRWin::AfterFileLoaded(const SolidFigureFile& file) {
  RestorePanelsAndMacro(*this, file.version, file.flags, kPanelFlags, file.macroInput, file.macroOutput);
}

void TGeomRWin::ClearFigure() {
  TGeomQWin::ClearFigure();
  // The settings the file carried for layers that keep none of their own stay with the window.
  SolidFigureFile kept = std::move(fileData);
  fileData = SolidFigureFile{};
  fileData.header = kept.header;
  fileData.flags = kept.flags;
  fileData.reals = kept.reals;
  fileData.planeLayerBlock = kept.planeLayerBlock;
  fileData.animation = kept.animation;
  fileData.colourIndices = kept.colourIndices;
  fileData.plot = std::move(kept.plot);
  traces.clear();
  markings.clear();
  compiler.settings.user_functions.clear();
  tableText.clear();
}

}  // namespace solidview
