#pragma once
// The entries that the windows in space (the 3-D window and the spherical window) keep alike in
// their settings files. The window record (integer array 1) holds the mouse mode in word 0,
// opaque labels in 1, the display mode in 3, the decimals in 6, the units in 7, the toolbar in 9,
// the labels of the dotted mode in 17 and the high resolution in 19; words 8 and 14 to 16 are
// unused (-1). The view record (real array 1) holds the observer, the zoom factor and the
// rotation step. The other words are each window's own.
//
// `Settings` is a window's settings record with the members named here.

#include <cmath>
#include <cstdint>

#include "kernel/real.h"
#include "view/common_block.h"

namespace solidview {

inline constexpr int kSpaceWindowRecord = 1;
inline constexpr int kSpaceViewRecord = 1;

namespace space_settings {

inline constexpr std::int32_t kUnused = -1;
inline constexpr std::int32_t kFirstMouseMode = 120;
inline constexpr std::int32_t kLastMouseMode = 129;
inline constexpr std::int32_t kMaxDecimals = 18;
inline constexpr kernel::Real kSmallestZoomFactor = static_cast<kernel::Real>(1e-13);

inline bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}
inline std::int32_t Flag(std::int32_t value) {
  return value != 0 ? 1 : 0;
}

}  // namespace space_settings

// Writes the shared entries; every other word of the window record and of the view record is 0.
template <class Settings>
void StoreSpaceWindowSettings(const Settings& s, view::SettingsArrays& arrays) {
  using space_settings::kUnused;
  view::SettingsArrays::Ints& w = arrays.ints[kSpaceWindowRecord];
  w.fill(0);
  w[0] = s.mouseMode;
  w[1] = s.opaqueLabels;
  w[3] = s.displayMode;
  w[6] = s.decimals;
  w[7] = s.showUnits;
  w[8] = kUnused;
  w[9] = s.toolbarShown;
  w[14] = w[15] = w[16] = kUnused;
  w[17] = s.labelsInDottedMode;
  w[19] = s.highResolution;
  view::SettingsArrays::Reals& v = arrays.reals[kSpaceViewRecord];
  v.fill(0);
  v[0] = s.observer.x;
  v[1] = s.observer.y;
  v[2] = s.observer.z;
  v[3] = s.zoomFactor;
  v[4] = s.rotationStep;
}

// Takes the shared entries but the display mode and the observer, whose ranges are each
// window's own; a value out of range leaves the one `s` holds.
template <class Settings>
void RestoreSpaceWindowSettings(const view::SettingsArrays& arrays, Settings& s) {
  using namespace space_settings;
  const view::SettingsArrays::Ints& w = arrays.ints[kSpaceWindowRecord];
  if (InRange(w[0], kFirstMouseMode, kLastMouseMode)) s.mouseMode = w[0];
  s.opaqueLabels = Flag(w[1]);
  if (InRange(w[6], 0, kMaxDecimals)) s.decimals = w[6];
  s.showUnits = Flag(w[7]);
  s.toolbarShown = Flag(w[9]);
  s.labelsInDottedMode = Flag(w[17]);
  s.highResolution = Flag(w[19]);
  // A zoom factor must be usable, and a turn must turn.
  const view::SettingsArrays::Reals& v = arrays.reals[kSpaceViewRecord];
  if (std::isfinite(v[3]) && v[3] >= kSmallestZoomFactor) s.zoomFactor = v[3];
  if (std::isfinite(v[4]) && v[4] != 0) s.rotationStep = v[4];
}

}  // namespace solidview
