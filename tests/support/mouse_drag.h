#pragma once
// A drag with the left mouse button as the mouse makes it, for the tests and the fuzz targets
// alike (no test framework here).

#include <functional>
#include <string>
#include <vector>

#include "platform/frame_window.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"

namespace test_support {

// The events of one drag: the press, the places the mouse moves through with the button held, in
// turn, and the place the button is let go (which need not be the last place moved to).
struct MouseDrag {
  platform::PointI press;
  std::vector<platform::PointI> moves;
  platform::PointI release;
  // Runs inside the drag after the last move; when it ends the drag, the button is let go no more.
  std::function<void()> beforeRelease = {};
};

// The pixel half way from `from` to `to` (of pixels in the window, rounded down).
inline platform::PointI Halfway(platform::PointI from, platform::PointI to) {
  return {(from.x + to.x) / 2, (from.y + to.y) / 2};
}

// Presses the left button on `drag.press`; the loop the press starts gets the moves and the release.
// A press that starts no loop gets nothing more. Gives back what the drag showed besides its loop
// (message boxes, dialogs, other loops), empty when it showed nothing else.
inline std::vector<std::string> DragMouse(platform::FrameWindow& w, const MouseDrag& drag) {
  platform::ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    platform::MouseEvent e;
    e.leftDown = true;
    for (const platform::PointI& at : drag.moves) {
      e.x = at.x;
      e.y = at.y;
      loop.FeedMouseMove(e);
    }
    if (drag.beforeRelease) drag.beforeRelease();
    if (!loop.running()) return;
    e.x = drag.release.x;
    e.y = drag.release.y;
    e.leftDown = false;
    loop.FeedMouseUp(e);
  });
  platform::MouseEvent press;
  press.x = drag.press.x;
  press.y = drag.press.y;
  press.leftDown = true;
  w.DeliverMouseDown(press);
  return script.Unexpected();
}

}  // namespace test_support
