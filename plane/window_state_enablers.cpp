// The rules of the plane, space and ball windows that wait on the window rather than on the
// figure: they run after the row of the kind's table (engine/command_needs.h), which says what the
// figure must hold. Undo and Redo follow the history's marks, the macro and source windows the
// windows open, and the check marks the options chosen.
#include <algorithm>

#include "engine/step_history.h"
#include "plane/geom_e_win.h"
#include "plane/mac_win.h"

namespace plane {

namespace {

constexpr int kRedoCommand = 94;
constexpr int kUndoCommand = 98;
constexpr int kTemporaryTracingCommand = 1133;
constexpr int kAutopilotLinkCommand = 1170;
constexpr int kLinkedSliderCount = 6;

}  // namespace

bool TMacWin::EnableByWindowState(platform::CommandState& state) {
  const engine::StepHistory& h = history();
  const bool targetHasSteps = linkedParent != nullptr && !linkedParent->history().steps.empty();
  switch (state.id) {
    // A step to take back above the protected ones, a step to restore.
    case kUndoCommand:
      state.enabled = !h.steps.empty() && h.steps.back().sequence > std::max<int>(0, h.protected_step);
      return true;
    case kRedoCommand: state.enabled = !h.redo.empty(); return true;
    // The macro window applies to its target, the source window attaches to it.
    case kCmdOpenMacroWindow: state.enabled = !macroWindow && HasStepsA(); return true;
    case kCmdApplyMacro:
    case kCmdApplyMacroMouse: state.enabled = macroWindow && HasStepsC() && targetHasSteps; return true;
    case kCmdUndoMacro: state.enabled = macroWindow && LastApplicationInTarget(); return true;
    case kCmdReapplyMacro: state.enabled = macroWindow && CanReapply(); return true;
    case kCmdOpenSourceWindow: state.enabled = !sourceWindow && HasStepsB(); return true;
    case kCmdAttach:
    case kCmdAttachMouse: state.enabled = sourceWindow && HasStepsC() && targetHasSteps; return true;
    case kCmdUndoAttach:
      state.enabled = sourceWindow && linkedParent != nullptr && !linkedParent->importMarks.steps.empty();
      return true;
    // The check marks.
    case kAutopilotLinkCommand:
      state.checked = std::any_of(sliders.linked.begin(), sliders.linked.begin() + kLinkedSliderCount,
                                  [](std::uint8_t linked) { return linked != 0; });
      return true;
    case kTemporaryTracingCommand: state.checked = !trailPoints.empty(); return true;
    default: return TGeom11Win::EnableByWindowState(state);
  }
}

bool TGeomEWin::EnableByWindowState(platform::CommandState& state) {
  switch (state.id) {
    case kCmdDeletionByRedrawing: state.checked = deletionByRedrawing != 0; return true;
    case kCmdAutoextend: state.checked = autoExtend; return true;
    case kCmdLatticeMode: state.checked = latticeMode != 0; return true;
    case kCmdPickTheorem: state.checked = latticeMode != 0 && pickVertices.size() > 2; return true;
    default: break;
  }
  // The mouse mode of the toolbar is checked; the layers below offer it.
  if (state.id >= kModeSegments && state.id <= kModeEvaluatedText) state.checked = ToolbarMode() == state.id;
  return TGeomDWin::EnableByWindowState(state);
}

}  // namespace plane
