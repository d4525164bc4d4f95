#include <algorithm>
#include <vector>

#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/Refusal.h"
#include "VokMenuDb/MenuItemDbHndlr/StoredTransaction.h"

namespace {

// The order that asks for the place after the last sibling.
constexpr int32_t kAppend = 0;

}  // namespace

bool MenuItemDbHandler::ReorderChildren(int32_t parentId, const ItemList& items, bool raise) {
  ItemList children;
  GetChildren(parentId, children, /*sortByOrder=*/false, /*recursive=*/false);
  if (items.size() != children.size()) {
    const std::string counts = std::to_string(items.size()) + "/" + std::to_string(children.size());
    return Refuse(raise, kSizeMismatch, StrVector(counts));
  }
  // Copied first: an override of UpdateItem may load the menu again, which frees the held records. A save
  // changes no other command than its own but for the orders, which these copies are given anew.
  std::vector<CommandRec> moved(items.size());
  std::ranges::transform(items, moved.begin(), [](const CommandRec* item) { return *item; });
  RereadStoredIfStale();
  // Orders that were changed in place would mislead the renumbering.
  for (CommandRec* child : children) child->order = stored_.Order(*child);
  return InAllOrNothingTransaction(database_, stored_, "ORD_CMD", [&] {
    commandsTable_.DefinePrimaryKey();
    bool saved = true;
    int32_t order = 0;
    for (CommandRec& item : moved) {
      item.order = ++order;
      saved &= SaveItem(item, /*raiseMissing=*/true, /*raiseDuplicate=*/true, /*positioned=*/true);
    }
    return saved;
  });
}

bool MenuItemDbHandler::ReorderChildren(int32_t parentId, const IdList& ids, bool raise) {
  ItemList items;
  GetItemsByIds(ids, items, /*raise=*/true);
  return ReorderChildren(parentId, items, raise);
}

void MenuItemDbHandler::RenumberSiblings(CommandRec& item) {
  const CommandRec* held = GetItem(item.id, /*raise=*/false);
  if (held != nullptr && held->order == item.order) return;
  if (!HasChildren(item.parentId)) {
    item.order = 1;
  } else if (item.order == kAppend) {
    // Unsigned, because a stored order may be the largest there is. The parent has children, so the highest
    // order is there.
    const int32_t highest = HighestChildOrder(item.parentId).value_or(0);
    item.order = static_cast<int32_t>(static_cast<uint32_t>(highest) + 1);
  } else {
    ItemList siblings;
    GetChildren(item.parentId, siblings, /*sortByOrder=*/true, /*recursive=*/false);
    commandsTable_.DefinePrimaryKey();
    InTransaction(database_, stored_, "CMD_POS", [&] { ShiftSiblings(siblings, item.order); });
  }
}

void MenuItemDbHandler::ShiftSiblings(const ItemList& siblings, int32_t freeOrder) {
  int32_t order = 0;
  for (CommandRec* sibling : siblings) {
    if (++order == freeOrder) ++order;
    if (sibling->order == order) continue;
    sibling->order = order;
    commandsTable_.Field("CMD_ID").SetLong(sibling->id);
    // This leaves CMD_ID as the current key, which finds the caller's row just as the primary key does.
    if (!commandsTable_.FindRec("CMD_ID")) continue;
    commandsTable_.Field("CMD_ORDER").SetLong(order);
    commandsTable_.ModRec(/*raise=*/false);
    stored_.NoteOrder(sibling->id, order);
  }
}
