// The requests that concern a handler rather than one of its databases.

#include "VokCliStl/DbDescMap.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/ServerStatus.h"

// A description of no database: enough for the requests that send only the handler.
DbDesc DbDescMap::Connection() const {
  DbDesc connection;
  connection.SetDbHandler(handler_);
  return connection;
}

int32_t DbDescMap::BeginTransaction(const std::string& name) {
  return VOK_SERVER(pfBeginTransaction)(handler_, name.c_str(), nullptr, 0);
}

int32_t DbDescMap::EndTransaction(uint8_t commit) { return VOK_SERVER(pfEndTransaction)(handler_, commit); }

// Unlike a database's, its errors do not name the transaction.
bool DbDescMap::BeginTransaction(const std::string& name, bool raiseIfActive) {
  const int32_t status = BeginTransaction(name);
  if (status == kTransactionActive && !raiseIfActive) return false;
  ServerStatus(status).Require();
  return true;
}

int32_t DbDescMap::EndTransaction(int commit) { return Connection().EndTransaction(commit != 0); }

// Unlike a database's, it tests the free function before it asks, so that nothing is changed or left behind.
void DbDescMap::GetServerParam(const std::string& name, std::string& value) const {
  VOK_SERVER(pfGetServerParam);
  VOK_SERVER(pfFreePtr);
  Connection().GetServerParam(name, value);
}

void DbDescMap::SetServerParam(const std::string& name, const std::string& value) {
  Connection().SetServerParam(name, value);
}

int32_t DbDescMap::LockRecords(const Locks& locks) {
  const auto lockRecords = VOK_SERVER(pfLockRecords);
  std::vector<LockItem> items;
  for (const auto& [record, mode] : locks) {
    int32_t dbId = kNoDbId;
    int32_t recordNo = kNotInDictionary;
    ResolveRecord(record, dbId, recordNo);
    items.push_back({dbId, recordNo, mode[0]});
  }
  const auto length = static_cast<int32_t>(items.size() * sizeof(LockItem));
  ServerStatus(lockRecords(handler_, length, items.data())).Require();
  return kSuccess;
}
