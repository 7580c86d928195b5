#include "platform/modal_loop.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/frame_window_impl.h"
#include "platform/key_poll.h"
#include "platform/modal_responder.h"
#include "platform/modeless_dialogs.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

// Loops now running, innermost last.
std::vector<ModalLoop*>& RunningLoops() {
  static std::vector<ModalLoop*> loops;
  return loops;
}

// Windows whose loops hold the keyboard and the mouse, innermost last.
std::vector<FrameWindow*>& InputHolders() {
  static std::vector<FrameWindow*> holders;
  return holders;
}

}  // namespace

struct ModalLoop::Impl {
  QEventLoop loop;
};

// While a loop runs on a window, none of its commands can be started by the user: its menu bar
// and its accelerators are off (an accelerator key then reaches the loop as a plain key).
ModalLoop::CommandsHeld::CommandsHeld(FrameWindow& window) : impl_(ImplOf(&window)) {
  if (impl_ == nullptr || impl_->frame == nullptr) return;
  if (++impl_->commandHolds > 1) return;
  for (QShortcut* shortcut : impl_->shortcuts) shortcut->setEnabled(false);
  if (QMenuBar* bar = impl_->frame->menuBar()) bar->setEnabled(false);
}

ModalLoop::CommandsHeld::~CommandsHeld() {
  if (impl_ == nullptr || impl_->frame == nullptr) return;
  if (--impl_->commandHolds > 0) return;
  for (QShortcut* shortcut : impl_->shortcuts) shortcut->setEnabled(true);
  if (QMenuBar* bar = impl_->frame->menuBar()) bar->setEnabled(true);
}

// Holds back the clicks and key presses meant for the program's other frame windows while a loop
// runs, and delivers them when it ends; their mouse moves are dropped. Dialogs and message boxes
// opened by the loop itself are not held.
class ModalLoop::OtherInputHeld::Filter : public QObject {
 public:
  Filter(QWidget* loopFrame, bool keys) : loopFrame_(loopFrame), keys_(keys) {}
  ~Filter() override {
    for (auto& [target, event] : held_)
      if (target) QCoreApplication::postEvent(target, event.release());
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (key && !keys_) return false;  // the loop takes them (KeyboardAndMouseHeld)
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress ||
                       type == QEvent::KeyRelease || type == QEvent::Wheel;
    const bool passing = type == QEvent::MouseMove || type == QEvent::ShortcutOverride;
    if (!press && !passing) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* top = widget->window();
    if (top == loopFrame_ || dynamic_cast<NativeFrame*>(top) == nullptr) return false;
    if (type == QEvent::ShortcutOverride) {
      event->accept();  // claimed: no accelerator of the other window runs meanwhile
      return true;
    }
    if (press) held_.emplace_back(QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone()));
    return true;
  }

 private:
  QWidget* loopFrame_;
  bool keys_;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

ModalLoop::OtherInputHeld::OtherInputHeld(FrameWindow& window, bool keys) {
  QWidget* frame = NativeWidget(&window);
  if (frame == nullptr || qApp == nullptr) return;
  filter_ = new Filter(frame, keys);
  qApp->installEventFilter(filter_);
}

ModalLoop::OtherInputHeld::~OtherInputHeld() {
  if (filter_ == nullptr) return;
  qApp->removeEventFilter(filter_);
  delete filter_;
}

// While a loop (or long work) holds the keyboard and the mouse of its window: the window has the
// keyboard focus, its modeless dialogs are greyed, and a key pressed anywhere else in the program
// (but in a modal window opened meanwhile: a message box the loop shows) goes to the loop running
// innermost on the window, as if pressed in the window itself, or else to the window's key poll.
class KeyboardAndMouseHeld::Filter : public QObject {
 public:
  explicit Filter(FrameWindow& window) : window_(window), frame_(NativeWidget(&window)), dialogs_(window) {
    InputHolders().push_back(&window);
    if (frame_ != nullptr && frame_->isVisible()) frame_->activateWindow();
    if (qApp != nullptr) qApp->installEventFilter(this);
  }
  ~Filter() override {
    if (qApp != nullptr) qApp->removeEventFilter(this);
    std::vector<FrameWindow*>& holders = InputHolders();
    const auto last = std::find(holders.rbegin(), holders.rend(), &window_);
    if (last != holders.rend()) holders.erase(std::next(last).base());
  }
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate) {
      TakeBackActivation(watched);
      return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* top = widget->window();
    // The window's own key handling gives its keys to the loop; a modal window is answered.
    if (top == frame_ || top->isModal() || top->windowType() == Qt::Popup) return false;
    event->accept();
    if (type != QEvent::KeyPress) return true;  // claimed: no shortcut runs; a release is nothing
    const auto* pressed = static_cast<const QKeyEvent*>(event);
    KeyEvent key;
    key.key = KeyCodeFromQt(pressed->key());
    key.modifiers = ModifiersFromQt(pressed->modifiers());
    key.text = FromQString(pressed->text());
    if (key.key == 0) return true;
    if (ModalLoop* loop = ModalLoop::ActiveOn(&window_)) {
      loop->FeedKey(key);
    } else {
      KeepKeyForPoll(&window_, key);
    }
    return true;
  }

 private:
  // A greyed dialog that becomes the active window (the window manager hands it the focus when
  // the dialog that started the loop hides) is given no key at all, so the keys the loop waits
  // for would never come: the activation goes back to the window.
  void TakeBackActivation(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow() || widget == frame_ || widget->isEnabled()) return;
    if (frame_ == nullptr || ModalLoop::InputHolder() != &window_) return;
    QTimer::singleShot(0, frame_, [frame = QPointer<QWidget>(frame_)] {
      if (frame && frame->isVisible() && !frame->isActiveWindow()) frame->activateWindow();
    });
  }

  FrameWindow& window_;
  QWidget* frame_;
  const ModelessDialogsHeld dialogs_;
};

