#include "solidview/solid_settings.h"

#include <cmath>
#include <tuple>

namespace solidview {

namespace {

// Where the window keeps its values: integer array 1 (the window record), real array 1 (the view
// record: observer, zoom factor, rotation step) and text arrays 1 to 3.
constexpr int kWindowArray = 1;
constexpr int kViewArray = 1;
constexpr int kFirstTextArray = 1;
constexpr int kTextArrays = 3;
constexpr std::int32_t kUnused = -1;
constexpr std::int32_t kFirstMouseMode = 120;
constexpr std::int32_t kLastMouseMode = 129;
constexpr std::int32_t kRayTracedMode = 3;
constexpr std::int32_t kLastDisplayMode = 4;
constexpr std::int32_t kMaxDecimals = 18;
constexpr std::int32_t kThickestLine = 50;
constexpr kernel::Real kSmallestZoomFactor = static_cast<kernel::Real>(1e-13);

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }
std::int32_t Flag(std::int32_t value) { return value != 0 ? 1 : 0; }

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
  arrays.ints[kWindowArray] = {s.mouseMode,  s.opaqueLabels, s.lineThickness, s.displayMode, 0,
                               0,            s.decimals,     s.showUnits,     kUnused,       s.toolbarShown,
                               0,            0,              s.axesKind,      s.gridKind,    kUnused,
                               kUnused,      kUnused,        s.labelsInDottedMode, s.labelPlacement,
                               s.highResolution, 0};
  view::SettingsArrays::Reals& v = arrays.reals[kViewArray];
  v.fill(0);
  v[0] = s.observer.x;
  v[1] = s.observer.y;
  v[2] = s.observer.z;
  v[3] = s.zoomFactor;
  v[4] = s.rotationStep;
}

SolidSettings RestoreSolidSettings(const view::SettingsArrays& arrays, const SolidSettings& fresh) {
  SolidSettings s = fresh;
  const view::SettingsArrays::Ints& w = arrays.ints[kWindowArray];
  if (InRange(w[0], kFirstMouseMode, kLastMouseMode)) s.mouseMode = w[0];
  s.opaqueLabels = Flag(w[1]);
  if (InRange(w[2], 0, kThickestLine)) s.lineThickness = w[2];
  // The ray-traced picture takes long to make: a new window starts painted instead.
  s.displayMode = InRange(w[3], 0, kLastDisplayMode) && w[3] != kRayTracedMode ? w[3] : 0;
  if (InRange(w[6], 0, kMaxDecimals)) s.decimals = w[6];
  s.showUnits = Flag(w[7]);
  s.toolbarShown = Flag(w[9]);
  if (InRange(w[12], 0, UINT16_MAX)) s.axesKind = w[12];
  if (InRange(w[13], 0, UINT16_MAX)) s.gridKind = w[13];
  s.labelsInDottedMode = Flag(w[17]);
  s.labelPlacement = Flag(w[18]);
  s.highResolution = Flag(w[19]);
  const view::SettingsArrays::Reals& v = arrays.reals[kViewArray];
  // An observer must stand somewhere (not at the origin, where an empty model's centre is), and a
  // turn must turn.
  const bool finite = std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
  if (finite && (v[0] != 0 || v[1] != 0 || v[2] != 0)) s.observer = {v[0], v[1], v[2]};
  if (std::isfinite(v[3]) && v[3] >= kSmallestZoomFactor) s.zoomFactor = v[3];
  if (std::isfinite(v[4]) && v[4] != 0) s.rotationStep = v[4];
  return s;
}

void ClearSolidSettingsTexts(view::SettingsArrays& arrays) {
  for (int k = 0; k < kTextArrays; ++k) arrays.bytes[static_cast<std::size_t>(kFirstTextArray + k)].fill(0);
}

}  // namespace solidview
