#pragma once
// What the graphics layer keeps of its exports in the window kind's settings file: the PiCTeX
// flavour (word 12 of integer array 0) and the picture's width in centimetres (real array 0,
// entry 0), so that the next window of the kind offers what was chosen last.

#include "view/common_block.h"
#include "view/export_settings.h"

namespace view {

void StoreExportSettings(const TeXExportSettings& tex, SettingsArrays& arrays);
// Takes back a flavour of the four and a width of at least 0.1 cm; anything else (a file written
// before they were kept holds zeros there) leaves what `tex` holds.
void RestoreExportSettings(const SettingsArrays& arrays, TeXExportSettings& tex);

}  // namespace view
