// The slider panels of a geometry window.
#include <algorithm>

#include "engine/windows/geom10_win.h"
#include "engine/windows/slide_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "engine/windows/line_attribute_dlg.h"

namespace engine {

// Panels are made on first request, one per slider, and kept afterwards, so a later call shows the
// same panel again; an index outside the sliders does nothing, and closed is cleared only after
// the panel is shown.
void TGeom10Win::ShowSliderDialog(int k) {
  if (k < 0 || k >= kSliderCount) return;
  auto& dialog = sliderDialogs_[static_cast<std::size_t>(k)];
  if (!dialog) dialog = MakeSliderDialog(k);
  dialog->Show();
  dialog->closed = 0;
}

std::unique_ptr<TSlideDlg> TGeom10Win::MakeSliderDialog(int k) { return std::make_unique<TSlideDlg>(this, k); }

// These dialogs belong to the window rather than to the figure: true for the toolbar, the
// attribute dialog and any of the slider panels.
bool TGeom10Win::OutlivesFigure(const platform::Dialog& dialog) const {
  if (&dialog == toolbar_.get() || &dialog == attributeDialog_.get()) return true;
  return std::any_of(sliderDialogs_.begin(), sliderDialogs_.end(),
                     [&dialog](const auto& slider) { return slider.get() == &dialog; });
}

// Only panels whose windows already exist get their scroll bar range and position reset.
void TGeom10Win::SetupSliderDialogs() {
  for (auto& dialog : sliderDialogs_)
    if (dialog && dialog->IsCreated()) dialog->SetupSlider();
}

}  // namespace engine
