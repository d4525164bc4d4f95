// Locks, transactions, parameters, counters, raw data, bookmarks and cursors.

#include <algorithm>
#include <cstring>

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/ServerBlock.h"
#include "VokCliStl/ServerStatus.h"

namespace {

constexpr size_t kLockHolderSize = 32;
// The kind of raw data whose number cannot be a database id.
constexpr uint8_t kNumberedDataKind = 2;

}  // namespace

bool DbDesc::LockRecord(const std::string& record, int32_t mode, std::string& who) {
  const ServerStatus status(VOK_SERVER(pfLockRecord)(handler_, GetDbId(), FindRecordNo(record), mode));
  if (status.SucceededUnless(kLockedByOther, record)) return true;
  WhoMadeLock(record, mode, who);
  return false;
}

bool DbDesc::UnlockRecord(const std::string& record, int32_t mode) {
  const ServerStatus status(VOK_SERVER(pfUnlockRecord)(handler_, GetDbId(), FindRecordNo(record), mode));
  return status.Found(record);
}

bool DbDesc::WhoMadeLock(const std::string& record, int32_t mode, std::string& who) const {
  char holder[kLockHolderSize] = {};
  const ServerStatus status(
      VOK_SERVER(pfWhoMadeLock)(handler_, GetDbId(), FindRecordNo(record), mode, holder));
  if (!status.Found(record)) return false;
  who.assign(holder, std::ranges::find(holder, '\0'));
  return true;
}

int32_t DbDesc::GetLockList(std::vector<LockEntry>& locks) const {
  const auto getLockList = VOK_SERVER(pfGetLockList);
  VOK_SERVER(pfFreePtr);
  int32_t length = 0;
  void* data = nullptr;
  ServerStatus(getLockList(handler_, &length, &data)).Require();
  constexpr int32_t kEntrySize = sizeof(LockEntry);
  ServerBlock block(data, length, kEntrySize);
  for (int32_t offset = 0; offset < length; offset += kEntrySize) {
    std::memcpy(locks.emplace_back().bytes, block.Data() + offset, kEntrySize);
  }
  return block.Release();
}

bool DbDesc::BeginTransaction(const std::string& name, bool raiseIfActive) {
  const ServerStatus status(VOK_SERVER(pfBeginTransaction)(handler_, name.c_str(), nullptr, 0));
  if (raiseIfActive) status.Require(name);
  return status.SucceededUnless(kTransactionActive, name);
}

int32_t DbDesc::EndTransaction(bool commit) {
  ServerStatus(VOK_SERVER(pfEndTransaction)(handler_, commit)).Require();
  return kSuccess;
}

void DbDesc::GetServerParam(const std::string& name, std::string& value) const {
  void* data = nullptr;
  ServerStatus(VOK_SERVER(pfGetServerParam)(handler_, name.c_str(), &data)).Require();
  ServerBlock block = ServerBlock::OfText(data);
  value = block.Text();
  block.Release();
}

int32_t DbDesc::SetServerParam(const std::string& name, const std::string& value) {
  ServerStatus(VOK_SERVER(pfSetServerParam)(handler_, name.c_str(), value.c_str())).Require(name);
  return kSuccess;
}

int32_t DbDesc::GetNextId(const std::string& counter) {
  int32_t id = 0;
  ServerStatus(VOK_SERVER(pfGetNextId)(handler_, counter.c_str(), &id)).Require(counter);
  return id;
}

int32_t DbDesc::GetCount(const std::string& record) const {
  const int32_t recordNo = RequireRecordNo(record);
  int32_t count = 0;
  return ServerStatus(VOK_SERVER(pfGetCount)(handler_, GetDbId(), recordNo, &count)).Found() ? count : 0;
}

int32_t DbDesc::DataNumber(uint8_t kind, int32_t number) const {
  if (number != kNoDbId) return number;
  if (kind == kNumberedDataKind) throw DbDescError(kUnknownField, ThrowLocation::Here(), StrVector(number));
  return GetDbId();
}

int32_t DbDesc::FindData(int32_t first, int32_t second, void* destination, uint8_t kind,
                         int32_t number) const {
  const auto findData = VOK_SERVER(pfFindData);
  int32_t length = 0;
  void* data = nullptr;
  ServerStatus(findData(handler_, &length, &data, second, first, DataNumber(kind, number), kind)).Require();
  ServerBlock block(data, length);
  std::copy_n(block.Data(), length, static_cast<uint8_t*>(destination));
  return block.Release();
}

int32_t DbDesc::WriteData(const void* data, int32_t second, int32_t third, uint8_t kind, int32_t number) {
  const auto writeData = VOK_SERVER(pfWriteData);
  ServerStatus(writeData(handler_, second, &data, third, DataNumber(kind, number), kind)).Require();
  return kSuccess;
}

int32_t DbDesc::BookmarkCreate(SrvHandle& handle, const std::string& record) {
  handle.serverId = kNoServerId;
  const int32_t recordNo = RequireRecordNo(record);
  return VOK_SERVER(pfBookmarkCreate)(handler_, GetDbId(), recordNo, &handle.serverId);
}

int32_t DbDesc::BookmarkDrop(int32_t id) { return VOK_SERVER(pfBookmarkDrop)(handler_, id); }

int32_t DbDesc::BookmarkOperation(int32_t id, int32_t operation) {
  return VOK_SERVER(pfBookmarkOperation)(handler_, id, operation);
}

int32_t DbDesc::CursorCreate(int32_t& id, const std::string& record, const std::string& key) {
  id = kNoServerId;
  const int32_t recordNo = RequireRecordNo(record);
  const int32_t keyNo = OptionalKeyNo(record, key);
  return VOK_SERVER(pfCursorCreate)(handler_, GetDbId(), recordNo, keyNo, &id);
}

int32_t DbDesc::CursorDrop(int32_t id) { return VOK_SERVER(pfCursorDrop)(handler_, id); }

bool DbDesc::CursorOperation(int32_t id, const std::string& record, int32_t operation) {
  const auto operate = VOK_SERVER(pfCursorOperation);
  RecordType& type = SizedType(record);
  std::vector<uint8_t> reached = type.image;
  if (!ServerStatus(operate(handler_, id, operation, type.ImageLength(), reached.data())).Found()) {
    if (operation == kFirst || operation == kLast) type.ClearImageAndList();
    return false;
  }
  type.SetList(reached.data(), type.ImageLength());
  return true;
}
