#include "VokMenuDb/UserRightDbHndlr.h"

#include <utility>

#include "VokMenuDb/DistinctIds.h"
#include "VokMenuDb/ListedRows.h"
#include "VokMenuDb/Transaction.h"
#include "VokMenuDb/UnboundTable.h"

namespace {

// Inserts or deletes the row that `fill` puts into the image. False when the table was that way already.
template <class Fill>
bool StoreRow(RdmTable& table, bool wanted, Fill fill) {
  fill();
  if (!wanted) return table.DelRec(/*raise=*/false);
  if (table.FindRec()) return false;
  // On a borrowed description the failed search may have cleared the image.
  fill();
  table.NewRec();
  return true;
}

}  // namespace

UserRightDbHndlr::UserRightDbHndlr(DbDescMap& databases, int32_t appId, int32_t userId) {
  Open(databases, appId, userId);
}

UserRightDbHndlr::UserRightDbHndlr(DbDesc* description, int32_t appId, int32_t userId) {
  Open(description, appId, userId);
}

bool UserRightDbHndlr::Open(DbDescMap& databases, int32_t appId, int32_t userId) {
  Close();
  return OpenOn(DescriptionHolder::CopyOf(&databases, "AppRight"), appId, userId);
}

bool UserRightDbHndlr::Open(DbDesc* description, int32_t appId, int32_t userId) {
  DescriptionHolder next = database_.Borrow(description);
  Close();
  return OpenOn(std::move(next), appId, userId);
}

// Both steps close the handler where they fail, and keep the user and the application of before.
bool UserRightDbHndlr::OpenOn(DescriptionHolder database, int32_t appId, int32_t userId) {
  database_ = std::move(database);
  OpenTables();
  // Closing dropped the rights, so they are loaded also for the user who was selected before.
  return Select(appId, userId, /*force=*/userId != kNoId);
}

void UserRightDbHndlr::OpenTables() {
  DbDesc& database = database_.Require();
  try {
    rightsTable_ = RdmTable(&database, "RIGHTS");
    linksTable_ = RdmTable(&database, "USERLINK");
    perApplication_ = linksTable_.HasName("APP_ID", /*asField=*/true);
  } catch (...) {
    CloseAfterFailure();
    throw;
  }
}

void UserRightDbHndlr::Close() {
  // Made before anything changes: nothing after it fails but an override of Clear, and then the handler is
  // closed all the same.
  const RdmTable& unbound = UnboundTable();
  try {
    Clear();
  } catch (...) {
    Unbind(unbound);
    throw;
  }
  Unbind(unbound);
}

void UserRightDbHndlr::Unbind(const RdmTable& unbound) {
  perApplication_ = false;
  rightsTable_ = linksTable_ = unbound;
  // Last, for the tables refer to it.
  database_.Reset();
}

void UserRightDbHndlr::CloseAfterFailure() noexcept {
  try {
    Close();
  } catch (...) {
    // Only an override of Clear can fail, and the handler is closed; the exception that the caller needs is
    // the one that brought it here.
  }
}

void UserRightDbHndlr::Clear() {
  UserRightHndlr::Clear();
  loaded_ = false;
}

bool UserRightDbHndlr::Select(int32_t appId, int32_t userId, bool force) {
  const bool newApp = appId != kNoId && appId != AppId();
  const bool newUser = force || (userId != kNoId && userId != UserId());
  if (!(newApp || newUser)) return true;
  const int32_t appBefore = AppId();
  const int32_t userBefore = UserId();
  if (newApp) SetAppId(appId);
  if (newUser) SetUserId(userId);
  try {
    return ReloadRights();
  } catch (...) {
    // The rights of before are gone, and a write would go to a user or an application that was not selected.
    CloseAfterFailure();
    SetAppId(appBefore);
    SetUserId(userBefore);
    throw;
  }
}

bool UserRightDbHndlr::ReloadRights() {
  Clear();
  if (UserId() == kNoId) {
    loaded_ = true;
    return true;
  }
  std::vector<int32_t> roleIds;
  ListLinks(roleIds, /*thisIsRole=*/false);
  std::set<int32_t> holderIds(roleIds.begin(), roleIds.end());
  holderIds.insert(UserId());
  loaded_ = true;
  try {
    LoadRightsOf(holderIds);
  } catch (...) {
    // Some of the rights would pass for all of them.
    Clear();
    throw;
  }
  return true;
}

bool UserRightDbHndlr::LoadRightsOf(const std::set<int32_t>& holderIds) {
  rightsTable_.ClearList();
  WriteAppId(rightsTable_);
  RdmFld& holder = rightsTable_.Field("APU_ID");
  for (const int32_t id : holderIds) {
    holder.SetLong(id);
    rightsTable_.AppendToList();
  }
  return ForEachRowOfListedKeys(rightsTable_, perApplication_ ? "APPAPU" : "APU_ID", [&] {
    const int32_t appId = perApplication_ ? rightsTable_.Field("APP_ID").GetLong() : kNoId;
    AddRight({rightsTable_.Field("CMD_ID").GetLong(), UserId(), holder.GetLong(), appId}, /*raise=*/false);
  });
}

