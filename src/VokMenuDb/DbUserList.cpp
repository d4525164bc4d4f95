#include "VokMenuDb/DbUserList.h"

#include <limits>
#include <numeric>

#include "VokCoders/KeySettings.h"
#include "VokCoders/RotCoder.h"
#include "VokMenuDb/ListedRows.h"
#include "VokUtils/VokUtils.h"

namespace {

constexpr char kUserTable[] = "DbUser";
constexpr char kEnabled = 1;

bool IsWanted(const UserRec& user, bool withRoles, bool withKind2) {
  return (withRoles || !IsRoleRec(user)) && (withKind2 || !IsKind2Rec(user));
}

// What the runtime's case mapping makes of every byte but zero, which ends a text.
std::string UpperCaseMapping() {
  std::string bytes(UINT8_MAX, '\0');
  std::iota(bytes.begin(), bytes.end(), '\1');
  return ToUpperCopy(bytes);
}

bool HasPassword(const UserRec& user, const std::string& password) {
  return !user.password.empty() && ToUpperCopy(DecodeText(user.password)) == ToUpperCopy(password);
}

UserRec StoredForm(UserRec user, bool alreadyCoded) {
  if (!alreadyCoded) {
    user.name = EncodeText(user.name);
    user.password = EncodeText(user.password);
  }
  return user;
}

void WriteUserRow(const UserRec& user, RdmTable& table) {
  table.Field("USERID").SetLong(user.id);
  table.Field("NAME").SetString(user.name);
  table.Field("PSW").SetString(user.password);
  table.Field("TYPE").SetUchar(user.type);
  table.Field("ENABLED").SetChar(user.enabled ? kEnabled : 0);
}

}  // namespace

bool DbUserList::Open(DbDescMap& databases, bool withRoles, bool withKind2) {
  database_ = databases.Get("SysDb");
  database_.RemoveOptionAll(RecOptClearOnNotFound);
  opened_ = true;
  Load(withRoles, withKind2);
  return opened_;
}

bool DbUserList::Load(bool withRoles, bool withKind2) {
  RdmTable table(&database_, kUserTable);
  Clear();
  ForEachRow(table, kEveryRow, [&] {
    UserRec user;
    ReadUserRow(table, user);
    if (IsWanted(user, withRoles, withKind2) && !users_.contains(user.id)) Hold(user);
  });
  return !IsEmpty();
}

void DbUserList::Clear() {
  users_.clear();
  waiting_.clear();
  decoded_.clear();
  byName_.clear();
}

bool DbUserList::GetUsers(std::map<int32_t, UserRec>& users) const {
  users = users_;
  return !users.empty();
}

UserRec DbUserList::GetById(int32_t id) const {
  const auto found = users_.find(id);
  return found != users_.end() ? found->second : UserRec();
}

std::string DbUserList::NameById(int32_t id) const { return DecodeText(GetById(id).name); }

UserRec DbUserList::FindByName(const std::string& name) const {
  if (IsEmpty()) return UserRec();
  IndexNames();
  const std::string wanted = ToUpperCopy(name);
  const auto found = byName_.lower_bound({wanted, std::numeric_limits<int32_t>::min()});
  return found != byName_.end() && found->first == wanted ? users_.at(found->second) : UserRec();
}

bool DbUserList::NameTakenByOther(const std::string& name, int32_t exceptId) const {
  const int32_t id = FindByName(name).id;
  return id != kNoId && !IsExcepted(id, exceptId);
}

bool DbUserList::ListNames(NamesById& names, bool onlyEnabled, bool withRoles, bool withKind2) const {
  names.clear();
  for (const auto& [id, user] : users_) {
    if ((user.enabled || !onlyEnabled) && IsWanted(user, withRoles, withKind2)) {
      names[id] = DecodeText(user.name);
    }
  }
  return !names.empty();
}

bool DbUserList::ListRoleNames(NamesById& names, bool onlyEnabled, bool withKind2) const {
  ListNames(names, onlyEnabled, /*withRoles=*/true, withKind2);
  std::erase_if(names, [this](const auto& entry) { return !IsRole(entry.first); });
  return !names.empty();
}

bool DbUserList::CheckPasswordByName(const std::string& name, const std::string& password) const {
  return HasPassword(FindByName(name), password);
}

bool DbUserList::CheckPasswordById(int32_t id, const std::string& password) const {
  return HasPassword(GetById(id), password);
}

int32_t DbUserList::AddUser(const UserRec& user, bool alreadyCoded) {
  if (users_.contains(user.id)) return 0;
  RdmTable table(&database_, kUserTable);
  table.SetNextIdName("SYSDB_DBUSER");
  UserRec stored = StoredForm(user, alreadyCoded);
  stored.id = table.GetNextId();
  table.ClearImage();  // Or the new user would get the other columns of the row last updated.
  WriteUserRow(stored, table);
  table.NewRec();
  Hold(stored);
  return stored.id;
}

bool DbUserList::UpdateUser(const UserRec& user, bool alreadyCoded) {
  RdmTable table(&database_, kUserTable);
  table.Field("USERID").SetLong(user.id);
  if (!table.FindRec("USERID")) return false;
  const UserRec stored = StoredForm(user, alreadyCoded);
  WriteUserRow(stored, table);
  table.DefinePrimaryKey();
  if (!table.ModRec(/*raise=*/false)) return false;
  Hold(stored);
  return true;
}

void DbUserList::ReadUserRow(const RdmTable& table, UserRec& user) {
  user.id = table.Field("USERID").GetLong();
  user.type = table.Field("TYPE").GetUchar();
  user.name = table.Field("NAME").GetCStr();
  user.password = table.Field("PSW").GetCStr();
  user.enabled = table.Field("ENABLED").GetChar() == kEnabled;
}

void DbUserList::Hold(const UserRec& user) {
  if (const auto name = decoded_.find(user.id); name != decoded_.end()) {
    byName_.erase({name->second, user.id});
    decoded_.erase(name);
  }
  users_[user.id] = user;
  waiting_.insert(user.id);
}

void DbUserList::IndexNames() const {
  // Both are read before anything changes, so that a key that cannot be read leaves the names as they were.
  std::string key = UserKey();
  std::string mapping = UpperCaseMapping();
  if (key != namesKey_ || mapping != namesMapping_) {
    byName_.clear();
    decoded_.clear();
    for (const auto& [id, user] : users_) waiting_.insert(id);
    namesKey_ = std::move(key);
    namesMapping_ = std::move(mapping);
  }
  // A failure leaves the user that it met waiting.
  for (auto id = waiting_.begin(); id != waiting_.end(); id = waiting_.erase(id)) {
    // Decoding ends at a zero byte, as reading the name from its row does.
    std::string name = ToUpperCopy(DecodeText(users_.at(*id).name));
    byName_.emplace(name, *id);
    decoded_[*id] = std::move(name);
  }
}
