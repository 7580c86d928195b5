#include "support/menu_walk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/frame_window.h"
#include "platform/scripted_responder.h"
#include "resources/resource_library.h"
#include "view/qel_win.h"

namespace menu_walk {

namespace {

using resources::MenuItem;

void CollectCommands(const std::vector<MenuItem>& items, std::vector<int>& out) {
  for (const MenuItem& item : items) {
    if (item.kind == MenuItem::Kind::Popup) CollectCommands(item.children, out);
    if (item.kind == MenuItem::Kind::Command) out.push_back(item.id);
  }
}

// The text as the menu shows it, without its mnemonic, trailing dots and accelerator hint.
std::string Plain(std::string text) {
  text = text.substr(0, text.find('\t'));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
    if (text[i] == '&') ++i;
    out += text[i];
  }
  if (out.ends_with("...")) out.resize(out.size() - 3);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool FindPath(const std::vector<MenuItem>& items, int command, std::string& path) {
  for (const MenuItem& item : items) {
    if (item.kind == MenuItem::Kind::Command && item.id == command) {
      path = Plain(item.text);
      return true;
    }
    if (item.kind == MenuItem::Kind::Popup && FindPath(item.children, command, path)) {
      path = Plain(item.text) + " > " + path;
      return true;
    }
  }
  return false;
}

// Marks the clipboard, so that a command that copies anything replaces the mark.
constexpr std::string_view kClipboardMark = "menu walk";

// The check marks of the items, as the window's menu model holds them once asked.
void CollectChecks(const std::vector<MenuItem>& items, std::vector<std::pair<int, bool>>& out) {
  for (const MenuItem& item : items) {
    if (item.kind == MenuItem::Kind::Popup) CollectChecks(item.children, out);
    if (item.kind == MenuItem::Kind::Command) out.emplace_back(item.id, item.checked);
  }
}

// What a user can see of the window and what it keeps, before and after a command.
struct Look {
  kernel::Bytes picture;
  std::string caption;
  std::vector<std::pair<int, bool>> checks;
  int shownWindows = 0;
  std::string activeWindow;
  std::string viewpoint;
  std::string kept;
  std::map<std::string, std::uintmax_t> files;

  bool operator==(const Look&) const = default;
};

kernel::Bytes PictureOf(view::TQELWin& window) {
  window.UpdateMenu();
  platform::Bitmap picture(std::max(window.ClientWidth(), 1), std::max(window.ClientHeight(), 1));
  window.PaintInto(*picture.CreateDC());
  return picture.ToBmp();
}

Look LookOf(view::TQELWin& window, const WindowInState& state) {
  Look look;
  look.picture = PictureOf(window);
  look.caption = window.Caption();
  // Asking each item, as its popup does when it opens, puts its check mark into the model.
  for (const int id : window.menu().CommandIds()) window.QueryCommand(id);
  CollectChecks(window.menu().items(), look.checks);
  look.shownWindows = platform::Application::ShownWindowCount();
  look.activeWindow = platform::Application::ActiveWindowCaption();
  if (state.viewpoint) look.viewpoint = state.viewpoint(window);
  if (state.kept) look.kept = state.kept(window);
  std::error_code ignored;
  if (!state.folder.empty()) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(state.folder, ignored)) {
      look.files[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    }
  }
  return look;
}

bool CheckedIn(const Look& look, int id) {
  return std::find(look.checks.begin(), look.checks.end(), std::pair{id, true}) != look.checks.end();
}

bool ClipboardTouched() {
  return platform::ClipboardText() != std::optional<std::string>(kClipboardMark) || platform::ClipboardHasImage() ||
         platform::ClipboardHasMetafile();
}

// Whether the command's item can be chosen: enabled, in no greyed popup.
bool Offered(view::TQELWin& window, int id) {
  window.UpdateMenu();
  return window.QueryCommand(id).enabled && GreyInModel(window.menu().items(), id) == 0;
}

// Runs the command as a click on its item does, `before` getting the look of the window it was
// chosen from; true when it did anything.
bool RunCommand(view::TQELWin& window, const WindowInState& state, int id, Look& before) {
  platform::CopyTextToClipboard(kClipboardMark);
  // A click on the window's menu brings the window forward.
  if (platform::Application::ActiveWindowCaption() != window.Caption()) window.BringToFront();
  platform::Application::ProcessPendingEvents();
  before = LookOf(window, state);
  {
    platform::ScriptedResponder script;
    if (std::getenv("MENU_WALK_TRACE")) fprintf(stderr, "walk %d\n", id);
    window.DispatchCommand(id);
    if (!script.shown().empty() || window.IsDestroyed()) return true;
  }
  // What shows until the next paint only (a hint) is in the first paint after the command.
  const kernel::Bytes firstPicture = PictureOf(window);
  platform::Application::ProcessPendingEvents();
  const Look after = LookOf(window, state);
  // An option chosen again while it is the chosen one keeps its check mark, as it should.
  return ClipboardTouched() || firstPicture != before.picture || !(after == before) || CheckedIn(before, id);
}

// What a command that did something left is put away rather than the window made again, which
// costs far more: the settled state, and the windows it showed (a second command showing the same
// window would show nothing new), since hiding the window hides its companions.
void PutAway(view::TQELWin& window, const WindowInState& state, const Look& before) {
  if (state.settle) state.settle(window);
  if (platform::Application::ShownWindowCount() != before.shownWindows) {
    window.Hide();
    window.Show();
    platform::Application::ProcessPendingEvents();
  }
}

}  // namespace

