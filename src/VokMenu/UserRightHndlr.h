#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "VokUtils/RecordId.h"
#include "VokUtils/RecordIndex.h"

// A user's right to run a command. It is direct when the user is its own granter, and otherwise inherited
// from a role.
struct CommandRight {
  int32_t commandId = kNoId;
  int32_t userId = kNoId;
  int32_t grantingId = kNoId;
  int32_t appId = kNoId;  // kNoId when the store keeps no application column.
};

// The rights of one user of one application, in memory: at most one for each command. The model owns them; a
// pointer to one lasts until it is deleted or the model is cleared.
class UserRightHndlr {
 public:
  UserRightHndlr() = default;
  UserRightHndlr(const UserRightHndlr&) = delete;
  UserRightHndlr& operator=(const UserRightHndlr&) = delete;
  virtual ~UserRightHndlr() = default;

  // The user and the application stay.
  virtual void Clear() { ClearRights(); }
  void ClearRights();

  // Returns the held copy. A command that has a right keeps it: kEntryExists, or null.
  CommandRight* AddRight(const CommandRight& right, bool raise);
  // A command without a right: kEntryMissing, or false.
  bool DeleteRight(int32_t commandId, bool raise);

  // Null when there is none.
  CommandRight* FindRight(int32_t commandId) const;
  bool HasRight(int32_t commandId) const { return rights_.contains(commandId); }
  bool IsInheritedRight(int32_t commandId) const;
  // kNoId when there is no right.
  int32_t RightGrantedBy(int32_t commandId) const;
  // Only inherited rights count.
  bool HasRightsGrantedThrough(int32_t grantingId) const { return inherited_.Contains(grantingId); }
  // Replaces the ids, in ascending order, and returns whether there are any.
  bool ListRights(std::set<int32_t>& commandIds, bool directOnly) const;
  bool ListRights(std::vector<int32_t>& commandIds, bool directOnly) const;

  // The setters change nothing else.
  int32_t UserId() const { return userId_; }
  void SetUserId(int32_t userId) { userId_ = userId; }
  int32_t AppId() const { return appId_; }
  void SetAppId(int32_t appId) { appId_ = appId; }

 private:
  int32_t userId_ = kNoId;
  int32_t appId_ = 0;
  std::unordered_map<int32_t, std::unique_ptr<CommandRight>> rights_;  // By command id.
  RecordIndex<int32_t, CommandRight> inherited_;                       // By granting id.
};
