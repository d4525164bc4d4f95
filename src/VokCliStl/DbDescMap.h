#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "VokCliStl/DbDesc.h"

// The system database, which lists all others and describes their fields.
constexpr char kSystemDbName[] = "SYSDB";
constexpr int32_t kSystemDbId = 19;

// The dictionaries of the registered databases, by handler number and upper-case name. Descriptions point at
// them, so an entry is never removed.
extern std::map<int32_t, std::map<std::string, DbStruct>> DbStructCache;

// One item of a pfLockRecords call.
#pragma pack(push, 1)
struct LockItem {
  int32_t dbId = kNoDbId;
  int32_t recordNo = kNotInDictionary;
  char mode = 0;
};
#pragma pack(pop)
static_assert(sizeof(LockItem) == 9);

// The open databases of one handler of the server, by name in any case, and the requests that concern the
// handler as a whole.
class DbDescMap {
 public:
  // Pairs of a record name, qualified or not, and a text whose first character is the lock mode.
  using Locks = std::vector<std::pair<std::string, std::string>>;

  // Databases that are open already keep the handler that they have.
  void SetDbHandler(int32_t handler) { handler_ = handler; }
  int32_t GetDbHandler() const { return handler_; }

  // Contents. A database that is not there raises kUnknownDatabase; positions follow the order of the names.
  // A reference lasts until its database is removed, added or opened again.

  int32_t GetDbCount() const { return static_cast<int32_t>(databases_.size()); }
  bool Contains(const std::string& name) const;
  const DbDesc& Get(const std::string& name) const;
  DbDesc& Get(const std::string& name) { return const_cast<DbDesc&>(std::as_const(*this).Get(name)); }
  DbDesc GetCopy(const std::string& name) const { return Get(name); }
  const DbDesc& GetAt(int32_t position) const;
  DbDesc& GetAt(int32_t position) { return const_cast<DbDesc&>(std::as_const(*this).GetAt(position)); }
  DbDesc GetCopyAt(int32_t position) const { return GetAt(position); }
  // A copy takes the place of any database of the same name.
  bool Add(const DbDesc& database);
  // These two tell the server nothing.
  bool Remove(const std::string& name);
  void Clear() { databases_.clear(); }

  // Opening. The flag goes to the server. When it refuses, `quiet` asks for false instead of its status
  // raised.

  // The system database and all that it lists, skipping those that the server refuses.
  bool OpenAll();
  // Opens the system database first, and prefers the id that it lists for the name.
  bool Open(const std::string& name, int32_t dbId, uint8_t flag, bool quiet);
  // The system database must be open before any other.
  bool OpenDb(const std::string& name, int32_t dbId, uint8_t flag, bool quiet);
  // Registers the server's dictionary; false when it gives none.
  bool LoadDescription(int32_t dbId, const std::string& name);
  // Adds the database of a dictionary image. A version that cannot be read goes to the server's log and is no
  // failure.
  bool Register(const void* image, int32_t length, const std::string& name, int32_t dbId);

  // Requests of the handler

  // These two return the server's status. Only a flag that is a byte selects the second.
  int32_t BeginTransaction(const std::string& name);
  int32_t EndTransaction(uint8_t commit);
  // These two raise it. False inside an active transaction, which its owner will end.
  bool BeginTransaction(const std::string& name, bool raiseIfActive);
  int32_t EndTransaction(int commit);

  void GetServerParam(const std::string& name, std::string& value) const;
  void SetServerParam(const std::string& name, const std::string& value);
  // All in one call, which is not made unless every name resolves.
  int32_t LockRecords(const Locks& locks);

  // The record options of every open database.
  void SetOptionsAll(const std::set<int32_t>& options);
  void AddOptionAll(int32_t option) { AddOptionsAll({option}); }
  void AddOptionsAll(const std::set<int32_t>& options);
  void RemoveOptionAll(int32_t option) { RemoveOptionsAll({option}); }
  void RemoveOptionsAll(const std::set<int32_t>& options);

  // Qualified names: DATABASE.RECORD.FIELD, or a part of that

  // The parts in upper case, without the empty ones.
  static void SplitName(const std::string& text, std::vector<std::string>& parts);
  // Counts on, up to 2, the databases that have the record type, and answers for the last one counted.
  int32_t FindRecordInAll(const std::string& record, int32_t& count, int32_t& dbId) const;
  // Takes RECORD or DATABASE.RECORD. Raises kUnknownDatabase, kUnknownRecord, kAmbiguousRecord or
  // kInvalidQualifiedName.
  void ResolveRecord(const std::string& name, int32_t& dbId, int32_t& recordNo) const;
  // Takes those two, RECORD.FIELD or all three parts. What does not resolve becomes -1.
  void ResolveField(const std::string& name, int32_t& dbId, int32_t& recordNo, int32_t& fieldNo) const;
  // Assigns only what the text has. Two parts are RECORD.FIELD unless the first is an open database.
  void SplitQualified(const std::string& text, std::string& database, std::string& record,
                      std::string& field) const;

 private:
  const DbDesc* Find(const std::string& name) const;
  bool OpenSystemDb(bool quiet);
  DbDesc Connection() const;

  std::map<std::string, DbDesc> databases_;
  int32_t handler_ = kDefaultDbHandler;
};
