#include "shell/file_msg_win.h"

#include "shell/dlg.h"
#include "shell/message_numbers.h"
#include "shell/msg_dlg.h"
#include "kernel/file_names.h"
#include "kernel/random.h"
#include "platform/message_box.h"
#include "resources/resource_library.h"
#include "platform/screen_metrics.h"

namespace shell {

namespace {
constexpr int kDefaultCaptionString = 62;
constexpr int kMessageStringBase = 400;
constexpr int kMessageTextLimit = 255;
constexpr int kSaveChangesString = 1;  // "save changes to "
constexpr int kCarefulString = 2;      // "careful!"

// An expression whose value could not be had (a guard bound, a domain rule) gives this number,
// which has no text of its own: it is refused as out of bounds.
constexpr int kEvaluationFailed = 36;

// The text of message n.
std::string MessageText(int n) {
  if (n == kEvaluationFailed) n = kOutOfBounds;
  return resources::LoadString(kMessageStringBase + n, kMessageTextLimit);
}

// The part of the file name captions show, as the file system holds it.
std::string CaptionPath(const FileMsgData& data) {
  return data.nameOnlyCaption ? kernel::FileNamePart(data.fileName, data.hideExtension != 0) : data.fileName;
}

// The file name as program text shows it (in messages).
std::string CaptionName(const FileMsgData& data) { return kernel::FileNameText(CaptionPath(data)); }
}  // namespace

TFileMsgWin::TFileMsgWin(platform::FrameWindow* parent, std::string_view title) : FrameWindow(parent, title) {
  fileMsg.fileName = std::string(title);
  fileMsg.defaultSize = ScreenRect().height * 2 / 3;
  fileMsg.defaultTop = platform::CaptionHeight() + platform::MenuBarHeight();
  const std::int32_t x = kernel::Rand31() % 80;
  const std::int32_t y = fileMsg.defaultTop + kernel::Rand31() % 30;
  kernel::SetWinRect(fileMsg.placement, x, y, fileMsg.defaultSize, fileMsg.defaultSize, 0);
  ClearAuthorData();
}

void TFileMsgWin::SetupWindow() {
  FrameWindow::SetupWindow();
  SetIcon(resources::LoadString(kProgramIconString, kIconNameChars));
}

void TFileMsgWin::Msg(int n, std::string_view caption) {
  const std::string title =
      caption.empty() ? resources::LoadString(kDefaultCaptionString, kMessageTextLimit) : std::string(caption);
  platform::MessageBox(this, MessageText(n), title, platform::MessageButtons::Ok);
}

void TFileMsgWin::MsgNaming(int n, std::string_view name) {
  std::string text = MessageText(n);
  text += ' ';
  text += name;
  platform::MessageBox(this, text, resources::LoadString(kDefaultCaptionString, kMessageTextLimit),
                       platform::MessageButtons::Ok);
}

int TFileMsgWin::AskBox(std::string_view text, std::string_view caption, int boxType) {
  const char* resource = boxType == 0 ? "OKMBOX" : boxType == 1 ? "YNMBOX" : "YNCMBOX";
  TMsgDlg dialog(this, resource, text, caption);
  return dialog.Execute();
}

bool TFileMsgWin::OnCommand(int id) {
  switch (id) {
    case kCmdFileOpen:
      OpenWithDialog();
      return true;
    case kCmdFileSave:
      SaveCommand();
      return true;
    case kCmdFileSaveAs:
      SaveAsCommand();
      return true;
    case kCmdPassword:
      PasswordCommand();
      return true;
    case kCmdAuthor:
      AuthorCommand();
      return true;
    case kCmdFormat:
      FormatCommand();
      return true;
    case kCmdDecimals:
      DecimalsCommand();
      return true;
    case kCmdMainHelp:
      ShowHelp(fileMsg.mainHelp, {});
      return true;
    case kCloseCommand:
      Hide();
      return true;
    case kCmdAskAndHide:
      AskAndHide();
      return true;
    default:
      break;
  }
  // A topic the window has no page for is no command of it.
  if (id >= kCmdFirstHelpTopic && id < kCmdFirstHelpTopic + kHelpTopicCount &&
      !fileMsg.helpTopics[id - kCmdFirstHelpTopic].empty()) {
    ShowHelp(fileMsg.helpTopics[id - kCmdFirstHelpTopic], {});
    return true;
  }
  return FrameWindow::OnCommand(id);
}

void TFileMsgWin::EnableCommand(platform::CommandState& state) {
  switch (state.id) {
    case kCmdFileOpen:
      state.enabled = CanOpen();
      break;
    case kCmdFileSave:
      // A new figure can be saved at once, once it holds something.
      state.enabled = SaveWouldWrite();
      break;
    case kCmdFileSaveAs:
      state.enabled = CanSaveAs();
      break;
    case kCmdAuthor:
      state.enabled = (authorData.permissions & kShowCopyright) != 0;
      break;
    default:
      FrameWindow::EnableCommand(state);
  }
}

void TFileMsgWin::UpdateCaption(bool saving, std::string_view extraText) {
  if (saving) {
    SetFileCaption(resources::LoadString(kSaveChangesString) + " ", CaptionPath(fileMsg), {});
  } else {
    SetFileCaption({}, CaptionPath(fileMsg), std::string(extraText) + (authorData.permissions != 0 ? "+" : ""));
  }
}

bool TFileMsgWin::CanClose() {
  // Asked only when Save would write something: the question and the Save command agree.
  if (!fileMsg.modified || !IsModified()) return true;
  fileMsg.closing = 1;
  const std::string question = resources::LoadString(kSaveChangesString) + CaptionName(fileMsg) + "?";
  const int answer = AskBox(question, resources::LoadString(kCarefulString), kAskYesNoCancel);
  fileMsg.closing = 0;
  switch (answer) {
    case platform::IDYES:
      return CheckPassword(kGuardSave) && Save();
    case platform::IDNO:
      // The figure stays modified until it is really replaced or closed: the command that asked
      // may still be cancelled.
      return true;
    default:
      return false;
  }
}

bool TFileMsgWin::AskAndHide() {
  if (!CanClose()) return false;
  ClearModified();
  Hide();
  return true;
}

void TFileMsgWin::Hide() {
  FrameWindow::Hide();
  fileMsg.hidden = 1;
}

void TFileMsgWin::CheckMenu(int commandId, bool checked) {
  if (menu().Check(commandId, checked)) MenuChanged();
}

void TFileMsgWin::OnDestroy() {
  // What the close question let go is gone with the window.
  fileMsg.modified = 0;
  // Hand the focus back to the window this one was opened from.
  if (parent() && !parent()->IsDestroyed()) parent()->BringToFront();
}

}  // namespace shell
