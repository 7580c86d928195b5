/*
 * Drives a window kind through its menu commands and checks that what each command builds survives
 * saving and reopening. Walk collects the command ids from the menu and runs each enabled one with
 * RunAsProposed, so every dialog takes its proposed answer. It notes whether the construction
 * steps or the saved file changed. For an outcome that went round, RoundTrip saves, reopens in a
 * fresh window and compares step bytes, point bytes and a second save; UndoneAndRedone then undoes
 * and redoes every step and saves again. Each ScriptedResponder is created around the one action
 * whose dialogs and file choice it answers.
 */
#include "support/figure_roundtrip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/windows/geom10_win.h"
#include "kernel/construction_record.h"
#include "kernel/file_bytes.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dialog.h"
#include "platform/modeless_dialogs.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "shell/file_msg_win.h"
#include "solid/geom_p_win.h"
#include "support/menu_walk.h"
#include "view/qel_win.h"

namespace figure_roundtrip {

namespace {

// Walks depth first in menu order. A popup contributes its children, never itself, so the list
// holds only command ids.
void CollectItemCommands(const std::vector<resources::MenuItem>& items, std::vector<int>& out) {
  for (const resources::MenuItem& item : items) {
    if (item.kind == resources::MenuItem::Kind::Popup) CollectItemCommands(item.children, out);
    if (item.kind == resources::MenuItem::Kind::Command) out.push_back(item.id);
  }
}

// The modeless dialogs of the window now on the screen.
std::vector<platform::Dialog*> ShownDialogs(view::TQELWin& window) {
  std::vector<platform::Dialog*> shown;
  // Only visible dialogs count, so a hidden dialog the window keeps is not treated as newly shown.
  for (platform::Dialog* dialog : platform::ModelessDialogs(window)) {
    if (dialog->IsVisible()) shown.push_back(dialog);
  }
  return shown;
}

// The messages a responder showed, joined.
std::string MessagesOf(const platform::ScriptedResponder& script) {
  std::string text;
  for (const std::string& message : script.Messages()) text += (text.empty() ? "" : "; ") + message;
  return text;
}

// Where the first difference of two byte strings lies, as text.
std::string FirstDifference(const kernel::Bytes& a, const kernel::Bytes& b) {
  // The two-range mismatch stops at the shorter end, so when one string is a prefix of the other
  // the offset equals the prefix's length. For example, 10 equal bytes against 12 give "at byte 10
  // of 10/12".
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return "at byte " + std::to_string(ia - a.begin()) + " of " + std::to_string(a.size()) + "/" +
         std::to_string(b.size());
}

// ROUNDTRIP_KEEP=folder keeps both saves of each round trip that does not hold (the second empty
// when the first did not open).
void Keep(const WindowKind& kind, const std::string& path, const kernel::Bytes& first, const kernel::Bytes& second) {
  // Without the variable nothing is written. Otherwise the file names join the kind's name and the
  // figure's file name, ending in .first and .second.
  const char* keep = std::getenv("ROUNDTRIP_KEEP");
  if (keep == nullptr) return;
  const std::string name = kind.name + "-" + std::filesystem::path(path).filename().string();
  kernel::WriteFileAtomically((std::filesystem::path(keep) / (name + ".first")).string(), first);
  kernel::WriteFileAtomically((std::filesystem::path(keep) / (name + ".second")).string(), second);
}

// Saves the window's figure again under the path; the fault when that gives other bytes than
// `saved`, or empty.
std::string SavedAgain(const WindowKind& kind, view::TQELWin& window, const std::string& path, const kernel::Bytes& saved) {
  std::string fault;
  if (!SaveAs(window, path, fault)) return fault;
  // A failed read leaves the optional empty, which never equals `saved`; the fault then compares
  // against no bytes.
  const std::optional<kernel::Bytes> resaved = kernel::ReadFileBytes(path);
  if (resaved == saved) return fault;
  fault = "saved again to other bytes " + FirstDifference(saved, resaved.value_or(kernel::Bytes{}));
  Keep(kind, path, saved, resaved.value_or(kernel::Bytes{}));
  return fault;
}

// Saves the figure, opens it in a fresh window and compares; the fault, or empty.
std::string RoundTrip(const WindowKind& kind, view::TQELWin& window, const std::string& path) {
  std::string fault;
  // Steps and points are taken before saving, so the reopened figure is compared with the figure
  // in memory. A kind may supply its own point bytes.
  const kernel::Bytes steps = StepBytes(window);
  const kernel::Bytes points = kind.savedPoints ? kind.savedPoints(window) : PointBytes(window);
  if (!SaveAs(window, path, fault)) return fault;
  const std::optional<kernel::Bytes> saved = kernel::ReadFileBytes(path);
  if (!saved) return "not saved";
  view::TQELWin* opened = nullptr;
  {
    // The responder covers only the opening, so any message it collected came from opening the
    // file.
    platform::ScriptedResponder script;
    opened = kind.openFile(path);
    if (!script.Messages().empty()) fault = "opening says: " + MessagesOf(script);
  }
  if (!fault.empty()) Keep(kind, path, *saved, {});
  if (opened == nullptr) return fault.empty() ? "not opened" : fault;
  // The empty branch keeps the fault from opening while still reaching the close below.
  if (!fault.empty()) {
  } else if (opened->fileMsg.fileName != path) {
    fault = "not opened";
  } else if (const kernel::Bytes again = StepBytes(*opened); again != steps) {
    fault = "other steps " + FirstDifference(steps, again);
  } else if (const kernel::Bytes movedPoints = PointBytes(*opened); movedPoints != points) {
    fault = "other points " + FirstDifference(points, movedPoints);
  } else if (typeid(*opened) == typeid(window)) {
    // For a window of the same type, saving the reopened figure must give exactly the bytes first
    // saved.
    fault = SavedAgain(kind, *opened, path, *saved);
  } else if (SaveAs(*opened, path, fault)) {
    // The figure of a special window opens in the window its extension names, which writes its
    // own kind of file: that file opens again to the same bytes.
    const std::optional<kernel::Bytes> first = kernel::ReadFileBytes(path);
    view::TQELWin* second = nullptr;
    {
      platform::ScriptedResponder script;
      second = kind.openFile(path);
    }
    // A failed read of the re-saved file also counts as not opened, since there is nothing to
    // compare.
    if (second == nullptr || !first) {
      fault = "not opened the second time";
    } else {
      fault = SavedAgain(kind, *second, path, *first);
      kind.close(second);
    }
  }
  // Reached on every path past the null check, so a failed round trip leaves no extra window
  // behind.
  kind.close(opened);
  return fault;
}


// Undoes every step of the figure and redoes them all, painted after each as on the screen, and
// saves it again: the fault when that gives other bytes than the figure saved before, or empty.
std::string UndoneAndRedone(const WindowKind& kind, view::TQELWin& window, const std::string& path) {
  // Only windows of this type are checked here; any other kind passes with no fault.
  auto* g = dynamic_cast<engine::TGeomWin*>(&window);
  if (g == nullptr) return {};
  std::string fault;
  // The reference save follows a paint, as each undo and redo below does.
  PaintOnce(window);
  if (!SaveAs(window, path, fault)) return fault;
  const std::optional<kernel::Bytes> before = kernel::ReadFileBytes(path);
  if (!before) return "not saved";
  {
    platform::ScriptedResponder script;
    int undone = 0;
    // Repeats until UndoRedo(0, true) returns 0, counting the calls that did something, so that
    // exactly as many UndoRedo(-1, true) calls follow.
    while (g->UndoRedo(0, true) != 0) {
      PaintOnce(window);
      ++undone;
    }
    for (int k = 0; k < undone; ++k) {
      if (g->UndoRedo(-1, true) == 0) return "undone, not redone";
      PaintOnce(window);
    }
  }
  // The redone figure must save to the very bytes of the save made before undoing.
  fault = SavedAgain(kind, window, path, *before);
  return fault.empty() ? fault : "undone and redone, " + fault;
}

}  // namespace

bool SaveAs(view::TQELWin& window, const std::string& path, std::string& fault) {
  std::error_code ignored;
  // The old file is removed first, so the existence check below proves this save wrote it. A
  // missing file is not an error here.
  std::filesystem::remove(path, ignored);
  platform::ScriptedResponder script;
  script.ChooseFile(path);
  // A figure without a history offers no Save As; File > Save of it unnamed asks the name alike.
  if (window.QueryCommand(shell::kCmdFileSaveAs).enabled) {
    window.DispatchCommand(shell::kCmdFileSaveAs);
  } else {
    window.fileMsg.named = 0;
    window.DispatchCommand(shell::kCmdFileSave);
  }
  // Fails when the script did not finish, an unscripted dialog or message came up, or no file
  // appeared. The messages shown go into the fault.
  if (!script.Finished() || !script.Unexpected().empty() || !std::filesystem::exists(path)) {
    fault = "not saved: " + MessagesOf(script);
    return false;
  }
  return true;
}

namespace {

// Answers as proposed, and shows each modal dialog to a hook first.
class ProposalResponder : public platform::ScriptedResponder {
 public:
  explicit ProposalResponder(const std::function<void(platform::Dialog&)>& beforeEnter) : beforeEnter_(beforeEnter) {
    // Unscripted dialogs take the answer they propose, so any command can run without a script of
    // its own.
    AcceptProposalsWhenUnscripted();
  }
  void DriveDialog(platform::Dialog& dialog) override {
    if (beforeEnter_) beforeEnter_(dialog);
    ScriptedResponder::DriveDialog(dialog);
  }

