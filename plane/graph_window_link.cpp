// The plane window's side of its measurement graph window: opening it with the window's state,
// hiding it, and keeping it in step with the figure.
#include <algorithm>

#include "plane/geom11_win.h"
#include "plane/graph_block.h"
#include "plane/graph_inventory_dlg.h"
#include "plane/graph_win.h"
#include "platform/modeless_dialogs.h"
#include "platform/text_editor.h"
#include "shell/child_windows.h"
#include "shell/message_numbers.h"
#include "shell/note_win.h"

namespace plane {

namespace {

constexpr int kMsgNeedTwoMeasurements = 141;
// The words of the stored graph block: the horizontal measurement (its place among the plane
// window's measurements) and the marker choice.
constexpr std::size_t kPlotMeasurementOffset = 2;
constexpr std::size_t kPlotMarkerOffset = 6;

void PutWord(engine::PlotSettingsPiece& plot, std::size_t offset, int value) {
  const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  plot.fixed[offset] = static_cast<std::uint8_t>(word & 0xFF);
  plot.fixed[offset + 1] = static_cast<std::uint8_t>(word >> 8);
}

int Word(const engine::PlotSettingsPiece& plot, std::size_t offset) {
  return static_cast<std::int16_t>(plot.fixed[offset] | (plot.fixed[offset + 1] << 8));
}

}  // namespace

int TGeom11Win::OpenGraphWindow() {
  if (textItems.measurements.size() < 2) {
    Msg(kMsgNeedTwoMeasurements);
    return kMsgNeedTwoMeasurements;
  }
  if (graphWindow_ == nullptr) {
    const int slot = shell::FindFreeSlot();
    if (slot < 0) {
      Msg(shell::kNoMoreRoom);
      return shell::kNoMoreRoom;
    }
    auto* window = new TGraphWin(*this, "");
    shell::ChildWindows()[slot] = 1;
    window->slotIndex = slot;
    window->Create();
    graphWindow_ = window;
  }
  TGraphWin& graph = *graphWindow_;
  GraphWindowState& state = graphState;
  if (state.placed) graph.MoveTo(state.placement);
  graph.measurements = textItems.measurements;
  graph.textItems.measurements = state.texts;
  graph.currentMeasurement = std::clamp(state.measurement, 0, static_cast<int>(graph.measurements.size()) - 1);
  if (state.viewSet) {
    const kernel::Box2& b = state.box;
    graph.SetView((b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2, (b.xmax - b.xmin) / 2, (b.ymax - b.ymin) / 2, true);
  }
  graph.SelectGraphOfMeasurement(false);
  graph.UpdateView();
  graph.ViewStack(0);
  if (TGrTraceDlg* inventory = graph.inventory()) {
    inventory->ShowCurrentGraph();
    inventory->FillGraphList();
    inventory->FillList();
  }
  graph.SetTitle(fileMsg.fileName);
  graph.Show();
  graph.fileMsg.hidden = 0;
  graph.EvaluateTracePoint();
  graph.RepaintNow();
  return 0;
}

bool TGeom11Win::GraphWindowShown() const {
  return graphWindow_ != nullptr && !graphWindow_->IsDestroyed() && graphWindow_->fileMsg.hidden == 0;
}

void TGeom11Win::HideGraphWindow() {
  if (GraphWindowShown()) graphWindow_->Hide();
}

void TGeom11Win::HideGraphWindowDialogs() {
  if (graphWindow_ == nullptr || graphWindow_->IsDestroyed()) return;
  for (platform::Dialog* dialog : platform::ModelessDialogs(*graphWindow_)) dialog->Hide();
}

void TGeom11Win::DrawGraphs() {
  if (GraphWindowShown()) graphWindow_->FigureChanged();
}

void TGeom11Win::FollowFigure() {
  TGeom10Win::FollowFigure();
  if (graphWindow_ != nullptr && !graphWindow_->IsDestroyed()) graphWindow_->FollowMeasurements();
  // The lists of this layer only: the layers above follow with their own.
  TGeom11Win::RefreshDialogLists();
}

void TGeom11Win::CollectGraphBlock(engine::PlotSettingsPiece& plot) {
  if (GraphWindowShown()) graphWindow_->SaveGraphState();
  plot.traces = graphState.items.records;
  plot.companions = graphState.items.companions;
  plot.texts = graphState.texts;
  // Written only once a graph window has stood somewhere: a figure that never had one keeps the
  // block's bytes as they were read.
  if (graphState.placed) SetGraphBlockPlacement(plot, graphState.placement);
  if (graphState.viewSet) SetGraphBlockViewBox(plot, graphState.box);
  PutWord(plot, kPlotMeasurementOffset, graphState.measurement);
  PutWord(plot, kPlotMarkerOffset, graphState.cursorMode);
}

void TGeom11Win::TakeGraphBlock(const engine::PlotSettingsPiece& plot) {
  graphState.items.Clear();
  if (plot.traces.size() == plot.companions.size()) {
    graphState.items.records = plot.traces;
    graphState.items.companions = plot.companions;
  }
  graphState.texts = plot.texts;
  // A block without a placement or view (a figure whose graph window never opened) leaves the
  // graph window where it is.
  if (const std::optional<platform::WindowRect> placement = GraphBlockPlacement(plot)) {
    graphState.placed = true;
    graphState.placement = *placement;
  }
  if (const std::optional<kernel::Box2> box = GraphBlockViewBox(plot)) {
    graphState.viewSet = true;
    graphState.box = *box;
  }
  // Opening the graph window keeps the measurement among those the figure has.
  graphState.measurement = std::max(Word(plot, kPlotMeasurementOffset), 0);
  const int mode = Word(plot, kPlotMarkerOffset);
  graphState.cursorMode = mode >= kCursorOff && mode < kCursorModes ? mode : 0;
}

void TGeom11Win::RetitleGraphWindow() {
  if (graphWindow_ != nullptr) graphWindow_->SetTitle(fileMsg.fileName);
}

void TGeom11Win::AfterFigureWritten(std::int32_t version) {
  if (notebookWindow()) notebookWindow()->editor().SetModified(false);
  // Texts tied to the frame are scaled from now on from the places the file holds, as in a window
  // that opens it, so both scale them to the same bits.
  textItems.plainScale = {};
  textItems.measurementScale = {};
  fileMsg.version = version;
  RetitleGraphWindow();
}

}  // namespace plane
