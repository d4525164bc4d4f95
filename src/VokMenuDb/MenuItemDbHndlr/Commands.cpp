#include <set>

#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/Refusal.h"
#include "VokMenuDb/MenuItemDbHndlr/RowReaders.h"
#include "VokMenuDb/MenuItemDbHndlr/StoredTransaction.h"

void MenuItemDbHandler::ReadCommandRow(CommandRec& item) {
  database_.Require();
  CommandRowReader(commandsTable_, hasShortcut_).Read(CopyOfImage(commandsTable_).get(), item);
}

void MenuItemDbHandler::WriteCommandRow(const CommandRec& item) {
  database_.Require();
  commandsTable_.Field("CMD_ID").SetLong(item.id);
  commandsTable_.Field("CMD_CMD_ID").SetLong(item.parentId);
  WriteAppId(commandsTable_);
  commandsTable_.Field("MON_ID").SetLong(item.moduleId);
  commandsTable_.Field("ICO_ID").SetLong(item.iconId);
  commandsTable_.Field("CMD_ORDER").SetLong(item.order);
  commandsTable_.Field("CMD_SHORTNAME").SetString(item.rawShortName);
  commandsTable_.Field("CMD_NAME").SetString(item.name);
  commandsTable_.Field("CMD_ENABLED").SetUshort(PackItemFlags(item));
  if (hasShortcut_) commandsTable_.Field("CMD_SHORTCUT").SetString(item.shortcut);
}

CommandRec* MenuItemDbHandler::SaveNewItem(CommandRec item, bool raise) {
  if (CommandRec* twin = nullptr; !IsChildNameFree(item.parentId, item.displayPart, kNoId, &twin)) {
    if (!raise) return nullptr;
    throw VokExceptBaseArg(kEntryExists, ThrowLocation::Here(), StrVector(PathOf(twin->id, /*raise=*/true)));
  }
  RereadStoredIfStale();
  // The new command gets an id of its own, so every row counts.
  if (const int32_t holder = StoredNamesake(item, kNoId); holder != kNoId) {
    if (!raise) return nullptr;
    throw VokExceptBaseArg(kEntryExists, ThrowLocation::Here(), StrVector(StoredPathOf(holder)));
  }
  InTransaction(database_, stored_, "ITEM_I", [&] {
    item.id = commandsTable_.GetNextId();
    RenumberSiblings(item);
    commandsTable_.ClearImage();
    WriteCommandRow(item);
    commandsTable_.NewRec();
    // Before the commit, so that the row is known whatever fails after it, and whatever the model answers.
    stored_.Note(item);
  });
  return AddItem(item, /*raise=*/false);
}

bool MenuItemDbHandler::SaveItem(CommandRec item, bool raiseMissing, bool raiseDuplicate, bool positioned) {
  RereadStoredIfStale();
  // A command that was renamed in place would be found itself, and hide its namesake.
  const CommandRec* twin = stored_.IsRenamed(item) ? FindTwin(item)
                                                   : FindChild(item.parentId, item.displayPart,
                                                               /*raise=*/false, /*byRawShortName=*/false);
  if (twin != nullptr && twin->id != item.id) {
    if (!raiseDuplicate) return false;
    throw VokExceptBaseArg(kDuplicateName, ThrowLocation::Here(),
                           StrVector(PathOf(twin->id, /*raise=*/true)));
  }
  if (const int32_t holder = StoredNamesake(item, item.id); holder != kNoId) {
    if (!raiseDuplicate) return false;
    throw VokExceptBaseArg(kDuplicateName, ThrowLocation::Here(), StrVector(StoredPathOf(holder)));
  }
  CommandRec* held = GetItem(item.id, /*raise=*/false);
  if (held == nullptr) return Refuse(raiseMissing, kEntryMissing, StrVector("ID") << item.id);
  if (*held == item && stored_.Matches(item, hasShortcut_)) return true;

  const auto write = [&] {
    // A command that was given its new order in place still has to be moved there.
    held->order = stored_.Order(*held);
    RenumberSiblings(item);
    // Not before: the renumbering leaves a sibling's row in the image.
    commandsTable_.ClearImage();
    CommandRec row = item;
    row.name = stored_.DefaultName(item);
    WriteCommandRow(row);
    commandsTable_.ModRec(/*raise=*/true);
    // Before any commit, so that the row is known whatever fails after it.
    stored_.Note(item);
  };
  if (positioned) {
    write();
  } else {
    InTransaction(database_, stored_, "ITEM_U", [&] {
      commandsTable_.DefinePrimaryKey();
      write();
    });
  }
  return UpdateItem(item, /*raise=*/false);
}

bool MenuItemDbHandler::EraseItem(int32_t id, bool raise, bool batch) {
  if (GetItem(id, raise) == nullptr) return false;
  database_.Require();
  const auto erase = [&] {
    commandsTable_.Field("CMD_ID").SetLong(id);
    if (hasParameters_) EraseParametersOf(id, /*positioned=*/true);
    if (!commandsTable_.DelRec(/*raise=*/false)) return false;
    stored_.Forget(id);
    return DeleteItem(id, /*raise=*/false);
  };
  if (batch) return erase();
  return InTransaction(database_, stored_, "CMD_DEL", [&] {
    if (rights_.IsLoaded()) rights_.EraseRightsOfCommand(id);
    commandsTable_.DefinePrimaryKey();
    if (hasParameters_) parametersTable_.DefineKey("CMD_ID");
    return erase();
  });
}

bool MenuItemDbHandler::EraseItems(const IdList& ids, bool raise) {
  IdList doomed = ids;
  for (const int32_t id : ids) GetChildIds(id, doomed, /*sortByOrder=*/false, /*recursive=*/true);
  if (hasParameters_) parametersTable_.DefineKey("CMD_ID");
  commandsTable_.DefinePrimaryKey();
  return InTransaction(database_, stored_, "CMD_DEL", [&] {
    if (rights_.IsLoaded()) rights_.EraseRightsOfCommands(doomed);
    bool erased = true;
    for (const int32_t id : doomed) erased &= EraseItem(id, raise, /*batch=*/true);
    return erased;
  });
}

std::string MenuItemDbHandler::PathOf(int32_t id, bool raise) const {
  return PathText(id, kTopLevel, raise, /*byRawShortName=*/false);
}

int32_t MenuItemDbHandler::StoredNamesake(const CommandRec& item, int32_t ownId) const {
  const StoredCommands::Place* own = stored_.PlaceOf(ownId);
  // The record is filed by its display part, and its row will be read back by the one of its raw short name.
  const std::string rowPart = SplitShortNamePair(item.rawShortName).first;
  for (const std::string* part : {&item.displayPart, &rowPart}) {
    // A row that keeps its place adds no second one, even where a loaded table had two already.
    if (own != nullptr && own->parentId == item.parentId && own->displayPart == *part) continue;
    if (const int32_t holder = stored_.Holder(item.parentId, *part, ownId); holder != kNoId) return holder;
  }
  return kNoId;
}

std::string MenuItemDbHandler::StoredPathOf(int32_t id) const {
  std::string path;
  std::set<int32_t> passed;
  while (id != kTopLevel && passed.insert(id).second) {
    const StoredCommands::Place* place = stored_.PlaceOf(id);
    // A command that has no row is named as the model holds it, and so are its ancestors.
    if (place == nullptr) {
      const std::string rest = PathOf(id, /*raise=*/true);
      return path.empty() ? rest : rest + "." + path;
    }
    path = path.empty() ? place->displayPart : place->displayPart + "." + path;
    id = place->parentId;
  }
  return path;
}
