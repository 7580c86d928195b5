/*
 * Keeps a window's menu tree editable both by command id and by position. Id lookups go through a
 * cached map from each id to its first command item in a depth-first walk from the bar.
 * FindMutable rebuilds that map lazily whenever the layout revision has moved since it was last
 * built. Position lookups walk popup children by index from the bar. Every edit bumps the revision
 * through Touch, and edits to texts or to which items exist go through TouchLayout, which also
 * invalidates the id map.
 */
#include "platform/menu.h"

namespace platform {
namespace {

// The first command item of each id, in the order a walk of the tree from the bar meets them.
void IndexIn(std::vector<resources::MenuItem>& items, std::unordered_map<int, resources::MenuItem*>& index) {
  for (resources::MenuItem& item : items) {
    // emplace keeps an existing entry, so when an id repeats, every id lookup resolves to the
    // earliest item in walk order.
    if (item.kind == resources::MenuItem::Kind::Command) index.emplace(item.id, &item);
    if (item.kind == resources::MenuItem::Kind::Popup) IndexIn(item.children, index);
  }
}

// Removes only the first matching command in the same depth-first order that IndexIn uses, and
// reports whether one was found.
bool RemoveIn(std::vector<resources::MenuItem>& items, int id) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->kind == resources::MenuItem::Kind::Command && it->id == id) {
      // erase invalidates the loop's iterator, so the function must return straight after it.
      items.erase(it);
      return true;
    }
    if (it->kind == resources::MenuItem::Kind::Popup && RemoveIn(it->children, id)) return true;
  }
  return false;
}

void CollectIds(const std::vector<resources::MenuItem>& items, std::vector<int>& ids) {
  for (const resources::MenuItem& item : items) {
    if (item.kind == resources::MenuItem::Kind::Command) ids.push_back(item.id);
    if (item.kind == resources::MenuItem::Kind::Popup) CollectIds(item.children, ids);
  }
}

}  // namespace

// The map holds pointers into items_, which go stale when items are added, removed or moved. It is
// therefore rebuilt whenever layoutRevision_ differs from the revision it was built at.
resources::MenuItem* Menu::FindMutable(int id) {
  // built covers a fresh or copied index, whose layout 0 would otherwise match a layout revision
  // that is still 0.
  if (!index_.built || index_.layout != layoutRevision_) {
    index_.items.clear();
    IndexIn(items_, index_.items);
    index_.layout = layoutRevision_;
    index_.built = true;
  }
  const auto found = index_.items.find(id);
  return found == index_.items.end() ? nullptr : found->second;
}

// Casts away const so that read-only lookups share the lazy rebuild; the index is the only state
// this changes.
const resources::MenuItem* Menu::Find(int id) const { return const_cast<Menu*>(this)->FindMutable(id); }

bool Menu::Check(int id, bool checked) {
  resources::MenuItem* item = FindMutable(id);
  if (!item) return false;
  // The revision moves only on a real change, so refreshing check marks to their current state
  // does not make the screen menu update.
  if (item->checked != checked) {
    item->checked = checked;
    Touch();
  }
  return true;
}

bool Menu::Enable(int id, bool enabled) {
  resources::MenuItem* item = FindMutable(id);
  if (!item) return false;
  if (item->enabled != enabled) {
    item->enabled = enabled;
    Touch();
  }
  return true;
}

bool Menu::SetText(int id, std::string_view text) {
  resources::MenuItem* item = FindMutable(id);
  if (!item) return false;
  // A new text counts as a layout change, so the screen menu is built again rather than only
  // updated.
  item->text = std::string(text);
  TouchLayout();
  return true;
}

bool Menu::Remove(int id) {
  // Removing an item frees its place in items_, and TouchLayout is what makes the next lookup
  // rebuild the index.
  if (!RemoveIn(items_, id)) return false;
  TouchLayout();
  return true;
}

bool Menu::IsChecked(int id) const {
  const resources::MenuItem* item = Find(id);
  return item && item->checked;
}

bool Menu::IsEnabled(int id) const {
  const resources::MenuItem* item = Find(id);
  return item && item->enabled;
}

// An empty path gives the bar itself. {2} gives the children of bar item 2, but only if that item
// is a popup; an out-of-range or non-popup position gives null.
std::vector<resources::MenuItem>* Menu::ListAt(const std::vector<int>& popupPath) {
  std::vector<resources::MenuItem>* list = &items_;
  for (int position : popupPath) {
    if (position < 0 || position >= static_cast<int>(list->size())) return nullptr;
    resources::MenuItem& item = (*list)[static_cast<std::size_t>(position)];
    if (item.kind != resources::MenuItem::Kind::Popup) return nullptr;
    list = &item.children;
  }
  return list;
}

resources::MenuItem* Menu::ItemAtMutable(const std::vector<int>& path) {
  if (path.empty()) return nullptr;
  // Splits the path into the popup path and a last index. For {2, 0}, ListAt({2}) yields the third
  // bar entry's children, and index 0 is checked against their size.
  std::vector<resources::MenuItem>* list = ListAt(std::vector<int>(path.begin(), path.end() - 1));
  const int last = path.back();
  if (!list || last < 0 || last >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(last)];
}

const resources::MenuItem* Menu::ItemAt(const std::vector<int>& path) const {
  return const_cast<Menu*>(this)->ItemAtMutable(path);
}

bool Menu::RemoveAt(const std::vector<int>& path) {
  // Validating through ItemAtMutable first means the ListAt call below cannot return null, and
  // path.back() is already known to be in range.
  if (!ItemAtMutable(path)) return false;
  std::vector<resources::MenuItem>* list = ListAt(std::vector<int>(path.begin(), path.end() - 1));
  list->erase(list->begin() + path.back());
  TouchLayout();
  return true;
}

bool Menu::SetTextAt(const std::vector<int>& path, std::string_view text) {
  resources::MenuItem* item = ItemAtMutable(path);
  if (!item) return false;
  item->text = std::string(text);
  TouchLayout();
  return true;
}

bool Menu::EnableAt(const std::vector<int>& path, bool enabled) {
  resources::MenuItem* item = ItemAtMutable(path);
  if (!item) return false;
  // Unlike Enable, this bumps the revision even when the state is unchanged.
  item->enabled = enabled;
  Touch();
  return true;
}

bool Menu::Append(const std::vector<int>& popupPath, resources::MenuItem item) {
  std::vector<resources::MenuItem>* list = ListAt(popupPath);
  if (!list) return false;
  list->push_back(std::move(item));
  TouchLayout();
  return true;
}

// Walks the tree itself rather than the index, so a repeated id appears once for each command that
// has it.
std::vector<int> Menu::CommandIds() const {
  std::vector<int> ids;
  CollectIds(items_, ids);
  return ids;
}

}  // namespace platform
