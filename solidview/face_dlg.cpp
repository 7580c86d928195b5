/*
 * Lists the solid's visible faces by their vertex names, numbered or not, and turns the dialog's
 * buttons into steps on the window: add, delete, transparency, subdivide and colour edits through
 * the colour window. The face a user means is found by parsing the list's text back into a vertex
 * list and matching it against the faces, not by its position in the list. Each step made here
 * pushes its kind onto undoKinds_, so Undo takes back only steps from this dialog. After a step
 * the list is refilled and an entry is chosen, which reads the face again and repaints the window.
 */
#include "solidview/face_dlg.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/solid_tables.h"
#include "shell/col_win.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kFaceKind = 380;
constexpr int kOpacityKind = 384;
constexpr int kSubdivideKind = 387;
constexpr int kFaceColourRole = 4;
constexpr int kStringFace = 242;  // "face"
constexpr int kListExtent = 1000;
constexpr std::size_t kTypedChars = 129;
constexpr int kNumberWidth = 3;
constexpr char kNoFaceMark = '~';

// The text upper-cased, without blanks.
std::string Squeezed(std::string text) {
  // Squeezing makes "a b c" and "ABC" parse the same.
  std::erase(text, ' ');
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string FaceEntryText(int face, int lastFace, bool numbered, const std::string& names) {
  if (!numbered) return names;
  // Every number as wide as the largest, so that the sorted list keeps them in order.
  const std::size_t width = std::max<std::size_t>(kNumberWidth, std::to_string(std::max(lastFace, 0)).size());
  std::string number = std::to_string(face);
  // The number is padded with zeros to the width: a lastFace of 1234 gives width 4, so face 7
  // becomes "0007.  names"; with a lastFace of 12 the width stays 3, giving "007".
  number.insert(0, width - std::min(width, number.size()), '0');
  return number + ".  " + names;
}

TFaceDlg::TFaceDlg(TGeomRWin* window) : TDlg(window, "FACES"), window_(window) {}

void TFaceDlg::SetupWindow() {
  TDlg::SetupWindow();
  FillList();
  ShowEntry(0);
}

bool TFaceDlg::IsEditable(int face) const {
  const engine::SolidTables& s = window_->solid();
  if (face < 0 || face > s.last_face) return false;
  const kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(face)];
  return f.visible != 0 && f.count >= 3;
}

std::string TFaceDlg::EntryOf(int i) const {
  const engine::SolidTables& s = window_->solid();
  const kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(i)];
  // A hidden face yields an empty entry, which Entries leaves out.
  if (f.visible == 0) return {};
  std::string names;
  for (int k = 0; k < f.count; ++k) window_->AppendPointName(names, f.vertices[static_cast<std::size_t>(k)]);
  return FaceEntryText(i, s.last_face, !hideNumbers_, names);
}

std::vector<std::string> TFaceDlg::Entries(int locate, int* found) const {
  std::vector<std::string> entries;
  for (int i = 0; i <= window_->solid().last_face; ++i) {
    std::string entry = EntryOf(i);
    if (!entry.empty()) entries.push_back(std::move(entry));
    // Numbered, the list stands in face order: the entry after face `locate` is the next one.
    if (i == locate && found != nullptr) *found = static_cast<int>(entries.size());
  }
  return entries;
}

void TFaceDlg::ShowEntries(std::vector<std::string> entries) {
  ListSetHorizontalExtent(kFaceDlgList, kListExtent);
  // All at once: a model of a thousand faces is listed in one go.
  ListSetRows(kFaceDlgList, entries);
  // The entries are kept so that Follow can compare the next listing against them; fills_ counts
  // the refills.
  entries_ = std::move(entries);
  ++fills_;
}

int TFaceDlg::FillList(int locate) {
  int found = -1;
  ShowEntries(Entries(locate, &found));
  return found;
}

bool TFaceDlg::Follow() {
  std::vector<std::string> entries = Entries(-1, nullptr);
  // Returns false without touching the list when both the texts and the row count are unchanged.
  if (entries == entries_ && ListCount(kFaceDlgList) == static_cast<int>(entries_.size())) return false;
  ShowEntries(std::move(entries));
  ShowEntry(0);
  return true;
}

