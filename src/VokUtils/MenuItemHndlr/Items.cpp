// Single commands: adding, changing, deleting and finding them by id or display part.

#include <tuple>

#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/VokUtils/Case.h"

namespace {

// Ends both forms of MakeItem. `item` may be the held command itself.
CommandRec& AssignWithHeldTexts(CommandRec& item, CommandRec made, const CommandRec* held) {
  if (held != nullptr) {
    made.extraText1 = held->extraText1;
    made.extraText2 = held->extraText2;
    made.shortcut = held->shortcut;
  }
  return item = std::move(made);
}

}  // namespace

CommandRec* MenuItemHandler::AddItem(const CommandRec& item, bool raise) {
  if (HasItem(item.id)) {
    if (raise) throw VokExceptMenu(kCommandHeld, ThrowLocation::Here(), StrVector(item.displayPart));
    return nullptr;
  }
  const auto file = [&](CommandRec* held) {
    order_.File({}, item.id, held);
    byParent_.File(item.parentId, item.id, held);
    byShortName_.File(item.displayPart, item.id, held);
  };
  ForgetIdOrder();
  return HoldAndFile(items_, item.id, item, file, [&] { WithdrawItem(item.id); });
}

bool MenuItemHandler::UpdateItem(const CommandRec& item, bool raise) {
  CommandRec* held = GetItem(item.id, raise);
  if (held == nullptr) return false;
  // Everything that may fail comes before the first change: the copy (`item` may be the held command itself)
  // and the new entries. Then the old entries go and the record takes the copy, which cannot fail.
  CommandRec updated = item;
  const auto toParent = byParent_.PrepareMove(item.parentId, item.id, held);
  ItemsByShortName::Move toShortName;
  try {
    toShortName = byShortName_.PrepareMove(item.displayPart, item.id, held);
  } catch (...) {
    byParent_.Cancel(toParent);
    throw;
  }
  byParent_.Complete(toParent);
  byShortName_.Complete(toShortName);
  *held = std::move(updated);
  return true;
}

bool MenuItemHandler::DeleteItem(int32_t id, bool raise) {
  if (GetItem(id, raise) == nullptr) return false;
  const auto item = WithdrawItem(id);
  DeleteParametersOf(id);
  return true;
}

std::unique_ptr<CommandRec> MenuItemHandler::WithdrawItem(int32_t id) {
  auto item = TakeItem(id);
  if (const auto* parentId = byParent_.KeyOf(item.get())) UnlinkFromParent(*parentId, byParent_, item.get());
  if (const auto* part = byShortName_.KeyOf(item.get())) UnlinkFromShortName(*part, byShortName_, item.get());
  RemoveFromOrder(order_, item.get());
  return item;
}

const std::vector<MenuItemHandler::HeldItem>& MenuItemHandler::ItemsInIdOrder() const {
  if (!idOrderKnown_) {
    idOrder_.clear();
    idOrder_.reserve(items_.size());
    for (const auto& [id, item] : items_) idOrder_.push_back({id, item.get()});
    idOrderKnown_ = true;
  }
  return idOrder_;
}

// Read afresh each time: a child's order may have been changed through its pointer.
std::optional<int32_t> MenuItemHandler::HighestChildOrder(int32_t parentId) const {
  std::optional<int32_t> highest;
  for (const auto& child : byParent_.Under(parentId)) {
    if (!highest || child.record->order > *highest) highest = child.record->order;
  }
  return highest;
}

void MenuItemHandler::UnlinkFromParent(int32_t parentId, ItemsByParent& index, const CommandRec* item) {
  index.Unlink(parentId, item);
}

void MenuItemHandler::UnlinkFromShortName(const std::string& displayPart, ItemsByShortName& index,
                                          const CommandRec* item) {
  index.Unlink(displayPart, item);
}

void MenuItemHandler::RemoveFromOrder(ItemOrder& order, const CommandRec* item) { order.Unlink(item); }

