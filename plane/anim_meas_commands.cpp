// The commands of the Anim menu, Meas and Edit > Macro > Define: the slider panels, their scroll
// bars and links, the measurements dialog, the graph of two measurements and the macro of the
// figure.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/windows/slide_dlg.h"
#include "kernel/label_parsing.h"
#include "kernel/number_text.h"
#include "plane/geom11_win.h"
#include "plane/meas_dlg.h"
#include "platform/modal_responder.h"
#include "platform/modeless_dialogs.h"
#include "resources/resource_library.h"
#include "shell/author_data.h"

namespace plane {

namespace {

constexpr int kCmdFirstSlider = 691;
constexpr int kCmdLastSlider = 697;
constexpr int kCmdCalibrate = 1169;
constexpr int kCmdAutopilotLink = 1170;
constexpr int kCmdMeasurements = 760;
constexpr int kCmdGraphWindow = 1116;
constexpr int kCmdDefineMacro = 1121;

constexpr int kMsgCannotUnderstand = 1;
constexpr int kMsgOutOfBounds = 17;
constexpr int kMsgUndefinedMacro = 132;
constexpr int kMsgAmbiguousLabel = 55;

constexpr int kStringLinkedSliders = 797;
constexpr int kStringListParameters = 798;
constexpr int kStringMacro = 141;
constexpr int kStringMacroUndefined = 655;
constexpr int kLinkTextSize = 256;
constexpr int kCalibrateChars = 20;
constexpr int kMacroPoints = 20;
constexpr int kLinkedSliders = 6;

constexpr int kCalibSmall = 211;
constexpr int kCalibMedium = 212;

// A point the figure has made, whether or not a later step took it away: the given points of a
// macro are points of the figure before its first step, which the macro's own steps may remove.
bool HasPlace(const engine::FigureTables& t, int p) { return p >= 0 && p <= t.last_point; }

// The first n points the text names that have a place in the figure.
std::vector<std::uint16_t> PlacedPoints(const engine::FigureTables& t, std::string text, int n) {
  std::vector<std::uint16_t> parsed(2 * static_cast<std::size_t>(n) + 2);
  const int last = t.ParsePointList(text, parsed, 2 * n + 1);
  std::vector<std::uint16_t> points;
  for (int k = 0; k <= last && static_cast<int>(points.size()) < n; ++k) {
    if (HasPlace(t, parsed[static_cast<std::size_t>(k)])) points.push_back(parsed[static_cast<std::size_t>(k)]);
  }
  return points;
}

// Anim > Calibrate scrollbars: the two numbers of the scroll bars, read as the user typed them.
class TCalibDlg : public shell::TDlg {
 public:
  TCalibDlg(platform::FrameWindow* window, std::string* small, std::string* medium)
      : TDlg(window, "CALIB"), small_(small), medium_(medium) {}

 protected:
  void SetupWindow() override {
    TDlg::SetupWindow();
    SetTextLimit(kCalibSmall, kCalibrateChars);
    SetTextLimit(kCalibMedium, kCalibrateChars);
    SetItemText(kCalibSmall, *small_);
    SetItemText(kCalibMedium, *medium_);
  }
  void OnOk() override {
    *small_ = GetItemText(kCalibSmall).substr(0, kCalibrateChars);
    *medium_ = GetItemText(kCalibMedium).substr(0, kCalibrateChars);
    TDlg::OnOk();
  }

