/*
 * Builds a hyperbolic triangle-group tessellation as the figure's one construction step. CmTess
 * fills a three-field dialog with the last triple and, on OK, passes the typed texts to the string
 * Tessellate. That overload parses them and hands whole numbers to the integer Tessellate. The
 * integer overload validates the group, clears the figure, stores the triple, opens a history step
 * carrying the group and its depth, runs it, and renames the window. The triple member is the
 * state shared between the dialog and the builder, so it survives between runs.
 */
#include "special/hyperbolic_tessellation_win.h"

#include "kernel/construction_record.h"
#include "kernel/number_text.h"
#include "kernel/triangle_group_checks.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "shell/generic_dialogs.h"
#include "shell/message_numbers.h"

namespace special {

namespace {

// Step kind given to BeginStep for the tessellation, cast to kernel::StepKind at the call.
constexpr int kKindHyperbolicTessellation = 30;
constexpr int kStringHyperbolicTessellation = 248;  // "hyperbolic tesselation"
// Width in characters of each of the dialog's three order fields.
constexpr int kOrderChars = 20;

}  // namespace

TGeomUWin::TGeomUWin(platform::FrameWindow* parent, std::string_view title)
    : TriangleGroupWindow<plane::TGeomEWin>(parent, title, 1) {
  fileMsg.mainHelp = "HTESSHELP";
  dragHighlight = 0;
  // The base receives the title, but Rename then replaces the figure name shown in the caption
  // with the loaded tessellation string.
  Rename(resources::LoadString(kStringHyperbolicTessellation));
}

void TGeomUWin::SetupWindow() {
  TriangleGroupWindow<plane::TGeomEWin>::SetupWindow();
  const char* menuName = "HTESSMENU";
  SetMenu(menuName);
  SetAccelerators(menuName);
  SetupMenuChecks(false);
}

bool TGeomUWin::OnCommand(int id) {
  // Tess is handled here before the base sees it; any other id falls through to the base.
  if (id == kCmdTess) {
    CmTess();
    return true;
  }
  return TriangleGroupWindow<plane::TGeomEWin>::OnCommand(id);
}

bool TGeomUWin::EnableByWindowState(platform::CommandState& state) {
  if (state.id == kCmdTess) {
    // Tess stays enabled whatever the window's state.
    state.enabled = true;
    return true;
  }
  return TriangleGroupWindow<plane::TGeomEWin>::EnableByWindowState(state);
}

int TGeomUWin::CmTess() {
  std::array<std::string, 3> orders;
  // Each field starts with the previous triple, 5, 4, 3 before the first build.
  for (std::size_t k = 0; k < orders.size(); ++k) orders[k] = std::to_string(triple[k]);
  shell::TGenDlg dialog(this, "HTESS", kOrderChars, &orders[0], &orders[1], &orders[2]);
  // Cancel returns -1 without touching the figure or the triple.
  if (dialog.Execute() != platform::IDOK) return -1;
  const int code = Tessellate(orders);
  // Only positive codes are messages; success returns 0, so Msg is shown only for a refused group.
  if (code > 0) Msg(code);
  return code;
}

int TGeomUWin::Tessellate(const std::array<std::string, 3>& orders) {
  std::array<int, 3> pqr{};
  for (std::size_t k = 0; k < orders.size(); ++k) {
    // The first text that does not read as a whole number ends parsing and reports out of bounds,
    // with the figure untouched.
    if (!kernel::ReadWholeNumber(orders[k], pqr[k])) return shell::kOutOfBounds;
  }
  return Tessellate(pqr[0], pqr[1], pqr[2]);
}

int TGeomUWin::Tessellate(int p, int q, int r) {
  // Every refusal returns here, before ClearFigure, so the old figure and triple survive. Not
  // hyperbolic maps to inconsistent data, and every other fault maps to out of bounds.
  switch (kernel::CheckTriangleGroup(p, q, r)) {
    case kernel::TriangleGroupFault::kNone: break;
    case kernel::TriangleGroupFault::kNotHyperbolic: return shell::kInconsistentData;
    default: return shell::kOutOfBounds;
  }
  ClearFigure();
  // The triple is stored before the step runs, so the dialog offers it again even when the step
  // then fails.
  triple = {static_cast<std::int16_t>(p), static_cast<std::int16_t>(q), static_cast<std::int16_t>(r)};
  // The step's parameters are p, q, r and the depth the kernel derives from them.
  kernel::ConstructionRecord& step =
      history().BeginStep(static_cast<kernel::StepKind>(kKindHyperbolicTessellation), static_cast<std::int16_t>(p),
                          static_cast<std::int16_t>(q), static_cast<std::int16_t>(r),
                          static_cast<std::int16_t>(kernel::TriangleGroupTessellationDepth(p, q, r)));
  // For (7,3,2) the name is the loaded string followed by "(7,3,2)".
  const std::string name = resources::LoadString(kStringHyperbolicTessellation) + "(" + std::to_string(p) + "," +
                           std::to_string(q) + "," + std::to_string(r) + ")";
  step.text[0] = name;
  // The step is appended only when it was built whole; else the figure stays empty.
  const int code = RunNewStep();
  // On failure the caption keeps the plain name; on success it gains the triple.
  Rename(code > 0 ? resources::LoadString(kStringHyperbolicTessellation) : name);
  // The letters of the vertices come only with Edit > Labels > Letters on/off.
  engine::FigureTables& t = tables();
  // Every point 0 .. last_point starts with its name hidden.
  for (int i = 0; i <= t.last_point; ++i) t.names[static_cast<std::size_t>(i)].shown = 0;
  SetModelView();
  // Clearing pictureValid makes the following Invalidate redraw the whole picture, not a cached
  // one.
  wing.pictureValid = 0;
  Invalidate(false);
  // Failure codes pass through, and anything not positive is folded to 0.
  return code > 0 ? code : 0;
}

void TGeomUWin::NewFigure() {
  TriangleGroupWindow<plane::TGeomEWin>::NewFigure();
  Rename(resources::LoadString(kStringHyperbolicTessellation));
}

void TGeomUWin::Rename(std::string name) {
  fileMsg.fileName = std::move(name);
  fileMsg.named = 0;
  UpdateCaption(false);
}

}  // namespace special