CommandRec* MenuItemHandler::GetItem(int32_t id, bool raise) const {
  CommandRec* item = HeldRecord(items_, id);
  if (item == nullptr && raise) throw VokExceptMenu(kCommandMissing, ThrowLocation::Here(), StrVector(id));
  return item;
}

CommandRec* MenuItemHandler::SetItemTexts(int32_t id, const std::string& extraText1,
                                          const std::string& extraText2, const std::string& shortcut,
                                          bool raise) {
  CommandRec* item = GetItem(id, raise);
  if (item == nullptr) return nullptr;
  // Copied first, because the arguments may be these very fields in another order.
  std::tie(item->extraText1, item->extraText2, item->shortcut) = std::tuple(extraText1, extraText2, shortcut);
  return item;
}

CommandRec& MenuItemHandler::MakeItem(CommandRec& item, int32_t id, int32_t parentId, int32_t moduleId,
                                      int32_t iconId, int32_t order, const std::string& rawShortName,
                                      const std::string& name, int32_t flags) const {
  CommandRec made;
  FillItem(made, id, parentId, moduleId, iconId, order, rawShortName, name);
  SplitShortName(rawShortName, made.displayPart, made.linkPart);
  UnpackItemFlags(flags, made);
  return AssignWithHeldTexts(item, std::move(made), GetItem(id, /*raise=*/false));
}

CommandRec& MenuItemHandler::MakeItem(CommandRec& item, int32_t id, int32_t parentId, int32_t moduleId,
                                      int32_t iconId, int32_t order, const std::string& displayPart,
                                      const std::string& name, const std::string& linkPart,
                                      const std::string& rawShortName, bool constant, bool showInMenu,
                                      bool showInObar, bool enabled, bool newSegment, bool canLink,
                                      bool isLink, bool abstract) const {
  CommandRec made;
  FillItem(made, id, parentId, moduleId, iconId, order, rawShortName, name);
  made.displayPart = displayPart;
  made.linkPart = linkPart;
  made.constant = constant;
  made.showInMenu = showInMenu;
  made.showInObar = showInObar;
  made.enabled = enabled;
  made.newSegment = newSegment;
  made.canLink = canLink;
  made.isLink = isLink;
  made.abstract = abstract;
  return AssignWithHeldTexts(item, std::move(made), GetItem(id, /*raise=*/false));
}

bool MenuItemHandler::GetItemsByIds(const IdList& ids, ItemList& items, bool raise) const {
  items.clear();
  for (const int32_t id : ids) {
    if (CommandRec* item = GetItem(id, raise)) items.push_back(item);
  }
  return !items.empty();
}

bool MenuItemHandler::GetItemsByShortName(const std::string& displayPart, ItemList& items) const {
  items.clear();
  for (const auto& entry : byShortName_.Under(displayPart)) items.push_back(entry.record);
  return !items.empty();
}

bool MenuItemHandler::ShortNameTaken(const std::string& displayPart, int32_t exceptId) const {
  const auto takes = [&](const CommandRec& item) { return !IsExcepted(item.id, exceptId); };
  return byShortName_.FirstWhere(ToUpperCopy(displayPart), takes) != nullptr;
}

bool MenuItemHandler::ShortNameTakenUnder(int32_t parentId, const std::string& displayPart,
                                          int32_t exceptId) const {
  const auto takes = [&, upper = ToUpperCopy(displayPart)](const CommandRec& item) {
    return item.displayPart == upper && !IsExcepted(item.id, exceptId);
  };
  return byParent_.FirstWhere(parentId, takes) != nullptr;
}

bool MenuItemHandler::LinkableShortNameTaken(const std::string& displayPart, int32_t exceptId) const {
  const auto takes = [&](const CommandRec& item) { return item.canLink && !IsExcepted(item.id, exceptId); };
  return byShortName_.FirstWhere(ToUpperCopy(displayPart), takes) != nullptr;
}
