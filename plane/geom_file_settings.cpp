// What the 2-D figure file keeps for the window's other layers: the sliders, the panels and the
// toolbar that were open, the background bitmap, the macro's points and steps, the display
// settings; and what follows the reading of a file once its figure has run.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/windows/slide_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "kernel/byte_io.h"
#include "kernel/file_names.h"
#include "kernel/step_revisions.h"
#include "plane/geom_e_win.h"
#include "view/text_item.h"

namespace plane {

namespace {

// Flag bytes of the open panels: sliders 1 to 3 shown; the toolbar shown; sliders 4 to 6 hidden
// or absent.
constexpr engine::TGeom10Win::PanelFlagPlaces kPanelFlags{10, 18, 13};
// Header words of the macro's first and last step.
constexpr int kHeaderMacroFirst = 9;
constexpr int kHeaderMacroLast = 10;
// Texts stored before this version take the window's text colour and font.
constexpr std::int32_t kTextStyleVersion = 62;
constexpr int kLabelFontSlot = 0;

}  // namespace

void TGeomEWin::CollectLayerSettings(PlaneFigureFile& file) {
  engine::SliderValues& values = sliderValues();
  file.tokens.resize(kTokenRecords);
  for (int k = 0; k < kTokenRecords; ++k) {
    WriteSliderRecord(values[static_cast<std::size_t>(k)], sliders.stopValue[static_cast<std::size_t>(k)],
                     file.tokens[static_cast<std::size_t>(k)]);
  }
  StorePanelFlags(file.flags, kPanelFlags);
  StoreConstructionSettings(
      {transform.attributeCopy != 0, lineAttributes, history().save_labels != 0, transform.fillCopy != 0},
      file.sharedBlock);
  StoreDisplayOptions(DisplayOptions(), file);

  // A bitmap loaded from a file keeps its name; any other is saved beside the figure, and the file
  // names it without the folder (the figure may travel; its reader looks beside the figure).
  file.flags[kFlagNoBackground] = preWin.backBitmap ? 0 : 1;
  if (preWin.backBitmap && preWin.backFromFile) {
    file.backgroundName = preWin.backBitmapName;
  } else {
    file.backgroundName = kernel::FileNamePart(DefaultBitmapName(fileMsg.fileName).value_or(""), false);
  }
  if (file.backgroundName.size() >= kBackgroundNameBytes) file.backgroundName.clear();

  file.macroInput = MacroListOf(macroInputs);
  file.macroOutput = MacroListOf(macroOutputs);
  const engine::MacroRange range = MacroStepRange();
  file.header[kHeaderMacroFirst] = static_cast<std::uint16_t>(range.first);
  file.header[kHeaderMacroLast] = static_cast<std::uint16_t>(range.last);
}

void TGeomEWin::TakeLayerSettings(const PlaneFigureFile& file) {
  engine::SliderValues& values = sliderValues();
  for (std::size_t k = 0; k < file.tokens.size() && k < values.size(); ++k) {
    ReadSliderRecord(file.tokens[k], values[k], sliders.stopValue[k]);
  }
  // Files that keep no pen leave the window's as it is.
  const ConstructionSettings construction = ReadConstructionSettings(file.sharedBlock);
  transform.attributeCopy = construction.attributeCopy ? 1 : 0;
  history().save_labels = construction.saveLabels ? 1 : 0;
  // A file of an earlier revision keeps no Fill copy: the window's stays as it is.
  if (kernel::StepRevisionHas(file.header[kHeaderRevision], kernel::kRevisionFileKeepsFillCopy)) {
    transform.fillCopy = construction.fillCopy ? 1 : 0;
  }
  if (construction.pen) lineAttributes = *construction.pen;
  // A file of an earlier revision keeps no display settings: the window's stay as they are.
  FigureDisplayOptions options = DisplayOptions();
  if (ReadDisplayOptions(file, options)) TakeDisplayOptions(options);
}

FigureDisplayOptions TGeomEWin::DisplayOptions() const {
  FigureDisplayOptions options;
  options.solidArrowheads = wing.solidArrowheads != 0;
  options.showUnits = compiler.settings.show_units;
  options.negativeAngles = !angleOptions.anglesNonNegative;
  options.counterclockwiseAngles = angleOptions.anglesCounterclockwise;
  options.opaqueLabels = axes.opaqueLabels != 0;
  options.dotMode = labelDisplay.globalMarker;
  options.bulletSize = labelDisplay.markerSize;
  return options;
}

void TGeomEWin::TakeDisplayOptions(const FigureDisplayOptions& options) {
  wing.solidArrowheads = options.solidArrowheads ? 1 : 0;
  compiler.settings.show_units = options.showUnits;
  angleOptions.anglesNonNegative = !options.negativeAngles;
  angleOptions.anglesCounterclockwise = options.counterclockwiseAngles;
  axes.opaqueLabels = options.opaqueLabels ? 1 : 0;
  labelDisplay.globalMarker = options.dotMode;
  labelDisplay.markerSize = options.bulletSize;
  wing.pictureValid = 0;
}

void TGeomEWin::AfterFileLoaded(const PlaneFigureFile& file) {
  // The macro's points, among the points the figure now has.
  macroInputs = PointsOfMacroList(file.macroInput, tables());
  macroOutputs = PointsOfMacroList(file.macroOutput, tables());
  SetMacroStepRange({static_cast<std::int16_t>(file.header[kHeaderMacroFirst]),
                     static_cast<std::int16_t>(file.header[kHeaderMacroLast])});
  RebuildMacroCaption();

  if (file.version < kTextStyleVersion) {
    // Older files kept no style of their own for the texts.
    const kernel::ColorRef colour = Color(preWin.roles[engine::TGeomWin::kTextColorRole]);
    kernel::FontRecord font = fontWin.fonts[view::kTextFontSlot];
    font.faceName = fontWin.fonts[kLabelFontSlot].faceName;
    const int size = fontWin.pointSizes[view::kTextFontSlot];
    for (view::TextList* list : {&textItems.plain, &textItems.evaluated, &textItems.measurements}) {
      for (view::TextItem& item : *list) {
        item.color = colour;
        item.font = font;
        view::TextItemSetSize(item, size * 10);
      }
    }
  }
  // The file keeps no measurement states: each measurement is evaluated again for its own.
  RestoreFilePanels(file.version, file.flags, kPanelFlags, true);

  if (file.flags[kFlagNoBackground] == 0 && !file.backgroundName.empty()) {
    // A name without a folder lies beside the figure.
    const std::string& name = file.backgroundName;
    const std::size_t slash = fileMsg.fileName.rfind('/');
    const bool bare = name.find('/') == std::string::npos && slash != std::string::npos;
    preWin.backBitmapName = bare ? fileMsg.fileName.substr(0, slash + 1) + name : name;
    if (const int code = LoadBackBitmap(); code != 0) Msg(code);
  }
}

}  // namespace plane
