/*
 * Moves one point by its three coordinates, each kept in a SliderAxis whose bounds start at the
 * window's model box. The radio buttons pick which axis the one scroll bar drives. A slider move
 * turns the position into a coordinate, writes it into that axis's edit, and hands all three edits
 * to Apply. Apply compiles the edits, moves the point through the window and widens the bounds to
 * take it in. Slide then repaints at once and rewrites the edits from where the point actually
 * stands. SetLow and SetHigh call Apply first, so a bound is taken from the point's new position.
 */
#include "solidview/coordinate_sliders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/vector3.h"
#include "resources/resource_library.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kStringCoordinatesOf = 737;
constexpr int kEditChars = 30;
// Each edit is read to at most 29 characters, one fewer than the 30 the edit accepts.
constexpr std::size_t kReadChars = 29;
// A bound is set from the coordinate only while it stays this far inside the other bound.
const kernel::Real kBoundMargin = static_cast<kernel::Real>(1e-13);
constexpr std::array kEdits{kCoordEditX, kCoordEditY, kCoordEditZ};
constexpr std::array kRadios{kCoordAxisX, kCoordAxisY, kCoordAxisZ};

kernel::Real CoordinateOf(const kernel::Point3& p, int k) {
  return k == 0 ? p.x : (k == 1 ? p.y : p.z);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

// The range test returns 0 for equal bounds, and the finiteness test returns 0 for an infinite or
// NaN range. Example: low -1, high 3, current 0, 100 steps gives round(100·1/4) = 25. A current
// below low, or a NaN share, gives 0. A current above high gives steps.
int SliderPositionOf(const SliderAxis& axis, int steps) {
  const kernel::Real range = axis.high - axis.low;
  if (!(range != 0) || !std::isfinite(range)) return 0;
  const kernel::Real share = std::round(static_cast<kernel::Real>(steps) * (axis.current - axis.low) / range);
  if (!(share > 0)) return 0;
  return share >= steps ? steps : static_cast<int>(share);
}

// The inverse of SliderPositionOf: position 25 of 100 on -1..3 gives -1 + 4·0.25 = 0. The max
// keeps a steps value of 0 from dividing by zero.
kernel::Real SliderValueOf(const SliderAxis& axis, int position, int steps) {
  return axis.low + (axis.high - axis.low) * (static_cast<kernel::Real>(position) / std::max(steps, 1));
}

TCoordDlg::TCoordDlg(TGeomQWin* window, int point)
    : TDlg(window, "XYZSLIDE"), window_(window), point_(point) {
  // A point outside the model box starts with current outside low..high, and SliderPositionOf puts
  // it at the slider's nearer end.
  const kernel::Point3 p = window->tables().xyz[static_cast<std::size_t>(point)];
  for (int k = 0; k < 3; ++k) {
    axes_[static_cast<std::size_t>(k)] = {CoordinateOf(window->boxMin, k), CoordinateOf(p, k),
                                          CoordinateOf(window->boxMax, k)};
  }
}

int TCoordDlg::Steps() const {
  return std::max(window_->sliders.steps, 1);
}

void TCoordDlg::SetupWindow() {
  TDlg::SetupWindow();
  // The x radio is checked and active_ is set to 0 below, so the checked button and the slider's
  // axis agree from the start.
  CheckItem(kCoordAxisX, true);
  ScrollSetRange(kCoordSlider, 0, Steps());
  ScrollSetPage(kCoordSlider, std::max(window_->sliders.stepRatio, 1));
  std::string name;
  window_->AppendPointName(name, point_);
  SetCaption(resources::LoadString(kStringCoordinatesOf) + " " + name);
  for (const int id : kEdits) SetTextLimit(id, kEditChars);
  ShowPointCoordinates();
  active_ = 0;
  ShowSliderOfActive();
}

void TCoordDlg::ShowSliderOfActive() {
  ScrollSetPosition(kCoordSlider, SliderPositionOf(axes_[static_cast<std::size_t>(active_)], Steps()));
}

void TCoordDlg::ShowPointCoordinates() {
  const kernel::Point3 p = window_->tables().xyz[static_cast<std::size_t>(point_)];
  for (int k = 0; k < 3; ++k) {
    SetItemText(kEdits[static_cast<std::size_t>(k)],
                Trimmed(window_->FormatNumber(CoordinateOf(p, k), true)));
  }
}

// All three fields are compiled before anything moves, so one bad field leaves the point and every
// bound untouched.
int TCoordDlg::Apply() {
  std::array<kernel::Real, 3> typed{};
  int failure = 0;
  for (int k = 0; k < 3; ++k) {
    std::string text = GetItemText(kEdits[static_cast<std::size_t>(k)]).substr(0, kReadChars);
    engine::ExprValue value;
    const int code = window_->CompileExpression(text, value);
    // A later field's failure is the one reported.
    if (code > 0) failure = code;
    typed[static_cast<std::size_t>(k)] = code > 0 ? 0 : value.x;
  }
  if (failure != 0) return failure;
  // A nonzero code from the move also returns before the bounds change.
  if (const int code = window_->MovePointXYZ(point_, {typed[0], typed[1], typed[2]}); code != 0) return code;
  // Every axis now stands where the point is, its bounds widened to take it in.
  for (std::size_t k = 0; k < 3; ++k) {
    SliderAxis& a = axes_[k];
    // Example: x typed as 5 with bounds -1..3 makes high 5, so the slider can reach the new value.
    a.current = typed[k];
    a.low = std::min(a.low, a.current);
    a.high = std::max(a.high, a.current);
  }
  window_->FacePlanesOf(point_);
  window_->SetModified();
  return 0;
}

// The slid value reaches the point only through its formatted text, since Apply reads the edits
// back. Apply's result is ignored here: a bad text in another edit leaves the point where it was,
// and ShowPointCoordinates then rewrites all three edits from the point itself.
void TCoordDlg::Slide(int position) {
  SliderAxis& a = axes_[static_cast<std::size_t>(active_)];
  a.current = SliderValueOf(a, position, Steps());
  SetItemText(kEdits[static_cast<std::size_t>(active_)], Trimmed(window_->FormatNumber(a.current, true)));
  Apply();
  window_->RefreshTextItemStates();
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
  // The picture follows at once, without status captions or the Q key.
  const std::uint8_t animating = window_->sliders.animating;
  // The flag is set only for this one paint and restored afterwards, so the window's own animation
  // state is unchanged.
  window_->sliders.animating = 1;
  window_->UpdateNow();
  window_->sliders.animating = animating;
  ShowPointCoordinates();
}

void TCoordDlg::SetLow() {
  if (Apply() != 0) return;
  SliderAxis& a = axes_[static_cast<std::size_t>(active_)];
  // Refused when current is not at least 1e-13 below high, so low stays strictly under high.
  // Example: with high 3 and current 3, 3 < 3 + 1e-13 holds and nothing changes. Once accepted,
  // current equals low, so the slider moves to 0.
  if (a.high < a.current + kBoundMargin) return;
  a.low = a.current;
  ScrollSetPosition(kCoordSlider, 0);
}

void TCoordDlg::SetHigh() {
  if (Apply() != 0) return;
  SliderAxis& a = axes_[static_cast<std::size_t>(active_)];
  // The mirror of SetLow: high stays strictly above low, and the slider moves to its top end.
  if (a.current < a.low + kBoundMargin) return;
  a.high = a.current;
  ScrollSetPosition(kCoordSlider, Steps());
}

void TCoordDlg::Enter() {
  // Only a positive code is shown. After a successful Apply, the slider follows the active axis's
  // new coordinate.
  if (const int code = Apply(); code > 0) {
    window_->Msg(code);
    return;
  }
  ShowSliderOfActive();
}

void TCoordDlg::OnNotify(int id, platform::ControlNotification /*what*/) {
  const auto* radio = std::find(kRadios.begin(), kRadios.end(), id);
  // Ids other than the three radios are ignored, whatever the notification.
  if (radio == kRadios.end()) return;
  active_ = static_cast<int>(radio - kRadios.begin());
  ShowSliderOfActive();
}

bool TCoordDlg::OnCommand(int id) {
  switch (id) {
    case kCoordSetLow:
      SetLow();
      return true;
    case kCoordSetHigh:
      SetHigh();
      return true;
    case kCoordEnter:
      Enter();
      return true;
    default:
      return TDlg::OnCommand(id);
  }
}

void TCoordDlg::OnScroll(int id, platform::ScrollKind kind, int position) {
  TDlg::OnScroll(id, kind, position);
  // The end-of-scroll notice is skipped, so releasing the thumb does not apply the move a second
  // time. The position is read back from the control after the base class has handled the event.
  if (id != kCoordSlider || kind == platform::ScrollKind::EndScroll) return;
  Slide(ScrollPosition(kCoordSlider));
}

}  // namespace solidview
