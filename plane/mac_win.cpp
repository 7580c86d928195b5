// The commands of Edit > Macro and Edit > Import, their enablers, and what the macro layer keeps
// of the curve lists.
#include "plane/mac_win.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "engine/figure_tables.h"
#include "plane/conic_inventories.h"
#include "platform/dialog.h"
#include "platform/modeless_dialogs.h"
#include "resources/resource_library.h"
#include "shell/author_data.h"
#include "shell/child_windows.h"

namespace plane {

namespace {

constexpr int kStringNoname = 29;
constexpr int kStringMacro = 141;
constexpr int kStringAttach = 229;
constexpr std::size_t kTitleWordChars = 50;
// A macro window opens this far lower than the others, in steps of 20 pixels.
constexpr int kMacroWindowSteps = 5;
constexpr int kMacroWindowStep = 20;

}  // namespace

// Every entry starts at -1, meaning no target object stands for it yet.
TMacWin::TMacWin(platform::FrameWindow* parent, std::string_view title)
    : TGeom11Win(parent, title), pointMap(engine::kPointCapacity, -1),
      lineMap(engine::kLastLineLimit + 1, -1),
      circleMap(engine::kLastCircleLimit + 1, -1) {}

// Unlinking here too leaves no pointer to this window in its target or linked windows when it is
// deleted without OnDestroy.
TMacWin::~TMacWin() {
  Unlink();
}

void TMacWin::OnDestroy() {
  // A second Unlink from the destructor finds the list empty and linkedParent null, so it does
  // nothing.
  Unlink();
  TGeom11Win::OnDestroy();
}

void TMacWin::Unlink() {
  // The list is emptied before the loop, so a linked window unlinking itself while it is destroyed
  // cannot erase from the list being walked; its linkedParent is already null as well.
  const std::vector<TMacWin*> linked = std::exchange(linkedWindows, {});
  for (TMacWin* window : linked) {
    window->linkedParent = nullptr;
    // A shown linked window only loses its target; only hidden ones close with it.
    if (!window->hiddenWithTarget) continue;
    // Out of sight, it closes with this window: one owned by a frame is freed by the frame as any
    // closed window, one that has no owner is freed here.
    window->hiddenWithTarget = false;
    const bool owned = window->parent() != nullptr;
    window->Destroy();
    if (!owned) delete window;
  }
  // This window also takes itself out of its own target's list.
  if (linkedParent != nullptr) std::erase(linkedParent->linkedWindows, this);
  linkedParent = nullptr;
}

bool TMacWin::QueryClose() {
  // Only hidden linked windows that still exist are asked here; any refusal stops this window from
  // closing.
  for (TMacWin* window : linkedWindows) {
    if (!window->hiddenWithTarget || window->IsDestroyed()) continue;
    if (!window->CanClose()) return false;
    // Answered once: the program's end does not ask again about the window that closes with this one.
    window->ClearModified();
  }
  return TGeom11Win::QueryClose();
}

void TMacWin::UpdateCaption(bool saving, std::string_view extraText) {
  // While a save runs the caption says so, as in any window.
  if (macroWindow && !saving && !macroCaption.empty()) {
    SetCaption(macroCaption);
    return;
  }
  TGeom11Win::UpdateCaption(saving, extraText);
}

void TMacWin::PlaceMacroWindow() {
  // Seeded once per run from std::random_device and kept across calls.
  static std::minstd_rand lowering{std::random_device{}()};
  const int w = fileMsg.defaultSize;
  // One of five heights: defaultTop plus 0, 20, 40, 60 or 80 pixels.
  const int y = fileMsg.defaultTop + kMacroWindowStep * static_cast<int>(lowering() % kMacroWindowSteps);
  // With a defaultSize of 400 the window starts 400 across and is 300 by 300.
  MoveTo({w, y, 3 * w / 4, 3 * w / 4});
  RebuildMacroCaption();
  UpdateCaption(false);
}

void TMacWin::AdoptLinkedWindow(TMacWin& window) {
  // Both ends of the link are set: the window's target and this window's list.
  window.linkedParent = this;
  linkedWindows.push_back(&window);
}

void TMacWin::HideLinkedWindows() {
  for (TMacWin* window : linkedWindows) {
    if (window->IsDestroyed() || !window->IsCreated()) continue;
    // Its modeless dialogs and tool dialogs are hidden along with it; the flag then lets Unlink
    // and QueryClose treat it as closing with this window.
    for (platform::Dialog* dialog : platform::ModelessDialogs(*window)) dialog->Hide();
    window->HideToolDialogs();
    window->Hide();
    window->hiddenWithTarget = true;
  }
}

bool TMacWin::ShowHiddenLinkedWindow(bool macro) {
  for (TMacWin* window : linkedWindows) {
    // The first hidden window of the asked kind is shown; its file's hidden mark is cleared as
    // well.
    if ((macro ? window->macroWindow : window->sourceWindow) == 0 || !window->hiddenWithTarget || window->IsDestroyed())
      continue;
    window->hiddenWithTarget = false;
    window->fileMsg.hidden = 0;
    window->Show();
    window->BringToFront();
    return true;
  }
  return false;
}

std::string TMacWin::LinkedWindowTitle(bool macro) {
  return resources::LoadString(kStringNoname, kTitleWordChars) + "[" +
         resources::LoadString(macro ? kStringMacro : kStringAttach, kTitleWordChars) + "]";
}

void TMacWin::StartLinkedWindow(TMacWin& window, int slot, bool macro) {
  // The slot is marked taken in the window table before the window is linked and created.
  shell::ChildWindows()[static_cast<std::size_t>(slot)] = 1;
  window.slotIndex = slot;
  window.macroWindow = macro ? 1 : 0;
  window.sourceWindow = macro ? 0 : 1;
  AdoptLinkedWindow(window);
  window.Create();
  window.fileMsg.version = fileMsg.version;
  window.Show();
}

void TMacWin::ClearFigure() {
  TGeom11Win::ClearFigure();
  SetMacroStepRange({});
}

void TMacWin::DropCurveListHead(int k, int n) {
  ConicInventories* lists = conicLists();
  // Nothing is dropped without lists or when n is not positive; an n past the list's size empties
  // it. k selects two-foci (0), three-point (1) or five-point (2); other values do nothing.
  if (lists == nullptr || n <= 0) return;
  const auto drop = [n](auto& list) {
    list.erase(list.begin(), list.begin() + std::min<std::ptrdiff_t>(n, static_cast<std::ptrdiff_t>(list.size())));
  };
  switch (k) {
    case 0: drop(lists->twoFoci); break;
    case 1: drop(lists->threePoint); break;
    case 2: drop(lists->fivePoint); break;
    default: break;
  }
}

namespace {

// Two records of a curve list define the same conic: the same points, colour and kind (and the
// same eccentricity text); what drawing works out from them does not count.
bool SameConic(const ConicDefinition& a, const ConicDefinition& b) {
  // The comparison uses the fields ReadDefinition gives, so values that drawing works out and
  // keeps in the record do not count.
  const ConicDefinitionFields x = ReadDefinition(a);
  const ConicDefinitionFields y = ReadDefinition(b);
  return x.points == y.points && x.colour == y.colour && x.code == y.code && x.text == y.text;
}

bool SameConic(const kernel::ConicRecord& a, const kernel::ConicRecord& b) {
  // Five-point records match on their point slots and drawing word.
  return a.point_slots == b.point_slots && a.drawing_word == b.drawing_word;
}

// Takes one record like each of `records` out of the list, wherever it stands.
template <typename Record>
void TakeOutRecords(std::vector<Record>& list, const std::vector<Record>& records) {
  // Each record removes at most one match, so two equal records remove two; a record with no match
  // is skipped.
  for (const Record& record : records) {
    const auto found = std::find_if(list.begin(), list.end(), [&record](const Record& r) { return SameConic(r, record); });
    if (found != list.end()) list.erase(found);
  }
}

template <typename Record>
void PutRecordsAtHead(std::vector<Record>& list, const std::vector<Record>& records) {
  // The records go back at the head in the order they had there.
  list.insert(list.begin(), records.begin(), records.end());
}

}  // namespace

void TMacWin::GiveCurveListHeadsToLastStep(const std::array<int, 3>& added) {
  const ConicInventories* lists = conicLists();
  if (lists == nullptr || (added[0] <= 0 && added[1] <= 0 && added[2] <= 0)) return;
  const auto head = [](const auto& list, int n) {
    using List = std::decay_t<decltype(list)>;
    // The count is clamped: a negative n gives an empty list and n=5 on a list of 3 gives all
    // three.
    return List(list.begin(), list.begin() + std::clamp<std::ptrdiff_t>(n, 0, static_cast<std::ptrdiff_t>(list.size())));
  };
  // The heads are copied now and captured by value, so Undo and Redo work from this snapshot
  // whatever the lists hold later.
  ConicInventories records;
  records.twoFoci = head(lists->twoFoci, added[0]);
  records.threePoint = head(lists->threePoint, added[1]);
  records.fivePoint = head(lists->fivePoint, added[2]);
  engine::SideEffect effect;
  effect.undo = [this, records] {
    // The lists are looked up again at each Undo and Redo; a window that has none by then is left
    // alone.
    if (ConicInventories* now = conicLists(); now != nullptr) {
      TakeOutRecords(now->twoFoci, records.twoFoci);
      TakeOutRecords(now->threePoint, records.threePoint);
      TakeOutRecords(now->fivePoint, records.fivePoint);
    }
  };
  effect.redo = [this, records] {
    if (ConicInventories* now = conicLists(); now != nullptr) {
      PutRecordsAtHead(now->twoFoci, records.twoFoci);
      PutRecordsAtHead(now->threePoint, records.threePoint);
      PutRecordsAtHead(now->fivePoint, records.fivePoint);
    }
  };
  history().AddSideEffect(std::move(effect));
}

void TMacWin::AfterTargetChange(TMacWin& target) {
  target.Update(true);
  target.wing.pictureValid = 0;
  target.Invalidate(false);
  target.RefreshConstructionDialogs();
  target.SetupMenuChecks(false);
  target.FigureChanged();
  SetupMenuChecks(false);
}

int TMacWin::ApplyCommand(bool reapply, bool mouse) {
  // A failed password check, or a window that is not a linked macro window, returns -1 with no
  // message.
  if (!CheckPassword(shell::kGuardHistory)) return -1;
  if (!macroWindow || linkedParent == nullptr) return -1;
  const int chosen = ChooseMacroPoints(reapply, mouse);
  if (chosen != 0) {
    // Only a positive choice is shown as a message; -1 (cancelled) goes back silently.
    if (chosen > 0) Msg(chosen);
    return chosen;
  }
  const int result = ApplyMacro();
  if (result > 0) Msg(result);
  return result;
}

bool TMacWin::OnCommand(int id) {
  switch (id) {
    case kCmdOpenMacroWindow:
      // From a macro window this does nothing; a hidden macro window is shown again before a new
      // one is opened.
      if (!macroWindow && !ShowHiddenLinkedWindow(true)) OpenMacroWindow();
      return true;
    case kCmdApplyMacro: ApplyCommand(false, false); return true;
    case kCmdApplyMacroMouse: ApplyCommand(false, true); return true;
    case kCmdReapplyMacro: ApplyCommand(true, false); return true;
    case kCmdUndoMacro:
      if (macroWindow && linkedParent != nullptr) {
        // Any nonzero result of Undo is shown, where Apply and Attach show only positive ones.
        if (const int result = UndoMacro(); result != 0) Msg(result);
      }
      return true;
    case kCmdOpenSourceWindow:
      if (!sourceWindow && !ShowHiddenLinkedWindow(false)) OpenSourceWindow();
      return true;
    case kCmdAttach:
    case kCmdAttachMouse:
      if (sourceWindow && linkedParent != nullptr) {
        if (const int result = AttachImport(id == kCmdAttachMouse); result > 0) Msg(result);
      }
      return true;
    case kCmdUndoAttach:
      if (sourceWindow && linkedParent != nullptr) {
        if (const int result = UndoAttach(); result != 0) Msg(result);
      }
      return true;
    default: return TGeom11Win::OnCommand(id);
  }
}

}  // namespace plane
