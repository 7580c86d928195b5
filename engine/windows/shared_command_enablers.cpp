// The items of the shared construction commands are grey while the figure lacks what they work
// on: a command that could only do nothing is not offered.
#include <array>

#include "engine/windows/geom10_win.h"
#include "platform/clipboard.h"

namespace engine {

namespace {

constexpr int kCmdDuplicate = 95;
constexpr int kCmdPasteCoordinates = 734;
constexpr int kCmdTableSee = 967;
constexpr int kCmdTablePaste = 968;
constexpr int kCmdTableClear = 969;
constexpr int kCmdDeleteAllLines = 1160;

// What the figure must hold for the command: at least so many points, lines and circles.
struct FigureNeeds {
  int command;
  int points = 0;
  int lines = 0;
  int circles = 0;
};

constexpr std::array kNeeds{
    FigureNeeds{742, 0, 1},     // Edit > Delete > Line
    FigureNeeds{746, 0, 1},     // Other > Lists > Lines
    FigureNeeds{736, 0, 1},     // Line > Perpendiculars > Perpendicular bisectors
    FigureNeeds{837, 0, 3},     // Point > Special > Polar triangle
    FigureNeeds{778, 0, 0, 1},  // Point > on Circle
    FigureNeeds{811, 1},        // Other > Lists > Points
    FigureNeeds{787, 0, 0, 1},  // Other > Lists > Circles
    FigureNeeds{771, 2},        // Line > Segments
    FigureNeeds{779, 2},        // Line > Lines
    FigureNeeds{792, 2},        // Line > Rays
    FigureNeeds{794, 2},        // Point > on Segment
    FigureNeeds{891, 3},        // Point > on Polygon
    FigureNeeds{795, 3},        // Point > in Triangle
    FigureNeeds{673, 3},        // Line > Vector sum
    FigureNeeds{796, 4},        // Point > 3 relative coordinates
    FigureNeeds{761, 3},        // Circle > Circumcircle
    FigureNeeds{717, 3},        // Point > Special > Incenter
    FigureNeeds{723, 3},        // Point > Special > Orthocenter
    FigureNeeds{767, 3},        // Point > Special > Circumcenter
    FigureNeeds{762, 3, 3},     // Circle > Incircle
    FigureNeeds{819, 3, 3},     // Circle > Nine-point circle
};

// The ball greys its lists by the same counts.
constexpr std::array kSphereNeeds{
    FigureNeeds{746, 0, 1},     // Other > Lists > Lines
    FigureNeeds{787, 0, 0, 1},  // Other > Lists > Circles
    FigureNeeds{811, 1},        // Other > Lists > Points
};

// The perpendicular dialogs start from a point in the Euclidean plane; in the hyperbolic plane
// from a drawn line, and for an altitude a point that can lie off it.
struct ModelNeeds {
  FigureNeeds euclidean;
  FigureNeeds hyperbolic;
};

constexpr std::array kModelNeeds{
    ModelNeeds{{670, 1}, {670, 3, 1}},  // Line > Perpendiculars > Altitudes
    ModelNeeds{{776, 1}, {776, 0, 1}},  // Line > Perpendiculars > General
};

bool Holds(const FigureTables& t, const FigureNeeds& needs) {
  return t.last_point + 1 >= needs.points && t.last_line + 1 >= needs.lines && t.last_circle + 1 >= needs.circles;
}

// Sets the command's state by the rule of the table that names it; false when none does.
template <std::size_t N>
bool EnableByTable(const std::array<FigureNeeds, N>& table, const FigureTables& t, platform::CommandState& state) {
  for (const FigureNeeds& needs : table) {
    if (needs.command != state.id) continue;
    state.enabled = Holds(t, needs);
    return true;
  }
  return false;
}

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
  if (model().Spherical && EnableByTable(kSphereNeeds, tables(), state)) return true;
  // The ball and space keep their own rules for the other items.
  if (dimension() != 2) return false;
  if (EnableByTable(kNeeds, tables(), state)) return true;
  if (state.id == kCmdDuplicate) {
    state.enabled = !history().steps.empty();
    return true;
  }
  if (state.id == kCmdDeleteAllLines) {
    state.enabled = tables().AnyLineLeft();
    return true;
  }
  for (const ModelNeeds& needs : kModelNeeds) {
    if (needs.euclidean.command != state.id) continue;
    state.enabled = Holds(tables(), model().Hyperbolic ? needs.hyperbolic : needs.euclidean);
    return true;
  }
  return false;
}

}  // namespace engine
