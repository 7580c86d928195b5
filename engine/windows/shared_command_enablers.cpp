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

FigureHoldings TGeom10Win::ReadHoldings(FactsAsked asked) const {
  const FigureTables& t = tables();
  FigureHoldings h{.points = t.last_point + 1,
                   .lines = t.last_line + 1,
                   .circles = t.last_circle + 1,
                   .history = !history().steps.empty()};
  // The facts that scan the tables, each when it is asked.
  if (asked.Has(FigureFact::kLineLeft)) h.lineLeft = t.AnyLineLeft();
  if (asked.Has(FigureFact::kPointExists)) {
    std::string unused;
    h.pointExists = t.ListPointNames(unused, 1);
  }
  if (asked.Has(FigureFact::kLineProposed)) h.lineProposed = TablesProposeLine(t, LineSuggestion::kLine);
  if (asked.Has(FigureFact::kTwoLinesProposed)) h.twoLinesProposed = TablesProposeLine(t, LineSuggestion::kTwoLines);
  if (asked.Has(FigureFact::kLineAndPointProposed)) {
    h.lineAndPointProposed = TablesProposeLine(t, LineSuggestion::kLineAndPoint);
  }
  if (asked.Has(FigureFact::kLineAndItsPointProposed)) {
    h.lineAndItsPointProposed = TablesProposeLine(t, LineSuggestion::kLineAndItsPoint);
  }
  return h;
}

bool TGeom10Win::EnableByTable(platform::CommandState& state) {
  const CommandEnabler* row = FindCommandEnabler(CommandEnablers(), state.id);
  if (row == nullptr) return false;
  // A command's state reads the counts and its row's fact only, not the scans the others take.
  const FigureNeeds& needs = model().Hyperbolic ? row->hyperbolic : row->euclidean;
  state.enabled = FigureMeets(needs, ReadHoldings(OnlyFact(needs.fact)));
  return true;
}

}  // namespace engine
