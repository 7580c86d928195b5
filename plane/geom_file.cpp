// The 2-D figure file of the plane windows: the window's state into a PlaneFigureFile and back.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/view_update.h"
#include "view/view_extents.h"
#include "plane/figure_window_pieces.h"
#include "plane/geom_e_win.h"
#include "plane/learned_step_rules.h"
#include "plane/transform_images.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "shell/message_numbers.h"
#include "shell/note_win.h"
#include "platform/text_editor.h"

namespace plane {

namespace {

constexpr std::uint16_t kBounceCheck = 137;
// Marker block words.
constexpr int kMarkerLabelOffsetX = 8;
constexpr int kMarkerLabelOffsetY = 9;
// Header words this layer fills from its settings.
constexpr int kHeaderAxesKind = 14;
constexpr int kHeaderAxisFont = 16;
constexpr int kHeaderGridKind = 17;
// The bounce path: its start and aim points and the number of impacts.
constexpr int kHeaderBounceStart = 21;
constexpr int kHeaderBounceAim = 22;
constexpr int kHeaderBounceImpacts = 23;
constexpr int kFlagAutoextend = 1;
constexpr int kFlagAxesShown = 4;
constexpr int kRealHighlight = 3;
constexpr int kRealArrow = 5;

std::uint16_t Word(std::int32_t v) { return static_cast<std::uint16_t>(v); }

// The view of the upper half-plane a file keeps, as the memory of a switch from it into the disk:
// View > Upper half-plane then shows it. Not valid when the file keeps none (a file of the layout
// without it, a figure never shown in the half-plane) or no usable one.
ModelSwitchMemory StoredHalfPlaneView(const std::array<kernel::Real, kFileReals>& r) {
  ModelSwitchMemory left;
  const kernel::Real cx = r[kRealHalfPlaneCentreX];
  const kernel::Real cy = r[kRealHalfPlaneCentreY];
  const kernel::Real hw = r[kRealHalfPlaneHalfWidth];
  const kernel::Real hh = r[kRealHalfPlaneHalfHeight];
  if (!engine::TGeom10Win::UsableStoredView(cx, cy, hw, hh)) return left;
  left.valid = true;
  left.toHalfPlane = 0;
  left.centre = {cx, cy};
  left.halfWidth = hw;
  left.halfHeight = hh;
  left.unequal = hh > 0 ? 1 : 0;
  left.box = view::BoxOfExtents(left.centre, hw, hh);
  return left;
}

}  // namespace

PlaneFigureFile TGeomEWin::CollectFigureFile() {
  // The file holds the disk's coordinates, the ones every reader takes: a figure shown in the
  // half-plane is written as the disk shows it. The labels and texts keep the boxes they were last
  // drawn with: drawn in the view and the model the file keeps (the view may have moved since the
  // last paint), so that the figure opened shows and saves the same.
  PlaneFigureFile file;
  WithFigureInDisk([&] {
    platform::Bitmap measured(std::max(ClientWidth(), 1), std::max(ClientHeight(), 1));
    // The whole picture: a text added since the last paint is in no picture kept from it.
    wing.pictureValid = 0;
    PaintInto(*measured.CreateDC());
    file = FigureFileAsShown();
  });
  return file;
}

PlaneFigureFile TGeomEWin::FigureFileAsShown() {
  PlaneFigureFile file = fileData;
  file.common = MakeCommonBlock(qelWin.fileKind);
  const PlaneDisplaySettings s = CollectDisplaySettings();
  auto& h = file.header;
  h[kHeaderDecimals] = Word(s.decimals);
  h[kHeaderToolbarMode] = Word(s.toolbarMode);
  h[kHeaderPenWidth] = Word(s.penWidth);
  h[kHeaderLabels] = Word(s.labelMode);
  h[kHeaderFieldWidth] = DataFieldWidthWord(*this, h[kHeaderFieldWidth]);
  h[kHeaderAxesKind] = Word(s.axesKind);
  h[kHeaderAxisFont] = Word(s.axisFont);
  h[kHeaderGridKind] = Word(s.gridKind);
  h[kHeaderGridFirst] = Word(s.gridScreenWidth);
  h[kHeaderGridSecond] = Word(s.gridPrintedWidth);
  // A stored mix word the program does not know is kept while the mode is left as read.
  const bool unknownKept = fillMixMode == engine::kCmdFillOpaque && h[kHeaderFillMix] != 0 &&
                           (h[kHeaderFillMix] < engine::kCmdFillOpaque || h[kHeaderFillMix] > engine::kCmdFillXor);
  if (!unknownKept) h[kHeaderFillMix] = Word(fillMixMode);
  h[kHeaderProtection] = authorData.permissions;
  // The path is on when both words say so; a file that had only the first keeps it as it was.
  if (bounce.shown) {
    h[kHeaderBounce] = kBounceCheck;
  } else if (h[kHeaderBounce] == kBounceCheck && h[kHeaderBounceCheck] == kBounceCheck) {
    h[kHeaderBounce] = 0;
  }
  if (bounce.shown || h[kHeaderBounce] != kBounceCheck) {
    h[kHeaderBounceCheck] = h[kHeaderBounce] == kBounceCheck ? kBounceCheck : 0;
  }
  h[kHeaderBounceStart] = Word(bounce.start);
  h[kHeaderBounceAim] = Word(bounce.aim);
  h[kHeaderBounceImpacts] = Word(bounce.impacts);
  file.flags[kFlagAutoextend] = static_cast<std::uint8_t>(autoExtend);
  file.flags[kFlagAxesShown] = static_cast<std::uint8_t>(s.axesShown != 0);
  file.flags[kFlagNoNotebook] = notebookWindow() == nullptr;
  file.reals[kRealHighlight] = s.highlightLength;
  file.reals[kRealArrow] = s.arrowLength;
  file.reals[kRealZoom] = s.zoomFactor;
  file.reals[kRealViewCentreX] = mapping.centre.x;
  file.reals[kRealViewCentreY] = mapping.centre.y;
  file.reals[kRealViewHalfWidth] = mapping.halfWidth;
  file.reals[kRealViewHalfHeight] = mapping.unequal ? mapping.halfHeight : 0;
  if (hyperbolic) {
    // The half-plane's view a switch would show again: the one just left when the figure is shown
    // there (see above).
    const ModelSwitchMemory& m = modelSwitch;
    const bool kept = m.valid && m.toHalfPlane == 0;
    file.reals[kRealHalfPlaneCentreX] = kept ? m.centre.x : 0;
    file.reals[kRealHalfPlaneCentreY] = kept ? m.centre.y : 0;
    file.reals[kRealHalfPlaneHalfWidth] = kept ? m.halfWidth : 0;
    file.reals[kRealHalfPlaneHalfHeight] = kept && m.unequal ? m.halfHeight : 0;
  }
  for (int i = 0; i < kPlaneMarkerCharacters; ++i) file.markers[static_cast<std::size_t>(i)] = s.markers[static_cast<std::size_t>(i)];
  file.markers[kMarkerLabelOffsetX] = defaultLabelOffset;
  file.markers[kMarkerLabelOffsetY] = secondLabelOffset;

  const engine::FigureTables& t = tables();
  const auto count = static_cast<std::size_t>(t.last_point + 1);
  file.points.assign(t.xy.begin(), t.xy.begin() + static_cast<std::ptrdiff_t>(count));
  file.names.assign(t.names.begin(), t.names.begin() + static_cast<std::ptrdiff_t>(count));
  file.attrs.assign(t.attrs.begin(), t.attrs.begin() + static_cast<std::ptrdiff_t>(count));
  file.author = authorData;
  file.history = history().steps;
  file.frameTexts = textItems.measurements;
  file.fills = fills;
  file.traces = traces;
  file.markings = markings;
  file.userFunctions = engine::UserFunctionImages(compiler.settings.user_functions, fileData.userFunctions);
  file.figureTexts = textItems.plain;
  file.evalTexts = EvalTextPiecesOf(textItems);
  file.pictures = pictures;
  // The figure-table block carries the history header, ended by a zero byte.
  file.tableBlock.fill(0);
  std::copy_n(historyHeader.begin(), std::min(historyHeader.size(), kTableBlockBytes - 1), file.tableBlock.begin());
  file.threePointConics = conics.threePoint;
  file.fivePointConics = conics.fivePoint;
  file.twoFociConics = conics.twoFoci;
  file.equations = conics.equations;
  if (notebookWindow()) file.notebook = notebookWindow()->editor().Text().substr(0, shell::kTextLimit);
  CollectLayerSettings(file);
  CollectGraphBlock(file.plot);
  return file;
}

bool TGeomEWin::WriteData() {
  kernel::ByteWriter* out = OutFile();
  if (!out) return false;
  PlaneFigureFile file = CollectFigureFile();
  // The steps of an earlier file keep what they learned of their rules where a reading could not
  // learn it again.
  WriteLearnedRules(transformImages, file.history);
  if (!WritePlaneFigureFile(*out, qelWin.fileKind, file)) return false;
  AfterFigureWritten(kPlaneFileVersion);
  return true;
}

void TGeomEWin::TakeFigureFile(PlaneFigureFile& file) {
  ClearFigure();
  // Its points are the disk's: the figure opens in the disk.
  if (halfPlane) {
    SetModel(0);
    SetModelView();
  }
  ApplyCommonBlock(file.common);
  // A window that opens maximised may get its size only later, from the window manager: the texts
  // tied to the frame were placed for that size and stay over the change.
  holdTextScale = maximisedSizePending ? 1 : 0;
  DeleteBackBitmap();
  PlaneDisplaySettings s = CollectDisplaySettings();
  const auto& h = file.header;
  s.decimals = std::min<int>(h[kHeaderDecimals], 18);
  s.fieldWidth = s.decimals + 2;
  TakeDataFieldWidth(static_cast<std::int16_t>(h[kHeaderFieldWidth]));
  s.toolbarMode = h[kHeaderToolbarMode];
  s.penWidth = h[kHeaderPenWidth];
  s.labelMode = h[kHeaderLabels];
  s.axesKind = h[kHeaderAxesKind];
  s.axisFont = h[kHeaderAxisFont];
  s.gridKind = h[kHeaderGridKind];
  s.gridScreenWidth = h[kHeaderGridFirst];
  s.gridPrintedWidth = h[kHeaderGridSecond];
  s.axesShown = file.flags[kFlagAxesShown] != 0;
  autoExtend = file.flags[kFlagAutoextend] != 0;
  s.zoomFactor = file.reals[kRealZoom];
  if (file.reals[kRealHighlight] >= 1e-16L) s.highlightLength = file.reals[kRealHighlight];
  if (file.reals[kRealArrow] > 0) s.arrowLength = file.reals[kRealArrow];
  if (file.flags[kFlagMarkersFollow] == 0) {
    for (int i = 0; i < kPlaneMarkerCharacters; ++i) {
      const std::uint16_t c = file.markers[static_cast<std::size_t>(i)];
      s.markers[static_cast<std::size_t>(i)] = c >= 32 && c < 256 ? static_cast<std::uint8_t>(c) : kDefaultMarkerCharacters[static_cast<std::size_t>(i)];
    }
    defaultLabelOffset = file.markers[kMarkerLabelOffsetX];
    secondLabelOffset = file.markers[kMarkerLabelOffsetY];
  }
  ApplyDisplaySettings(s);
  // A tool window position that does not fit the screen now is no position.
  TakeLayerSettings(file);
  const platform::WindowRect screen = ScreenRect();
  if (file.toolX < 0 || file.toolY < 0 || file.toolX > screen.width - 200 || file.toolY > screen.height - 100)
    file.toolX = -1;

  engine::FigureTables& t = tables();
  t.NoteLabelsThrough(static_cast<int>(file.points.size()) - 1);
  for (std::size_t i = 0; i < file.points.size(); ++i) {
    t.xy[i] = file.points[i];
    t.names[i] = file.names[i];
    t.attrs[i] = file.attrs[i];
  }
  history().ReplaceSteps(std::move(file.history));
  history().IdentifySteps();
  authorData = file.author;
  // The evaluated texts of the figure before go with it: the file's take the table from its first
  // entry (as the reader numbered them).
  TakeFigureTexts(*this, std::move(file.frameTexts), std::move(file.figureTexts), file.evalTexts);
  file.evalTexts.clear();
  fills = std::move(file.fills);
  TakeTracesAndMarkings(file);
  bounce.shown = h[kHeaderBounce] == kBounceCheck && h[kHeaderBounceCheck] == kBounceCheck;
  bounce.start = static_cast<std::int16_t>(h[kHeaderBounceStart]);
  bounce.aim = static_cast<std::int16_t>(h[kHeaderBounceAim]);
  bounce.impacts = static_cast<std::int16_t>(h[kHeaderBounceImpacts]);
  const std::uint16_t mix = h[kHeaderFillMix];
  fillMixMode = mix >= engine::kCmdFillOpaque && mix <= engine::kCmdFillXor ? mix : engine::kCmdFillOpaque;
  compiler.settings.user_functions = UserFunctionsOfImages(file.userFunctions);
  pictures = std::move(file.pictures);
  if (file.tableBlock[0] != 0) {
    const auto end = std::find(file.tableBlock.begin(), file.tableBlock.end() - 1, std::uint8_t{0});
    historyHeader.assign(file.tableBlock.begin(), end);
  }
  conics.threePoint = std::move(file.threePointConics);
  conics.fivePoint = std::move(file.fivePointConics);
  conics.twoFoci = std::move(file.twoFociConics);
  conics.equations = std::move(file.equations);
  file.threePointConics.clear();
  file.fivePointConics.clear();
  file.twoFociConics.clear();
  file.equations.clear();
  RefreshDialogLists();
  TakeNotebookText(notebookWindow(), file.flags[kFlagNoNotebook] == 0, file.notebook);
  file.notebook.clear();
  file.points.clear();
  file.names.clear();
  file.attrs.clear();
  TakeGraphBlock(file.plot);
  fileData = std::move(file);
  if (fillDialog_) fillDialog_->Refresh();
  RefreshFunctionDialog();
  UpdateDataCaption();
}

void TGeomEWin::TakeTracesAndMarkings(PlaneFigureFile& file) {
  traces = std::move(file.traces);
  markings = std::move(file.markings);
  file.traces.clear();
  file.markings.clear();
  // The buffers hold the longest path of the file; a trace of more steps than a signed count
  // holds is never drawn.
  SetTraceCapacity(TraceCapacityFor(file.largestTrace));
}

int TGeomEWin::ReadData() {
  kernel::ByteReader* in = InFile();
  if (!in) return shell::kCannotOpenFile;
  // The whole file is read into fresh data first: a file that cannot be read changes nothing. Its
  // evaluated texts replace the open figure's, numbered from the table's first entry, so a figure
  // opened again has the same numbers and saves to the same bytes.
  PlaneFigureFile file;
  const int result = ReadPlaneFigureFile(*in, qelWin.fileKind, 0, file);
  if (result != 0) return result;
  HideLinkedWindows();
  // Where the file keeps its points: steps of earlier programs that do not say which rule they were
  // saved under are read by them.
  const std::vector<kernel::Point2> stored = file.points;
  TakeFigureFile(file);
  // A measurement colour the file gives the background too would hide every new measurement.
  AvoidBackgroundColor(kTextColorRole);
  ReadStoredArcTurns(stored);
  ReadStoredShares(hyperbolic && StoredHalfPlaneView(fileData.reals).valid);
  ReplayConstruction(true);
  MakeCopiesWhole();
  FindFillOwners();
  // The texts tied to the frame stand where they stood in the saved view.
  if (!RestoreSavedView()) {
    // A file without a view shows the whole model, whatever the window showed before.
    if (hyperbolic) SetModelView();
    Update(false);
    // The view is fitted to what can be shown; a point beyond that is said to be too large.
    if (engine::FigureBeyondViewLimit(tables())) Msg(shell::kTooLarge);
  }
  // The views of the figure open before are no way back into this one.
  ViewStack(0);
  if (hyperbolic) modelSwitch = StoredHalfPlaneView(fileData.reals);
  SetupMenuChecks(true);
  FigureChanged();
  AfterFileLoaded(fileData);
  fileMsg.version = kPlaneFileVersion;
  return 0;
}

bool TGeomEWin::RestoreSavedView() {
  const auto& r = fileData.reals;
  if (!RestoreStoredView(r[kRealViewCentreX], r[kRealViewCentreY], r[kRealViewHalfWidth], r[kRealViewHalfHeight]))
    return false;
  wing.pictureValid = 0;
  Invalidate(false);
  return true;
}

void TGeomEWin::ClearFigure() {
  TGeomDWin::ClearFigure();
  modelSwitch = ModelSwitchMemory{};
  // An empty hyperbolic window shows its model whole.
  if (hyperbolic) SetModelView();
  conics.Clear();
  RefreshDialogLists();
  // What the file carried for layers that keep no state of their own goes with the figure.
  const PlaneFigureFile kept = std::move(fileData);
  fileData = PlaneFigureFile{};
  fileData.header = kept.header;
  fileData.flags = kept.flags;
  fileData.reals = kept.reals;
  fileData.markers = kept.markers;
  fileData.display = kept.display;
  fileData.toolX = kept.toolX;
  fileData.toolY = kept.toolY;
  compiler.settings.user_functions.clear();
  traces.clear();
  markings.clear();
  trailPoints.clear();
  FreeTrail();
  bounce = BounceSettings{};
  if (fillDialog_) fillDialog_->Refresh();
  RefreshFunctionDialog();
}

}  // namespace plane
