// Anim > Unit rotations: every unit of the figure spins about its own centre, repainted after
// every turn and steered by keys, until Q; then the figure is exactly as it was.
#include "kernel/random.h"
#include "platform/key_poll.h"
#include "platform/modal_loop.h"
#include "solid/unit_spin.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

// The caption while the units spin: "Q=quit X,Y,Z,R=axis  F=fast  S=slow  space=rev".
constexpr int kSpinStatus = 11;
// The timer of the turns: one turn a display frame, slower by the window's animation delay.
constexpr int kSpinTimer = 481;
constexpr int kFrameMilliseconds = 16;

}  // namespace

void TGeomRWin::CmUnitRotations() { AnimateView({0, 0, 1}); }

void TGeomRWin::AnimateView(const kernel::Point3& axis) {
  ReplayConstruction(true);
  const std::vector<kernel::Point3> centres = solid::UnitCentres(tables(), HighestPointTag());
  std::vector<kernel::Point3> unitAxes(centres.size(), axis);
  const std::vector<kernel::Point3> saved = tables().xyz;
  const bool open = SpinUnits(unitAxes, centres);
  tables().xyz = saved;
  if (!open) return;
  ReplayConstruction(true);
  UpdateSurfaces();
  wing.pictureValid = 0;
  Invalidate(false);
  UpdateCaption(false);
}

bool TGeomRWin::SpinUnits(std::vector<kernel::Point3>& unitAxes, const std::vector<kernel::Point3>& centres) {
  solid::SpinSteering steering;
  int& delay = qelWin.animationDelay;
  CaptionStatus(kSpinStatus);
  BringToFront();
  // The window animates: a frame's passes leave the caption with the keys and read no key.
  const std::uint8_t animating = sliders.animating;
  sliders.animating = 1;

  // A modal loop of the window, which takes the keyboard and the mouse: only the spin's keys act,
  // and the window's tool dialogs wait, greyed.
  platform::ModalLoop loop(*this);
  loop.HoldKeyboardAndMouse();
  loop.onTimer = [&](int id) {
    if (id != kSpinTimer) return;
    for (std::size_t g = 0; g < centres.size(); ++g) {
      unitAxes[g] = steering.wandering
                    ? solid::NudgedAxis(unitAxes[g], kernel::RandomBetween(0, 1), kernel::RandomBetween(0, 1))
                    : steering.fixedAxis;
      solid::TurnUnit(tables(), static_cast<int>(g), centres[g], kernel::AxisRotationMatrix3(unitAxes[g], steering.step));
    }
    // The figure is not built again while the units turn: a replay would rebuild the vertices a
    // solid's step derives from others. The model is projected again as it stands.
    UpdateProjection(-1);
    UpdateSurfaces();
    wing.pictureValid = 0;
    Invalidate(false);
  };
  loop.onKey = [&](const platform::KeyEvent& key) {
    const int before = delay;
    SteerSpin(steering, platform::IsAcceleratorKey(this, key) ? 'Q' : key.key, delay);
    if (steering.quit) {
      loop.End(0);
    } else if (delay != before) {
      SetTimer(kSpinTimer, kFrameMilliseconds + delay);
    }
  };
  SetTimer(kSpinTimer, kFrameMilliseconds + delay);
  const int ended = loop.Run();
  KillTimer(kSpinTimer);
  sliders.animating = animating;
  return ended != platform::ModalLoop::kClosed && !IsDestroyed();
}

}  // namespace solidview
