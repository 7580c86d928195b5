#pragma once
// Finding a window's modeless dialog by the template it was made from, for code that knows the
// dialog only by what it shows; and how wide a dialog stands on the screen, to place another
// beside it.

#include <string_view>
#include <vector>

namespace platform {

class Dialog;
class FrameWindow;

// The modeless dialog of `window` made from the template (the first made when there are several);
// null when there is none.
Dialog* FindModelessDialog(FrameWindow& window, std::string_view templateName);

// Every modeless dialog of `window`, in the order they were made.
std::vector<Dialog*> ModelessDialogs(FrameWindow& window);

// The width of the dialog with its frame, in screen pixels; 0 while it is not made.
int DialogFrameWidth(const Dialog& dialog);

}  // namespace platform
