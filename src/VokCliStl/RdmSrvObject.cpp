#include "VokCliStl/RdmSrvObject.h"

#include <utility>

#include "VokCliStl/RdmTable.h"

RdmSrvObject& RdmSrvObject::operator=(const RdmSrvObject& other) {
  Share(other);
  return *this;
}

int32_t RdmSrvObject::Open(DbDesc* database) {
  // The old id means something only to the handler of the old database.
  Release();
  database_ = database;
  auto handle = std::make_shared<SrvHandle>();
  const int32_t status = Create(*handle);
  if (status == kSuccess) handle_ = std::move(handle);
  return status;
}

int32_t RdmSrvObject::Release() {
  const auto handle = std::move(handle_);
  return handle.use_count() == 1 ? Drop(handle->serverId) : kSuccess;
}

void RdmSrvObject::ReleaseQuietly() noexcept {
  try {
    Release();
  } catch (...) {
    // The server's functions are gone, and a destructor has nobody to tell.
  }
}

void RdmSrvObject::Share(const RdmSrvObject& other) {
  if (&other == this) return;
  Release();
  database_ = other.database_;
  handle_ = other.handle_;
}

RdmBookmark::RdmBookmark(const RdmTable& table) : RdmBookmark(table.GetDesc(), table.GetName()) {}

int32_t RdmBookmark::Open(DbDesc* database, const std::string& table) {
  table_ = table;
  return Open(database);
}

int32_t RdmBookmark::Create(SrvHandle& handle) { return Desc()->BookmarkCreate(handle, table_); }

int32_t RdmBookmark::Drop(int32_t serverId) { return Desc()->BookmarkDrop(serverId); }

int32_t RdmBookmark::Run(int32_t operation) {
  return GetId() == kNoServerId ? kUnknownBookmark : Desc()->BookmarkOperation(GetId(), operation);
}

RdmCursor::RdmCursor(const RdmTable& table, const std::string& key)
    : RdmCursor(table.GetDesc(), table.GetName(), key) {}

int32_t RdmCursor::Open(DbDesc* database, const std::string& table, const std::string& key) {
  table_ = table;
  key_ = key;
  return Open(database);
}

int32_t RdmCursor::MoveRec(int32_t mode) {
  DbDesc& database = *Desc();
  const std::string savedKey = database.CurrentKeyName(table_);
  const bool moved = database.MoveRec(mode, key_, table_);
  database.DefineKey(table_, savedKey);
  return moved ? kSuccess : kNotFound;
}