int TFaceDlg::FindTypedFace() const {
  const std::string typed = GetItemText(kFaceDlgList).substr(0, kTypedChars);
  // Text shorter than two characters, or one beginning with '~', names no face.
  if (typed.size() < 2 || typed[0] == kNoFaceMark) return -1;
  kernel::FaceRecord face;
  // Fewer than two parsed vertices name no face; otherwise faces 0..last_face are searched for one
  // equal to the parsed face.
  if (window_->ParseVertexList(Squeezed(typed), face) < 2) return -1;
  return window_->FindEqualFace(face, window_->solid().last_face);
}

void TFaceDlg::Refill() {
  FillList();
  ShowEntry(0);
}

void TFaceDlg::SelectEntry(int position) {
  ListSelect(kFaceDlgList, position);
  SelectionChanged();
}

void TFaceDlg::ShowEntry(int position) {
  // A position outside the list falls back to the first entry.
  ListSelect(kFaceDlgList, position >= 0 && position < ListCount(kFaceDlgList) ? position : 0);
  ReadSelectedFace();
}

bool TFaceDlg::ReadSelectedFace() {
  selectedFace_ = FindTypedFace();
  // Only a visible face with at least three vertices can be edited; the colour button follows
  // that.
  const bool editable = IsEditable(selectedFace_);
  EnableItem(kFaceDlgColor, editable);
  Repaint();
  if (!editable) return false;
  // The colour is read only once the face is known to be editable, since selectedFace_ may be -1.
  colour = window_->solid().faces[static_cast<std::size_t>(selectedFace_)].colour;
  // A colour window showing this dialog's colour shows the new face's.
  if (EditingColour()) window_->EditColorRole(kStringFace, &colour, kFaceColourRole, {}, this);
  return true;
}

bool TFaceDlg::EditingColour() const {
  return window_->HasColorWindow() && window_->colorWindow()->currentIndex() == &colour;
}

void TFaceDlg::SelectionChanged() {
  if (!ReadSelectedFace()) {
    // With no editable face chosen, the colour window is updated so that it follows the change.
    window_->UpdateColorWindow();
    return;
  }
  // Once this dialog has opened the colour window, it comes back with the next face chosen.
  if (!window_->HasColorWindow() && colourWindowUsed_) {
    // The selection is saved before EditColorRole and restored after it, and focus is returned to
    // the list.
    const int position = ListSelection(kFaceDlgList);
    window_->EditColorRole(kStringFace, &colour, kFaceColourRole, {}, this);
    if (position >= 0) ListSelect(kFaceDlgList, position);
    FocusItem(kFaceDlgList);
  }
}

void TFaceDlg::Repaint() {
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
}

void TFaceDlg::Done(int kind) {
  undoKinds_.push_back(static_cast<std::uint16_t>(kind));
}

void TFaceDlg::CmAdd() {
  const engine::SolidTables& s = window_->solid();
  // A last_face at capacity minus one means the face table is full.
  if (s.last_face >= engine::kFaceCapacity - 1) {
    window_->Msg(engine::kMsgNoMoreRoom);
    return;
  }
  kernel::FaceRecord face;
  const int n = window_->ParseVertexList(Squeezed(GetItemText(kFaceDlgList).substr(0, kTypedChars)), face);
  // Fewer than two vertices, or a face that already exists, gives "nothing to do".
  if (n < 2 || window_->FindEqualFace(face, s.last_face) >= 0) {
    window_->Msg(engine::kMsgNothingToDo);
    return;
  }
  const std::span<const std::uint16_t> vertices(face.vertices.data(), static_cast<std::size_t>(n));
  std::string names;
  for (std::uint16_t v : vertices) window_->AppendPointName(names, v);
  // A positive result means the step was not made, so nothing is recorded and the list stays as it
  // is.
  if (window_->NewFaceStep(vertices, names, -1) > 0) return;
  Done(kFaceKind);
  FillList();
  const int added = window_->solid().last_face;
  // The new entry is found by the text built for the new last face; if it is not found, the last
  // row is chosen.
  const int position = ListFind(kFaceDlgList, FaceEntryText(added, added, !hideNumbers_, names));
  ShowEntry(position >= 0 ? position : ListCount(kFaceDlgList) - 1);
}

