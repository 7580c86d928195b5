#pragma once
// A modal window of the program (a dialog, a message box, a file or print dialog) gives the
// keyboard back to the window that had it when the modal one opened. A window manager does so by
// itself; without one the keyboard would go to no window once the modal one closes, and a
// shortcut typed next (Ctrl+Z after a construction dialog) would be lost without a sign.

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

// Taken before a modal window runs; gives the keyboard back when it goes out of scope.
class KeyboardComesBack {
 public:
  KeyboardComesBack() : active_(QApplication::activeWindow()) {}
  ~KeyboardComesBack() {
    if (active_ && active_->isVisible() && QApplication::activeModalWidget() == nullptr) active_->activateWindow();
  }
  KeyboardComesBack(const KeyboardComesBack&) = delete;
  KeyboardComesBack& operator=(const KeyboardComesBack&) = delete;

 private:
  QPointer<QWidget> active_;
};

}  // namespace platform
