/*
 * Notebook text window tied to a file window. Hiding it marks the owner's file modified. Its title
 * is the notebook string followed by the owner's file name in brackets, or the string alone when
 * there is no owner. Reset empties the text and SetText replaces it in text-window form.
 */
#include "shell/note_win.h"

#include "kernel/file_names.h"
#include "resources/resource_library.h"

namespace shell {

namespace {
constexpr int kNotebookString = 93;  // "notebook"
}  // namespace

TNoteWin::TNoteWin(TFileMsgWin* owner, std::string_view title, std::string_view fileName, std::string_view text,
                   int textSlot)
    : TPreTextWin(owner, title, fileName, text, textSlot), owner_(owner) {
  SetMenu("NOTEMENU");
}

void TNoteWin::Hide() {
  TPreTextWin::Hide();
  if (owner_) owner_->fileMsg.modified = 1;
}

void TNoteWin::Reset() {
  preText.text.clear();
  ShowText();
  SetTitle();
}

void TNoteWin::SetText(std::string_view text) {
  preText.text = TextWindowText(text);
  ShowText();
}

void TNoteWin::SetTitle() {
  const std::string word = resources::LoadString(kNotebookString);
  if (!owner_) {
    preText.title = word;
    SetCaption(word);
    return;
  }
  const std::string name = kernel::FileNamePart(owner_->fileMsg.fileName, owner_->fileMsg.hideExtension != 0);
  SetFileCaption(word + " [", name, "]");
  // The title is read back from the caption that SetFileCaption set, so the two match.
  preText.title = Caption();
}

}  // namespace shell
