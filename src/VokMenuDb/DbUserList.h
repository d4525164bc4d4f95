#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "VokCliStl/DbDescMap.h"
#include "VokCliStl/RdmTable.h"
#include "VokUtils/RecordId.h"

// The bits of a user's type.
constexpr uint8_t kRoleBit = 1;
constexpr uint8_t kKind2Bit = 2;

// A user or a role as it is stored: the name and the password are coded by EncodeText.
struct UserRec {
  int32_t id = kNoId;
  std::string name;
  std::string password;
  uint8_t type = 0;
  bool enabled = false;
};

inline bool IsRoleRec(const UserRec& user) { return (user.type & kRoleBit) != 0; }
inline bool IsKind2Rec(const UserRec& user) { return (user.type & kKind2Bit) != 0; }

// The users and roles of the system database's table "DbUser", as of the last load and the list's own writes.
// Names and passwords in arguments and results are plain, and are compared without regard to case. A user
// that is not held gives a default record, "" or false.
class DbUserList {
 public:
  using NamesById = std::map<int32_t, std::string>;

  DbUserList() = default;
  DbUserList(DbDescMap& databases, bool withRoles, bool withKind2) { Open(databases, withRoles, withKind2); }

  // Takes a copy of the map's description, and loads. True even without any user.
  bool Open(DbDescMap& databases, bool withRoles, bool withKind2);
  bool IsOpen() const { return opened_; }
  // Replaces the held users, and returns whether there are any.
  bool Load(bool withRoles, bool withKind2);
  void Clear();
  bool IsEmpty() const { return users_.empty(); }
  DbDesc& GetDbDesc() { return database_; }

  bool GetUsers(std::map<int32_t, UserRec>& users) const;
  UserRec GetById(int32_t id) const;
  std::string NameById(int32_t id) const;
  // The lowest id of that name, decoded under the key of the moment and upper-cased in the runtime's locale
  // of the moment.
  UserRec FindByName(const std::string& name) const;
  bool NameTakenByOther(const std::string& name, int32_t exceptId) const;
  bool IsEnabled(int32_t id) const { return GetById(id).enabled; }
  bool IsRole(int32_t id) const { return IsRoleRec(GetById(id)); }
  bool IsKind2(int32_t id) const { return IsKind2Rec(GetById(id)); }
  // These two replace the names, and return whether there are any.
  bool ListNames(NamesById& names, bool onlyEnabled, bool withRoles, bool withKind2) const;
  bool ListRoleNames(NamesById& names, bool onlyEnabled, bool withKind2) const;
  // An empty stored password matches nothing. Whether the user is enabled plays no part.
  bool CheckPasswordByName(const std::string& name, const std::string& password) const;
  bool CheckPasswordById(int32_t id, const std::string& password) const;

  // Stores and holds the user under a new id, which it returns; 0 when the record's own id is held.
  int32_t AddUser(const UserRec& user, bool alreadyCoded);
  // Other columns of the row stay. False, with nothing changed, when there is no row.
  bool UpdateUser(const UserRec& user, bool alreadyCoded);
  static void ReadUserRow(const RdmTable& table, UserRec& user);

 private:
  // Holds the record in place of any other of its id.
  void Hold(const UserRec& user);
  // Brings the names for FindByName up to date with the held users, the key and the case mapping.
  void IndexNames() const;

  std::map<int32_t, UserRec> users_;
  DbDesc database_;
  bool opened_ = false;
  // For FindByName: each held user's name, decoded and upper-cased, once a look-up has needed it. Only a
  // look-up decodes, so loading and writing never need the coder's key. The names stand for the key and the
  // case mapping that they were made under, and are made anew when either has changed since.
  mutable std::set<int32_t> waiting_;  // The users whose names are still to be made.
  mutable std::map<int32_t, std::string> decoded_;
  mutable std::set<std::pair<std::string, int32_t>> byName_;
  mutable std::string namesKey_;
  mutable std::string namesMapping_;
};
