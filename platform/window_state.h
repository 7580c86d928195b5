#pragma once
// A frame window's placement in the form Placement and MoveTo use (the frame's corner and the
// window's own size), taken from the size it comes back to when restored, so a window closed while
// maximised or minimised stores the size it returns to. Storing this and moving to it later keeps the window exactly
// where and as large as it was.

#include "platform/frame_window.h"

namespace platform {

WindowRect NormalPlacement(const FrameWindow& window);

// The smallest client height the window keeps. The window manager is told, so that an edge the
// user drags stops there as it does for a size the program sets; 0 lifts the limit.
void SetMinimumClientHeight(FrameWindow& window, int height);
// The least client height the window manager is told the window takes (0 before it is created).
int MinimumClientHeightShown(const FrameWindow& window);

}  // namespace platform
