#pragma once
// Windows whose native window the window system destroyed from outside: some tools and window
// managers take a window away themselves instead of asking it to close. The toolkit goes on
// taking such a window for shown, so showing it again would show nothing; the frame is instead
// hidden, given a new native window for its next show, and asked to close as its title bar's
// close button asks (a companion window hides, a figure window closes).

#include <cstdint>

namespace platform {

class FrameWindow;

// The window system destroyed the native window with this id: false when no shown frame had it.
bool NativeWindowDestroyed(std::uintptr_t nativeId);

// The id of the native window the frame shows in (0 while it has none).
std::uintptr_t NativeWindowId(FrameWindow& window);

// Has the window system's reports of destroyed windows watched (once; where the window system
// reports them).
void WatchForLostNativeWindows();

}  // namespace platform
