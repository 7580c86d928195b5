#include "support/menu_walk.h"

#include <algorithm>

#include "resources/resource_library.h"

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
  std::string path;
  FindPath(resources::LoadMenu(menuName).items, command, path);
  return path;
}

}  // namespace menu_walk
