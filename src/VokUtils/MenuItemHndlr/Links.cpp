// Links between commands, and what may be run.

#include <algorithm>

#include "VokUtils/MenuItemHndlr.h"

CommandRec* MenuItemHandler::FindLinkable(const std::string& displayPart, bool raise) const {
  CommandRec* item = byShortName_.FirstWhere(displayPart, std::mem_fn(&CommandRec::canLink));
  if (item == nullptr && raise)
    throw VokExceptMenu(kLinkableMissing, ThrowLocation::Here(), StrVector(displayPart));
  return item;
}

int32_t MenuItemHandler::LinkableId(const std::string& displayPart) const {
  const CommandRec* item = FindLinkable(displayPart, /*raise=*/false);
  return item != nullptr ? item->id : kNoId;
}

CommandRec* MenuItemHandler::LinkTarget(int32_t id, bool raise) const {
  const CommandRec* link = GetItem(id, raise);
  if (link == nullptr) return nullptr;
  CommandRec* target = FindLinkable(link->linkPart, /*raise=*/false);
  if (target == nullptr && raise) {
    // Named by the display part that the last command filed under the link part bears now.
    const CommandRec* last = nullptr;
    for (const auto& namesake : byShortName_.Under(link->linkPart)) last = namesake.record;
    const std::string& named = last != nullptr ? last->displayPart : link->displayPart;
    throw VokExceptMenu(kCommandMissing, ThrowLocation::Here(), StrVector(named));
  }
  return target;
}

CommandRec* MenuItemHandler::Resolve(int32_t id, bool raise) const {
  CommandRec* item = GetItem(id, raise);
  return item != nullptr && item->isLink ? LinkTarget(id, raise) : item;
}

bool MenuItemHandler::IsBrokenLink(int32_t id, bool raise) const { return Resolve(id, raise) == nullptr; }

bool MenuItemHandler::FindShortNameClashes(int32_t id, ItemList* items) const {
  const CommandRec* item = GetItem(id, /*raise=*/true);
  if (!item->canLink) return false;
  ItemList namesakes;
  GetItemsByShortName(item->displayPart, namesakes);
  if (items != nullptr) items->insert(items->end(), namesakes.begin(), namesakes.end());
  return std::ranges::any_of(namesakes,
                             [&](const CommandRec* other) { return !other->isLink && other != item; });
}

bool MenuItemHandler::IsItemAllowed(const CommandRec* item) const {
  return item != nullptr && (item->constant || item->enabled);
}

bool MenuItemHandler::IsIdAllowed(int32_t id) const { return IsItemAllowed(HeldRecord(items_, id)); }

bool MenuItemHandler::IsPathAllowed(const std::string& path) const {
  return IsItemAllowed(FindByPath(path, /*raise=*/false, /*byRawShortName=*/false));
}

bool MenuItemHandler::IsShortNameAllowed(const std::string& displayPart) const {
  return IsItemAllowed(FindLinkable(displayPart, /*raise=*/false));
}

bool MenuItemHandler::IsChildAllowed(const std::string& displayPart, const std::string& childName) const {
  const int32_t parentId = FindLinkable(displayPart, /*raise=*/true)->id;
  return IsItemAllowed(FindChild(parentId, childName, /*raise=*/true, /*byRawShortName=*/false));
}
