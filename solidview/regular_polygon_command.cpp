// Units > Regular polygon in the window in space: the number of sides and the side length typed,
// the polygon placed beside the figure as one step.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/solid_tables.h"
#include "engine/typed_values.h"
#include "kernel/construction_record.h"
#include "kernel/random.h"
#include "platform/modal_responder.h"
#include "shell/generic_dialogs.h"
#include "solidview/geom_q_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

constexpr int kRegularPolygonKind = 308;
constexpr int kFaceColourOperand = 3;
constexpr int kFewestSides = 3;
constexpr int kDialogChars = 40;

}  // namespace

// Returns a positive message code on failure; zero or less means the step ran. It checks the side
// count, room for n more points and one more face, and the typed length before opening a step of
// kind 308.
int TGeomQWin::RegularPolygonStep(const std::string& sides, const std::string& length) {
  int n = 0;
  if (const int code = ReadSideCount(sides, n); code != 0) return code;
  if (n < kFewestSides || n > kernel::kFaceVertexCapacity ||
      tables().last_point + n > engine::kLastPointLimit) {
    return engine::kMsgOutOfBounds;
  }
  // No face is left for the polygon.
  if (solid().last_face + 1 > engine::kFaceCapacity - 1) return engine::kMsgCouldNotFind;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {length})) return code;
  kernel::ConstructionRecord& step = history().BeginStep(kRegularPolygonKind);
  step.operands[0] = static_cast<std::uint16_t>(n);
  step.operands[kFaceColourOperand] = preWin.roles[kNextFaceColourRole];
  step.text[0] = length.substr(0, kernel::kConstructionTextFieldChars);
  // For n = 6, turn = pi/3, so the stored values are cos 0.5, sin about 0.866 and sin(turn/2) 0.5.
  const kernel::Real turn = 2 * std::numbers::pi_v<kernel::Real> / static_cast<kernel::Real>(n);
  step.parameters[0] = std::cos(turn);
  step.parameters[1] = std::sin(turn);
  step.parameters[2] = std::sin(turn / 2);
  const int code = RunNewStep();
  // Only a successful step refreshes the face dialog and the menu checks.
  if (code <= 0) {
    RefreshFaceDialog();
    SetupMenuChecks(true);
  }
  return code;
}

void TGeomQWin::RegularPolygon() {
  // The offered side count is 5, 6 or 7, from the remainder of the random draw by 3.
  std::string sides = std::to_string(kernel::Rand31() % 3 + 5);
  std::string length = "1.0";
  shell::TGenDlg dialog(this, "REGPOLY", kDialogChars, &sides, &length);
  if (dialog.Execute() != platform::IDOK) return;
  // Only positive codes are errors worth a message.
  if (const int code = RegularPolygonStep(sides, length); code > 0) Msg(code);
}

}  // namespace solidview
