/*
 * Copies the PiCTeX flavour and picture width between the TeX export settings and the settings
 * arrays; restoring keeps the current values for anything outside the accepted range.
 */
#include "view/export_settings_file.h"

#include <cmath>

namespace view {

namespace {
constexpr int kFlavourWord = 12;
constexpr int kWidthEntry = 0;
// The narrowest picture the PiCTeX dialog takes.
constexpr kernel::Real kNarrowestPicture = static_cast<kernel::Real>(0.1L);
}  // namespace

void StoreExportSettings(const TeXExportSettings& tex, SettingsArrays& arrays) {
  arrays.ints[0][kFlavourWord] = tex.format;
  arrays.reals[0][kWidthEntry] = tex.width;
}

void RestoreExportSettings(const SettingsArrays& arrays, TeXExportSettings& tex) {
  const std::int32_t format = arrays.ints[0][kFlavourWord];
  if (format >= kTeXStandalone && format <= kTeXInsertable) tex.format = format;
  const kernel::Real width = arrays.reals[0][kWidthEntry];
  // isfinite rejects NaN and infinity; an infinite width would pass the lower bound alone.
  if (std::isfinite(width) && width >= kNarrowestPicture) tex.width = width;
}

}  // namespace view
