// Who may run a command: rights, and the enabled flag.

#include "VokMenuDb/DistinctIds.h"
#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/StoredTransaction.h"

// A constant command needs no right. Any other needs a known user who has the right to it, and the
// base class can refuse both kinds beforehand.
bool MenuItemDbHandler::IsItemAllowed(const CommandRec* item) const {
  if (!MenuItemHandler::IsItemAllowed(item)) return false;
  return item->constant || (rights_.UserId() != kNoId && rights_.HasRight(item->id));
}

bool MenuItemDbHandler::SetRight(UserRightDbHndlr& rights, const std::string& path, bool grant,
                                 bool withChildren, bool byRawShortName) {
  const CommandRec* item = FindByPath(path, /*raise=*/false, byRawShortName);
  return item != nullptr && SetRight(rights, item->id, grant, withChildren);
}

bool MenuItemDbHandler::SetRight(UserRightDbHndlr& rights, int32_t id, bool grant, bool withChildren) {
  // The qualified name binds to this class's SetRights, even where a derived class overrides it.
  return MenuItemDbHandler::SetRights(rights, IdList{id}, grant, withChildren);
}

bool MenuItemDbHandler::SetRight(const std::string& path, bool grant, bool withChildren,
                                 bool byRawShortName) {
  return SetRight(rights_, path, grant, withChildren, byRawShortName);
}

bool MenuItemDbHandler::SetRight(int32_t id, bool grant, bool withChildren) {
  return SetRight(rights_, id, grant, withChildren);
}

// Unknown paths are left out and the rest still get their change. With three paths of which one is
// unknown, two ids are handled, and failOnUnknown then turns the result into false because 2 < 3.
bool MenuItemDbHandler::SetRights(UserRightDbHndlr& rights, const PathList& paths, bool grant,
                                  bool withChildren, bool byRawShortName, bool failOnUnknown) {
  const IdList ids = IdsOfPaths(paths, byRawShortName);
  return SetRights(rights, ids, grant, withChildren) && !(failOnUnknown && ids.size() < paths.size());
}

// Gives false without a change when the rights are not loaded. Constant ancestors are left out
// because IsItemAllowed asks no right of them.
bool MenuItemDbHandler::SetRights(UserRightDbHndlr& rights, const IdList& ids, bool grant,
                                  bool withChildren) {
  return rights.IsLoaded() &&
         rights.SetRights(AffectedIds(ids, grant, withChildren, /*withConstantAncestors=*/false), grant);
}

bool MenuItemDbHandler::SetRights(const PathList& paths, bool grant, bool withChildren, bool byRawShortName,
                                  bool failOnUnknown) {
  return SetRights(rights_, paths, grant, withChildren, byRawShortName, failOnUnknown);
}

bool MenuItemDbHandler::SetRights(const IdList& ids, bool grant, bool withChildren) {
  return SetRights(rights_, ids, grant, withChildren);
}

bool MenuItemDbHandler::SetEnabled(const std::string& path, bool on, bool withChildren, bool dropRights) {
  const CommandRec* item = FindByPath(path, /*raise=*/false, /*byRawShortName=*/false);
  return item != nullptr && SetEnabled(item->id, on, withChildren, dropRights);
}

// Leaves constant ancestors as they are, whereas the overload for a list of ids enables them too.
bool MenuItemDbHandler::SetEnabled(int32_t id, bool on, bool withChildren, bool dropRights) {
  return SetCommandsEnabled(AffectedIds({id}, on, withChildren, /*withConstantAncestors=*/false), on,
                            dropRights);
}

// Stricter than SetRights: a single unknown path makes the counts differ, and then nothing is
// changed at all.
bool MenuItemDbHandler::SetEnabled(const PathList& paths, bool on, bool withChildren, bool dropRights) {
  const IdList ids = IdsOfPaths(paths, /*byRawShortName=*/false);
  return ids.size() == paths.size() && SetEnabled(ids, on, withChildren, dropRights);
}

bool MenuItemDbHandler::SetEnabled(const IdList& ids, bool on, bool withChildren, bool dropRights) {
  return SetCommandsEnabled(AffectedIds(ids, on, withChildren, /*withConstantAncestors=*/true), on,
                            dropRights);
}

// Expects the full list of affected ids, since it adds neither ancestors nor children.
bool MenuItemDbHandler::SetCommandsEnabled(const IdList& ids, bool on, bool dropRights) {
  return InTransaction(database_, stored_, "R_WRITE", [&] {
    // Covers every id in the list, also commands that are already disabled and are skipped below.
    if (!on && dropRights) rights_.EraseRightsOfCommands(ids);
    commandsTable_.DefinePrimaryKey();
    bool saved = true;
    // AffectedIds can list an id more than once; here each is handled a single time.
    for (const int32_t id : DistinctIds(ids)) {
      const CommandRec* held = GetItem(id, /*raise=*/false);
      if (held == nullptr || held->enabled == on) continue;
      // The flag is set on a copy, so the held record is not changed before SaveItem gets to work.
      CommandRec changed = *held;
      changed.enabled = on;
      saved &= SaveItem(changed, /*raiseMissing=*/true, /*raiseDuplicate=*/true, /*positioned=*/true);
    }
    return saved;
  });
}

// Switching on reaches up to the ancestors, and down only if asked; switching off always reaches
// down and never up. Take non-constant commands 1 > 2 > 3 and the id 2: on gives 1 and 2, on with
// children adds 3, and off gives 2 and 3. Repeats are kept: off for 2 and 3 lists 3 twice.
MenuItemHandler::IdList MenuItemDbHandler::AffectedIds(const IdList& ids, bool on, bool withChildren,
                                                       bool withConstantAncestors) const {
  const auto appendAncestors =
      withConstantAncestors ? &MenuItemHandler::GetAncestorIds : &MenuItemHandler::GetNonConstantAncestorIds;
  IdList affected;
  for (const int32_t id : ids) {
    if (on) (this->*appendAncestors)(id, affected, kTopLevel, /*includeSelf=*/false, /*raise=*/true);
    affected.push_back(id);
    if (withChildren || !on) GetChildIds(id, affected, /*sortByOrder=*/false, /*recursive=*/true);
  }
  return affected;
}

// Skips unknown paths but keeps repeated ones, so callers can tell from a shorter result that a
// path was unknown.
MenuItemHandler::IdList MenuItemDbHandler::IdsOfPaths(const PathList& paths, bool byRawShortName) const {
  IdList ids;
  for (const std::string& path : paths) {
    if (const CommandRec* item = FindByPath(path, /*raise=*/false, byRawShortName)) ids.push_back(item->id);
  }
  return ids;
}
