// The references of commands to their modules and icons.

#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/StoredTransaction.h"

// The primary key is defined once for the whole list, which is why each save is told that it is
// positioned. With values 3, 5 and 3 and a new value of 5, only the first and third are saved.
bool MenuItemDbHandler::SetItemsField(const ItemList& items, int32_t value, ItemField field,
                                      bool raiseMissing, bool raiseDuplicate) {
  commandsTable_.DefinePrimaryKey();
  return InTransaction(database_, stored_, "CMD UPDATE", [&] {
    bool saved = true;
    for (const CommandRec* item : items) {
      if (item->*field == value) continue;
      CommandRec changed = *item;
      changed.*field = value;
      // Not short-circuited: a save that gives false does not stop the ones after it, but makes
      // the whole result false.
      saved &= SaveItem(changed, raiseMissing, raiseDuplicate, /*positioned=*/true);
    }
    return saved;
  });
}

// Appends to the list and then reports whether it holds anything, so the answer is about this
// search only if the caller passes an empty list.
bool MenuItemDbHandler::CollectItemsByField(int32_t value, ItemField field, ItemList& items) const {
  for (const auto& [id, item] : Items()) {
    if ((*item).*field == value) items.push_back(item.get());
  }
  return !items.empty();
}

// Changes the held record only; no row is written and stored_ is not told.
bool MenuItemDbHandler::SetItemModule(int32_t id, int32_t moduleId) {
  GetItem(id, /*raise=*/true)->moduleId = moduleId;
  return true;
}

bool MenuItemDbHandler::SetItemIcon(int32_t id, int32_t iconId) {
  GetItem(id, /*raise=*/true)->iconId = iconId;
  return true;
}

// Does not set the key itself: the caller must have prepared the table so that DelRec finds the
// row of this id. References are cleared before the row goes, within the same transaction.
bool MenuItemDbHandler::EraseReferenced(RdmTable& table, const std::string& transaction, int32_t id,
                                        ItemField field, bool clearReferences,
                                        const std::function<bool()>& deleteHeld) {
  // The held record is deleted only after its row is gone.
  const auto erase = [&] { return table.DelRec(/*raise=*/false) && deleteHeld(); };
  if (!clearReferences) return erase();
  return InAllOrNothingTransaction(database_, stored_, transaction, [&] {
    if (ItemList users; CollectItemsByField(id, field, users)) {
      SetItemsField(users, kNoId, field, /*raiseMissing=*/true, /*raiseDuplicate=*/true);
    }
    return erase();
  });
}
