// The curved element the curved-elements dialog has chosen, shown marked over the figure.
#include "solidview/geom_q_win.h"

namespace solidview {

void TGeomQWin::HighlightElement(int i) {
  highlightedElement = i;
  wing.pictureValid = 0;
  Invalidate(false);
}

}  // namespace solidview
