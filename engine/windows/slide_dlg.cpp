/*
 * Drives one animation slider of a geometry window from a dialog: a typed value, a scroll bar
 * spread over the slider's low and high bounds, bound setting, animated runs and undo of
 * movable-point steps. Slider() reaches into the window's own slider table, so every change here
 * is the window's, followed by RefreshAfterSliderChange and usually a data row. startValue_ holds
 * where the last forward run began, for a restart. ReadStopSettings fills stop_, stopValue_ and
 * restart_ before each run except a reverse one. trailClearPending_ is set when the scroll bar
 * loses focus and used up by the next scroll.
 */
#include "engine/windows/slide_dlg.h"

#include <algorithm>
#include <cmath>

#include "engine/windows/geom_win.h"
#include "kernel/number_text.h"

namespace engine {

namespace {

constexpr std::size_t kValueChars = 29;
constexpr std::size_t kStopChars = 119;
constexpr std::size_t kPointChars = 19;
constexpr std::size_t kCaptionChars = 50;
constexpr int kMovablePointKind = 121;
// SetLow and SetHigh refuse a bound that would not stay this far from the other one.
const Real kBoundGap = static_cast<Real>(1e-16);

// Only leading spaces go; an all-space text gives an empty string.
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

// The clamp keeps Slider() inside the window's table; the value at opening is the first restart
// value.
TSlideDlg::TSlideDlg(TGeomWin* window, int slider, std::string_view templateName)
    : TDlg(window, templateName), window_(window), slider_(std::clamp(slider, 0, kSliderCount - 1)) {
  startValue_ = Slider().value;
}

AnimationParameter& TSlideDlg::Slider() { return window_->sliderValues()[static_cast<std::size_t>(slider_)]; }

void TSlideDlg::SetupWindow() {
  TDlg::SetupWindow();
  // A fresh trail, and the picture without the old one.
  window_->FreeTrail();
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
  SetupSlider();
  SetItemText(kSliderValue, Trimmed(window_->FormatNumber(Slider().value, true)));
  SetItemText(kSliderStopValue, Trimmed(window_->FormatNumber(window_->sliders.stopValue[static_cast<std::size_t>(slider_)], true)));
  SetItemText(kSliderPoint, "A");
  SetCaption(window_->CurrentValueCaption(kSliderSymbols[slider_], kCaptionChars));
  const bool may = window_->MayAnimate();
  for (int id : {kSliderReverse, kSliderBrightnessRun, kSliderCycle, kSliderForward, kSliderTime}) EnableItem(id, may);
  RefreshUndo();
}

void TSlideDlg::SetupSlider() {
  // At least one step, the same floor ShowValue, SetHigh and OnScroll use, so the range is never
  // empty.
  const int steps = std::max(window_->sliders.steps, 1);
  ScrollSetRange(kSliderScroll, 0, steps);
  ScrollSetPage(kSliderScroll, std::max(window_->sliders.stepRatio, 1));
  ScrollSetPosition(kSliderScroll, SliderScrollPosition(Slider(), steps));
}

void TSlideDlg::ShowValue() {
  SetItemText(kSliderValue, Trimmed(window_->FormatNumber(Slider().value, true)));
  ScrollSetPosition(kSliderScroll, SliderScrollPosition(Slider(), std::max(window_->sliders.steps, 1)));
}

// Undo is offered only when the last history step has the kind the Undo button undoes.
void TSlideDlg::RefreshUndo() { EnableItem(kSliderUndo, window_->LastStepType() == kMovablePointKind); }

bool TSlideDlg::TypedValue(Real& value) {
  // ParseNumber returns 0 on success and an error code otherwise.
  return window_->ParseNumber(GetItemText(kSliderValue).substr(0, kValueChars), value) == 0;
}

void TSlideDlg::OnOk() {
  Real value = 0;
  if (!TypedValue(value)) {
    window_->Msg(expr_error::kCannotUnderstand);
    return;
  }
  AnimationParameter& s = Slider();
  // A value outside the bounds widens them: with low 0 and high 1, typing 2.5 makes high 2.5 and
  // puts the scroll bar at its end.
  s.low = std::min(s.low, value);
  s.high = std::max(s.high, value);
  s.value = value;
  window_->RefreshAfterSliderChange();
  window_->RecordDataRow();
  ShowValue();
}

void TSlideDlg::SetLow() {
  Real value = 0;
  AnimationParameter& s = Slider();
  if (!TypedValue(value) || value + kBoundGap > s.high) return;
  // The slider also moves to the new bound, matching the scroll position set next.
  s.low = s.value = value;
  ScrollSetPosition(kSliderScroll, 0);
  window_->RefreshAfterSliderChange();
}

void TSlideDlg::SetHigh() {
  Real value = 0;
  AnimationParameter& s = Slider();
  if (!TypedValue(value) || s.low > value - kBoundGap) return;
  s.high = s.value = value;
  ScrollSetPosition(kSliderScroll, std::max(window_->sliders.steps, 1));
  window_->RefreshAfterSliderChange();
}

void TSlideDlg::OnScroll(int id, platform::ScrollKind kind, int position) {
  TDlg::OnScroll(id, kind, position);
  // The closing notification is skipped, so a drag records no extra row when it ends.
  if (id != kSliderScroll || kind == platform::ScrollKind::EndScroll) return;
  // The trail grows during a drag and is freed only at the first movement after the scroll bar
  // lost focus.
  if (trailClearPending_) {
    window_->FreeTrail();
    trailClearPending_ = false;
  }
  Slider().value = SliderValueAt(Slider(), std::max(window_->sliders.steps, 1), ScrollPosition(kSliderScroll));
  window_->RefreshAfterSliderChange();
  window_->RecordDataRow();
  SetItemText(kSliderValue, Trimmed(window_->FormatNumber(Slider().value, true)));
}

bool TSlideDlg::ReadStopSettings() {
  stop_ = false;
  std::string text = GetItemText(kSliderStopValue).substr(0, kStopChars);
  // A trailing '<' asks for a restart from the start value and is stripped before parsing, whether
  // or not Stop at is checked: "2.5<" stops at 2.5.
  restart_ = !text.empty() && text.back() == '<';
  if (restart_) text.pop_back();
  if (!IsChecked(kSliderStopAt)) return true;
  Real value = 0;
  if (const int e = window_->ParseNumber(text, value)) {
    window_->Msg(e);
    return false;
  }
  stop_ = true;
  stopValue_ = value;
  return true;
}

void TSlideDlg::Animate(int mode) {
  const auto how = static_cast<SliderMode>(mode);
  const bool forward = how == SliderMode::kForward || how == SliderMode::kTime;
  if (how != SliderMode::kReverse && !ReadStopSettings()) return;
  // Forward and timed runs may first jump back, then record where this run begins.
  if (forward) {
    if (restart_) Slider().value = startValue_;
    startValue_ = Slider().value;
  }
  // The panel is away while the run goes and comes back however it ends (a key, the stop value,
  // an error in a pass), with the keyboard on the button that started the run, as it was: a Q
  // pressed once more after the run is no value typed.
  struct PanelBack {
    TSlideDlg& panel;
    int button;
    // The destructor runs on every way out of the block, so the panel returns however the run
    // ends.
    ~PanelBack() {
      if (panel.window_->IsDestroyed()) return;
      panel.FocusItem(panel.HasItem(button) ? button : kSliderScroll);
      panel.Show();
      panel.closed = 0;
    }
  };
  static constexpr int kRunButtons[] = {kSliderReverse, kSliderCycle, kSliderForward, kSliderTime};
  Hide();
  {
    const int button = kRunButtons[std::clamp(mode, 0, 3)];
    // A panel with no reverse button but a brightness-run button gets the focus on the latter.
    const PanelBack back{*this, HasItem(button) || !HasItem(kSliderBrightnessRun) ? button : kSliderBrightnessRun};
    window_->AnimateSlider(slider_, how, forward && stop_, stopValue_);
    if (window_->IsDestroyed()) return;
    window_->UpdateNow();
    window_->RecordDataRow();
  }
  // A forward run can carry the value past high, which is widened to keep it in range.
  if (forward) Slider().high = std::max(Slider().high, Slider().value);
  ShowValue();
}

void TSlideDlg::VertexAt() {
  const int point = window_->FindPointByName(GetItemText(kSliderPoint).substr(0, kPointChars));
  // An unknown name gives a negative index, and no step is made.
  if (point >= 0) window_->NewPointStep(point);
  RefreshUndo();
}

bool TSlideDlg::OnCommand(int id) {
  switch (id) {
    case kSliderSetLow: SetLow(); return true;
    case kSliderSetHigh: SetHigh(); return true;
    case kSliderReverse:
    case kSliderBrightnessRun: Animate(0); return true;
    case kSliderCycle: Animate(1); return true;
    case kSliderForward: Animate(2); return true;
    case kSliderTime: Animate(3); return true;
    case kSliderVertexAt: VertexAt(); return true;
    case kSliderUndo:
      window_->UndoRedo(kMovablePointKind, true);
      RefreshUndo();
      return true;
    default: return TDlg::OnCommand(id);
  }
}

void TSlideDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kSliderScroll && what == platform::ControlNotification::FocusLost) trailClearPending_ = true;
  if (id != kSliderStopAt || what != platform::ControlNotification::Clicked) return;
  const bool checked = IsChecked(kSliderStopAt);
  // The stop value applies only to forward and timed runs, so the other run buttons hide while it
  // is checked.
  ShowItem(kSliderReverse, !checked);
  ShowItem(kSliderCycle, !checked);
}

}  // namespace engine
