#include "solidview/solid_settings.h"

#include <cmath>
#include <tuple>

#include "solidview/space_window_settings.h"

namespace solidview {

namespace {

using space_settings::Flag;
using space_settings::InRange;

// Besides the entries both windows in space keep, the window record holds the line thickness
// (word 2), the kinds of axes and grid (12, 13) and the label placement (18); text arrays 1 to 3
// are the window's too.
constexpr int kFirstTextArray = 1;
constexpr int kTextArrays = 3;
constexpr std::int32_t kRayTracedMode = 3;
constexpr std::int32_t kLastDisplayMode = 4;
constexpr std::int32_t kThickestLine = 50;

}  // namespace

bool operator==(const SolidSettings& a, const SolidSettings& b) {
  const auto ints = [](const SolidSettings& s) {
    return std::tie(s.mouseMode, s.opaqueLabels, s.lineThickness, s.displayMode, s.decimals, s.showUnits,
                    s.toolbarShown, s.axesKind, s.gridKind, s.labelsInDottedMode, s.labelPlacement, s.highResolution);
  };
  const auto reals = [](const SolidSettings& s) {
    return std::tie(s.observer.x, s.observer.y, s.observer.z, s.zoomFactor, s.rotationStep);
  };
  return ints(a) == ints(b) && reals(a) == reals(b);
}

void StoreSolidSettings(const SolidSettings& s, view::SettingsArrays& arrays) {
  StoreSpaceWindowSettings(s, arrays);
  view::SettingsArrays::Ints& w = arrays.ints[kSpaceWindowRecord];
  w[2] = s.lineThickness;
  w[12] = s.axesKind;
  w[13] = s.gridKind;
  w[18] = s.labelPlacement;
}

SolidSettings RestoreSolidSettings(const view::SettingsArrays& arrays, const SolidSettings& fresh) {
  SolidSettings s = fresh;
  RestoreSpaceWindowSettings(arrays, s);
  const view::SettingsArrays::Ints& w = arrays.ints[kSpaceWindowRecord];
  if (InRange(w[2], 0, kThickestLine)) s.lineThickness = w[2];
  // The ray-traced picture takes long to make: a new window starts painted instead.
  s.displayMode = InRange(w[3], 0, kLastDisplayMode) && w[3] != kRayTracedMode ? w[3] : 0;
  if (InRange(w[12], 0, UINT16_MAX)) s.axesKind = w[12];
  if (InRange(w[13], 0, UINT16_MAX)) s.gridKind = w[13];
  s.labelPlacement = Flag(w[18]);
  const view::SettingsArrays::Reals& v = arrays.reals[kSpaceViewRecord];
  // An observer must stand somewhere (not at the origin, where an empty model's centre is).
  const bool finite = std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
  if (finite && (v[0] != 0 || v[1] != 0 || v[2] != 0)) s.observer = {v[0], v[1], v[2]};
  return s;
}

void ClearSolidSettingsTexts(view::SettingsArrays& arrays) {
  for (int k = 0; k < kTextArrays; ++k) arrays.bytes[static_cast<std::size_t>(kFirstTextArray + k)].fill(0);
}

}  // namespace solidview
