// The walks down and up the tree of commands.

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "VokUtils/MenuItemHndlr.h"

namespace {

bool AppendIds(const MenuItemHandler::ItemList& items, MenuItemHandler::IdList& ids) {
  for (const CommandRec* item : items) ids.push_back(item->id);
  return !ids.empty();
}

int32_t IdOrTopLevel(const CommandRec* item) { return item != nullptr ? item->id : kTopLevel; }

void CutAtFirstRepeat(MenuItemHandler::ItemList& items) {
  std::unordered_set<const CommandRec*> seen;
  auto repeat = items.begin();
  while (repeat != items.end() && seen.insert(*repeat).second) ++repeat;
  items.erase(repeat, items.end());
}

}  // namespace

bool MenuItemHandler::WalkDown(int32_t parentId, ItemList& items, bool sortByOrder, bool recursive,
                               const ItemFilter& accepts) const {
  std::vector<ItemsByParent::Entry> pending;  // The next one is the last.
  const auto pushChildren = [&](int32_t id) {
    const size_t before = pending.size();
    for (const auto& child : byParent_.Under(id)) {
      if (accepts(*child.record)) pending.push_back(child);
    }
    const std::ranges::subrange children(pending.begin() + before, pending.end());
    if (sortByOrder)
      std::ranges::stable_sort(children, {}, [](const auto& child) { return child.record->order; });
    std::ranges::reverse(children);
  };

  pushChildren(parentId);
  while (!pending.empty()) {
    const auto [id, child] = pending.back();
    pending.pop_back();
    // Each command is filed under one parent, so a loop can only close where the walk began. A command is not
    // its own descendant, but one whose id is that of the top level still belongs to the menu.
    const bool closesLoop = recursive && id == parentId;
    if (!closesLoop || id == kTopLevel) items.push_back(child);
    if (recursive && !closesLoop) pushChildren(id);
  }
  return !items.empty();
}

bool MenuItemHandler::HaveChildren(const IdList& ids, bool all) const {
  const auto hasChildren = [this](int32_t id) { return HasChildren(id); };
  return all ? std::ranges::all_of(ids, hasChildren) : std::ranges::any_of(ids, hasChildren);
}

bool MenuItemHandler::GetChildren(int32_t parentId, ItemList& items, bool sortByOrder, bool recursive) const {
  return WalkDown(parentId, items, sortByOrder, recursive, [](const CommandRec&) { return true; });
}

bool MenuItemHandler::GetChildren(const std::string& path, ItemList& items, bool sortByOrder, bool recursive,
                                  bool byRawShortName) const {
  const int32_t parentId = IdOrTopLevel(FindByPath(path, /*raise=*/false, byRawShortName));
  return GetChildren(parentId, items, sortByOrder, recursive);
}

bool MenuItemHandler::GetChildIds(int32_t parentId, IdList& ids, bool sortByOrder, bool recursive) const {
  ItemList children;
  GetChildren(parentId, children, sortByOrder, recursive);
  return AppendIds(children, ids);
}

bool MenuItemHandler::GetChildIds(const std::string& path, IdList& ids, bool sortByOrder, bool recursive,
                                  bool byRawShortName) const {
  ItemList children;
  GetChildren(path, children, sortByOrder, recursive, byRawShortName);
  return AppendIds(children, ids);
}

bool MenuItemHandler::CollectByFlag(int32_t parentId, bool value, bool CommandRec::*flag, ItemList& items,
                                    bool recursive) const {
  return WalkDown(parentId, items, /*sortByOrder=*/false, recursive,
                  [&](const CommandRec& item) { return item.*flag == value; });
}

bool MenuItemHandler::IsInSubtree(int32_t parentId, int32_t id, bool recursive) const {
  ItemList subtree;
  GetChildren(parentId, subtree, /*sortByOrder=*/false, recursive);
  return std::ranges::find(subtree, GetItem(id, /*raise=*/false)) != subtree.end();
}

bool MenuItemHandler::IsInSubtree(const std::string& path, int32_t id, bool recursive) const {
  const CommandRec* parent = FindByPath(path, /*raise=*/false, /*byRawShortName=*/false);
  return parent != nullptr && IsInSubtree(parent->id, id, recursive);
}

MenuItemHandler::ItemList MenuItemHandler::ChainTo(CommandRec* item, std::optional<int32_t> stopId,
                                                   bool raise) const {
  ItemList chain;
  for (; item != nullptr; item = GetItem(item->parentId, raise)) {
    chain.push_back(item);
    if (item->parentId == kTopLevel || item->id == stopId) break;
    // Only a loop outgrows the menu, so a sound one never pays for the search.
    if (chain.size() > items_.size()) {
      CutAtFirstRepeat(chain);
      break;
    }
  }
  std::ranges::reverse(chain);
  return chain;
}

bool MenuItemHandler::HasParent(int32_t id) const {
  const CommandRec* item = GetItem(id, /*raise=*/false);
  return item != nullptr && item->parentId != kTopLevel;
}

bool MenuItemHandler::GetAncestors(int32_t id, ItemList& items, int32_t stopId, bool includeSelf,
                                   bool raise) const {
  items.clear();
  if (id != kTopLevel) items = ChainTo(GetItem(id, raise), stopId, raise);
  if (!includeSelf && !items.empty()) items.pop_back();
  return !items.empty();
}

bool MenuItemHandler::GetAncestorIds(int32_t id, IdList& ids, int32_t stopId, bool includeSelf,
                                     bool raise) const {
  ItemList ancestors;
  GetAncestors(id, ancestors, stopId, includeSelf, raise);
  return AppendIds(ancestors, ids);
}

bool MenuItemHandler::GetNonConstantAncestorIds(int32_t id, IdList& ids, int32_t stopId, bool includeSelf,
                                                bool raise) const {
  ItemList ancestors;
  GetAncestors(id, ancestors, stopId, includeSelf, raise);
  std::erase_if(ancestors, std::mem_fn(&CommandRec::constant));
  return AppendIds(ancestors, ids);
}
