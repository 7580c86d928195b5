/*
 * Runs the picture dialog: it fills its fields from a PicturePlacement and the owner's view, and
 * on ok, fill, cut, copy or clear it writes the chosen action to the caller's int. SetupWindow
 * turns the picture's screen extent into centimetres. TransferResults, called from OnOk, turns the
 * entered centimetres back into world units and stores a new placement only when something
 * changed. Cut, copy and clear end the dialog without touching the placement, while fill replaces
 * its rectangle with the view box.
 */
#include "view/meta_dlg.h"

#include <algorithm>
#include <vector>

#include "kernel/number_text.h"
#include "shell/message_numbers.h"
#include "view/qel_winm.h"

namespace view {

namespace {

constexpr int kFieldLimit = 20;
constexpr kernel::Real kSmallestCentimetres = static_cast<kernel::Real>(0.1);
// Turns centimetres back into dots: w cm times this times dpi gives pixels.
constexpr kernel::Real kInchesPerCentimetre = static_cast<kernel::Real>(0.3937007874);

}  // namespace

TMetaDlg::TMetaDlg(TQELWinm* owner, PicturePlacement* placement, int* action, int dpi)
    : TDlg(owner, "METADLG"), owner_(owner), placement_(placement), action_(action), dpi_(std::max(1, dpi)) {}

bool TMetaDlg::ObjectsAvailable() const { return owner_->textItems.objectsAvailable != 0; }

void TMetaDlg::SetupWindow() {
  TDlg::SetupWindow();
  const PicturePlacement& p = *placement_;
  const kernel::Real d = static_cast<kernel::Real>(dpi_);
  // Screen pixels over dots per inch give inches, times 2.54 gives centimetres: 192 pixels at 96
  // dpi shows 5.08. The height is measured from y2's screen row down to y1's.
  const kernel::Real width = (owner_->XToScreen(p.x2) - owner_->XToScreen(p.x1)) * static_cast<kernel::Real>(2.54) / d;
  const kernel::Real height = (owner_->YToScreen(p.y1) - owner_->YToScreen(p.y2)) * static_cast<kernel::Real>(2.54) / d;
  SetTextLimit(kPictureWidthEdit, kFieldLimit);
  SetTextLimit(kPictureHeightEdit, kFieldLimit);
  SetItemText(kPictureWidthEdit, kernel::FormatLD(width, 5, 2));
  SetItemText(kPictureHeightEdit, kernel::FormatLD(height, 5, 2));
  // The size check starts unchecked, so the width and height fields take effect only when the user
  // ticks it.
  CheckItem(kPictureSizeCheck, false);
  CheckItem(kPictureTransparentCheck, p.transparent != 0);
  // Without objects the tie cannot be edited, and TransferResults then leaves the tie at -1.
  if (!ObjectsAvailable()) {
    EnableItem(kPictureObjectList, false);
    EnableItem(kPictureAnchorCheck, false);
    return;
  }
  CheckItem(kPictureAnchorCheck, p.tie >= 0);
  owner_->ObjectName(*this, kPictureObjectList, p.tie);
}

bool TMetaDlg::OnCommand(int id) {
  switch (id) {
    case kPictureActionCut:
    case kPictureActionCopy:
    case kPictureActionClear:
      *action_ = id;
      EndDialog(id);
      return true;
    // Fill sets the rectangle to the whole view box, drops any tie and ends as ok. It skips the
    // checks of TransferResults and reads only the transparent box.
    case kPictureFillButton: {
      PicturePlacement& p = *placement_;
      const kernel::Box2& box = owner_->mapping.box;
      p.transparent = IsChecked(kPictureTransparentCheck) ? 1 : 0;
      p.x1 = box.xmin;
      p.x2 = box.xmax;
      p.y1 = box.ymin;
      p.y2 = box.ymax;
      p.tie = -1;
      *action_ = kPictureActionOk;
      EndDialog(kPictureActionOk);
      return true;
    }
    default:
      return TDlg::OnCommand(id);
  }
}

void TMetaDlg::OnOk() {
  // An invalid entry shows the message and returns without ending the dialog, so the user can
  // correct it.
  if (!TransferResults()) {
    owner_->Msg(shell::kInconsistentData);
    return;
  }
  *action_ = kPictureActionOk;
  TDlg::OnOk();
}

bool TMetaDlg::TransferResults() {
  // Changes are made on a copy and stored only when something differs, so an unchanged dialog
  // leaves the caller's placement untouched.
  PicturePlacement next = *placement_;
  bool changed = false;
  next.transparent = IsChecked(kPictureTransparentCheck) ? 1 : 0;
  changed = next.transparent != placement_->transparent;

  const bool resize = IsChecked(kPictureSizeCheck);
  if (resize) {
    kernel::Real w = 0;
    kernel::Real h = 0;
    if (owner_->ParseNumber(GetItemText(kPictureWidthEdit), w) != 0 ||
        owner_->ParseNumber(GetItemText(kPictureHeightEdit), h) != 0)
      return false;
    // The comparisons are negated so that a NaN fails too; sizes below 0.1 cm are refused.
    if (!(w >= kSmallestCentimetres) || !(h >= kSmallestCentimetres)) return false;
    const kernel::Real d = static_cast<kernel::Real>(dpi_);
    const ViewMapping& m = owner_->mapping;
    // Centimetres become world units through inches, dots and units per pixel: 2.54 cm at 96 dpi
    // is 96 pixels, times unitsPerPixelX. x1 and y2 stay, so the upper left corner is kept.
    next.x2 = next.x1 + kInchesPerCentimetre * d * w * m.unitsPerPixelX;
    next.y1 = next.y2 - kInchesPerCentimetre * d * h * m.unitsPerPixelY;
    // A picture grown past the view's right or lower edge is refused.
    if (next.x2 > m.box.xmax || next.y1 < m.box.ymin) return false;
    changed = true;
  }

  next.tie = -1;
  if (ObjectsAvailable() && IsChecked(kPictureAnchorCheck)) {
    // The list's only object, else the one selected (none leaves the picture untied).
    const int count = ListCount(kPictureObjectList);
    const int at = count == 1 ? 0 : ListSelection(kPictureObjectList);
    const std::vector<std::uint16_t>& objects = owner_->textItems.objectMap;
    // at is checked against both the list and objectMap, so a negative selection or a list longer
    // than the map leaves the tie at -1.
    if (at >= 0 && at < count && static_cast<std::size_t>(at) < objects.size())
      next.tie = objects[static_cast<std::size_t>(at)];
  }
  if (next.tie != placement_->tie) changed = true;

  if (changed) *placement_ = next;
  return true;
}

}  // namespace view
