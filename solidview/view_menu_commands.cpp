// The View menu of the windows in space: the observer moved and turned, the display mode and the
// drawing options of the axes.
#include <cmath>
#include <optional>
#include <string>

#include "kernel/number_text.h"
#include "kernel/observer_moves.h"
#include "kernel/vector3.h"
#include "shell/generic_dialogs.h"
#include "solid/obs_dlg.h"
#include "solidview/geom_q_win.h"
#include "solidview/view_commands.h"

namespace solidview {

namespace {

constexpr int kMsgCannotUnderstand = 1;
constexpr int kMsgOutOfBounds = 17;
constexpr int kStringTurnAngle = 728;
constexpr int kStringDegrees = 199;
constexpr int kStringArrowLength = 275;
constexpr int kStringPercentOfScreen = 243;
constexpr int kValueChars = 20;
// Degrees in one radian, 180/π.
constexpr kernel::Real kDegreesPerRadian = static_cast<kernel::Real>(57.29577951308232L);
constexpr int kLeastArrowhead = 2;
constexpr int kMostArrowhead = 200;
// An axis shorter than this cannot be fixed.
constexpr kernel::Real kLeastAxisLength = static_cast<kernel::Real>(1e-13);

}  // namespace

// If no view can be computed from the new observer, the observer goes back to previous; the
// dialog, trail, modified flag and redraw follow either way.
void TGeomQWin::ObserverMoved(const kernel::Point3& previous) {
  if (!ComputeViewFromObserver()) observer = previous;
  if (observerDialog() != nullptr) observerDialog()->ShowObserver();
  // The trail's dots lie where the old view showed the points.
  FreeTrail();
  SetModified();
  Redraw(0);
}

void TGeomQWin::ObserverIn() {
  const kernel::Point3 previous = observer;
  // Only a move that kernel::ObserverIn reports is passed on; otherwise the observer and picture
  // stay.
  if (kernel::ObserverIn(boxMin, boxMax, viewCentre, observer)) ObserverMoved(previous);
}

void TGeomQWin::ObserverOut() {
  const kernel::Point3 previous = observer;
  observer = kernel::ObserverOut(observer, viewCentre);
  // Unlike the move in, this move is always passed on, after KeepObserverInRange has had its say
  // on the new position.
  KeepObserverInRange();
  ObserverMoved(previous);
}

void TGeomQWin::ObserverFarOut() {
  const kernel::Point3 previous = observer;
  observer = kernel::ObserverFarOut(boxMin, boxMax, viewCentre, observer);
  ObserverMoved(previous);
}

void TGeomQWin::IsometricObserver() {
  const kernel::Point3 previous = observer;
  observer = kernel::IsometricObserver(boxMin, boxMax);
  kernel::ViewFrame probe;
  // The frame is only probed: on failure the observer is restored and nothing else changes; on
  // success the view is fitted to the model rather than simply redrawn.
  if (!kernel::ComputeViewFrame(observer, viewCentre, probe)) {
    observer = previous;
    return;
  }
  if (observerDialog() != nullptr) observerDialog()->ShowObserver();
  FreeTrail();
  SetModified();
  FitViewToModel();
  ShowProjectedModel();
}

void TGeomQWin::TurnObserver(int sign) {
  const kernel::Point3 previous = observer;
  // rotationStep is in radians: with a step of 0.2618 (15°), sign -1 turns the observer by -15°.
  observer = kernel::TurnObserver(observer, sign * rotationStep);
  ObserverMoved(previous);
}

void TGeomQWin::TiltObserver(bool up) {
  const kernel::Point3 previous = observer;
  if (kernel::TiltObserver(observer, up)) ObserverMoved(previous);
}

void TGeomQWin::AskRotationStep() {
  // The step is kept in radians but asked in degrees: 0.5236 shows as about 30.
  std::string text = FormatNumber(rotationStep * kDegreesPerRadian, false);
  if (AskValue(kStringDegrees, kStringTurnAngle, text, kValueChars) != 1) return;
  kernel::Real degrees = 0;
  // Text that is no number, or that is infinite or NaN, leaves the step as it was after message 1.
  if (ParseNumber(text, degrees) != 0 || !std::isfinite(degrees)) {
    Msg(kMsgCannotUnderstand);
    return;
  }
  rotationStep = degrees / kDegreesPerRadian;
}

void TGeomQWin::AskArrowheadSize() {
  const int width = ScreenWidthPixels();
  // The size is shown as a percentage of the screen's width: 16 pixels on a 1600-pixel screen
  // gives 16*100/1600 = 1.
  std::string text = kernel::FormatLD(static_cast<kernel::Real>(display.arrowheadPixels) * 100 / width, 3, 1);
  if (AskValue(kStringPercentOfScreen, kStringArrowLength, text, kValueChars) != 1) return;
  // A text that is no number is a size of nothing, too small like 0.
  const std::optional<kernel::Real> percent = kernel::ReadWholeReal(text);
  const int pixels = percent ? kernel::ArrowheadPixelsFor(*percent, width) : 0;
  // Sizes outside 2 to 200 pixels are refused with message 17, and nothing changes.
  if (pixels < kLeastArrowhead || pixels > kMostArrowhead) {
    Msg(kMsgOutOfBounds);
    return;
  }
  // An unchanged size neither marks the figure modified nor redraws.
  if (pixels == display.arrowheadPixels) return;
  SetModified();
  display.arrowheadPixels = static_cast<std::int16_t>(pixels);
  // The length in model units follows from the pixels and the mapping's units per pixel.
  display.arrowheadLength = pixels * mapping.unitsPerPixelX;
  wing.pictureValid = 0;
  Invalidate(false);
}

void TGeomQWin::AskAxisLengths() {
  std::string x = FormatNumber(axisLengths.x, false);
  std::string y = FormatNumber(axisLengths.y, false);
  std::string z = FormatNumber(axisLengths.z, false);
  shell::TGenDlg dialog(this, "AXLEN", kValueChars, &x, &y, &z);
  // OK freezes the typed lengths; any other end unfreezes the axes and keeps the current lengths.
  const bool freeze = dialog.Execute() == 1;
  kernel::Point3 lengths = axisLengths;
  if (freeze) {
    kernel::Real* values[] = {&lengths.x, &lengths.y, &lengths.z};
    const std::string* texts[] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
      // The negated test also rejects NaN; one bad field ends with message 1 before axisLengths or
      // the frozen state change.
      if (ParseNumber(*texts[i], *values[i]) != 0 || !(*values[i] >= kLeastAxisLength)) {
        Msg(kMsgCannotUnderstand);
        return;
      }
    }
  }
  const std::uint8_t fixed = freeze ? 1 : 0;
  // Only a change of at least kLeastAxisLength, or a change of the frozen state, updates the menu
  // and the picture.
  if (kernel::Dist3(lengths, axisLengths) >= kLeastAxisLength || fixed != axisLengthsFixed) {
    axisLengths = lengths;
    axisLengthsFixed = fixed;
    SetupMenuChecks(false);
    wing.pictureValid = 0;
    Invalidate(false);
  }
}

void TGeomQWin::SetDisplayMode(int mode) {
  // Choosing the current mode does nothing, so the figure is not marked modified.
  if (mode == display.displayMode) return;
  display.displayMode = static_cast<std::uint16_t>(mode);
  SetupMenuChecks(false);
  wing.pictureValid = 0;
  Invalidate(false);
  SetModified();
}

void TGeomQWin::ToggleOutlines() {
  display.outlinesOn = display.outlinesOn ? 0 : 1;
  SetupMenuChecks(false);
  // Only the painted pictures draw outlines of their own.
  if (display.displayMode == kPainted || display.displayMode == kRayTraced) {
    wing.pictureValid = 0;
    Invalidate(false);
    SetModified();
  }
}

// Flips a 0/1 flag and repaints; modifies says whether the change also marks the figure modified.
void TGeomQWin::ToggleDisplayFlag(std::uint8_t& flag, bool modifies) {
  flag = flag ? 0 : 1;
  SetupMenuChecks(false);
  wing.pictureValid = 0;
  Invalidate(false);
  if (modifies) SetModified();
}

}  // namespace solidview
