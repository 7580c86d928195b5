#pragma once
// A point dragged on a plane window as the mouse drags it, for the tests and the fuzz targets
// alike (no test framework here).

#include <cstddef>
#include <vector>

#include "kernel/vector2.h"
#include "plane/geom_d_win.h"
#include "plane/geom_e_win.h"
#include "platform/frame_window.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"

namespace test_support {

// Presses the left button on pixel `from`, moves half way to `to` and lets go there, as the mouse
// does.
inline void DragPixels(platform::FrameWindow& w, platform::PointI from, platform::PointI to) {
  platform::ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    platform::MouseEvent e;
    e.leftDown = true;
    e.x = (from.x + to.x) / 2;
    e.y = (from.y + to.y) / 2;
    loop.FeedMouseMove(e);
    e.x = to.x;
    e.y = to.y;
    e.leftDown = false;
    loop.FeedMouseUp(e);
  });
  platform::MouseEvent down;
  down.x = from.x;
  down.y = from.y;
  down.leftDown = true;
  w.DeliverMouseDown(down);
}

// Presses the left button on pixel `from`, moves through `through` and lets the button go at the
// last of them.
inline void DragThroughPixels(platform::FrameWindow& w, platform::PointI from,
                              const std::vector<platform::PointI>& through) {
  platform::ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    platform::MouseEvent e;
    e.leftDown = true;
    for (const platform::PointI& at : through) {
      e.x = at.x;
      e.y = at.y;
      loop.FeedMouseMove(e);
    }
    e.leftDown = false;
    e.button = platform::MouseButton::Left;
    loop.FeedMouseUp(e);
  });
  platform::MouseEvent press;
  press.x = from.x;
  press.y = from.y;
  w.DeliverMouseDown(press);
}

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
  DragPixels(w, from, end);
  return true;
}

}  // namespace test_support
