/*
 * Gives long work a key poll that never waits. TakePendingKey first drops held keys of other
 * windows and, if none are left, runs one pass over pending events with a KeyCatcher installed on
 * the whole application and a PointerInputHolder alive. During that pass the catcher moves the
 * window's key presses into the shared HeldKeys queue, and pointer input goes to HoldPointerInput.
 * KeepKeyForPoll adds keys to the same queue from outside a poll. The test helpers post input
 * through zero-delay timers tied to the frame.
 */
#include "platform/key_poll.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <utility>

#include "platform/frame_window_impl.h"
#include "platform/held_pointer_input.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

// Keys taken for a window but not yet asked for. Keys kept for another window belong to a poll
// that has ended and are dropped.
std::deque<std::pair<FrameWindow*, PolledKey>>& HeldKeys() {
  // One queue, oldest first, shared by the catcher, TakePendingKey and KeepKeyForPoll; a key
  // leaves it only when polled or dropped.
  static std::deque<std::pair<FrameWindow*, PolledKey>> keys;
  return keys;
}

QKeySequence SequenceOf(const QKeyEvent* event) {
  // The keypad flag is masked out before comparing with the shortcut keys, so a key gives the same
  // sequence whether or not it comes from the keypad.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(event->key())));
}

bool IsAcceleratorOf(FrameWindowImpl* impl, const QKeyEvent* event) {
  const QKeySequence pressed = SequenceOf(event);
  // The match is on the key sequence alone, whether or not the shortcut is enabled.
  for (const QShortcut* shortcut : impl->shortcuts)
    if (shortcut->key() == pressed) return true;
  return false;
}

// Holds back the key presses of one window while pending events are processed; the pointer
// input of every window waits meanwhile (held_pointer_input.h).
class KeyCatcher : public QObject {
 public:
  KeyCatcher(FrameWindow* window, FrameWindowImpl* impl) : window_(window), impl_(impl) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Checked before anything else and for every watched object, so pointer input of all windows
    // is held, not just this window's.
    if (HoldPointerInput(watched, event)) return true;
    const QEvent::Type type = event->type();
    // Key releases and every other event pass on untouched.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    if (!BelongsToWindow(watched)) return false;
    if (type == QEvent::ShortcutOverride) {
      // Claimed, so no shortcut of the window runs its command; the key press follows.
      event->accept();
      return true;
    }
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    PolledKey polled;
    polled.key.key = KeyCodeFromQt(keyEvent->key());
    polled.key.modifiers = ModifiersFromQt(keyEvent->modifiers());
    polled.key.text = FromQString(keyEvent->text());
    polled.accelerator = IsAcceleratorOf(impl_, keyEvent);
    // A press with no key code and no text is still swallowed, but nothing is kept for it.
    if (polled.key.key != 0 || !polled.key.text.empty()) HeldKeys().emplace_back(window_, std::move(polled));
    return true;
  }

 private:
  bool BelongsToWindow(QObject* watched) const {
    // Any widget inside the frame counts, so a press on a focused child is caught too.
    if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == impl_->frame;
    if (auto* handle = qobject_cast<QWindow*>(watched)) return handle == impl_->frame->windowHandle();
    return false;
  }

  FrameWindow* window_;
  FrameWindowImpl* impl_;
};

}  // namespace

std::optional<PolledKey> TakePendingKey(FrameWindow* window) {
  FrameWindowImpl* impl = ImplOf(window);
  if (!impl || !impl->frame || window->IsDestroyed()) return std::nullopt;
  auto& held = HeldKeys();
  // Held [(A,k1),(B,k2),(A,k3)] polled for A leaves [(A,k1),(A,k3)]; k1 is returned, and the next
  // poll returns k3 without processing events.
  std::erase_if(held, [window](const auto& entry) { return entry.first != window; });
  if (held.empty()) {
    // The holder is built before the filter goes in and is destroyed after it comes out, so
    // pointer input is held for the whole pass and released only once the catcher is gone.
    const PointerInputHolder holder;
    KeyCatcher catcher(window, impl);
    qApp->installEventFilter(&catcher);
    // One pass over what is already pending; nothing here waits for new input.
    QApplication::processEvents();
    qApp->removeEventFilter(&catcher);
  }
  if (held.empty()) return std::nullopt;
  PolledKey key = std::move(held.front().second);
  held.pop_front();
  return key;
}

