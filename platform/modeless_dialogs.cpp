#include "platform/modeless_dialogs.h"

#include "platform/dialog.h"
#include "platform/frame_window_impl.h"

namespace platform {

Dialog* FindModelessDialog(FrameWindow& window, std::string_view templateName) {
  const FrameWindowImpl* impl = ImplOf(&window);
  if (impl == nullptr) return nullptr;
  for (Dialog* dialog : impl->modelessDialogs) {
    if (dialog->templateName() == templateName) return dialog;
  }
  return nullptr;
}

std::vector<Dialog*> ModelessDialogs(FrameWindow& window) {
  const FrameWindowImpl* impl = ImplOf(&window);
  if (impl == nullptr) return {};
  return {impl->modelessDialogs.begin(), impl->modelessDialogs.end()};
}

}  // namespace platform
