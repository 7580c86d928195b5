#pragma once
// A point dragged on a plane window as the mouse drags it, for the tests and the fuzz targets
// alike (no test framework here).

#include <cstddef>

#include "kernel/vector2.h"
#include "plane/geom_d_win.h"
#include "plane/geom_e_win.h"
#include "tests/support/mouse_drag.h"

namespace test_support {

// Presses on point p in vertex-drag mode, moves half way to `to` and lets go there, as the mouse
// does; false, with nothing done, when p does not exist or either place is off the window.
inline bool DragPoint(plane::TGeomEWin& w, int p, const kernel::Point2& to) {
  const kernel::Point2& at = w.tables().xy[static_cast<std::size_t>(p)];
  platform::PointI from;
  platform::PointI end;
  if (!w.tables().PointExists(p) || !w.InView(at) || !w.InView(to) || !w.WorldToPixel(at, from) ||
      !w.WorldToPixel(to, end)) {
    return false;
  }
  w.DispatchCommand(plane::kModeDragVertices);
  DragMouse(w, {from, {Halfway(from, end)}, end});
  return true;
}

}  // namespace test_support
