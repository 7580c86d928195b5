#pragma once
// Finding a window's modeless dialog by the template it was made from, for code that knows the
// dialog only by what it shows.

#include <string_view>

namespace platform {

class Dialog;
class FrameWindow;

// The modeless dialog of `window` made from the template (the first made when there are several);
// null when there is none.
Dialog* FindModelessDialog(FrameWindow& window, std::string_view templateName);

}  // namespace platform