 private:
  std::string* small_;
  std::string* medium_;
};

void RemoveBlanksAndCommas(std::string& text) {
  std::erase(text, ' ');
  std::erase(text, ',');
}

// The labels the text names, in order (at most n).
std::vector<std::uint16_t> NamedLabels(std::string text, int n) {
  kernel::NormalizeLabelList(text);
  std::vector<std::uint16_t> parsed(2 * static_cast<std::size_t>(n) + 2);
  const int last = kernel::ParseLabelList(text, parsed);
  std::vector<std::uint16_t> labels;
  for (int k = 0; k <= last && static_cast<int>(labels.size()) < n; ++k) {
    const std::uint16_t id = parsed[static_cast<std::size_t>(k)];
    if (id < engine::kPointCapacity) labels.push_back(id);
  }
  return labels;
}

// The point the label names in the figure as it stands, or -1.
int NamedPoint(const engine::FigureTables& t, std::uint16_t label) {
  return label < t.label_map.size() ? t.label_map[label] : -1;
}

}  // namespace

void TGeom11Win::CalibrateScrollbars() {
  std::string small = std::to_string(sliders.steps);
  std::string medium = std::to_string(sliders.steps / std::max(sliders.stepRatio, 1));
  TCalibDlg dialog(this, &small, &medium);
  if (dialog.Execute() != platform::IDOK) return;
  // Both are read as numbers and their whole parts kept (100.5 clicks are 100).
  const std::optional<kernel::Real> s = kernel::ReadWholeReal(small);
  const std::optional<kernel::Real> m = kernel::ReadWholeReal(medium);
  if (!s || !m) {
    Msg(kMsgCannotUnderstand);
    return;
  }
  // Written so that a number that is none (nan) is out of bounds too.
  if (!(*s >= 2 && *s <= 2147483647.0L && *m >= 1 && *s >= *m)) {
    Msg(kMsgOutOfBounds);
    return;
  }
  const auto smallSteps = static_cast<std::int32_t>(*s);
  sliders.steps = smallSteps;
  sliders.stepRatio = smallSteps / static_cast<std::int32_t>(*m);
  SetModified();
  SetupSliderDialogs();
}

void TGeom11Win::AutopilotLink() {
  std::string text;
  for (int i = 0; i < kLinkedSliders; ++i)
    if (sliders.linked[static_cast<std::size_t>(i)]) text += engine::kSliderSymbols[i];
  if (AskValue(kStringLinkedSliders, kStringListParameters, text, kLinkTextSize) != platform::IDOK) return;
  for (int i = 0; i < kLinkedSliders; ++i)
    sliders.linked[static_cast<std::size_t>(i)] = text.find(engine::kSliderSymbols[i]) != std::string::npos ? 1 : 0;
  SetupMenuChecks(false);
}

void TGeom11Win::ShowMeasurements() {
  HideGraphWindowDialogs();
  TMeasDlg dialog(this, Symbols(), {measurementIndex, [this] { MeasurementsChanged(); }});
  // The dialog is modal: the window's tool dialogs wait meanwhile, and show it.
  const platform::ModelessDialogsHeld waiting(*this);
  dialog.Execute();
}

void TGeom11Win::MeasurementsChanged() {
  wing.pictureValid = 0;
  Invalidate(false);
  SetModified();
  SetupMenuChecks(false);
  FigureChanged();
}

void TGeom11Win::DefineMacro() {
  if (!CheckPassword(shell::kGuardHistory)) return;
  // One line per step, from the first: its number and its description.
  std::string history;
  PrepareStepEngine();
  std::vector<std::string> lines = stepEngine.StepDescriptions();
  for (std::size_t i = 0; i < lines.size(); ++i) history += std::to_string(i) + ": " + lines[i] + "\r\n";
  const engine::FigureTables& t = tables();
  // The names of the points the figure has made.
  const auto asList = [&t](const std::vector<std::uint16_t>& points) {
    std::vector<std::int16_t> list;
    for (const std::uint16_t p : points) {
      if (HasPlace(t, p)) list.push_back(static_cast<std::int16_t>(p));
    }
    return list;
  };
  // A macro not yet defined starts from the points A, B and C, given and returned.
  const std::vector<std::uint16_t> firstThree{0, 1, 2};
  std::string inputs;
  std::string outputs;
  t.PointListWithCommas(asList(macroInputs.empty() ? firstThree : macroInputs), inputs);
  t.PointListWithCommas(asList(macroOutputs.empty() ? firstThree : macroOutputs), outputs);
  engine::MacroRange range = MacroStepRange();
  engine::TMacDlg dialog(this, history, &range, &inputs, &outputs);
  if (dialog.Execute() != platform::IDOK) return;

  RemoveBlanksAndCommas(inputs);
  RemoveBlanksAndCommas(outputs);
  std::vector<std::uint16_t> out = PlacedPoints(t, outputs, kMacroPoints);
  // A given point is a point of the figure before the macro's first step: a name is read in the
  // figure as it stands, unless the point it names there was made later (a step of the macro took a
  // given point away with its name, and a later step gave the name to a new point): then it stands
  // for the point it named before the macro's first step.
  const std::vector<std::uint16_t> labels = NamedLabels(inputs, kMacroPoints);
  std::vector<int> named;
  for (const std::uint16_t label : labels) named.push_back(NamedPoint(t, label));
  // The names that stand for the point they named before the macro's first step.
  std::vector<bool> namedBefore(labels.size(), false);
  // The figure runs up to the macro and then whole again: a point that a step of the macro takes
  // away keeps its place, as it does when the whole figure runs, for the Undo of that step.
  stepEngine.keeps_vanished_places = true;
  stepEngine.ReplayThrough(range.first - 1, true);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const int before = NamedPoint(t, labels[k]);
    if (HasPlace(t, named[k]) || !HasPlace(t, before)) continue;
    named[k] = before;
    namedBefore[k] = true;
  }
  ReplayConstruction(true);
  stepEngine.keeps_vanished_places = false;
  // Such a name names two points, the one it named then and the later one it names now; while the
  // one it named then still stands in the figure under another name, either may be meant.
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (!namedBefore[k] || !t.PointExists(named[k])) continue;
    std::string name;
    t.AppendPointName(name, NamedPoint(t, labels[k]));
    MsgNaming(kMsgAmbiguousLabel, name);
    return;
  }
  std::vector<std::uint16_t> in;
  for (const int p : named) {
    if (HasPlace(t, p) && static_cast<int>(in.size()) < kMacroPoints) in.push_back(static_cast<std::uint16_t>(p));
  }
  const int inCount = static_cast<int>(in.size());
  std::string inNames;
  if (inCount == 0 || t.PointListWithCommas(asList(in), inNames) != inCount) {
    Msg(kMsgUndefinedMacro);
    return;
  }
  macroInputs = std::move(in);
  macroOutputs = std::move(out);
  RebuildMacroCaption();
  UpdateCaption(false);
  SetMacroStepRange(range);
  wing.pictureValid = 0;
  Invalidate(false);
  SetModified();
}

