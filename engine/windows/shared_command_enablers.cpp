// The items of the commands are grey while the figure lacks what they work on: a command that
// could only do nothing is not offered. The figure's conditions are the rows of the table of the
// window's kind, read here first; the few rules that wait on the window itself come after.
#include "engine/line_suggestions.h"
#include "engine/windows/geom10_win.h"
#include "engine/windows/tool_dlg.h"
#include "platform/clipboard.h"

namespace engine {

namespace {

constexpr int kCmdPasteCoordinates = 734;
constexpr int kCmdTableSee = 967;
constexpr int kCmdTablePaste = 968;
constexpr int kCmdTableClear = 969;

bool TablesProposeLine(const FigureTables& t, LineSuggestion mode) {
  std::string line;
  std::string other;
  return SuggestLineInput(t, line, mode, other);
}

}  // namespace

void TGeom10Win::EnableCommand(platform::CommandState& state) {
  const bool byTable = EnableByTable(state);
  if (EnableByWindowState(state) || byTable) return;
  TGeom09Win::EnableCommand(state);
}

bool TGeom10Win::EnableByWindowState(platform::CommandState& state) {
  switch (state.id) {
    case kCmdToolbar: state.checked = toolbar_ && toolbar_->IsVisible(); return true;
    // Other > Data > Zero has something to zero only when the data window holds rows.
    case kCmdZeroData: state.enabled = !dataRows.empty(); return true;
    // The pastes read text from the clipboard.
    case kCmdPasteCoordinates:
    case kCmdTablePaste: state.enabled = platform::ClipboardHasText(); return true;
    // The table's text is seen and cleared once there is one.
    case kCmdTableSee:
    case kCmdTableClear: state.enabled = !tableText.empty(); return true;
    default: return false;
  }
}

FigureHoldings TGeom10Win::Holdings() const {
  const FigureTables& t = tables();
  std::string unused;
  return {.points = t.last_point + 1,
          .lines = t.last_line + 1,
          .circles = t.last_circle + 1,
          .history = !history().steps.empty(),
          .lineLeft = t.AnyLineLeft(),
          .pointExists = t.ListPointNames(unused, 1),
          .lineProposed = TablesProposeLine(t, LineSuggestion::kLine),
          .twoLinesProposed = TablesProposeLine(t, LineSuggestion::kTwoLines),
          .lineAndPointProposed = TablesProposeLine(t, LineSuggestion::kLineAndPoint),
          .lineAndItsPointProposed = TablesProposeLine(t, LineSuggestion::kLineAndItsPoint)};
}

bool TGeom10Win::EnableByTable(platform::CommandState& state) {
  const CommandEnabler* row = FindCommandEnabler(CommandEnablers(), state.id);
  if (row == nullptr) return false;
  state.enabled = FigureMeets(model().Hyperbolic ? row->hyperbolic : row->euclidean, Holdings());
  return true;
}

}  // namespace engine
