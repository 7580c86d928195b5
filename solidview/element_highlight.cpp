// The curved element the curved-elements dialog has selected, drawn over the figure in a wide
// pen of its own until another is selected or the dialog closes.
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

// The highlight pen: colour 4, two pixels wide, solid.
constexpr kernel::Short3 kHighlightStyle{4, 2, 0};

}  // namespace

void TGeomQWin::HighlightElement(int i) {
  highlightedElement = i < 0 ? -1 : i;
  // The highlight lies over the figure level: only the whole picture is drawn again.
  InvalidateBuffer(shell::kWholeBitmap);
  Invalidate(false);
}

void TGeomQWin::DrawHighlightedElement(view::FigurePainter& painter, int i) {
  engine::SolidTables& s = solid();
  if (i < 0 || i > s.last_surface) return;
  kernel::SurfaceRecord& record = s.surfaces[static_cast<std::size_t>(i)];
  const kernel::Short3 style = record.style;
  record.style = kHighlightStyle;
  highlightPass = 1;
  DrawSurface(painter, i);
  highlightPass = 0;
  record.style = style;
}

}  // namespace solidview
