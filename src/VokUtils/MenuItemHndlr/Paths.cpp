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
  CommandRec* child = byParent_.FirstWhere(
      parentId, [&](const CommandRec& item) { return PathPart(item, byRawShortName) == name; });
  if (child == nullptr && raise) {
    throw VokExceptMenu(kCommandMissing, ThrowLocation::Here(), StrVector(parentId) << name);
  }
  return child;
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
