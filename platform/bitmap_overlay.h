#pragma once
// Drawings laid over bitmaps as if they had been drawn on them. A drawing made once on white and
// once on black tells how much of each pixel it covers: all of it inside its shapes, some at their
// smoothed edges, none where it drew nothing; what lies under a pixel shows through the rest.
// Both work on whole rows in memory.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

// One value per pixel, row by row: how much of it the drawing covers, 0 (nothing drawn) to 255
// (covered). Empty when the two bitmaps differ in size.
std::vector<std::uint8_t> DrawnPixels(const Bitmap& onWhite, const Bitmap& onBlack);

// Lays the drawing (as made on white, with its coverage) over target: a covered pixel takes the
// drawing's colour, a partly covered one lets target show through the rest. False, nothing
// changed, when the sizes or the coverage count do not agree.
bool OverlayPixels(Bitmap& target, const Bitmap& onWhite, std::span<const std::uint8_t> coverage);

}  // namespace platform
