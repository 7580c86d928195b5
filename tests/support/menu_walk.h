#pragma once
// Walks a menu of the resources for the tests of the windows' menus: the path of an item, the
// items that no window state enables, and the items that, run while enabled, do nothing a user
// can see.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/resource_script.h"

namespace view {
class TQELWin;
}

namespace menu_walk {

// Answers whether the command is enabled in one state of a window.
using CommandEnabled = std::function<bool(int command)>;

// The command ids of every item of the menu, popups of any depth included, that none of the
// states enables, in menu order.
std::vector<int> MenuItemsGreyInEveryState(std::string_view menuName, const std::vector<CommandEnabled>& states);

// The path of the command's item in the menu without mnemonics, ellipses and accelerator hints
// ("Curved > Sphere > Soddy spheres"); empty when the menu has no such item.
std::string MenuPath(std::string_view menuName, int command);
// The same in a window's menu model.
std::string MenuPath(const std::vector<resources::MenuItem>& items, int command);

// 1 when the command's item lies in a greyed popup (or is greyed itself) of the menu model, 0 when
// not, -1 when the items do not hold it.
int GreyInModel(const std::vector<resources::MenuItem>& items, int id);

// One kind of window in one state, for SilentCommands.
struct WindowInState {
  // Makes the window in that state, shown; the walk destroys it and makes it again after a
  // command that changed what it keeps or left a window shown.
  std::function<view::TQELWin*()> open;
  // What the window keeps beyond what shows (its figure, its settings) as text.
  std::function<std::string(view::TQELWin&)> kept;
  // Where the window looks from (its view, its observer) as text: a command that moves it did
  // something even where the picture stays as it was (an empty figure zoomed), and the walk goes
  // on with the window as the command left it; may be empty.
  std::function<std::string(view::TQELWin&)> viewpoint;
  // Puts away what a command that did something may leave behind without making the window
  // another for the next command (the modified mark, tool dialogs left open), so the walk need not
  // make the window again; may be empty.
  std::function<void(view::TQELWin&)> settle;
  // A folder whose files a command may write (the settings folder).
  std::filesystem::path folder;
};

// Runs every command of the window's menu that is offered (enabled, in no greyed popup) as its
// item does, with every message box, dialog, file, print and font dialog and modal loop answered
// by Cancel, and gives "id path" for each that did nothing: showed none of those, made, showed or
// hid no window, and left the picture (as the first paint after the command shows it and as it
// stands once the events are handled), the window that has the keyboard, the caption, the check
// marks, the clipboard, the files of the folder, the viewpoint and what the window keeps as they
// were. Each command is chosen from the window brought to the front, as a click on its menu brings
// it. An option chosen again while it is the chosen one (its item checked before and after) is not
// counted. A command that changed what the window keeps is chosen a second time on the window as
// it left it, and given as "id path (chosen again)" when that did nothing. `skip` are commands not
// to run.
std::vector<std::string> SilentCommands(const WindowInState& window, const std::vector<int>& skip = {});

}  // namespace menu_walk