KeyboardAndMouseHeld::KeyboardAndMouseHeld(FrameWindow& window) : filter_(std::make_unique<Filter>(window)) {}

KeyboardAndMouseHeld::~KeyboardAndMouseHeld() = default;

FrameWindow* ModalLoop::InputHolder() {
  const std::vector<FrameWindow*>& holders = InputHolders();
  return holders.empty() ? nullptr : holders.back();
}

ModalLoop::ModalLoop(FrameWindow& window) : window_(window) {}

ModalLoop::~ModalLoop() { std::erase(RunningLoops(), this); }

ModalLoop* ModalLoop::ActiveOn(const FrameWindow* window) {
  const std::vector<ModalLoop*>& loops = RunningLoops();
  for (auto it = loops.rbegin(); it != loops.rend(); ++it)
    if (&(*it)->window_ == window) return *it;
  return nullptr;
}

void ModalLoop::EndAllOn(const FrameWindow* window, int code) {
  const std::vector<ModalLoop*> loops = RunningLoops();
  for (ModalLoop* loop : loops)
    if (&loop->window_ == window) loop->End(code);
}

int ModalLoop::Run() {
  if (running_) return kNotEnded;
  result_.reset();
  running_ = true;
  RunningLoops().push_back(this);
  // However the loop ends (an exception from a handler too), it stops running and gives back
  // what it held.
  struct Leaving {
    ModalLoop* loop;
    ~Leaving() {
      std::erase(RunningLoops(), loop);
      loop->running_ = false;
      loop->impl_ = nullptr;
    }
  } leaving{this};
  const CommandsHeld held(window_);
  std::optional<KeyboardAndMouseHeld> holding;
  if (holdsInput_) holding.emplace(window_);
  if (ModalResponder* responder = CurrentModalResponder()) {
    responder->DriveLoop(*this);
    if (!result_) result_ = kNotEnded;
  } else {
    Impl impl;
    impl_ = &impl;
    QTimer timeout;
    if (timeoutMilliseconds_ > 0) {
      timeout.setSingleShot(true);
      QObject::connect(&timeout, &QTimer::timeout, [this] { End(kTimedOut); });
      timeout.start(timeoutMilliseconds_);
    }
    if (!result_) {
      const OtherInputHeld waiting(window_, !holdsInput_);
      impl.loop.exec();
    }
    impl_ = nullptr;
  }
  return *result_;
}

int ModalLoop::Wait(FrameWindow& window, int milliseconds) {
  if (CurrentModalResponder() != nullptr) return kTimedOut;
  if (window.IsDestroyed()) return kClosed;
  ModalLoop loop(window);
  loop.SetTimeout(std::max(1, milliseconds));
  loop.onKey = [&window](const KeyEvent& key) { KeepKeyForPoll(&window, key); };
  return loop.Run();
}

void ModalLoop::End(int code) {
  if (!running_ || result_) return;
  result_ = code;
  if (impl_) impl_->loop.quit();
}

void ModalLoop::FeedMouseDown(const MouseEvent& e) {
  if (running_ && !result_ && onMouseDown) onMouseDown(e);
}
void ModalLoop::FeedMouseMove(const MouseEvent& e) {
  if (running_ && !result_ && onMouseMove) onMouseMove(e);
}
void ModalLoop::FeedMouseUp(const MouseEvent& e) {
  if (running_ && !result_ && onMouseUp) onMouseUp(e);
}
void ModalLoop::FeedKey(const KeyEvent& e) {
  if (running_ && !result_ && onKey) onKey(e);
}
void ModalLoop::FeedTimer(int id) {
  if (running_ && !result_ && onTimer) onTimer(id);
}

bool RunLeftButtonDrag(FrameWindow& window, const std::function<void(const MouseEvent&)>& follow) {
  constexpr int kReleased = 1;
  ModalLoop loop(window);
  loop.onMouseMove = follow;
  loop.onMouseUp = [&](const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    follow(e);
    loop.End(kReleased);
  };
  window.CaptureMouse();
  const int result = loop.Run();
  window.ReleaseMouse();
  return result == kReleased;
}

}  // namespace platform