bool TGeom11Win::RebuildMacroCaption() {
  const engine::FigureTables& t = tables();
  const auto asList = [](const std::vector<std::uint16_t>& points) {
    return std::vector<std::int16_t>(points.begin(), points.end());
  };
  macroCaption = resources::LoadString(kStringMacroUndefined);
  std::string inNames;
  const int inCount = t.PointListWithCommas(asList(macroInputs), inNames);
  if (macroInputs.empty() || inCount != static_cast<int>(macroInputs.size())) return false;
  macroCaption = resources::LoadString(kStringMacro) + "(" + inNames + ")";
  std::string outNames;
  if (t.PointListWithCommas(asList(macroOutputs), outNames) == inCount) macroCaption += "-->(" + outNames + ")";
  return true;
}

bool TGeom11Win::AnimMeasCommand(int id) {
  if (id >= kCmdFirstSlider && id <= kCmdLastSlider) {
    ShowSliderDialog(id - kCmdFirstSlider);
    // Chosen from the menu, the slider comes to the front with the keyboard, shown before or not.
    if (engine::TSlideDlg* dialog = sliderDialog(id - kCmdFirstSlider)) dialog->Show();
    SetModified();
    return true;
  }
  switch (id) {
    case kCmdCalibrate: CalibrateScrollbars(); return true;
    case kCmdAutopilotLink: AutopilotLink(); return true;
    case kCmdMeasurements: ShowMeasurements(); return true;
    case kCmdGraphWindow: OpenGraphWindow(); return true;
    case kCmdDefineMacro: DefineMacro(); return true;
    default: return false;
  }
}

}  // namespace plane
