/*
 * Dialog for building a solid from the polyhedron library. The user picks a family and an entry of
 * its list, types the edge text and, optionally, a centre point, and gives the side count n for
 * the n-prism and n-antiprism; the dialog then asks the window to build the step. SetupWindow sets
 * the defaults and then fills the list. Choosing a family refills the list, and every selection
 * change updates which controls are shown. Each successful build pushes its step kind onto a
 * stack, and Undo pops that stack through the window's UndoRedo.
 */
#include "solid/poly_lib_dlg.h"

#include <string>

#include "engine/figure_tables.h"
#include "kernel/number_text.h"
#include "resources/resource_library.h"
#include "solid/geom_p_win.h"
#include "solid/library_catalogue.h"
#include "solid/library_solid_tables.h"

namespace solid {

namespace {

constexpr std::size_t kEdgeChars = 255;
constexpr std::size_t kCentreChars = 30;
constexpr std::size_t kNChars = 20;
constexpr int kFewestSides = 3;
constexpr int kMostSides = 24;
constexpr int kStringFace = 242;
// The window's font of tables and lists.
constexpr int kListFontSlot = 6;

std::string Word(int id) { return resources::LoadString(id, 255); }

// A family can be chosen once the library holds the tables of its solids.
bool FamilyAvailable(int family) {
  // A family counts as present when the library holds its first solid, item 0.
  return FindLibrarySolid(LibraryItemCode(family, 0)) != nullptr;
}

}  // namespace

TPolyLibDlg::TPolyLibDlg(TGeomPWin* window) : TDlg(window, "POLYLIB"), window_(window) {}

void TPolyLibDlg::SetupWindow() {
  TDlg::SetupWindow();
  // Each time the dialog opens, the family starts at Platonic, and the buttons of families the
  // library lacks are disabled.
  family_ = kPlatonic;
  for (int f = 0; f < kLibraryFamilyCount; ++f) {
    CheckItem(kPolyLibFirstFamily + f, f == family_);
    EnableItem(kPolyLibFirstFamily + f, FamilyAvailable(f));
  }
  SetTextLimit(kPolyLibEdge, static_cast<int>(kEdgeChars));
  SetTextLimit(kPolyLibCentre, static_cast<int>(kCentreChars));
  SetTextLimit(kPolyLibN, static_cast<int>(kNChars));
  SetItemText(kPolyLibEdge, "1.00");
  std::string last;
  // The centre field starts with the name of the figure's last point.
  window_->AppendPointName(last, window_->tables().last_point);
  SetItemText(kPolyLibCentre, last);
  SetItemText(kPolyLibN, "7");
  for (const int id : {kPolyLibMirror, kPolyLibAllFacesSame, kPolyLibUseCentre}) CheckItem(id, false);
  FillList();
  UpdateControls();
}

void TPolyLibDlg::FillList() {
  // The list takes the window's list font afresh, as it stands when the family is chosen.
  SetItemFont(kPolyLibList, window_->SlotFont(kListFontSlot));
  ListClear(kPolyLibList);
  const int count = kLibraryFamilies[static_cast<std::size_t>(family_)].count;
  for (int i = 0; i < count; ++i) ListAdd(kPolyLibList, LibraryItemText(family_, i, &Word));
  // The list starts with its first entry selected.
  ListSelect(kPolyLibList, 0);
}

void TPolyLibDlg::CmFamily(int family) {
  // An out-of-range or unavailable family is ignored, and the current list stays as it is.
  if (family < 0 || family >= kLibraryFamilyCount || !FamilyAvailable(family)) return;
  family_ = family;
  FillList();
  UpdateControls();
}

void TPolyLibDlg::SelectSolid(int position) {
  ListSelect(kPolyLibList, position);
  UpdateControls();
}

int TPolyLibDlg::SelectedIndex() const {
  const int count = ListCount(kPolyLibList);
  if (count <= 0) return -1;
  // A one-entry list counts as selected at position 0 without asking the list.
  return count == 1 ? 0 : ListSelection(kPolyLibList);
}

void TPolyLibDlg::UpdateControls() {
  // Calls made before the dialog's controls exist do nothing.
  if (!IsCreated()) return;
  const int p = SelectedIndex();
  ShowItem(kPolyLibMirror, IsChiralSelection(family_, p));
  const bool askN = IsNSelection(family_, p);
  ShowItem(kPolyLibN, askN);
  ShowItem(kPolyLibNLabel, askN);
  EnableItem(kPolyLibUndo, CeUndo());
}

int TPolyLibDlg::CmBuild() {
  const int p = SelectedIndex();
  // With nothing selected, nothing is built and 0 is returned.
  if (p < 0) return 0;
  const std::string edge = GetItemText(kPolyLibEdge).substr(0, kEdgeChars);
  int centre = -1;
  if (IsChecked(kPolyLibUseCentre)) {
    centre = window_->FindPointByName(GetItemText(kPolyLibCentre).substr(0, kCentreChars));
    if (centre < 0) {
      window_->Msg(engine::kMsgCouldNotFind);
      return engine::kMsgCouldNotFind;
    }
  }
  // The dialog's colour is passed only when all faces are to be the same; otherwise -1 is passed.
  const int colourArg = IsChecked(kPolyLibAllFacesSame) ? colour : -1;
  const int g = LibraryGlobalIndex(family_, p);
  const std::uint16_t kind = LibraryKindTable[static_cast<std::size_t>(g)];
  // Recorded before the build, so the first successful build can note whether steps already
  // existed.
  const bool stepsBefore = !window_->history().steps.empty();
  int code = 0;
  if (g == kNPrismIndex || g == kNAntiprismIndex) {
    int n = 0;
    // n must read as a whole number from 3 to 24; for example "2" gives the out-of-bounds message,
    // and the step is not built.
    if (!kernel::ReadWholeNumber(GetItemText(kPolyLibN).substr(0, kNChars), n)) {
      window_->Msg(engine::kMsgCannotUnderstand);
      return engine::kMsgCannotUnderstand;
    }
    if (n < kFewestSides || n > kMostSides) {
      window_->Msg(engine::kMsgOutOfBounds);
      return engine::kMsgOutOfBounds;
    }
    code = window_->BuildLibraryPolyhedronEx(kind, edge, n, colourArg, centre);
  } else {
    bool mirror = false;
    // The icosihemidodecahedron is always built mirrored, and other chiral solids follow the
    // mirror box; all remaining solids are built unmirrored.
    if (g == kIcosihemidodecahedronIndex) {
      mirror = true;
    } else if (IsChiralSelection(family_, p)) {
      mirror = IsChecked(kPolyLibMirror);
    }
    code = window_->BuildLibraryPolyhedron(kind, edge, colourArg, mirror, centre);
  }
  // A failed build leaves the undo stack and the controls untouched.
  if (code > 0) return code;
  // earlierSteps_ is set only on the first push. With one kind left, Undo stays enabled only when
  // history had steps before that build, so a build made into an empty history cannot be undone
  // from here.
  if (undoKinds_.empty()) earlierSteps_ = stepsBefore;
  undoKinds_.push_back(kind);
  UpdateControls();
  return 0;
}

bool TPolyLibDlg::CeUndo() const {
  return undoKinds_.size() > 1 || (undoKinds_.size() == 1 && earlierSteps_);
}

void TPolyLibDlg::CmUndo() {
  if (undoKinds_.empty()) return;
  // Asks the window to undo the kind on top of the stack, then pops that kind.
  window_->UndoRedo(undoKinds_.back(), true);
  undoKinds_.pop_back();
  UpdateControls();
}

void TPolyLibDlg::CmColor() { window_->EditColorRole(kStringFace, &colour, kStringFace, {}, this); }

void TPolyLibDlg::CmClose() {
  // The colour window is refreshed before the dialog is hidden; the dialog itself is hidden, not
  // destroyed.
  window_->UpdateColorWindow();
  Hide();
}

bool TPolyLibDlg::OnCommand(int id) {
  switch (id) {
    case kPolyLibBuild: CmBuild(); return true;
    case kPolyLibUndo:
      // The Undo command is checked again against CeUndo, so a stale button cannot undo past the
      // rule.
      if (CeUndo()) CmUndo();
      return true;
    case kPolyLibColor: CmColor(); return true;
    // Command 2 closes the dialog in the same way as the Close command.
    case 2: CmClose(); return true;
    default: return TDlg::OnCommand(id);
  }
}

void TPolyLibDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kPolyLibList && what == platform::ControlNotification::SelectionChanged) {
    UpdateControls();
  } else if (id >= kPolyLibFirstFamily && id < kPolyLibFirstFamily + kLibraryFamilyCount &&
             what == platform::ControlNotification::Clicked) {
    // A family button's id minus the first family id gives the family index.
    CmFamily(id - kPolyLibFirstFamily);
  }
}

}  // namespace solid
