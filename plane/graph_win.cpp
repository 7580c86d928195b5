// The measurement graph window: its life with the plane window, its commands, the choice of the
// graph shown and the evaluation of its cursor.
#include "plane/graph_win.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/point_parameter.h"
#include "kernel/file_names.h"
#include "plane/geom11_win.h"
#include "plane/graph_inventory_dlg.h"
#include "resources/resource_library.h"
#include "view/settings_files.h"

namespace plane {

namespace {

constexpr int kStringGraphs = 119;
// The cursor's colour (View > Colors > Marker) starts red.
constexpr int kMarkerColorRole = 12;
constexpr std::uint16_t kMarkerColorIndex = 4;
constexpr int kStringGraphFilter = 647;  // "Graph files|*.kvg"
// Half the view around a curve shown anew, as a part of the curve's extent: a tenth to spare on
// each side.
constexpr kernel::Real kGraphViewMargin = 0.6L;

}  // namespace

TGraphWin::TGraphWin(TGeom11Win& plane, std::string_view title) : TGeom10Win(&plane, title), plane_(plane) {
  SetGeometry(engine::kEuclideanPlane, 2);
  qelWin.settingsFileName = view::kGraphSettingsFile;
  fileMsg.mainHelp = "KV2HELP";
  fileMsg.filters = resources::LoadString(kStringGraphFilter);
  fileMsg.defaultExtension = "kvg";
  fileMsg.fileName = std::string(title);
  preWin.bitmapLevel = kGraphBitmapLevel;
  preWin.roles[kMarkerColorRole] = kMarkerColorIndex;
}

// Defined here, where TGrTraceDlg is a complete type, because the unique_ptr member inventory_ has
// to destroy one.
TGraphWin::~TGraphWin() = default;

// The menu and accelerators are set before the base setup runs. The inventory dialog is made here
// and at once hidden; ShowInventory fills and shows it later. SetupMenuChecks runs last, once the
// window exists, so the marker item is checked.
void TGraphWin::SetupWindow() {
  SetMenu("GRAFMENU");
  SetAccelerators("GRAFMENU");
  TGeom10Win::SetupWindow();
  // A graph is read against its axes: they are on (the window's settings file does not keep them).
  axes.axesShown = 1;
  ClearFigure();
  inventory_ = std::make_unique<TGrTraceDlg>(this);
  inventory_->Create();
  inventory_->Hide();
  SetupMenuChecks(false);
}

// The inventory dialog goes first, and the plane window is told before the base class tears the
// window down.
void TGraphWin::OnDestroy() {
  inventory_.reset();
  plane_.GraphWindowGone();
  TGeom10Win::OnDestroy();
}

// The graph items and cursor mode live in the plane window's graphState, so they outlast this
// window.
GraphItems& TGraphWin::graphs() { return plane_.graphState.items; }
const GraphItems& TGraphWin::graphs() const { return plane_.graphState.items; }
int& TGraphWin::cursorMode() { return plane_.graphState.cursorMode; }

void TGraphWin::SetTitle(std::string_view fileName) {
  // The name may be the window's own file name: it is copied before that is replaced.
  std::string name(fileName);
  SetFileCaption(resources::LoadString(kStringGraphs) + " [", kernel::FileNamePart(name, false), "]");
  fileMsg.fileName = std::move(name);
}

// Empty when the index is outside the list, for example with no measurements and
// currentMeasurement 0.
std::string TGraphWin::CurrentMeasurementName() const {
  if (currentMeasurement < 0 || currentMeasurement >= static_cast<int>(measurements.size())) return {};
  return GraphName(measurements[static_cast<std::size_t>(currentMeasurement)].text);
}

// An out-of-range index is ignored. The current graph becomes -1, and callers pick one afterwards,
// as FollowMeasurements does through SelectGraphOfMeasurement.
void TGraphWin::SelectMeasurement(int i) {
  if (i < 0 || i >= static_cast<int>(measurements.size())) return;
  currentMeasurement = i;
  graphs().current = -1;
  EvaluateTracePoint();
  wing.pictureValid = 0;
}

void TGraphWin::FollowMeasurements() {
  // Read before the assignment below replaces the list this name comes from.
  const std::string current = CurrentMeasurementName();
  const view::TextList& now = plane_.textItems.measurements;
  const auto same = [](const view::TextItem& a, const view::TextItem& b) { return a.text == b.text; };
  // Lists compare by text only: the same texts in the same order mean nothing to follow, and
  // nothing is repainted.
  if (std::equal(measurements.begin(), measurements.end(), now.begin(), now.end(), same)) return;
  measurements = now;
  // Take measurements a, b, c with b current (1). If a is removed, b is found at 0 and its graph
  // stays. If b is removed, clamp(1, 0, 1) makes c current and its first graph is selected. If the
  // list empties, the index stays as it was.
  const auto kept = std::find_if(measurements.begin(), measurements.end(),
                                 [&current](const view::TextItem& item) { return GraphName(item.text) == current; });
  if (kept != measurements.end()) {
    currentMeasurement = static_cast<int>(kept - measurements.begin());
  } else if (!measurements.empty()) {
    SelectMeasurement(std::clamp(currentMeasurement, 0, static_cast<int>(measurements.size()) - 1));
    SelectGraphOfMeasurement(false);
    // Evaluated again because SelectMeasurement evaluated while no graph was current.
    EvaluateTracePoint();
  }
  if (inventory_) {
    inventory_->FillGraphList();
    inventory_->ShowCurrentGraph();
    inventory_->UpdateHideButton();
  }
  wing.pictureValid = 0;
  // The picture is only marked stale while the window is hidden.
  if (fileMsg.hidden == 0) RepaintNow();
}

int TGraphWin::SelectGraphOfMeasurement(bool next) { return graphs().Select(CurrentMeasurementName(), next); }

int TGraphWin::FindPointByName(std::string_view text) const { return plane_.FindPointByName(text); }

int TGraphWin::AppendPointName(std::string& text, int i) const { return plane_.AppendPointName(text, i); }

// The expression is compiled from a copy of the text. A code above 0 is a failure and leaves value
// untouched.
bool TGraphWin::Evaluate(const std::string& text, Real& value) {
  std::string expression = text;
  engine::ExprValue result;
  if (plane_.CompileExpression(expression, result) > 0) return false;
  value = result.x;
  return true;
}

Real* TGraphWin::ControlCell(const kernel::TraceRecord& record) {
  // The word is read as signed 16 bits, so 0xFFFF becomes -1 and fails the slider range check
  // below. A byte4 other than kControlPoint always means a slider.
  const int index = static_cast<std::int16_t>(record.word5);
  if (record.byte4 == kControlPoint) {
    // Only a point that slides on its object is placed from its parameter.
    if (!engine::PointHasParameter(plane_.stepEngine, index)) return nullptr;
    return &plane_.tables().attrs[static_cast<std::size_t>(index)].value;
  }
  if (index < 0 || index >= engine::kSliderCount) return nullptr;
  return &plane_.sliderValues()[static_cast<std::size_t>(index)].value;
}

// The cursor exists only while the control's value lies in [value17, value27], bounds included.
// With 0..1 and a value of 1.2 the result is false and tracedPoint keeps its last value. Companion
// text 0 gives x and text 1 gives y, both evaluated in the figure as it stands. A failed x skips
// y.
bool TGraphWin::EvaluateTracePoint() {
  GraphItems& items = graphs();
  if (!items.HasCurrent()) return false;
  const auto i = static_cast<std::size_t>(items.current);
  const kernel::TraceRecord& record = items.records[i];
  const Real* cell = ControlCell(record);
  if (cell == nullptr || *cell < record.value17 || *cell > record.value27) return false;
  Real x = 0;
  Real y = 0;
  if (!Evaluate(CompanionText(items.companions[i], 0), x) || !Evaluate(CompanionText(items.companions[i], 1), y))
    return false;
  tracedPoint = {x, y};
  return true;
}

// Only the slider whose symbol is the horizontal measurement counts. If GraphRangeForSlider gives
// 0..10 while the view's y runs -2..4, the view is centred at (5, 1) with half sizes 5 and 3.
bool TGraphWin::FitRangeToGraph(int k) {
  if (k < 0 || k >= engine::kSliderCount || SliderSymbolIndex(CurrentMeasurementName()) != k) return false;
  const engine::AnimationParameter& slider = plane_.sliderValues()[static_cast<std::size_t>(k)];
  Real xmin = mapping.box.xmin;
  Real xmax = mapping.box.xmax;
  if (!GraphRangeForSlider(slider.low, slider.high, xmin, xmax)) return false;
  // The x-range follows the slider; the y-range stays.
  const Real cy = (mapping.box.ymin + mapping.box.ymax) / 2;
  const Real hh = (mapping.box.ymax - mapping.box.ymin) / 2;
  SetView((xmin + xmax) / 2, cy, (xmax - xmin) / 2, hh, true);
  wing.pictureValid = 0;
  return true;
}

// The cursor point is evaluated again after each view change made through this method.
void TGraphWin::SetViewBox(const kernel::Point2& centre, Real halfWidth, Real halfHeight, bool unequal) {
  TGeom10Win::SetViewBox(centre, halfWidth, halfHeight, unequal);
  EvaluateTracePoint();
}

// Only points that were evaluated and are finite make the box. The view moves only when one of
// them was not drawn. With x from 2 to 12 the half width is 10 × 0.6 = 6, so the view runs from 1
// to 13, one unit to spare on each side.
void TGraphWin::ShowGraphInView(int i) {
  std::vector<kernel::Point2> points;
  std::vector<std::uint8_t> drawn;
  std::vector<std::uint8_t> evaluated;
  SampleGraph(i, points, drawn, &evaluated);
  // These values never count: the first point used replaces the whole box.
  kernel::Box2 box{0, 0, 0, 0};
  bool any = false;
  bool outside = false;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const kernel::Point2& p = points[k];
    if (!evaluated[k] || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    outside = outside || !drawn[k];
    box = any ? kernel::Box2{std::min(box.xmin, p.x), std::max(box.xmax, p.x), std::min(box.ymin, p.y),
                             std::max(box.ymax, p.y)}
              : kernel::Box2{p.x, p.x, p.y, p.y};
    any = true;
  }
  if (!any || !outside) return;
  // A margin around the curve; a curve of one value in a direction gets a unit around it.
  const Real halfWidth = box.xmax > box.xmin ? (box.xmax - box.xmin) * kGraphViewMargin : 1;
  const Real halfHeight = box.ymax > box.ymin ? (box.ymax - box.ymin) * kGraphViewMargin : 1;
  // An extent that overflows to infinity leaves the view as it was.
  if (!std::isfinite(halfWidth) || !std::isfinite(halfHeight)) return;
  SetViewBox({(box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2}, halfWidth, halfHeight, true);
}

// The range is fitted, and the view updated, before the cursor is evaluated, so the cursor uses
// the new view.
void TGraphWin::FigureChanged() {
  const int slider = SliderSymbolIndex(CurrentMeasurementName());
  if (slider >= 0 && FitRangeToGraph(slider)) UpdateView();
  EvaluateTracePoint();
  wing.pictureValid = 0;
  RepaintNow();
}

// OpenGraphWindow copies these values back in; CollectGraphBlock calls this before it stores the
// block.
void TGraphWin::SaveGraphState() {
  GraphWindowState& state = plane_.graphState;
  state.placed = true;
  state.placement = Placement();
  state.viewSet = true;
  state.box = mapping.box;
  state.measurement = currentMeasurement;
  state.texts = textItems.measurements;
}

void TGraphWin::Hide() {
  SaveGraphState();
  if (inventory_) inventory_->Hide();
  TGeom10Win::Hide();
}

// The graph list is refilled only after the dialog was closed; the flag is cleared once it shows.
void TGraphWin::ShowInventory() {
  if (!inventory_) return;
  if (inventory_->closed) inventory_->FillGraphList();
  inventory_->ShowCurrentGraph();
  inventory_->FillList();
  inventory_->Show();
  inventory_->closed = 0;
}

void TGraphWin::SetModified() { plane_.SetModified(); }

void TGraphWin::GraphsChanged() {
  EvaluateTracePoint();
  wing.pictureValid = 0;
  SetModified();
  RepaintNow();
}

// The mode steps up by one, and the last mode wraps to kCursorOff.
void TGraphWin::NextMarkerMode() {
  int& mode = cursorMode();
  mode = mode + 1 >= kCursorModes ? kCursorOff : mode + 1;
  SetupMenuChecks(false);
  RepaintNow();
}

// The menu item is checked only once the window exists, since the menu is set in SetupWindow.
void TGraphWin::SetupMenuChecks(bool redraw) {
  TGeom10Win::SetupMenuChecks(redraw);
  if (IsCreated()) CheckMenu(kCmdGraphMarker, cursorMode() != kCursorOff);
}

bool TGraphWin::OnCommand(int id) {
  switch (id) {
    case kCmdGraphMarker: NextMarkerMode(); return true;
    case kCmdGraphInventory: ShowInventory(); return true;
    // The inventory's list is refilled so it shows the graph now current.
    case kCmdNextGraph:
      SelectGraphOfMeasurement(true);
      EvaluateTracePoint();
      wing.pictureValid = 0;
      RepaintNow();
      if (inventory_) inventory_->FillList();
      return true;
    default:
      // Views, axes, grids, fonts and colours all change the picture the window paints from.
      wing.pictureValid = 0;
      return TGeom10Win::OnCommand(id);
  }
}

bool TGraphWin::EnableByWindowState(platform::CommandState& state) {
  if (state.id == kCmdGraphMarker) {
    state.checked = cursorMode() != kCursorOff;
    return true;
  }
  return TGeom10Win::EnableByWindowState(state);
}

// The right button edits a text. With the left button the lists are tried in order, and only the
// first that takes the press drags. Other buttons do nothing.
void TGraphWin::OnMouseDown(const platform::MouseEvent& e) {
  const platform::PointI pixel{e.x, e.y};
  if (e.button == platform::MouseButton::Right) {
    EditText(pixel);
    RepaintNow();
    return;
  }
  if (e.button != platform::MouseButton::Left) return;
  if (DragText(pixel, textItems.plain) || DragText(pixel, textItems.evaluated) ||
      DragText(pixel, textItems.measurements))
    RepaintNow();
}

int TGraphWin::ParsePointSelection(std::string text) {
  // The array holds one entry beyond the capacity passed to the parser.
  std::array<std::uint16_t, kAnimatedPointCapacity + 1> found{};
  const int n = plane_.tables().ParseExistingPoints(text, found, kAnimatedPointCapacity);
  animatedPoints.clear();
  for (int k = 0; k < n; ++k) animatedPoints.push_back(found[static_cast<std::size_t>(k)]);
  return animatedPoints.empty() ? 0 : kAnimatePoints;
}

// Text made only of slider symbols, spaces and commas, such as "a, b" when both are symbols, sets
// those sliders and gives kAnimateSliders. Any other character, or no symbol at all as in empty
// text, clears them and reads the text as a point list.
int TGraphWin::SetAnimationControl(std::string& parameterText) {
  animatedSliders = {};
  bool named = false;
  bool others = false;
  for (char c : parameterText) {
    if (c == ' ' || c == ',') continue;
    const std::size_t k = kGraphSliderSymbols.find(c);
    if (k == std::string_view::npos) others = true;
    else animatedSliders[k] = named = true;
  }
  if (named && !others) return kAnimateSliders;
  animatedSliders = {};
  return ParsePointSelection(parameterText);
}

}  // namespace plane
