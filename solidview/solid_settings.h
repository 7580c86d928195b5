#pragma once
// What a 3-D window keeps in its settings file ("kavrine3.ini"): stored when the window closes,
// taken back when the next 3-D window is set up. A stored value out of range gives the value a
// new window starts with.

#include <cstdint>

#include "kernel/real.h"
#include "view/common_block.h"

namespace solidview {

struct SolidSettings {
  std::int32_t mouseMode = 123;  // Btns > Text
  std::int32_t opaqueLabels = 0;
  std::int32_t lineThickness = 1;
  std::int32_t displayMode = 0;  // Painted
  std::int32_t decimals = 5;
  std::int32_t showUnits = 0;
  std::int32_t toolbarShown = 0;
  std::int32_t axesKind = 3;
  std::int32_t gridKind = 15;
  std::int32_t labelsInDottedMode = 0;
  std::int32_t labelPlacement = 0;
  std::int32_t highResolution = 0;
  kernel::Point3 observer{};
  kernel::Real zoomFactor = static_cast<kernel::Real>(1.1);
  kernel::Real rotationStep = 0;

  friend bool operator==(const SolidSettings& a, const SolidSettings& b);
};

void StoreSolidSettings(const SolidSettings& settings, view::SettingsArrays& arrays);
// The stored settings; each value out of range is taken from `fresh`, the settings of a new
// window. A stored Ray-traced mode comes back as Painted.
SolidSettings RestoreSolidSettings(const view::SettingsArrays& arrays, const SolidSettings& fresh);
// Empties the three texts the settings file carries for the window.
void ClearSolidSettingsTexts(view::SettingsArrays& arrays);

}  // namespace solidview
