// Which panels a figure file records as open, and the view it stored, written and read the same way
// by every window.
#include "engine/view_update.h"
#include "engine/windows/geom10_win.h"
#include "engine/windows/slide_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "view/view_extents.h"

namespace engine {

namespace {

constexpr int kSlidersPerFlagGroup = 3;
// Files of these versions stored measurement states that may be stale.
constexpr std::int32_t kFirstCheckedTextVersion = 50;
constexpr std::int32_t kLastCheckedTextVersion = 55;
// A stored view narrower than this is no view (a damaged file).
constexpr Real kSmallestViewHalfWidth = 1e-12L;

}  // namespace

bool TGeom10Win::SliderPanelShown(int k) {
  TSlideDlg* panel = sliderDialog(k);
  return panel != nullptr && panel->IsCreated() && panel->IsVisible() && !panel->closed;
}

bool TGeom10Win::ToolbarShown() const {
  return toolbar_ != nullptr && toolbar_->IsCreated() && toolbar_->IsVisible();
}

void TGeom10Win::StorePanelFlags(std::span<std::uint8_t> flags, const PanelFlagPlaces& at) {
  for (int k = 0; k < kSlidersPerFlagGroup; ++k) {
    flags[static_cast<std::size_t>(at.firstSliderShown + k)] = SliderPanelShown(k) ? 1 : 0;
    flags[static_cast<std::size_t>(at.firstSliderHidden + k)] =
        SliderPanelShown(k + kSlidersPerFlagGroup) ? 0 : 1;
  }
  flags[static_cast<std::size_t>(at.toolbarShown)] = ToolbarShown() ? 1 : 0;
}

void TGeom10Win::RestoreFilePanels(std::int32_t fileVersion, std::span<const std::uint8_t> flags,
                                   const PanelFlagPlaces& at, bool openPanels) {
  if (fileVersion >= kFirstCheckedTextVersion && fileVersion <= kLastCheckedTextVersion) {
    CheckTextItems();
  } else {
    RefreshTextItemStates();
  }
  // The panels of the figure before close; the file says which of its own are open.
  for (int slider = 0; slider < kSliderCount; ++slider) {
    TSlideDlg* panel = sliderDialog(slider);
    if (panel != nullptr && panel->IsCreated()) panel->Hide();
  }
  if (!openPanels) return;
  for (int k = 0; k < kSlidersPerFlagGroup; ++k) {
    for (const int slider : {k, k + kSlidersPerFlagGroup}) {
      const bool open = slider < kSlidersPerFlagGroup
                            ? flags[static_cast<std::size_t>(at.firstSliderShown + k)] != 0
                            : flags[static_cast<std::size_t>(at.firstSliderHidden + k)] == 0;
      if (!open) continue;
      ShowSliderDialog(slider);
      if (TSlideDlg* panel = sliderDialog(slider)) panel->ShowValue();
    }
  }
  if (flags[static_cast<std::size_t>(at.toolbarShown)] != 0) ShowToolbar();
}

// Usable: within the view limit, wider than 1e-12, and giving a box whose edges differ at the
// reals' precision.
bool TGeom10Win::UsableStoredView(Real cx, Real cy, Real hw, Real hh) {
  if (!(WithinViewLimit({cx, cy}) && WithinViewLimit({hw, hh}) && hw > kSmallestViewHalfWidth && hh >= 0 &&
        (hh == 0 || hh > kSmallestViewHalfWidth)))
    return false;
  // The box it gives must have edges apart: a half size far below the precision of the centre
  // gives none (a square view is as high as it is wide, near enough).
  const kernel::Box2 box = view::BoxOfExtents({cx, cy}, hw, hh > 0 ? hh : hw);
  return box.xmin < box.xmax && box.ymin < box.ymax;
}

bool TGeom10Win::RestoreStoredView(Real cx, Real cy, Real hw, Real hh) {
  if (!UsableStoredView(cx, cy, hw, hh)) return false;
  // A view stored without a half height has equal scales, whatever view the window showed
  // before (an unequal one leaves its aspect behind).
  if (hh == 0) mapping.aspect = 1;
  SetView(cx, cy, hw, hh, hh > 0);
  return true;
}

}  // namespace engine
