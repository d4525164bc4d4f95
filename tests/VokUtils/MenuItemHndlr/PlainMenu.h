#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "VokUtils/MenuItemHndlr.h"
#include "support/Raises.h"

// The lists of a menu model kept as plainly as can be, beside a MenuItemHandler whose records it shares: each
// command stands in a list under the key it was filed with, and every query walks the lists and reads the
// records as they are now. A test makes the same changes in both and compares their answers.
class PlainMenu {
 public:
  using ItemList = MenuItemHandler::ItemList;
  using IdList = MenuItemHandler::IdList;

  // For a command that `menu` has just added: filed under the parent id and display part it holds.
  void Add(CommandRec* held) {
    byId_[held->id] = held;
    byParent_.push_back({held->parentId, held->id, held});
    byPart_.push_back({held->displayPart, held->id, held});
  }

  // Before or after the model's own update: only the filing changes.
  void Update(const CommandRec& item) {
    CommandRec* held = Item(item.id);
    if (held == nullptr) return;
    Refile(byParent_, item.parentId, held);
    Refile(byPart_, item.displayPart, held);
  }

  void Remove(int32_t id) {
    const CommandRec* held = Item(id);
    byId_.erase(id);
    std::erase_if(byParent_, [&](const auto& entry) { return entry.item == held; });
    std::erase_if(byPart_, [&](const auto& entry) { return entry.item == held; });
  }

  void Clear() {
    byId_.clear();
    byParent_.clear();
    byPart_.clear();
  }

  CommandRec* Item(int32_t id) const {
    const auto held = byId_.find(id);
    return held != byId_.end() ? held->second : nullptr;
  }

  IdList Ids() const {
    IdList ids;
    for (const auto& entry : byId_) ids.push_back(entry.first);
    return ids;
  }

  bool HasChildren(int32_t parentId) const {
    return std::ranges::any_of(byParent_, [&](const auto& entry) { return entry.key == parentId; });
  }

  CommandRec* FindChild(int32_t parentId, const std::string& name, bool byRawShortName) const {
    for (const auto& entry : byParent_) {
      if (entry.key == parentId && PathPart(*entry.item, byRawShortName) == name) return entry.item;
    }
    return nullptr;
  }

  CommandRec* FindByPath(const std::string& path, bool byRawShortName) const {
    if (path.empty()) return nullptr;
    int32_t parentId = kTopLevel;
    CommandRec* item = nullptr;
    size_t start = 0;
    while (true) {
      const size_t dot = std::min(path.find('.', start), path.size());
      item = FindChild(parentId, Upper(path.substr(start, dot - start)), byRawShortName);
      if (item == nullptr) return nullptr;
      parentId = item->id;
      if (dot == path.size()) return item;
      start = dot + 1;
    }
  }

  bool IsChildNameFree(int32_t parentId, const std::string& name, int32_t exceptId,
                       CommandRec*& found) const {
    found = FindChild(parentId, name, /*byRawShortName=*/false);
    return found == nullptr || IsExcepted(found->id, exceptId);
  }

  ItemList Children(int32_t parentId, bool sortByOrder, bool recursive) const {
    ItemList items;
    AppendChildren(
        parentId, parentId, sortByOrder, recursive, [](const CommandRec&) { return true; }, items);
    return items;
  }

  ItemList Constants() const {
    ItemList items;
    AppendChildren(
        kTopLevel, kTopLevel, /*sortByOrder=*/false, /*recursive=*/true,
        [](const CommandRec& item) { return item.constant; }, items);
    return items;
  }

  ItemList Named(const std::string& displayPart) const {
    ItemList items;
    for (const auto& entry : byPart_) {
      if (entry.key == displayPart) items.push_back(entry.item);
    }
    return items;
  }

  bool ShortNameTaken(const std::string& displayPart, int32_t exceptId, bool linkableOnly) const {
    return std::ranges::any_of(Named(Upper(displayPart)), [&](const CommandRec* item) {
      return (!linkableOnly || item->canLink) && !IsExcepted(item->id, exceptId);
    });
  }

