// Points chosen by clicking them: the mouse picker of the commands that take their points with
// the mouse, the label of a clicked point dropped into a dialog, and the steps that delete a
// point or a line from a click.
#include <string>

#include "engine/drawn_circles.h"
#include "engine/windows/do_undo_dlg.h"
#include "plane/fill_dlg.h"
#include "plane/geom11_win.h"
#include "platform/modeless_dialogs.h"
#include "platform/modal_loop.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

// PickPoints arms this timer; if it fires before n points are picked, the modal loop ends as timed
// out and the count falls short.
constexpr int kPickTimer = 333;
constexpr int kPickMilliseconds = 15000;
constexpr int kPickPixels = 5;
constexpr int kPromptChars = 110;
constexpr int kPickDone = 1;
constexpr int kMsgNotEnoughVertices = 136;
constexpr int kPointDeletionKind = 141;
constexpr int kLineDeletionKind = 142;
constexpr std::size_t kDialogTextChars = 250;

}  // namespace

// out needs n + 1 slots because a -1 always follows the last point picked: with n = 3, out[0..2]
// hold points and out[3] = -1. The result is 0 only when all n were picked, whether the loop ends
// by timeout or otherwise.
int TGeom11Win::PickPoints(std::span<std::int16_t> out, int n, std::string_view names, int stringId) {
  if (n <= 0 || out.size() < static_cast<std::size_t>(n) + 1) return kMsgNotEnoughVertices;
  const std::string savedTitle = Caption();
  std::string prompt = resources::LoadString(stringId, kPromptChars);
  std::string suffix;
  // With names, the caption reads "prompt: names ---> picked?"; without, "prompt : picked? --->".
  if (!names.empty()) {
    prompt += ": " + std::string(names) + " ---> ";
    suffix = "?";
  } else {
    prompt += " : ";
    suffix = "? --->";
  }
  std::string picked;
  int count = 0;
  out[0] = -1;
  SetCaption(prompt + suffix);
  SetCursor(platform::CursorShape::Arrow);
  // OnMouseDown returns at once while this is set, so presses do nothing and only the loop's
  // mouse-up handler acts.
  pickerActive = 1;

  platform::ModalLoop loop(*this);
  loop.onTimer = [&](int id) {
    if (id == kPickTimer) loop.End(platform::ModalLoop::kTimedOut);
  };
  loop.onMouseUp = [&](const platform::MouseEvent& e) {
    if (e.button != platform::MouseButton::Left) return;
    const kernel::Point2 p{XToWorld(e.x), YToWorld(e.y)};
    // Five pixels expressed in world units of the x axis.
    const int hit = engine::FindPointOfTheWindowNear(tables(), model(), p.x, p.y, kPickPixels * mapping.unitsPerPixelX);
    // A miss writes -1 over the slot that already held the terminator and leaves count as it was.
    out[count] = static_cast<std::int16_t>(hit);
    if (hit < 0) return;
    AppendPointName(picked, hit);
    ++count;
    out[count] = -1;
    // The last pick ends the loop before any comma or caption update.
    if (count == n) {
      loop.End(kPickDone);
      return;
    }
    picked += ",";
    SetCaption(prompt + picked + suffix);
    // Every pick gives the user another 15 seconds.
    KillTimer(kPickTimer);
    SetTimer(kPickTimer, kPickMilliseconds);
  };
  CaptureMouse();
  SetTimer(kPickTimer, kPickMilliseconds);
  loop.Run();
  ReleaseMouse();
  pickerActive = 0;
  // The window can be destroyed during the loop; its timer and caption are touched only if it
  // still exists.
  if (!IsDestroyed()) {
    KillTimer(kPickTimer);
    SetCaption(savedTitle);
  }
  return count == n ? 0 : kMsgNotEnoughVertices;
}

// Non-null only while the fill dialog is visible with its mouse option checked; OnMouseDown then
// sends left clicks here instead of to the tools.
platform::Dialog* TGeom11Win::PickingFillDialog() {
  platform::Dialog* dialog = platform::FindModelessDialog(*this, kFillDialogTemplate);
  return dialog != nullptr && dialog->IsVisible() && dialog->IsChecked(kFillMouse) ? dialog : nullptr;
}

void TGeom11Win::PutPointIntoFillDialog(int p) {
  platform::Dialog* dialog = PickingFillDialog();
  if (dialog == nullptr || p < 0) return;
  std::string text = dialog->GetItemText(kFillVertices);
  AppendPointName(text, p);
  // A name that would take the field past 250 characters is dropped, leaving the field unchanged.
  if (text.size() > kDialogTextChars) return;
  dialog->SetItemText(kFillVertices, text);
  // Selected, a name typed next starts the polygon over; a point clicked next still adds to it.
  dialog->SelectAllText(kFillVertices);
}

void TGeom11Win::PickPointIntoDialog(platform::PointI pixel) {
  kernel::Point2 p;
  PixelToWorld(pixel, p);
  const int hit = engine::FindPointOfTheWindowNear(tables(), model(), p.x, p.y, kPickPixels * mapping.unitsPerPixelX);
  if (hit < 0) return;
  // The fill dialog goes first; construction dialogs get the point only when it is not picking.
  if (PickingFillDialog() != nullptr) {
    PutPointIntoFillDialog(hit);
    return;
  }
  const std::vector<engine::TDoUndoDlg*>& dialogs = constructionDialogs();
  // Walks the list from its end, so only the last visible dialog with a first field gets the name.
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
    engine::TDoUndoDlg* dialog = *it;
    if (dialog == nullptr || !dialog->IsVisible() || !dialog->HasField(0)) continue;
    // Unlike the fill dialog, the old text is cut to 250 characters and the name is still
    // appended.
    std::string text = dialog->GetItemText(engine::kDoUndoFirstEdit).substr(0, kDialogTextChars);
    AppendPointName(text, hit);
    dialog->SetItemText(engine::kDoUndoFirstEdit, text);
    return;
  }
}

// Returns -1 when deletion by redrawing is off, the refusal code if there is one, and otherwise 0
// once the step has run, whatever RunNewStep answers.
int TGeom11Win::DeletePointStep(int i) {
  if (!deletionByRedrawing) return -1;
  if (const int code = PointDeletionRefusal(i); code != 0) return code;
  kernel::ConstructionRecord& step = history().BeginStep(kPointDeletionKind, static_cast<std::int16_t>(i));
  // Only operand 0, the point, is set; the point's name goes into the step's text.
  for (int k = 1; k <= 5; ++k) step.operands[k] = kernel::kNoOperand;
  std::string name;
  AppendPointName(name, i);
  step.text[0] = name;
  RunNewStep();
  return 0;
}

// Operands are the two clicked points and the line; the text holds both names one after the other.
void TGeom11Win::DeleteLineStep(int a, int b, int l) {
  kernel::ConstructionRecord& step = history().BeginStep(kLineDeletionKind, static_cast<std::int16_t>(a),
                                                         static_cast<std::int16_t>(b), static_cast<std::int16_t>(l));
  for (int k = 3; k <= 5; ++k) step.operands[k] = kernel::kNoOperand;
  std::string names;
  AppendPointName(names, a);
  AppendPointName(names, b);
  step.text[0] = names;
  RunNewStep();
}

}  // namespace plane
