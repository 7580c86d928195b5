/*
 * Lists every curved element of the solid, one row per element number from 0 to last_surface, and
 * keeps entries_ as a copy of the row texts so Stale can compare them with fresh descriptions.
 * FillList rebuilds the rows and the copy together. SelectEntry passes a choice through
 * SelectionChanged, which enables the buttons, copies the element's colours into fillColour and
 * penColour, and highlights the element in the window. Each command asks the window to add or take
 * back a step, then refills the list and chooses a row again. Closing hides the dialog and clears
 * the highlight.
 */
#include "solidview/curv_dlg.h"

#include "engine/solid_tables.h"
#include "kernel/face_surface_records.h"
#include "resources/resource_library.h"
#include "shell/col_win.h"
#include "solid/surface_description.h"
#include "solidview/geom_r_win.h"
#include "solidview/solid_display_options.h"

namespace solidview {

namespace {

constexpr int kFillColourRole = 5;
constexpr int kPenColourRole = 6;
constexpr int kStringFill = 124;     // "fill "
constexpr int kStringDrawing = 126;  // "drawing"
constexpr int kStringNotUsed = 162;  // "not used"
constexpr int kListExtent = 1000;

}  // namespace

TCurvDlg::TCurvDlg(TGeomRWin* window) : TDlg(window, "CURVS"), window_(window) {}

void TCurvDlg::SetupWindow() {
  TDlg::SetupWindow();
  FillList();
}

// An index outside 0..last_surface, including -1 for no selection, counts as not shown, so callers
// may pass the list's selection unchecked.
bool TCurvDlg::IsShown(int element) const {
  const engine::SolidTables& s = window_->solid();
  return element >= 0 && element <= s.last_surface &&
         s.surfaces[static_cast<std::size_t>(element)].active != 0;
}

std::string TCurvDlg::EntryOf(int i) const {
  const std::string line = solid::DescribeSurface(window_->stepEngine, i, solid::kSurfaceLineLength);
  return IsShown(i) ? line : resources::LoadString(kStringNotUsed) + ": " + line;
}

void TCurvDlg::FillList() {
  ListSetHorizontalExtent(kCurvDlgList, kListExtent);
  ListClear(kCurvDlgList);
  entries_.clear();
  const int last = window_->solid().last_surface;
  int firstShown = -1;
  // Hidden elements get a row too, so a row's position equals its element number, and SelectEntry
  // can take element numbers.
  for (int i = 0; i <= last; ++i) {
    if (firstShown < 0 && IsShown(i)) firstShown = i;
    entries_.push_back(EntryOf(i));
    ListAdd(kCurvDlgList, entries_.back());
  }
  SelectEntry(firstShown >= 0 ? firstShown : 0);
}

bool TCurvDlg::Stale() const {
  const int last = window_->solid().last_surface;
  // The size test comes first, so the loop below never indexes past entries_.
  if (static_cast<std::size_t>(last + 1) != entries_.size()) return true;
  for (int i = 0; i <= last; ++i) {
    if (entries_[static_cast<std::size_t>(i)] != EntryOf(i)) return true;
  }
  return false;
}

void TCurvDlg::SelectEntry(int position) {
  ListSelect(kCurvDlgList, position);
  SelectionChanged();
}

void TCurvDlg::SelectionChanged() {
  const int i = selectedElement();
  const bool chosen = i >= 0 && i <= window_->solid().last_surface;
  const bool shown = IsShown(i);
  const int mode = window_->display.displayMode;
  // The short-circuit on shown keeps surfaces from being indexed with an out-of-range i.
  const bool fillable = shown && mode != kDotHiddenLines && mode != kShowHiddenLines &&
                        kernel::IsFillableKind(window_->solid().surfaces[static_cast<std::size_t>(i)]);
  EnableItem(kCurvDlgFillColor, fillable);
  for (const int id : {kCurvDlgPenColor, kCurvDlgTransparent, kCurvDlgDelete}) EnableItem(id, shown);
  EnableItem(kCurvDlgUndelete, chosen && !shown);
  // The highlight shows which element the open dialog has chosen: a closed dialog whose list a
  // later step refills marks nothing.
  if (!chosen || closed != 0) {
    window_->HighlightElement(-1);
    return;
  }
  const kernel::SurfaceRecord& r = window_->solid().surfaces[static_cast<std::size_t>(i)];
  // The colours are taken even for a hidden element, and the colour window is brought up to date
  // with them; only the highlight is withheld.
  fillColour = r.colour;
  penColour = static_cast<std::uint16_t>(r.style.a);
  if (!shown) {
    window_->HighlightElement(-1);
    window_->UpdateColorWindow();
    return;
  }
  window_->HighlightElement(i);
  // The colour window shows the new element's colour when it is editing one of ours.
  if (window_->HasColorWindow()) {
    // The colour window is pointed at the new element only when it is editing one of this dialog's
    // two fields, compared by address.
    const std::uint16_t* editing = window_->colorWindow()->currentIndex();
    if (editing == &fillColour) window_->EditColorRole(kStringFill, &fillColour, kFillColourRole, {}, this);
    if (editing == &penColour) window_->EditColorRole(kStringDrawing, &penColour, kPenColourRole, {}, this);
  }
}

void TCurvDlg::Redraw() {
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
}

void TCurvDlg::CmDelete() {
  const int i = selectedElement();
  if (!IsShown(i) || !window_->NewDeleteSurfaceStep(i)) return;
  FillList();
  // The nearest element shown before it, going round from the first to the last.
  const int last = window_->solid().last_surface;
  int at = i;
  for (int k = 0; k <= last; ++k) {
    at = at > 0 ? at - 1 : last;
    if (IsShown(at)) break;
  }
  SelectEntry(at);
}

void TCurvDlg::CmUndelete() {
  const int i = selectedElement();
  if (i < 0 || IsShown(i) || !window_->UndeleteSurface(i)) return;
  FillList();
  SelectEntry(i);
}

void TCurvDlg::CmTransparent() {
  const int i = selectedElement();
  if (i < 0 || i > window_->solid().last_surface) return;
  const bool transparent = window_->solid().surfaces[static_cast<std::size_t>(i)].transparent != 0;
  // Three cases: a shown, opaque element gets a new step. Otherwise the step that made it
  // transparent is taken out when the window can do so. Otherwise a shown element gets a new step.
  // A hidden element with no removable step is left as it is.
  if (IsShown(i) && !transparent) {
    window_->NewOpacityStep(true, i);
    return;
  }
  if (window_->RemoveSurfaceTransparency(i)) {
    Show();
    return;
  }
  // Transparent from the start, not by a step of its own: made opaque by one.
  if (IsShown(i)) window_->NewOpacityStep(true, i);
}

void TCurvDlg::CmLabels() {
  window_->NextLettersMode();
}

void TCurvDlg::CmColor(bool fill) {
  if (fill) {
    window_->EditColorRole(kStringFill, &fillColour, kFillColourRole, {}, this);
  } else {
    window_->EditColorRole(kStringDrawing, &penColour, kPenColourRole, {}, this);
  }
}

void TCurvDlg::CmClose() {
  // The colour window is updated before hiding; the redraw then takes the highlight out of the
  // picture.
  window_->UpdateColorWindow();
  Hide();
  window_->HighlightElement(-1);
  Redraw();
}

bool TCurvDlg::OnCommand(int id) {
  switch (id) {
    case kCurvDlgLabels:
      CmLabels();
      return true;
    case kCurvDlgDelete:
      CmDelete();
      return true;
    case kCurvDlgUndelete:
      CmUndelete();
      return true;
    case kCurvDlgPenColor:
      CmColor(false);
      return true;
    case kCurvDlgFillColor:
      CmColor(true);
      return true;
    case kCurvDlgTransparent:
      CmTransparent();
      return true;
    // The close command and Cancel (via OnCancel) both end in CmClose, so the dialog only hides
    // and is never destroyed here.
    case shell::kCloseCommand:
      CmClose();
      return true;
    default:
      return TDlg::OnCommand(id);
  }
}

void TCurvDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kCurvDlgList && what == platform::ControlNotification::SelectionChanged) SelectionChanged();
}

}  // namespace solidview
