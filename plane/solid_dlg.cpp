/*
 * Shows the caller's five texts in the dialog's edit fields and starts each opening with the foot
 * choice checked. Clicking either choice moves the focus to its field with the text selected. On
 * OK the texts are written back, each cut to the limit, and the choice is stored as 1 or 2.
 */
#include "plane/solid_dlg.h"

#include <algorithm>
#include <array>

namespace plane {

namespace {

// The order matches the edit ids 211 to 215, so field i belongs to kSolidBaseEdit + i.
std::array<std::string*, 5> Fields(SolidBaseTexts& t) { return {&t.base, &t.altitude, &t.foot, &t.xOffset, &t.yOffset}; }

}  // namespace

TSolidDlg::TSolidDlg(platform::FrameWindow* parent, std::string_view resource, int* choice, int textLimit,
                     SolidBaseTexts* texts)
    : TDlg(parent, resource), choice_(choice), textLimit_(textLimit), texts_(texts) {}

void TSolidDlg::SetupWindow() {
  TDlg::SetupWindow();
  if (texts_ != nullptr) {
    const auto fields = Fields(*texts_);
    for (int i = 0; i < 5; ++i) {
      // textLimit counts the end of the text, so a limit of 8 allows 7 characters; a limit of zero
      // or less gives 0.
      SetTextLimit(kSolidBaseEdit + i, std::max(0, textLimit_ - 1));
      SetItemText(kSolidBaseEdit + i, *fields[static_cast<std::size_t>(i)]);
    }
  }
  // Every opening starts from the foot of the altitude, whatever was chosen before.
  CheckItem(kSolidFootChoice, true);
  CheckItem(kSolidOffsetChoice, false);
}

void TSolidDlg::OnNotify(int id, platform::ControlNotification what) {
  // A choice clicked: its field, ready to be typed over.
  if (what != platform::ControlNotification::Clicked || (id != kSolidFootChoice && id != kSolidOffsetChoice)) return;
  // The offset choice focuses only the x offset field.
  const int edit = id == kSolidFootChoice ? kSolidFootEdit : kSolidXOffsetEdit;
  FocusItem(edit);
  SelectAllText(edit);
}

void TSolidDlg::OnOk() {
  if (texts_ != nullptr) {
    const auto fields = Fields(*texts_);
    const std::size_t limit = static_cast<std::size_t>(std::max(0, textLimit_ - 1));
    for (int i = 0; i < 5; ++i) *fields[static_cast<std::size_t>(i)] = GetItemText(kSolidBaseEdit + i).substr(0, limit);
  }
  // If the foot choice is not checked, the result is 2.
  if (choice_ != nullptr) *choice_ = IsChecked(kSolidFootChoice) ? 1 : 2;
  TDlg::OnOk();
}

}  // namespace plane
