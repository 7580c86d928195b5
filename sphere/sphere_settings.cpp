#include "sphere/sphere_settings.h"

#include <cmath>

#include "kernel/vector3.h"
#include "solidview/space_window_settings.h"

namespace sphere {

namespace {

using solidview::space_settings::InRange;

// Besides the entries both windows in space keep, the window record holds the bullet size
// (word 2), how the axes end (12 their names, 13 their arrows) and the label offset (18).
constexpr std::int32_t kLastDisplayMode = 2;
constexpr std::int32_t kLargestBullet = 50;

}  // namespace

void StoreSphereSettings(const SphereSettings& s, view::SettingsArrays& arrays) {
  solidview::StoreSpaceWindowSettings(s, arrays);
  view::SettingsArrays::Ints& w = arrays.ints[solidview::kSpaceWindowRecord];
  w[2] = s.bulletSize;
  w[12] = s.axisLabels;
  w[13] = s.axisArrows;
  w[18] = s.labelOffset;
}

SphereSettings RestoreSphereSettings(const view::SettingsArrays& arrays, const SphereSettings& fresh) {
  SphereSettings s = fresh;
  solidview::RestoreSpaceWindowSettings(arrays, s);
  const view::SettingsArrays::Ints& w = arrays.ints[solidview::kSpaceWindowRecord];
  if (InRange(w[2], 0, kLargestBullet)) s.bulletSize = w[2];
  if (InRange(w[3], 0, kLastDisplayMode)) s.displayMode = w[3];
  if (InRange(w[12], 0, 1)) s.axisLabels = w[12];
  if (InRange(w[13], 0, 1)) s.axisArrows = w[13];
  if (InRange(w[18], 0, UINT16_MAX)) s.labelOffset = w[18];
  const view::SettingsArrays::Reals& v = arrays.reals[solidview::kSpaceViewRecord];
  const kernel::Point3 observer{v[0], v[1], v[2]};
  if (ObserverOutsideBall(observer)) s.observer = observer;
  return s;
}

bool ObserverOutsideBall(const kernel::Point3& p) {
  const kernel::Real distance = std::sqrt(kernel::Dot3(p, p));
  return std::isfinite(distance) && distance > 1;
}

}  // namespace sphere
