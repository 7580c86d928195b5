/*
 * Dialog that edits a NumberFormat: SetupWindow copies the format's decimals, field width and
 * tabbed choice into the controls that its dialogMask selects, and OnOk reads them back. OnOk
 * checks the fields in turn and stops at the first failure. It reports that code through the
 * owning window's Msg and leaves the dialog open. Only when every check passes does it write the
 * format and close.
 */
#include "shell/fw_dlg.h"

#include <algorithm>
#include <string>

#include "kernel/number_text.h"
#include "shell/file_msg_win.h"

namespace shell {

namespace {
constexpr int kDecimalsEdit = 211, kFieldWidthEdit = 212;
constexpr int kFieldWidthRadio = 251, kTabbedRadio = 252;
constexpr int kNumberTextLimit = 20;
constexpr int kCannotUnderstand = 1;
constexpr int kOutOfBounds = 17;

// The whole number a field holds: 0, or 1 ("cannot understand") for any other text, which is
// never read as the number it starts with.
int ReadField(const std::string& text, int& value) {
  // Only the first kNumberTextLimit characters reach the reader; range checks are left to the
  // caller.
  return kernel::ReadWholeNumber(text.substr(0, kNumberTextLimit), value) ? 0 : kCannotUnderstand;
}
}  // namespace

TFWDlg::TFWDlg(TFileMsgWin* window, std::string_view resource, NumberFormat* format)
    : TDlg(window, resource), window_(window), format_(format) {}

void TFWDlg::SetupWindow() {
  TDlg::SetupWindow();
  const std::int32_t mask = format_->dialogMask;
  SetItemText(kDecimalsEdit, std::to_string(format_->decimals));
  if (mask & kWithFieldWidth) SetItemText(kFieldWidthEdit, std::to_string(format_->fieldWidth));
  if (mask & kWithTabbed) {
    CheckItem(kTabbedRadio, format_->tabbed != 0);
    CheckItem(kFieldWidthRadio, format_->tabbed == 0);
  }
}

void TFWDlg::OnOk() {
  const std::int32_t mask = format_->dialogMask;
  int code = 0;
  int decimals = format_->decimals;
  int fieldWidth = format_->fieldWidth;
  if (mask & kDecimalsOnly) {
    code = ReadField(GetItemText(kDecimalsEdit), decimals);
    if (code == 0 && (decimals < 0 || decimals > kMaxDecimals)) code = kOutOfBounds;
  }
  // The field width is read only after the decimals passed, so one message names the first failing
  // field.
  if ((mask & kWithFieldWidth) && code == 0) {
    code = ReadField(GetItemText(kFieldWidthEdit), fieldWidth);
    if (code == 0 && fieldWidth < format_->smallestFieldWidth) {
      code = kOutOfBounds;
    } else if (code == 0 && (mask & kDecimalsOnly) && decimals + 2 > fieldWidth) {
      // The field must hold the decimals plus two characters: decimals 3 needs width 5, so width 4
      // fails here.
      code = 6;
    }
  }
  if (code != 0) {
    window_->Msg(code);
    return;
  }
  if (mask & kWithTabbed) format_->tabbed = IsChecked(kTabbedRadio) ? 1 : 0;
  // When no field width was asked for, the stored width still grows to decimals + 2: decimals 6
  // with a stored width 5 is saved as 8.
  format_->fieldWidth = static_cast<std::int16_t>(std::max(fieldWidth, decimals + 2));
  format_->decimals = static_cast<std::int16_t>(decimals);
  TDlg::OnOk();
}

}  // namespace shell