bool UserRightDbHndlr::AddUserLink(int32_t memberId, int32_t roleId) {
  return ChangeLink(memberId, roleId, /*add=*/true);
}

bool UserRightDbHndlr::RemoveUserLink(int32_t memberId, int32_t roleId) {
  return ChangeLink(memberId, roleId, /*add=*/false);
}

bool UserRightDbHndlr::AddLink(int32_t otherId, bool thisIsRole) {
  return thisIsRole ? AddUserLink(otherId, UserId()) : AddUserLink(UserId(), otherId);
}

bool UserRightDbHndlr::RemoveLink(int32_t otherId, bool thisIsRole) {
  return thisIsRole ? RemoveUserLink(otherId, UserId()) : RemoveUserLink(UserId(), otherId);
}

bool UserRightDbHndlr::AddLinks(const std::vector<int32_t>& otherIds, bool thisIsRole) {
  return ChangeLinks(otherIds, thisIsRole, /*add=*/true);
}

bool UserRightDbHndlr::RemoveLinks(const std::vector<int32_t>& otherIds, bool thisIsRole) {
  return ChangeLinks(otherIds, thisIsRole, /*add=*/false);
}

bool UserRightDbHndlr::ListLinks(std::vector<int32_t>& otherIds, bool thisIsRole) {
  otherIds.clear();
  database_.Require();
  const char* ownSide = thisIsRole ? "ROLE_ID" : "APU_ID";
  const char* appKey = thisIsRole ? "APPROLE" : "APPAPU";
  const RdmFld& otherSide = linksTable_.Field(thisIsRole ? "APU_ID" : "ROLE_ID");
  WriteAppId(linksTable_);
  linksTable_.Field(ownSide).SetLong(UserId());
  ForEachRow(linksTable_, perApplication_ ? appKey : ownSide,
             [&] { otherIds.push_back(otherSide.GetLong()); });
  return !otherIds.empty();
}

bool UserRightDbHndlr::SetRight(int32_t commandId, bool grant) {
  rightsTable_.DefinePrimaryKey();
  return Refreshed(StoreRight(commandId, grant));
}

bool UserRightDbHndlr::SetRights(const std::vector<int32_t>& commandIds, bool grant) {
  return Refreshed(InTransaction(database_.Require(), "R_WRITE", [&] {
    rightsTable_.DefinePrimaryKey();
    bool result = false;
    for (const int32_t id : DistinctIds(commandIds)) {
      const bool changed = StoreRight(id, grant);
      result = changed || (grant && result);
    }
    return result;
  }));
}

bool UserRightDbHndlr::EraseRightsOfCommand(int32_t commandId) {
  return InTransaction(database_.Require(), "R_WRITE", [&] {
    rightsTable_.DefineKey("CMD_ID");
    rightsTable_.Field("CMD_ID").SetLong(commandId);
    return ForEachRow(rightsTable_, "CMD_ID", [&] { rightsTable_.DelRec(/*raise=*/false); });
  });
}

bool UserRightDbHndlr::EraseRightsOfCommands(const std::vector<int32_t>& commandIds) {
  return InTransaction(database_.Require(), "R_WRITE", [&] {
    rightsTable_.UseAltList();
    rightsTable_.DefineKey("CMD_ID");
    for (const int32_t id : commandIds) {
      rightsTable_.Field("CMD_ID").SetLong(id);
      rightsTable_.AppendToList();
    }
    return ForEachRowOfListedKeys(rightsTable_, "CMD_ID", [&] { rightsTable_.DelRec(/*raise=*/false); });
  });
}

void UserRightDbHndlr::WriteAppId(RdmTable& table) {
  if (perApplication_) table.Field("APP_ID").SetLong(AppId());
}

bool UserRightDbHndlr::StoreLink(int32_t memberId, int32_t roleId, bool add) {
  return StoreRow(linksTable_, add, [&] {
    WriteAppId(linksTable_);
    linksTable_.Field("APU_ID").SetLong(memberId);
    linksTable_.Field("ROLE_ID").SetLong(roleId);
  });
}

bool UserRightDbHndlr::StoreRight(int32_t commandId, bool grant) {
  return StoreRow(rightsTable_, grant, [&] {
    WriteAppId(rightsTable_);
    rightsTable_.Field("APU_ID").SetLong(UserId());
    rightsTable_.Field("CMD_ID").SetLong(commandId);
  });
}

bool UserRightDbHndlr::ChangeLink(int32_t memberId, int32_t roleId, bool add) {
  linksTable_.DefinePrimaryKey();
  return Refreshed(StoreLink(memberId, roleId, add));
}

bool UserRightDbHndlr::ChangeLinks(const std::vector<int32_t>& otherIds, bool thisIsRole, bool add) {
  return Refreshed(InTransaction(database_.Require(), "UR_WRITE", [&] {
    linksTable_.DefinePrimaryKey();
    bool changed = false;
    for (const int32_t id : otherIds) {
      changed |= thisIsRole ? StoreLink(id, UserId(), add) : StoreLink(UserId(), id, add);
    }
    return changed;
  }));
}

bool UserRightDbHndlr::Refreshed(bool result) {
  if (loaded_) ReloadRights();
  return result;
}
