#pragma once
// The outlines of large ellipses on raster pictures are written straight into the pixels, as Qt
// would draw them (see raster_ellipses.h); tests turn that off to draw a reference picture with
// every ellipse drawn by Qt.

namespace platform {

// On by default.
void UseDirectEllipsesForTesting(bool on);

}  // namespace platform
