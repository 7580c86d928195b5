/*
 * Runs the spherical tessellation window's Tess commands. Each of the four commands maps, by its
 * place in kFamilyCommands, to a family from 0 to 3. OnCommand sends it to BuildGroupStep, which
 * for family 0 first asks for the dihedral order, and then to Tessellate. Tessellate picks the
 * triple and skips the work when the shown single-step tiling already matches. Otherwise it clears
 * the figure, records and runs one history step, renames the window and repaints. ShownFamily
 * reads that first step back, both to check the menu item and to detect a repeated choice.
 */
#include "special/spherical_tessellation_win.h"

#include <deque>

#include "kernel/construction_record.h"
#include "kernel/spherical_tessellation.h"
#include "kernel/number_text.h"
#include "kernel/triangle_group_checks.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "shell/generic_dialogs.h"
#include "shell/message_numbers.h"

namespace special {

namespace {

constexpr int kKindSphericalTessellation = 31;
constexpr int kStringSphericalTessellation = 254;  // "spherical tesselation"
constexpr int kStringInput = 5;                    // "input"
constexpr int kStringDihedral = 769;               // "dihedral"
constexpr int kOrderChars = 20;
// A command's index here is the family number that BuildGroupStep receives and ShownFamily
// reports, so the order matters: kCmdOctahedralTessellation at index 2 is family 2, which builds
// (2,3,4).
constexpr std::array<int, 4> kFamilyCommands{kCmdDihedralTessellation, kCmdTetrahedralTessellation,
                                             kCmdOctahedralTessellation, kCmdIcosahedralTessellation};

}  // namespace

TGeomWWin::TGeomWWin(platform::FrameWindow* parent, std::string_view title)
    : TriangleGroupWindow<sphere::TGeomSWin>(parent, title) {
  fileMsg.mainHelp = "STESSHELP";
  menuName = "STESSMENU";
  dragLabel = 0;
  Rename(resources::LoadString(kStringSphericalTessellation));
}

void TGeomWWin::SetupWindow() {
  TriangleGroupWindow<sphere::TGeomSWin>::SetupWindow();
  SetupMenuChecks(false);
}

bool TGeomWWin::OnCommand(int id) {
  for (std::size_t family = 0; family < kFamilyCommands.size(); ++family) {
    if (id != kFamilyCommands[family]) continue;
    BuildGroupStep(static_cast<int>(family));
    return true;
  }
  return TriangleGroupWindow<sphere::TGeomSWin>::OnCommand(id);
}

bool TGeomWWin::EnableByWindowState(platform::CommandState& state) {
  for (std::size_t family = 0; family < kFamilyCommands.size(); ++family) {
    if (state.id != kFamilyCommands[family]) continue;
    state.enabled = true;
    // Only the item whose family matches the first history step is checked, and none is checked
    // when ShownFamily gives -1.
    state.checked = ShownFamily() == static_cast<int>(family);
    return true;
  }
  return TriangleGroupWindow<sphere::TGeomSWin>::EnableByWindowState(state);
}

int TGeomWWin::ShownFamily() const {
  const std::deque<kernel::ConstructionRecord>& steps = history().steps;
  // The step's operand 0 holds the family, because Tessellate passes it first to BeginStep.
  if (steps.empty() || steps.front().kind != kKindSphericalTessellation) return -1;
  return steps.front().operands[0];
}

int TGeomWWin::BuildGroupStep(int family) {
  int code = 0;
  if (family == 0) {
    // The dialog starts from the last r built: after (2,2,7) it offers "7", and after (2,3,4) it
    // offers "4".
    std::string order = std::to_string(triple[2]);
    const std::string prompt =
        resources::LoadString(kStringDihedral) + " [3..." + std::to_string(kernel::kLastDihedralOrder) + "]";
    shell::TInpDlg dialog(this, resources::LoadString(kStringInput), prompt, &order, kOrderChars);
    // A cancelled dialog returns -1 and leaves both the figure and the message line untouched.
    if (dialog.Execute() != platform::IDOK) return -1;
    code = Tessellate(order);
  } else {
    code = Tessellate(family);
  }
  // Only positive codes are messages to show; 0 means the tessellation was built.
  if (code > 0) Msg(code);
  return code;
}

int TGeomWWin::Tessellate(std::string_view order) {
  int n = 0;
  // Text that is not a whole number gives the same code as an order out of range.
  if (!kernel::ReadWholeNumber(order, n)) return shell::kOutOfBounds;
  return Tessellate(0, n);
}

int TGeomWWin::Tessellate(int family, int n) {
  // For families 1 to 3 the triple is (2,3,2+family), so family 3 gives (2,3,5); family 0 replaces
  // it below.
  std::array<int, 3> pqr{2, 3, 2 + family};
  if (family == 0) {
    if (n < kernel::kFirstDihedralOrder || n > kernel::kLastDihedralOrder) return shell::kOutOfBounds;
    pqr = {2, 2, n};
  } else if (family < 1 || family > 3) {
    return shell::kInconsistentData;
  }
  // The tiling shown, chosen again: it stays as it stands, the view too.
  const std::deque<kernel::ConstructionRecord>& steps = history().steps;
  // The rebuild is skipped only when the history is this single step with the same triple. With
  // later steps added, or a different dihedral order such as (2,2,5) after (2,2,6), the tiling is
  // built again.
  if (ShownFamily() == family && steps.size() == 1 && steps.front().operands[1] == pqr[0] &&
      steps.front().operands[2] == pqr[1] && steps.front().operands[3] == pqr[2]) {
    return shell::kNothingToDo;
  }
  // Clearing first makes the new step the history's first, which ShownFamily relies on.
  ClearFigure();
  triple = {static_cast<std::int16_t>(pqr[0]), static_cast<std::int16_t>(pqr[1]),
            static_cast<std::int16_t>(pqr[2])};
  kernel::ConstructionRecord& step =
      history().BeginStep(static_cast<kernel::StepKind>(kKindSphericalTessellation),
                          static_cast<std::int16_t>(family), triple[0], triple[1], triple[2], -1, -1);
  const std::string name = resources::LoadString(kStringSphericalTessellation) + "(" +
                           std::to_string(pqr[0]) + "," + std::to_string(pqr[1]) + "," +
                           std::to_string(pqr[2]) + ")";
  step.text[0] = name;
  const int code = RunNewStep();
  // A failed run leaves the plain window name; a successful one appends the triple, e.g.
  // "(2,3,5)".
  Rename(code > 0 ? resources::LoadString(kStringSphericalTessellation) : name);
  RestoreView();
  // Resetting pictureValid makes the next paint redraw the picture instead of reusing it.
  wing.pictureValid = 0;
  Invalidate(false);
  // Negative codes from RunNewStep are reported as 0, the same as success.
  return code > 0 ? code : 0;
}

void TGeomWWin::NewFigure() {
  TriangleGroupWindow<sphere::TGeomSWin>::NewFigure();
  Rename(resources::LoadString(kStringSphericalTessellation));
}

void TGeomWWin::Rename(std::string name) {
  fileMsg.fileName = std::move(name);
  fileMsg.named = 0;
  UpdateCaption(false);
}

}  // namespace special
