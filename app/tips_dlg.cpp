/*
 * Runs the tips box. The constructor fixes the range of string ids, a start tip and a step sharing
 * no factor with the count, so that stepping visits every tip before any repeats. NextTip and
 * PreviousTip move by that step and call ShowTip. Clicking the start-up check box writes the
 * choice to the tips file at once.
 */
#include "app/tips_dlg.h"

#include <cstdio>
#include <cstdlib>

#include "kernel/number_text.h"
#include "kernel/random.h"
#include "resources/resource_library.h"
#include "shell/file_msg_win.h"

namespace app {

namespace {
constexpr std::size_t kTipLimit = 999;
}  // namespace

std::int32_t NextTipId(const TipsData& tips) {
  std::int32_t next = tips.current + tips.step;
  // Valid while step is at most count: first 1800, last 1853 (count 54), current 1850, step 7
  // gives 1857, wrapped to 1803.
  if (next > tips.last) next -= tips.count;
  return next;
}

std::int32_t PreviousTipId(const TipsData& tips) {
  std::int32_t previous = tips.current - tips.step;
  // The reverse of NextTipId: 1803 less 7 is 1796, below 1800, so it becomes 1850.
  if (previous < tips.first) previous += tips.count;
  return previous;
}

TTipsDlg::TTipsDlg(platform::FrameWindow* parent, std::string_view resource, int first, int lastSigned,
                   std::string tipsFile, shell::DlgPosition* position, int startTip, int step)
    : shell::TDlg(parent, resource, position) {
  tips.first = first;
  tips.last = std::abs(lastSigned);
  // At least 1, so the modulo below never divides by zero, even when last is below first.
  tips.count = std::max(1, tips.last - tips.first + 1);
  tips.showAtStart = lastSigned >= 1 ? 1 : 0;
  tips.tipsFile = std::move(tipsFile);
  tips.current = startTip >= 0 ? startTip : tips.first + kernel::Rand31() % tips.count;
  if (step >= 1) {
    tips.step = step;
  } else {
    do {
      // Ends because 1 is always coprime; the step equals count only when count is 1.
      tips.step = kernel::Rand31() % tips.count + 1;
    } while (kernel::Gcd(tips.step, tips.count) != 1);
  }
}

void TTipsDlg::SetupWindow() {
  shell::TDlg::SetupWindow();
  SetItemIcon(kIconItem, resources::LoadString(shell::kProgramIconString, shell::kIconNameChars));
  CheckItem(kShowAtStartCheck, tips.showAtStart != 0);
  ShowTip();
}

void TTipsDlg::ShowTip() {
  // An id without a string shows an empty text.
  const std::string text = resources::HasString(tips.current) ? resources::LoadString(tips.current, kTipLimit) : "";
  SetItemText(kTipTextItem, text);
}

void TTipsDlg::NextTip() {
  tips.current = NextTipId(tips);
  ShowTip();
}

void TTipsDlg::PreviousTip() {
  tips.current = PreviousTipId(tips);
  ShowTip();
}

bool TTipsDlg::OnCommand(int id) {
  switch (id) {
    case kCmdNextTip:
      NextTip();
      return true;
    case kCmdPreviousTip:
      PreviousTip();
      return true;
    default:
      return shell::TDlg::OnCommand(id);
  }
}

void TTipsDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kShowAtStartCheck && what == platform::ControlNotification::Clicked) StoreShowAtStart();
  shell::TDlg::OnNotify(id, what);
}

void TTipsDlg::StoreShowAtStart() {
  tips.showAtStart = IsChecked(kShowAtStartCheck) ? 1 : 0;
  // A file that cannot be written is left alone: the box shows at the next start as before.
  std::FILE* file = std::fopen(tips.tipsFile.c_str(), "wb");
  if (!file) return;
  // The file holds just this one byte, 0 or 1.
  std::fputc(tips.showAtStart, file);
  std::fclose(file);
}

}  // namespace app
