#pragma once
// Internal to platform/: the one-pixel outline of a large ellipse written straight into the
// scanlines of a raster target, pixel for pixel what Qt's raster engine draws for the ellipse
// path of painter_dc.cpp (the box's pixel centres, right and bottom edges exclusive) with a
// solid cosmetic pen and no antialiasing. Qt turns the path's four cubic curves into chords,
// halving each curve until it is flat to a fraction of a pixel, and steps along each chord in
// 26.6 fixed point, dropping a pixel the chord before it drew and adding one where two chords
// would leave a gap; this is the same arithmetic, done in the same order on the same doubles,
// with curves wholly outside the target skipped as Qt's clipping would reject them.
//
// Verified against Qt for boxes wider and taller than 64 pixels (tests/platform), and probed once
// against the Qt the program runs on; smaller or flatter ellipses are left to Qt and to the
// ellipse sprites.

#include <cstdint>
#include <span>

#include "platform/drawing_types.h"
#include "platform/raster_lines.h"

namespace platform {

// Both sides of the box at least this long.
inline constexpr int kDirectEllipseMinimum = 65;

// Draws the outline of the ellipse inscribed in box (normalized, right and bottom exclusive) in colour
// 0x00RRGGBB over the target, inside the clip rectangles (disjoint, inside the target).
void DrawThinEllipse(const PixelTarget& target, std::span<const Rect> clips, const Rect& box, std::uint32_t color);

// Whether large ellipses may be drawn directly (UseDirectEllipsesForTesting in
// direct_ellipse_switch.h).
bool DirectEllipsesInUse();

// Whether the Qt the program runs on draws a probe of outlines as DrawThinEllipse does (asked
// once; painter_dc.cpp). Where it does not, every ellipse is left to Qt.
bool DirectEllipsesDrawLikeQt();

// The probe itself, drawn by Qt and by `draw` (tests give it other drawers): outlines of several
// sizes and shapes, in several thin pens, some cut by clip rectangles.
using ThinEllipseDrawer = void (*)(const PixelTarget& target, std::span<const Rect> clips, const Rect& box,
                                   std::uint32_t color);
bool OutlinesDrawLikeQt(ThinEllipseDrawer draw);

}  // namespace platform
