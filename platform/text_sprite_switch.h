#pragma once
// Texts on raster pictures are put down from sprites of the pixels Qt draws them with (see
// painter_dc.h); tests turn that off to draw a reference picture with every text drawn by Qt.

namespace platform {

// On by default.
void UseTextSpritesForTesting(bool on);

}  // namespace platform
