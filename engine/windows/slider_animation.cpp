// The slider animation of the geometry windows: a modal loop on the window's event loop, one pass
// per tick of a short timer, until a key or the stop value ends it or the window closes.
#include <optional>

#include "engine/windows/geom_win.h"
#include "kernel/time_text.h"
#include "platform/key_poll.h"
#include "platform/modal_loop.h"

namespace engine {

namespace {

// The clock of time mode, and the timer of the passes.
constexpr int kClockTimer = 476;
constexpr int kClockMilliseconds = 50;
constexpr int kPassTimer = 477;
constexpr int kPassMilliseconds = 15;

// Caption status lines: "press Q to quit" and "Q=quit P=pause F=faster S=slower".
constexpr int kStatusQuit = 1;
constexpr int kStatusSteer = 5;

const Real kFaster = static_cast<Real>(1.25);
const Real kSlower = static_cast<Real>(0.8);

}  // namespace

bool TGeomWin::AnimateSlider(int k, SliderMode mode, bool stop, Real stopValue) {
  if (sliders.animating) return false;
  const auto now = [this]() -> long { return clockCentiseconds ? clockCentiseconds() : kernel::CentisecondsNow(); };
  SliderRun run;
  if (!StartSliderRun(sliders, sliderValues(), k, mode, stop, stopValue, now(), run)) return false;

  const SliderValues before = sliderValues();
  const bool steered = mode != SliderMode::kTime;
  CaptionStatus(steered ? kStatusSteer : kStatusQuit);
  sliders.animating = 1;
  // However the run ends (a key, the stop value, the window's closing, an error while it ran),
  // the timers stop, the run's flags are cleared and the caption comes back.
  bool closed = false;
  struct RunEnd {
    TGeomWin& window;
    SliderRun& run;
    const SliderValues& before;
    const bool& closed;
    ~RunEnd() {
      window.KillTimer(kPassTimer);
      if (run.mode == SliderMode::kTime) window.KillTimer(kClockTimer);
      EndSliderRun(window.sliders, run);
      if (closed || window.IsDestroyed()) return;
      // A slider the run moved changed the figure as a move of its scroll bar does.
      const SliderValues& after = window.sliderValues();
      for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
        if (after[i].value != before[i].value) {
          window.SetModified();
          break;
        }
      }
      window.UpdateCaption(false);
      window.SetupMenuChecks(false);
    }
  } runEnd{*this, run, before, closed};

  // The run is a modal loop of the window, which takes the keyboard and the mouse: only the run's
  // keys act, wherever the focus was, and the window's tool dialogs wait, greyed.
  platform::ModalLoop loop(*this);
  loop.HoldKeyboardAndMouse();
  bool paused = false;
  bool clockPending = false;
  loop.onTimer = [&](int id) {
    if (id == kClockTimer) {
      clockPending = true;
      return;
    }
    if (id != kPassTimer || paused) return;
    const bool last = AdvanceSliders(sliders, run, sliderValues());
    if (clockPending) {
      SliderClockTick(run, sliderValues(), now());
      clockPending = false;
    }
    ReplayConstruction(true);
    RecordTrailSample();
    AfterSliderReplay();
    DrawGraphs();
    if (!sliders.suppressDrawing || run.hadRealTimeSpeed || run.ticked) {
      wing.pictureValid = 0;
      Invalidate(false);
    }
    if (last) loop.End(0);
  };
  loop.onKey = [&](const platform::KeyEvent& key) {
    if (key.key == 'Q' || platform::IsAcceleratorKey(this, key)) {
      loop.End(0);
      return;
    }
    if (!steered) return;
    switch (key.key) {
      case ' ':
        if (mode == SliderMode::kReverse || mode == SliderMode::kCycle) ReverseSliders(run);
        break;
      case 'P':
        paused = !paused;
        break;
      case 'F':
      case 'S':
        ScaleSliderSpeed(sliders, run, key.key == 'F' ? kFaster : kSlower);
        SetModified();
        break;
      default:
        break;
    }
  };
  if (mode == SliderMode::kTime) SetTimer(kClockTimer, kClockMilliseconds);
  SetTimer(kPassTimer, kPassMilliseconds);
  closed = loop.Run() == platform::ModalLoop::kClosed;
  return true;
}

void TGeomWin::RefreshAfterSliderChange() {
  SetModified();
  ReplayConstruction(true);
  RecordTrailSample();
  AfterSliderReplay();
  DrawGraphs();
  wing.pictureValid = 0;
  Invalidate(false);
  UpdateNow();
}

}  // namespace engine
