// The model as a whole: copying, clearing and the language.

#include <iterator>
#include <new>
#include <unordered_set>
#include <utility>

#include "VokUtils/MenuItemHndlr.h"

MenuItemHandler::MenuItemHandler(const MenuItemHandler& other) { AssignModel(other); }

MenuItemHandler& MenuItemHandler::AssignModel(const MenuItemHandler& other) {
  if (&other == this) return *this;
  ClearModel(/*keepConstant=*/false);
  for (const auto& entry : other.order_.Under({})) AddItem(*entry.record, /*raise=*/true);
  for (const auto& [id, parameter] : other.parameters_) AddParameter(*parameter, /*raise=*/true);
  modules_ = other.modules_;
  return *this;
}

void MenuItemHandler::ClearModel(bool keepConstant) { keepConstant ? DeleteNonConstant() : DeleteAll(); }

void MenuItemHandler::DeleteAll() {
  order_.Clear();
  byParent_.Clear();
  byShortName_.Clear();
  FreeItems();
  modules_.clear();
  byCommand_.Clear();
  FreeParameters(parameters_);
  FreeIcons(icons_);
  spareNames_.clear();
}

void MenuItemHandler::DeleteNonConstant() {
  ItemList constants;
  if (!CollectByFlag(kTopLevel, /*value=*/true, &CommandRec::constant, constants, /*recursive=*/true)) return;
  const std::unordered_set<const CommandRec*> kept(constants.begin(), constants.end());
  DeleteItemsWhere([&](int32_t, const CommandRec& item) { return !kept.contains(&item); });
}

void MenuItemHandler::DeleteBrokenLinks() {
  DeleteItemsWhere([&](int32_t id, const CommandRec&) { return IsBrokenLink(id, /*raise=*/false); });
}

void MenuItemHandler::DeleteItemsWhere(const std::function<bool(int32_t id, const CommandRec&)>& isDoomed) {
  IdList doomed;
  for (const auto& [id, item] : items_) {
    if (isDoomed(id, *item)) doomed.push_back(id);
  }
  for (const int32_t id : doomed) DeleteItem(id, /*raise=*/false);
}

void MenuItemHandler::SetLanguage(const std::string& language) {
  // Where the reading fails, the language goes back with the names unchanged.
  std::string previous = language;
  language_.swap(previous);
  std::map<int32_t, std::string> names;
  bool found = false;
  const bool outer = std::exchange(switchingLanguage_, true);
  try {
    found = ReadLanguageNames(names, language);
  } catch (...) {
    switchingLanguage_ = outer;
    language_.swap(previous);
    throw;
  }
  switchingLanguage_ = outer;
  if (found) {
    // Both are in the order of the ids: one walk through the items finds them all. A command's old name goes
    // into the entry, whose room serves the next reading.
    const std::vector<HeldItem>& items = ItemsInIdOrder();
    auto item = items.begin();
    for (auto& [id, name] : names) {
      while (item != items.end() && item->id < id) ++item;
      if (item == items.end()) break;
      if (item->id == id && item->item->name != name) item->item->name.swap(name);
    }
  }
  // The names are taken; keeping their entries is only a saving, and those that find no room are freed.
  try {
    while (!names.empty()) spareNames_.push_back(names.extract(names.begin()));
  } catch (const std::bad_alloc&) {
  }
}

std::pair<std::map<int32_t, std::string>::iterator, bool> MenuItemHandler::AddLanguageName(
    std::map<int32_t, std::string>& names, int32_t id, std::string_view name) {
  const bool isLast = names.empty() || std::prev(names.end())->first < id;
  if (!isLast) {
    if (const auto known = names.find(id); known != names.end()) return {known, false};
  }
  if (spareNames_.empty()) return {names.emplace_hint(names.end(), id, name), true};
  auto entry = std::move(spareNames_.back());
  spareNames_.pop_back();
  entry.key() = id;
  entry.mapped().assign(name);
  return {names.insert(names.end(), std::move(entry)), true};
}

bool MenuItemHandler::ReadAllCommandNames(AllCommandNames&) { return false; }

bool MenuItemHandler::ReadCommandNames(std::map<std::string, std::string>&, int32_t) { return false; }

bool MenuItemHandler::ReadLanguageNames(std::map<int32_t, std::string>&, const std::string&) { return false; }
