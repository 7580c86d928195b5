#pragma once
// Walks a menu of the resources for the tests of the windows' menus: the path of an item, and the
// items that no window state enables.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace menu_walk {

// Answers whether the command is enabled in one state of a window.
using CommandEnabled = std::function<bool(int command)>;

// The command ids of every item of the menu, popups of any depth included, that none of the
// states enables, in menu order.
std::vector<int> MenuItemsGreyInEveryState(std::string_view menuName, const std::vector<CommandEnabled>& states);

// The path of the command's item in the menu without mnemonics, ellipses and accelerator hints
// ("Curved > Sphere > Soddy spheres"); empty when the menu has no such item.
std::string MenuPath(std::string_view menuName, int command);

}  // namespace menu_walk
