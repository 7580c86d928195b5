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
    // Not past a modal window that still runs, unless it is the one that had the keyboard (a
    // message box over a dialog gives it back to the dialog).
    const QWidget* modal = QApplication::activeModalWidget();
    if (active_ && active_->isVisible() && (modal == nullptr || modal == active_)) active_->activateWindow();
  }
  KeyboardComesBack(const KeyboardComesBack&) = delete;
  KeyboardComesBack& operator=(const KeyboardComesBack&) = delete;

 private:
  QPointer<QWidget> active_;
};

}  // namespace platform