void KeepKeyForPoll(FrameWindow* window, const KeyEvent& key) {
  // The same rule the catcher applies: a key with no code and no text is never kept.
  if (key.key == 0 && key.text.empty()) return;
  PolledKey polled;
  polled.key = key;
  polled.accelerator = IsAcceleratorKey(window, key);
  HeldKeys().emplace_back(window, std::move(polled));
}

bool IsAcceleratorKey(FrameWindow* window, const KeyEvent& key) {
  FrameWindowImpl* impl = ImplOf(window);
  if (!impl) return false;
  resources::Accelerator asKey;
  asKey.key = key.key;
  asKey.modifiers = key.modifiers;
  const QKeySequence sequence = KeySequenceFor(asKey);
  // A key that has no key sequence can never match a shortcut.
  if (sequence.isEmpty()) return false;
  for (const QShortcut* shortcut : impl->shortcuts)
    if (shortcut->key() == sequence) return true;
  return false;
}

void PostKeyPressForTesting(FrameWindow* window, int key, unsigned modifiers, std::string_view text) {
  FrameWindowImpl* impl = ImplOf(window);
  if (!impl || !impl->frame) return;
  resources::Accelerator asKey;
  asKey.key = key;
  asKey.modifiers = modifiers;
  const QKeySequence sequence = KeySequenceFor(asKey);
  if (sequence.isEmpty()) return;
  const QKeyCombination combination = sequence[0];
  const QString typed = ToQString(text);
  const QPointer<NativeFrame> frame = impl->frame;
  // With the frame as context, the lambda runs on a later turn of the event loop and does not run
  // if the frame is gone by then.
  QTimer::singleShot(0, frame, [frame, combination, typed] {
    if (!frame) return;
    QWidget* target = frame->focusWidget() ? frame->focusWidget() : frame.data();
    QKeyEvent override(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers(), typed);
    // The override starts ignored, so acceptance means a receiver claimed the key, as the catcher
    // does during a poll.
    override.ignore();
    QCoreApplication::sendEvent(target, &override);
    if (!override.isAccepted()) {
      const QKeySequence pressed(combination);
      // The first enabled shortcut with this key runs its command, and the key press is then not
      // delivered.
      for (QShortcut* shortcut : ImplOf(frame->owner())->shortcuts) {
        if (shortcut->isEnabled() && shortcut->key() == pressed) {
          emit shortcut->activated();
          return;
        }
      }
    }
    // Handling the override or a shortcut may have destroyed the frame, and the QPointer then
    // reads null.
    if (!frame) return;
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), typed);
    QCoreApplication::sendEvent(target, &press);
  });
}

void PostMouseClickForTesting(FrameWindow* window, int x, int y) {
  FrameWindowImpl* impl = ImplOf(window);
  if (!impl || !impl->frame || !impl->client) return;
  const QPointer<NativeFrame> frame = impl->frame;
  // The client point is turned into frame coordinates now; the global point is worked out when the
  // click runs.
  const QPointF at(impl->client->mapTo(frame.data(), QPoint(x, y)));
  QTimer::singleShot(0, frame, [frame, at] {
    if (!frame || !frame->windowHandle()) return;
    const QPointF global = frame->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The click is sent to the window handle rather than the widget, as the platform delivers it,
    // so application event filters see it there.
    QCoreApplication::sendEvent(frame->windowHandle(), &press);
    if (!frame || !frame->windowHandle()) return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->windowHandle(), &release);
  });
}

namespace {

// Walks submenus depth-first and returns the first plain action whose data equals the id.
QAction* FindMenuAction(const QList<QAction*>& actions, int id) {
  for (QAction* action : actions) {
    if (action->menu() != nullptr) {
      if (QAction* found = FindMenuAction(action->menu()->actions(), id)) return found;
    } else if (!action->isSeparator() && action->data().isValid() && action->data().toInt() == id) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

void PostMenuClickForTesting(FrameWindow* window, int id) {
  FrameWindowImpl* impl = ImplOf(window);
  if (!impl || !impl->frame) return;
  const QPointer<NativeFrame> frame = impl->frame;
  QTimer::singleShot(0, frame, [frame, id] {
    // A disabled menu bar means no item is triggered.
    if (!frame || !frame->menuBar()->isEnabled()) return;  // out of reach
    if (QAction* action = FindMenuAction(frame->menuBar()->actions(), id)) action->trigger();
  });
}

}  // namespace platform
