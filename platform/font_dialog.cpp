/*
 * Shows the font dialog for a window, or lets a current modal responder answer instead; cancelling
 * gives no choice.
 */
#include "platform/font_dialog.h"

#include "platform/font_choice_dialog.h"
#include "platform/frame_window_impl.h"

namespace platform {

std::optional<FontChoice> ChooseFont(FrameWindow* owner, const FontDialogRequest& request) {
  if (ModalResponder* responder = CurrentModalResponder()) return responder->AnswerFontDialog(request);
  FontChoiceDialog dialog(request, NativeWidget(owner));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace platform