 private:
  // Held by reference, so the function passed in must outlive the responder, as RunAsProposed's
  // parameter does.
  const std::function<void(platform::Dialog&)>& beforeEnter_;
};

}  // namespace

void PaintOnce(view::TQELWin& window) {
  // At least one pixel each way, so a window with an empty client area still goes through its
  // paint code.
  platform::Bitmap picture(std::max(window.ClientWidth(), 1), std::max(window.ClientHeight(), 1));
  window.PaintInto(*picture.CreateDC());
}

bool RunAsProposed(view::TQELWin& window, int command, const std::function<void(platform::Dialog&)>& beforeEnter) {
  // Dialogs shown before the command are recorded, so only the ones it opened are entered below.
  const std::vector<platform::Dialog*> dialogsBefore = ShownDialogs(window);
  ProposalResponder script(beforeEnter);
  window.DispatchCommand(command);
  // A command that destroys its window ends the run here; Walk then opens a new window.
  if (window.IsDestroyed()) return false;
  // A construction dialog the command showed builds from what it proposes.
  for (platform::Dialog* dialog : ShownDialogs(window)) {
    if (std::find(dialogsBefore.begin(), dialogsBefore.end(), dialog) == dialogsBefore.end()) {
      if (beforeEnter) beforeEnter(*dialog);
      dialog->PressKey(resources::kKeyEnter);
    }
  }
  return !window.IsDestroyed();
}

std::vector<int> MenuCommands(view::TQELWin& window) {
  std::vector<int> commands;
  CollectItemCommands(window.menu().items(), commands);
  return commands;
}

kernel::Bytes StepBytes(view::TQELWin& window) {
  kernel::ByteWriter writer;
  // Windows of other types give no bytes, so their step comparisons always agree.
  if (auto* g = dynamic_cast<engine::TGeom10Win*>(&window)) {
    for (const kernel::ConstructionRecord& step : g->history().steps) kernel::WriteConstructionRecord(writer, step);
  }
  return writer.Take();
}

kernel::Bytes PointBytes(view::TQELWin& window) {
  kernel::ByteWriter writer;
  auto* g = dynamic_cast<engine::TGeom10Win*>(&window);
  if (g == nullptr) return writer.Take();
  const engine::FigureTables& t = g->tables();
  const bool space = dynamic_cast<solid::TGeomPWin*>(&window) != nullptr;
  for (int i = 0; i <= t.last_point; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Writes one existence byte per slot up to the last point, and places only for existing
    // points. Space windows write their three-coordinate places, plane windows their
    // two-coordinate ones.
    writer.U8(t.exists[k]);
    if (t.exists[k] == 0) continue;
    if (space) {
      writer.Point(t.xyz[k]);
    } else {
      writer.Point(t.xy[k]);
    }
  }
  return writer.Take();
}

std::vector<Outcome> Walk(const WindowKind& kind) {
  view::TQELWin* window = kind.open();
  const std::vector<int> commands = MenuCommands(*window);
  std::vector<Outcome> outcomes;
  const bool trace = std::getenv("ROUNDTRIP_TRACE") != nullptr;
  // Starting at kind.first and advancing by kind.step lets a kind cover only a stride of its menu.
  for (std::size_t position = static_cast<std::size_t>(kind.first); position < commands.size();
       position += static_cast<std::size_t>(kind.step)) {
    const int id = commands[position];
    if (std::find(kind.skip.begin(), kind.skip.end(), id) != kind.skip.end()) continue;
    // The menu is refreshed first, so enabled and grey reflect the figure left by earlier
    // commands.
    window->UpdateMenu();
    if (!window->QueryCommand(id).enabled || menu_walk::GreyInModel(window->menu().items(), id) != 0) continue;
    Outcome outcome;
    outcome.command = id;
    outcome.path = menu_walk::MenuPath(window->menu().items(), id);
    if (trace) fprintf(stderr, "roundtrip %s %d %s\n", kind.name.c_str(), id, outcome.path.c_str());
    const kernel::Bytes before = StepBytes(*window);
    // A figure without steps is changed by what its file holds.
    const std::string scratch = (kind.folder / ("before" + kind.extension)).string();
    std::optional<kernel::Bytes> fileBefore;
    // Only a figure without steps gets a before file, since its changes show in what the file
    // holds rather than in its history.
    if (std::string ignored; before.empty() && SaveAs(*window, scratch, ignored)) fileBefore = kernel::ReadFileBytes(scratch);
    const int shownBefore = platform::Application::ShownWindowCount();
    const bool destroyed = !RunAsProposed(*window, id);
    if (destroyed) {
      outcomes.push_back(outcome);
      kind.close(window);
      window = kind.open();
      continue;
    }
    // Pending events are processed so that what the command queued has taken effect before the
    // steps are compared.
    platform::Application::ProcessPendingEvents();
    outcome.changedSteps = StepBytes(*window) != before;
    for (platform::Dialog* dialog : ShownDialogs(*window)) dialog->Hide();
    // The file is compared only when the steps stayed the same.
    if (std::string ignored; fileBefore && !outcome.changedSteps && SaveAs(*window, scratch, ignored))
      outcome.changedFile = kernel::ReadFileBytes(scratch) != fileBefore;
    if (outcome.wentRound()) {
      const std::string path = (kind.folder / ("c" + std::to_string(id) + kind.extension)).string();
      outcome.fault = RoundTrip(kind, *window, path);
      // Undo and redo are checked only after the round trip held; the file is removed either way.
      if (outcome.fault.empty()) outcome.fault = UndoneAndRedone(kind, *window, path);
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
    outcomes.push_back(outcome);
    // The same window is kept only when nothing went round and no window was added; otherwise a
    // fresh window starts the next command.
    if (!outcome.wentRound() && platform::Application::ShownWindowCount() == shownBefore) continue;
    kind.close(window);
    window = kind.open();
  }
  // When no command went round, the figure as it opens is checked instead, so every kind yields at
  // least one round-trip outcome.
  if (std::none_of(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.wentRound(); })) {
    kind.close(window);
    window = kind.open();
    Outcome outcome;
    outcome.path = "the figure as opened";
    outcome.asOpened = true;
    const auto* figure = dynamic_cast<const engine::TGeom10Win*>(window);
    // A window that opens with no steps and no pictures must not offer Save or Save As.
    if (figure != nullptr && figure->history().steps.empty() && figure->pictures.empty()) {
      // A window that opens empty holds nothing a file keeps: it offers no Save.
      if (window->QueryCommand(shell::kCmdFileSave).enabled || window->QueryCommand(shell::kCmdFileSaveAs).enabled)
        outcome.fault = "an empty figure offers Save";
    } else {
      const std::string path = (kind.folder / ("opened" + kind.extension)).string();
      outcome.fault = RoundTrip(kind, *window, path);
      if (outcome.fault.empty()) outcome.fault = UndoneAndRedone(kind, *window, path);
    }
    outcomes.push_back(outcome);
  }
  kind.close(window);
  return outcomes;
}

}  // namespace figure_roundtrip
