// Password and author data of the window's figure file.
#include "shell/file_msg_win.h"
#include "shell/generic_dialogs.h"
#include "shell/message_numbers.h"
#include "shell/pwd_dlg.h"
#include "platform/message_box.h"
#include "resources/resource_library.h"

namespace shell {

namespace {
constexpr int kAuthorCaptionString = 95;  // "author"
}  // namespace

void TFileMsgWin::ClearAuthorData() { authorData = AuthorData{}; }

// Permissions 5 with mask 2 share no bit, so that operation runs without asking; once unlocked,
// every mask passes.
bool TFileMsgWin::Unguarded(std::uint16_t mask) const {
  return authorData.unlocked || (authorData.permissions & mask) == 0;
}

bool TFileMsgWin::CheckPassword(std::uint16_t mask) {
  if (Unguarded(mask)) return true;
  std::string typed;
  TGenDlg dialog(this, "ASKPW", kAuthorTextLength, &typed);
  if (dialog.Execute() != platform::IDOK) return false;
  // An empty entry never matches, and a cancelled dialog fails without a message; the right
  // password unlocks the figure for all later checks.
  if (!typed.empty() && typed == authorData.password) {
    authorData.unlocked = 1;
    return true;
  }
  Msg(kNotAuthorized);
  return false;
}

void TFileMsgWin::PasswordCommand() {
  if (!CheckPassword(kAnyGuard)) return;
  TPwdDlg dialog(this);
  dialog.Execute();
  // The message reads the permissions the dialog left, and the figure stays unlocked so its author
  // is not asked again.
  Msg(authorData.permissions == 0 ? kUnprotected : kProtected);
  authorData.unlocked = 1;
  // The change lasts only once the file is saved.
  fileMsg.modified = 1;
  UpdateCaption(false);
}

void TFileMsgWin::AuthorCommand() {
  std::string text;
  // The author lines are joined with CRLF into one message text.
  for (std::size_t i = 0; i < authorData.lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += authorData.lines[i];
  }
  platform::MessageBox(this, text, resources::LoadString(kAuthorCaptionString), platform::MessageButtons::Ok);
}

}  // namespace shell
