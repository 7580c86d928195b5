#include "platform/window_state.h"

#include <algorithm>

#include <QLayout>
#include <QWindow>

#include "platform/frame_window_impl.h"

namespace platform {

WindowRect NormalPlacement(const FrameWindow& window) {
  QWidget* widget = NativeWidget(const_cast<FrameWindow*>(&window));
  if (!widget) return window.Placement();
  if (widget->isMaximized() || widget->isMinimized()) {
    const QRect normal = widget->normalGeometry();
    if (!normal.isEmpty()) {
      // normalGeometry is the inside of the frame: its corner moves out to the frame's, its size
      // is the window's own, as Placement has them.
      const QPoint frameOffset = widget->geometry().topLeft() - widget->frameGeometry().topLeft();
      return {normal.x() - frameOffset.x(), normal.y() - frameOffset.y(), normal.width(), normal.height()};
    }
  }
  return window.Placement();
}

void SetMinimumClientHeight(FrameWindow& window, int height) {
  FrameWindowImpl* impl = ImplOf(&window);
  if (!impl || !impl->client) return;
  impl->client->setMinimumHeight(std::max(height, 0));
  // The frame's own limit follows its layout: the menu bar and this client height.
  if (QLayout* layout = impl->frame->layout()) layout->activate();
}

int MinimumClientHeightShown(const FrameWindow& window) {
  FrameWindowImpl* impl = ImplOf(const_cast<FrameWindow*>(&window));
  if (!impl || !impl->client || !impl->frame) return 0;
  const QWindow* native = impl->frame->windowHandle();
  if (!native) return 0;
  return native->minimumSize().height() - (impl->frame->height() - impl->client->height());
}

}  // namespace platform
