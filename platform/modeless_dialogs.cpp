/*
 * Looks up a frame window's modeless dialogs in its impl's list and greys them while the window is
 * busy. ModelessDialogsHeld disables each enabled dialog widget when built, keeping it and its
 * focused control through QPointers, and when destroyed re-enables those still alive, returning
 * the focus only to a control that still sits in that dialog.
 */
#include "platform/modeless_dialogs.h"

#include <QPointer>
#include <QWidget>
#include <utility>

#include "platform/dialog.h"
#include "platform/dialog_widget.h"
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

struct ModelessDialogsHeld::Greyed {
  // Each dialog greyed, with the control that had its keyboard focus.
  std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> dialogs;
};

ModelessDialogsHeld::ModelessDialogsHeld(FrameWindow& window) : greyed_(std::make_unique<Greyed>()) {
  for (Dialog* dialog : ModelessDialogs(window)) {
    QWidget* native = DialogWidget(*dialog);
    // A dialog already disabled, by an outer hold for one, is skipped, so each hold re-enables
    // only what it greyed and nested holds undo in order.
    if (native == nullptr || !native->isEnabled()) continue;
    greyed_->dialogs.emplace_back(native, native->focusWidget());
    native->setEnabled(false);
  }
}

ModelessDialogsHeld::~ModelessDialogsHeld() {
  for (auto& [native, focus] : greyed_->dialogs) {
    if (!native) continue;
    native->setEnabled(true);
    if (focus && focus->window() == native.data()) focus->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace platform
