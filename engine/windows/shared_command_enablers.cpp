// The items of the commands are grey while the figure lacks what they work on: a command that
// could only do nothing is not offered. The figure's conditions are the rows of the table of the
// window's kind, read here.
#include "engine/windows/geom10_win.h"
#include "platform/clipboard.h"

namespace engine {

namespace {

constexpr int kCmdPasteCoordinates = 734;
constexpr int kCmdTableSee = 967;
constexpr int kCmdTablePaste = 968;
constexpr int kCmdTableClear = 969;

}  // namespace

bool TGeom10Win::EnableSharedCommand(platform::CommandState& state) {
  // Other > Data > Zero has something to zero only when the data window holds rows.
  if (state.id == kCmdZeroData) {
    state.enabled = !dataRows.empty();
    return true;
  }
  // The pastes read text from the clipboard.
  if (state.id == kCmdPasteCoordinates || state.id == kCmdTablePaste) {
    state.enabled = platform::ClipboardHasText();
    return true;
  }
  // The table's text is seen and cleared once there is one.
  if (state.id == kCmdTableSee || state.id == kCmdTableClear) {
    state.enabled = !tableText.empty();
    return true;
  }
  return false;
}

FigureHoldings TGeom10Win::Holdings() const {
  const FigureTables& t = tables();
  return {.points = t.last_point + 1,
          .lines = t.last_line + 1,
          .circles = t.last_circle + 1,
          .history = !history().steps.empty(),
          .lineLeft = t.AnyLineLeft()};
}

bool TGeom10Win::EnableByTable(platform::CommandState& state) {
  const std::optional<bool> offered = TableOffers(CommandEnablers(), state.id, Holdings(), model().Hyperbolic);
  if (!offered) return false;
  state.enabled = *offered;
  return true;
}

}  // namespace engine
