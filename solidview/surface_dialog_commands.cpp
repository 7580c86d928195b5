// The dialogs that intersect curved elements and draw spheres: made on first use, then shown.
#include <memory>

#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

template <typename Dialog>
Dialog* ShowMade(std::unique_ptr<Dialog>& dialog, TGeomRWin* window) {
  if (!dialog) dialog = std::make_unique<Dialog>(window);
  dialog->Show();
  return dialog.get();
}

}  // namespace

TSegIntDlg* TGeomRWin::ShowSegmentIntersectionDialog() { return ShowMade(segIntDialog_, this); }
TSurfIntDlg* TGeomRWin::ShowSurfaceIntersectionDialog() { return ShowMade(surfIntDialog_, this); }
TSphDlg* TGeomRWin::ShowSphereRadiusDialog() { return ShowMade(sphereRadiusDialog_, this); }

}  // namespace solidview
