#include "platform/lost_native_windows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstring>

#include "platform/frame_window_impl.h"

namespace platform {

namespace {

// The X11 protocol's DestroyNotify event: its code, and where the destroyed window's id stands.
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::uint8_t kSentEventBit = 0x80;
constexpr std::size_t kDestroyedWindowOffset = 8;

class DestroyedWindowFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    if ((bytes[0] & ~kSentEventBit) != kDestroyNotify) return false;
    std::uint32_t window = 0;
    std::memcpy(&window, bytes + kDestroyedWindowOffset, sizeof window);
    NativeWindowDestroyed(window);
    return false;
  }
};

}  // namespace

bool NativeWindowDestroyed(std::uintptr_t nativeId) {
  if (nativeId == 0) return false;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* frame = dynamic_cast<NativeFrame*>(widget);
    // The toolkit forgets the id of a window it destroys itself before it goes: a frame that still
    // holds the id and takes itself for shown lost its window from outside.
    if (frame == nullptr || frame->internalWinId() != nativeId || !frame->isVisible()) continue;
    QTimer::singleShot(0, frame, [frame = QPointer<NativeFrame>(frame)] {
      if (!frame || !frame->isVisible()) return;
      frame->hide();
      if (QWindow* window = frame->windowHandle()) window->destroy();
      frame->owner()->RequestClose();
    });
    return true;
  }
  return false;
}

std::uintptr_t NativeWindowId(FrameWindow& window) {
  const QWidget* widget = NativeWidget(&window);
  return widget != nullptr ? static_cast<std::uintptr_t>(widget->internalWinId()) : 0;
}

void WatchForLostNativeWindows() {
  // Kept for the program's life; reachable, so no leak.
  static DestroyedWindowFilter* filter = nullptr;
  if (filter != nullptr || QCoreApplication::instance() == nullptr) return;
  filter = new DestroyedWindowFilter;
  QCoreApplication::instance()->installNativeEventFilter(filter);
}

}  // namespace platform