  bool ShortNameTakenUnder(int32_t parentId, const std::string& displayPart, int32_t exceptId) const {
    return std::ranges::any_of(
        Children(parentId, /*sortByOrder=*/false, /*recursive=*/false), [&](const CommandRec* item) {
          return item->displayPart == Upper(displayPart) && !IsExcepted(item->id, exceptId);
        });
  }

  CommandRec* FindLinkable(const std::string& displayPart) const {
    for (CommandRec* item : Named(displayPart)) {
      if (item->canLink) return item;
    }
    return nullptr;
  }

  struct Target {
    CommandRec* item = nullptr;
    std::optional<Raised> raised;  // What the raising form raises.
  };

  Target LinkTarget(int32_t id) const {
    const CommandRec* link = Item(id);
    if (link == nullptr) return {nullptr, Raised{kCommandMissing, {std::to_string(id)}}};
    Target target{FindLinkable(link->linkPart), std::nullopt};
    if (target.item == nullptr) {
      const ItemList namesakes = Named(link->linkPart);
      target.raised =
          Raised{kCommandMissing, {namesakes.empty() ? link->displayPart : namesakes.back()->displayPart}};
    }
    return target;
  }

  bool IsBrokenLink(int32_t id) const {
    const CommandRec* item = Item(id);
    return item == nullptr || (item->isLink && LinkTarget(id).item == nullptr);
  }

  // What DeleteNonConstant deletes, in that order.
  IdList NonConstantIds() const {
    const ItemList kept = Constants();
    IdList doomed;
    if (kept.empty()) return doomed;
    for (const auto& [id, item] : byId_) {
      if (std::ranges::find(kept, item) == kept.end()) doomed.push_back(id);
    }
    return doomed;
  }

  IdList BrokenLinkIds() const {
    IdList doomed;
    for (const auto& [id, item] : byId_) {
      if (item->isLink && LinkTarget(id).item == nullptr) doomed.push_back(id);
    }
    return doomed;
  }

  std::optional<int32_t> HighestChildOrder(int32_t parentId) const {
    std::optional<int32_t> highest;
    for (const CommandRec* child : Children(parentId, /*sortByOrder=*/true, /*recursive=*/false))
      highest = child->order;
    return highest;
  }

  static std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }

 private:
  template <class Key>
  struct Filed {
    Key key;
    int32_t id;
    CommandRec* item;
  };

  // A command that stays under its key keeps its place; one that moves goes last under the new key.
  template <class Key>
  static void Refile(std::vector<Filed<Key>>& list, const Key& key, CommandRec* held) {
    const auto entry = std::ranges::find_if(list, [&](const auto& filed) { return filed.item == held; });
    if (entry->key == key) return;
    const int32_t id = entry->id;
    list.erase(entry);
    list.push_back({key, id, held});
  }

  static const std::string& PathPart(const CommandRec& item, bool byRawShortName) {
    return byRawShortName ? item.rawShortName : item.displayPart;
  }

  // A recursive walk that comes back to where it began goes no further, and lists a command there only when
  // its id is that of the top level.
  void AppendChildren(int32_t start, int32_t parentId, bool sortByOrder, bool recursive,
                      const std::function<bool(const CommandRec&)>& accepts, ItemList& items) const {
    std::vector<Filed<int32_t>> children;
    for (const auto& entry : byParent_) {
      if (entry.key == parentId && accepts(*entry.item)) children.push_back(entry);
    }
    if (sortByOrder)
      std::ranges::stable_sort(children, {}, [](const auto& child) { return child.item->order; });
    for (const auto& child : children) {
      const bool isBack = recursive && child.id == start;
      if (!isBack || child.id == kTopLevel) items.push_back(child.item);
      if (recursive && !isBack) AppendChildren(start, child.id, sortByOrder, recursive, accepts, items);
    }
  }

  std::map<int32_t, CommandRec*> byId_;
  std::vector<Filed<int32_t>> byParent_;
  std::vector<Filed<std::string>> byPart_;
};
