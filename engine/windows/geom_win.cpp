/*
 * Copies the window's number format and view into the step engine, and sends the figure-change
 * notice after a format change or an axes toggle. Reports whether the figure holds steps or pasted
 * pictures.
 */
#include "engine/windows/geom_win.h"

namespace engine {

void TGeomWin::PrepareStepEngine() {
  TakeNumberFormat();
  stepEngine.view_centre = mapping.centre;
  stepEngine.half_width = mapping.halfWidth;
  stepEngine.half_height = mapping.halfHeight;
}

void TGeomWin::TakeNumberFormat() {
  stepEngine.number_width = numberFormat.fieldWidth;
  stepEngine.number_decimals = numberFormat.decimals;
}

void TGeomWin::FormatChanged() {
  // The step engine takes the new format before the notice, so lists refilled by FigureChanged
  // show numbers in it.
  TakeNumberFormat();
  FigureChanged();
}

void TGeomWin::ToggleAxes() {
  TFuncWin::ToggleAxes();
  FigureChanged();
}

// A pasted picture is a change as much as a step is.
bool TGeomWin::IsModified() { return HoldsSomething() && fileMsg.modified != 0; }

// IsModified relies on this, so an empty figure never counts as modified.
bool TGeomWin::HoldsSomething() { return !history().steps.empty() || !pictures.empty(); }

}  // namespace engine
