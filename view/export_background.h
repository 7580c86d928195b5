#pragma once
// The background of a vector picture (SVG, EPS), whose page is blank where the screen shows the
// window's background colour.

#include "view/figure_painter.h"

namespace view {

class TQELWing;

// The first shape of a vector picture: the client area in the window's background colour,
// outlined in colour 0 when the print format frames pictures.
void ExportBackground(const TQELWing& window, FigurePainter& painter);

}  // namespace view
