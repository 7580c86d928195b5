#pragma once
// Finding a window's modeless dialog by the template it was made from, for code that knows the
// dialog only by what it shows; how wide a dialog stands on the screen, to place another beside
// it; and holding a window's modeless dialogs while the window is busy with something modal.

#include <memory>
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

// While it lives, the modeless dialogs of a window are greyed and take no input: the window runs
// a modal loop or a modal dialog, and the user sees why its tools do not answer. Those it greyed
// are enabled again when it ends, the keyboard focus back on the control that had it; holds nest.
class ModelessDialogsHeld {
 public:
  explicit ModelessDialogsHeld(FrameWindow& window);
  ~ModelessDialogsHeld();
  ModelessDialogsHeld(const ModelessDialogsHeld&) = delete;
  ModelessDialogsHeld& operator=(const ModelessDialogsHeld&) = delete;

 private:
  struct Greyed;
  std::unique_ptr<Greyed> greyed_;
};

}  // namespace platform
