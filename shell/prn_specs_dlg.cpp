/*
 * Edits a PrintFormat's lengths, showing them in centimetres and storing them back in inches. The
 * signs of width and xUnit record which of the two radio buttons is chosen: SetupWindow checks a
 * radio when its value is non-negative and shows only magnitudes, and OnOk makes the unchosen one
 * negative. mode_ decides which controls are visible. OnOk writes into format_ and closes the
 * dialog only when all four fields read as numbers and lie within bounds.
 */
#include "shell/prn_specs_dlg.h"

#include <cmath>
#include <optional>
#include <string>

#include "shell/file_msg_win.h"
#include "shell/message_numbers.h"
#include "kernel/number_text.h"

namespace shell {

namespace {
constexpr int kWidthRadio = 251, kXUnitRadio = 252;
constexpr int kWidthEdit = 211, kXUnitEdit = 212, kHorizontalEdit = 213, kVerticalEdit = 214;
constexpr int kWidthLabel = 231, kXUnitLabel = 232;
constexpr int kFrameCheck = 271, kColorCheck = 272;
constexpr int kLengthTextLimit = 19;
// The smallest width and offsets, in inches (0.635 cm).
constexpr kernel::Real kSmallestLength = 0.25;
// xUnit only has to be greater than this, while the width and both offsets must reach
// kSmallestLength.
constexpr kernel::Real kSmallestUnit = 1e-16;

// Converts inches to centimetres before formatting; for example, 1 inch is shown as 2.54.
std::string Centimetres(kernel::Real inches) { return kernel::FormatLD(inches * kCentimetresPerInch, 4, 2); }
}  // namespace

TPrnSpecsDlg::TPrnSpecsDlg(TFileMsgWin* window, PrintFormat* format, int mode)
    : TDlg(window, "PRNSPX2"), window_(window), format_(format), mode_(mode) {}

void TPrnSpecsDlg::SetupWindow() {
  TDlg::SetupWindow();
  CheckItem(kWidthRadio, format_->width >= 0);
  CheckItem(kXUnitRadio, format_->xUnit >= 0);
  // fabs, because the sign marks the radio choice rather than the length.
  SetItemText(kWidthEdit, Centimetres(std::fabs(format_->width)));
  SetItemText(kHorizontalEdit, Centimetres(format_->horizontalOffset));
  SetItemText(kVerticalEdit, Centimetres(format_->verticalOffset));
  SetItemText(kXUnitEdit, Centimetres(std::fabs(format_->xUnit)));
  // The limit matches the substr in OnOk, so no more characters are read than can be typed.
  for (const int edit : {kWidthEdit, kXUnitEdit, kHorizontalEdit, kVerticalEdit}) SetTextLimit(edit, kLengthTextLimit);
  CheckItem(kFrameCheck, format_->frameImage != 0);
  CheckItem(kColorCheck, format_->colorPrinter != 0);
  // Only mode 2 offers the width/xUnit choice; modes below 1 hide the frame box; modes other than
  // 1 and 2 also hide the colour box and the width.
  if (mode_ != 2) {
    for (const int id : {kWidthRadio, kXUnitRadio, kXUnitEdit, kXUnitLabel}) ShowItem(id, false);
  }
  if (mode_ < 1) ShowItem(kFrameCheck, false);
  if (mode_ != 1 && mode_ != 2) {
    for (const int id : {kColorCheck, kWidthEdit, kWidthLabel}) ShowItem(id, false);
  }
}

void TPrnSpecsDlg::OnOk() {
  const kernel::Real perCentimetre = 1 / kCentimetresPerInch;
  bool readable = true;
  // Unreadable text clears readable and yields 0, so all four fields are still read and written.
  const auto inches = [&](int id) {
    const std::optional<kernel::Real> cm = kernel::ReadWholeReal(GetItemText(id).substr(0, kLengthTextLimit));
    if (!cm) readable = false;
    return cm.value_or(0) * perCentimetre;
  };
  // The values go into format_ before they are checked, so a rejected OK leaves format_ holding
  // what was typed while the dialog stays open.
  format_->width = inches(kWidthEdit);
  format_->horizontalOffset = inches(kHorizontalEdit);
  format_->verticalOffset = inches(kVerticalEdit);
  format_->xUnit = inches(kXUnitEdit);
  format_->frameImage = IsChecked(kFrameCheck) ? 1 : 0;
  format_->colorPrinter = IsChecked(kColorCheck) ? 1 : 0;
  if (!readable) {
    window_->Msg(kCannotUnderstand);
    return;
  }
  // For example, a width of 0.5 cm is 0.197 inch, below 0.25, so it is out of bounds.
  const bool valid = format_->width >= kSmallestLength && format_->horizontalOffset >= kSmallestLength &&
                     format_->verticalOffset >= kSmallestLength && format_->xUnit > kSmallestUnit;
  if (!valid) {
    window_->Msg(kOutOfBounds);
    return;
  }
  // Whichever radio is not checked gets the negative value, which SetupWindow reads back as
  // unchecked.
  if (!IsChecked(kWidthRadio)) format_->width = -format_->width;
  else format_->xUnit = -format_->xUnit;
  TDlg::OnOk();
}

}  // namespace shell
