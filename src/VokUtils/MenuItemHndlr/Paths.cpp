// Paths of commands: the short names from the top down, joined by dots.

#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/VokUtils/Split.h"

namespace {

constexpr char kPathSeparator = '.';

const std::string& PathPart(const CommandRec& item, bool byRawShortName) {
  return byRawShortName ? item.rawShortName : item.displayPart;
}

}  // namespace

bool MenuItemHandler::PathItems(int32_t id, ItemList& items, bool raise) const {
  CommandRec* item = GetItem(id, raise);
  if (item == nullptr) return false;
  items = ChainTo(item, /*stopId=*/std::nullopt, /*raise=*/false);
  return true;
}

std::string MenuItemHandler::PathText(int32_t id, int32_t stopId, bool raise, bool byRawShortName) const {
  if (id == kTopLevel) return "";
  std::string path;
  for (const CommandRec* item : ChainTo(GetItem(id, raise), stopId, /*raise=*/true)) {
    path.append(PathPart(*item, byRawShortName)).push_back(kPathSeparator);
  }
  if (!path.empty()) path.pop_back();
  return path;
}

CommandRec* MenuItemHandler::FindChild(int32_t parentId, const std::string& name, bool raise,
                                       bool byRawShortName) const {
  CommandRec* child =
      byRawShortName
          ? byParent_.FirstWhere(parentId, [&](const CommandRec& item) { return item.rawShortName == name; })
          : FindChildByDisplayPart(parentId, name);
  if (child == nullptr && raise) {
    throw VokExceptMenu(kCommandMissing, ThrowLocation::Here(), StrVector(parentId) << name);
  }
  return child;
}

// Walks the children and the commands filed under the display part side by side, and so costs no more than
// the shorter list: the first child that bears the part or, once every namesake is seen, the only one of them
// under the parent that still bears it. With two of them the walk goes on through the children, for the
// filing order.
CommandRec* MenuItemHandler::FindChildByDisplayPart(int32_t parentId, const std::string& displayPart) const {
  const auto bears = [&](const CommandRec& item) { return item.displayPart == displayPart; };
  const auto children = byParent_.Under(parentId);
  const auto namesakes = byShortName_.Under(displayPart);
  auto namesake = namesakes.begin();
  CommandRec* found = nullptr;
  int foundCount = 0;
  for (const auto& child : children) {
    if (namesake == namesakes.end() && foundCount < 2) return found;
    if (bears(*child.record)) return child.record;
    if (namesake == namesakes.end()) continue;
    CommandRec* other = (*namesake++).record;
    const int32_t* otherParentId = byParent_.KeyOf(other);
    if (otherParentId != nullptr && *otherParentId == parentId && bears(*other)) {
      found = other;
      ++foundCount;
    }
  }
  return nullptr;
}

CommandRec* MenuItemHandler::FindByPath(const std::string& path, bool raise, bool byRawShortName) const {
  return FindByPath(path, kTopLevel, raise, byRawShortName);
}

CommandRec* MenuItemHandler::FindByPath(const std::string& path, int32_t parentId, bool raise,
                                        bool byRawShortName) const {
  std::vector<std::string> parts;
  SplitText(path, parts, kPathSeparator, /*upper=*/true, kNoWrap);
  CommandRec* item = nullptr;
  for (const std::string& part : parts) {
    item = FindChild(parentId, part, /*raise=*/false, byRawShortName);
    if (item == nullptr) {
      if (raise) throw VokExceptMenu(kCommandPathMissing, ThrowLocation::Here(), StrVector(path));
      return nullptr;
    }
    parentId = item->id;
  }
  return item;
}

CommandRec* MenuItemHandler::FindTwin(const CommandRec& item) const {
  return byParent_.FirstWhere(item.parentId, [&](const CommandRec& other) {
    return other.id != item.id && other.displayPart == item.displayPart;
  });
}

bool MenuItemHandler::IsChildNameFree(int32_t parentId, const std::string& name, int32_t exceptId,
                                      CommandRec** found) const {
  CommandRec* child = FindChild(parentId, name, /*raise=*/false, /*byRawShortName=*/false);
  if (found != nullptr) *found = child;
  return child == nullptr || IsExcepted(child->id, exceptId);
}
