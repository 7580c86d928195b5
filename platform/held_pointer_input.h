#pragma once
// Pointer input held back while long work polls for keys. The work is half done: a click, a drag,
// a turn of the wheel or a request to close must not run a command or change the figure under
// it. What comes in during a poll is kept, for every window, and delivered again in the order it
// came once no poll is running (a poll that starts meanwhile holds it again). A window's own
// painting and a new size of its client area wait the same way: the work may be drawing that
// window's picture with the view of the size it had.

#include <QEvent>
#include <QObject>

class QWidget;

namespace platform {

// While at least one holder lives, HoldPointerInput takes the input it is offered.
class PointerInputHolder {
 public:
  PointerInputHolder();
  ~PointerInputHolder();
  PointerInputHolder(const PointerInputHolder&) = delete;
  PointerInputHolder& operator=(const PointerInputHolder&) = delete;
};

// From an event filter: true when the event is pointer or close input entering a window while a
// holder lives; it is then kept, and the filter must stop it.
bool HoldPointerInput(QObject* watched, QEvent* event);

// Whether a holder lives: a widget asked to paint then shows what it has and calls HoldRepaint.
bool PollRunning();
// The widget is updated again once no poll is running.
void HoldRepaint(QWidget* widget);
// The widget is given its size again (a resize event) once no poll is running, before the input
// held meanwhile.
void HoldResize(QWidget* widget);

}  // namespace platform