void TFaceDlg::CmDelete() {
  const int face = FindTypedFace();
  if (face < 0) {
    window_->Msg(engine::kMsgNothingToDo);
    return;
  }
  if (window_->NewDeleteFaceStep(face) > 0) return;
  Done(kFaceKind);
  // The entry that followed the deleted one is chosen next.
  const int next = FillList(face);
  // With numbers hidden the list need not follow face order, so the first entry is chosen instead
  // of the position FillList returned.
  ShowEntry(hideNumbers_ ? 0 : next);
}

void TFaceDlg::CmUndo() {
  if (undoKinds_.empty()) return;
  // Only a step made here, still the figure's last, is taken back.
  if (window_->UndoRedo(undoKinds_.back(), true) == 0) return;
  undoKinds_.pop_back();
  FillList();
  ShowEntry(0);
}

void TFaceDlg::CmLabels() {
  window_->NextLettersMode();
}

void TFaceDlg::CmColor() {
  if (!IsEditable(selectedFace_)) return;
  window_->EditColorRole(kStringFace, &colour, kFaceColourRole, {}, this);
  colourWindowUsed_ = true;
}

void TFaceDlg::CmTransparent() {
  const int face = FindTypedFace();
  if (!IsEditable(face)) return;
  if (window_->NewOpacityStep(false, face) > 0) return;
  Done(kOpacityKind);
  selectedFace_ = face;
  Repaint();
}

void TFaceDlg::CmSubdivide(bool central) {
  const int face = FindTypedFace();
  if (!IsEditable(face)) {
    window_->Msg(engine::kMsgNothingToDo);
    return;
  }
  const int n = window_->solid().faces[static_cast<std::size_t>(face)].count;
  const int lastPoint = window_->tables().last_point;
  // A central split adds one point; a midpoint split adds n points. Both add up to n faces, e.g. a
  // square needs last_face + 4 within capacity and, split at midpoints, lastPoint + 4 within the
  // limit.
  const bool pointsFull =
      central ? lastPoint >= engine::kLastPointLimit : lastPoint + n > engine::kLastPointLimit;
  if (window_->solid().last_face + n > engine::kFaceCapacity - 1 || pointsFull) {
    window_->Msg(engine::kMsgNoMoreRoom);
    return;
  }
  if (window_->NewSubdivideFaceStep(face, central) > 0) return;
  Done(kSubdivideKind);
  FillList();
  ShowEntry(0);
}

void TFaceDlg::CmSort() {
  // Toggling the numbers changes every entry's text, so the list is rebuilt and the first entry
  // chosen.
  hideNumbers_ = !hideNumbers_;
  FillList();
  SelectEntry(0);
}

void TFaceDlg::CmClose() {
  // The dialog is only hidden, not destroyed; the repaint drops its face highlight and the colour
  // window is updated to follow.
  Hide();
  Repaint();
  window_->UpdateColorWindow();
  window_->BringToFront();
}

bool TFaceDlg::OnCommand(int id) {
  switch (id) {
    case kFaceDlgAdd:
      CmAdd();
      return true;
    case kFaceDlgDelete:
      CmDelete();
      return true;
    case kFaceDlgUndo:
      CmUndo();
      return true;
    case kFaceDlgLabels:
      CmLabels();
      return true;
    case kFaceDlgColor:
      CmColor();
      return true;
    case kFaceDlgTransparent:
      CmTransparent();
      return true;
    case kFaceDlgCentral:
      CmSubdivide(true);
      return true;
    case kFaceDlgMidpoint:
      CmSubdivide(false);
      return true;
    case kFaceDlgSort:
      CmSort();
      return true;
    case shell::kCloseCommand:
      CmClose();
      return true;
    default:
      // Ids not handled here go to TDlg.
      return TDlg::OnCommand(id);
  }
}

void TFaceDlg::OnNotify(int id, platform::ControlNotification what) {
  if (id == kFaceDlgList && what == platform::ControlNotification::SelectionChanged) SelectionChanged();
}

}  // namespace solidview
