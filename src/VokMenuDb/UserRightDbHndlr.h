#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "VokCliStl/RdmTable.h"
#include "VokMenu/UserRightHndlr.h"
#include "VokMenuDb/DescriptionHolder.h"

// The rights of users and roles in the database "AppRight": RIGHTS says who may run which command, USERLINK
// who is a member of which role. The model holds the selected user's own rights and those of its roles.
//
// - Where USERLINK has APP_ID, both tables are kept per application; elsewhere every row serves all of them.
// - A write reloads the model when it is loaded, and gives true when it changed a row.
// - A write of several rows is one transaction, or a part of the caller's.
// - A closed handler raises kNoDatabase wherever it needs the tables.
class UserRightDbHndlr : public UserRightHndlr {
 public:
  UserRightDbHndlr() = default;
  UserRightDbHndlr(DbDescMap& databases, int32_t appId, int32_t userId);
  UserRightDbHndlr(DbDesc* description, int32_t appId, int32_t userId);

  // Works on a copy of the map's description.
  bool Open(DbDescMap& databases, int32_t appId, int32_t userId);
  // The description stays the caller's, who keeps it alive until the handler is closed.
  bool Open(DbDesc* description, int32_t appId, int32_t userId);
  void OpenTables();
  // The user and the application stay selected. A failed opening or selection closes the handler so, with
  // the user and the application that it had before.
  void Close();
  void Clear() override;

  // Reloads when something changes, or with force. kNoId keeps the application; it keeps the user too, unless
  // forced.
  bool Select(int32_t appId, int32_t userId, bool force);
  bool SetUser(int32_t userId) { return Select(AppId(), userId, /*force=*/false); }
  // Roles of roles do not count. Without a user the model is loaded and empty; where the loading fails, the
  // model is empty and not loaded.
  bool ReloadRights();
  // Adds the rights of these users and roles; the first row for a command wins. False when they have none.
  bool LoadRightsOf(const std::set<int32_t>& holderIds);

  bool IsLoaded() const { return loaded_; }
  bool HasLinkAppId() const { return perApplication_; }
  DbDesc* GetDbDesc() const { return database_.Get(); }

  bool AddUserLink(int32_t memberId, int32_t roleId);
  bool RemoveUserLink(int32_t memberId, int32_t roleId);
  // Links between the selected user and others: its members when thisIsRole, otherwise its roles.
  bool AddLink(int32_t otherId, bool thisIsRole);
  bool RemoveLink(int32_t otherId, bool thisIsRole);
  bool AddLinks(const std::vector<int32_t>& otherIds, bool thisIsRole);
  bool RemoveLinks(const std::vector<int32_t>& otherIds, bool thisIsRole);
  // Replaces the ids, and returns whether there are any.
  bool ListLinks(std::vector<int32_t>& otherIds, bool thisIsRole);

  // The selected user's own rights.
  bool SetRight(int32_t commandId, bool grant);
  // A revoke tells only whether the last distinct id had a row.
  bool SetRights(const std::vector<int32_t>& commandIds, bool grant);
  // The rights of every user, role and application. These two do not reload the model.
  bool EraseRightsOfCommand(int32_t commandId);
  bool EraseRightsOfCommands(const std::vector<int32_t>& commandIds);

 private:
  bool OpenOn(DescriptionHolder database, int32_t appId, int32_t userId);
  // The steps of Close after Clear, none of which fails once `unbound` is made.
  void Unbind(const RdmTable& unbound);
  // Where an opening or a selection failed: closes the handler, and lets the caller's exception pass.
  void CloseAfterFailure() noexcept;
  // Puts the application into the table's image, where rows are kept per application.
  void WriteAppId(RdmTable& table);
  // These two need the primary key defined.
  bool StoreLink(int32_t memberId, int32_t roleId, bool add);
  bool StoreRight(int32_t commandId, bool grant);
  bool ChangeLink(int32_t memberId, int32_t roleId, bool add);
  bool ChangeLinks(const std::vector<int32_t>& otherIds, bool thisIsRole, bool add);
  // Ends a write, and passes its result on.
  bool Refreshed(bool result);

  DescriptionHolder database_;
  bool loaded_ = false;
  bool perApplication_ = false;
  RdmTable rightsTable_;
  RdmTable linksTable_;
};