std::vector<int> MenuItemsGreyInEveryState(std::string_view menuName, const std::vector<CommandEnabled>& states) {
  std::vector<int> commands;
  CollectCommands(resources::LoadMenu(menuName).items, commands);
  std::vector<int> grey;
  for (const int command : commands) {
    const bool enabled =
        std::any_of(states.begin(), states.end(), [command](const CommandEnabled& state) { return state(command); });
    if (!enabled) grey.push_back(command);
  }
  return grey;
}

std::string MenuPath(std::string_view menuName, int command) {
  return MenuPath(resources::LoadMenu(menuName).items, command);
}

std::string MenuPath(const std::vector<resources::MenuItem>& items, int command) {
  std::string path;
  FindPath(items, command, path);
  return path;
}

int GreyInModel(const std::vector<resources::MenuItem>& items, int id) {
  for (const resources::MenuItem& item : items) {
    if (item.kind == resources::MenuItem::Kind::Command && item.id == id) return item.enabled ? 0 : 1;
    if (item.kind != resources::MenuItem::Kind::Popup) continue;
    const int inside = GreyInModel(item.children, id);
    if (inside >= 0) return inside == 1 || !item.enabled ? 1 : 0;
  }
  return -1;
}

std::vector<std::string> SilentCommands(const WindowInState& state, const std::vector<int>& skip) {
  view::TQELWin* window = state.open();
  std::vector<int> commands;
  CollectCommands(window->menu().items(), commands);
  std::vector<std::string> silent;
  for (const int id : commands) {
    if (std::find(skip.begin(), skip.end(), id) != skip.end()) continue;
    if (!Offered(*window, id)) continue;
    Look before;
    if (!RunCommand(*window, state, id, before)) {
      silent.push_back(std::to_string(id) + " " + MenuPath(window->menu().items(), id));
      continue;
    }
    if (!window->IsDestroyed()) PutAway(*window, state, before);
    const bool changedKept = !window->IsDestroyed() && state.kept && state.kept(*window) != before.kept;
    // A command that changed what the window keeps is chosen once more on the window as it left
    // it: one that sets what is set already (the tessellation shown, the offset every label has)
    // must say so too.
    if (changedKept && Offered(*window, id)) {
      Look again;
      if (!RunCommand(*window, state, id, again)) {
        silent.push_back(std::to_string(id) + " " + MenuPath(window->menu().items(), id) + " (chosen again)");
      } else if (!window->IsDestroyed()) {
        PutAway(*window, state, again);
      }
    }
    if (window->IsDestroyed()) {
      platform::Application::ProcessPendingEvents();
      window = state.open();
      continue;
    }
    // A fresh window for the next command when this one changed what the window keeps or left
    // a window shown that is none of these.
    if (!changedKept && platform::Application::ShownWindowCount() == before.shownWindows) continue;
    if (std::getenv("MENU_WALK_TRACE")) fprintf(stderr, "window made again after %d\n", id);
    window->Destroy();
    platform::Application::ProcessPendingEvents();
    window = state.open();
  }
  window->Destroy();
  platform::Application::ProcessPendingEvents();
  return silent;
}

}  // namespace menu_walk
