#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VokCliStl/DbDescError.h"
#include "VokCliStl/SrvHandle.h"

class DbDesc;
class RdmTable;

// Something that lives on the server, on a database that the object borrows. Copies share it, and the last
// one to let go drops it. The operations return the server's status instead of raising it.
class RdmSrvObject {
 public:
  // Releases what the object held. After a failure it holds nothing.
  int32_t Open(DbDesc* database);
  // The status of the drop, when this was the last holder.
  int32_t Release();
  void Share(const RdmSrvObject& other);

  int32_t GetId() const { return handle_ ? handle_->serverId : kNoServerId; }
  DbDesc* Desc() const {
    if (database_ == nullptr) throw DbDescError(kNoDatabase, ThrowLocation::Here(), {});
    return database_;
  }

  virtual int32_t Create(SrvHandle& handle) = 0;
  virtual int32_t Drop(int32_t serverId) = 0;

 protected:
  RdmSrvObject() = default;
  RdmSrvObject(const RdmSrvObject&) = default;
  RdmSrvObject& operator=(const RdmSrvObject& other);
  // Drop is out of reach by now, so the destructor of a derived class calls ReleaseQuietly.
  ~RdmSrvObject() = default;
  void ReleaseQuietly() noexcept;

 private:
  DbDesc* database_ = nullptr;
  std::shared_ptr<SrvHandle> handle_;
};

// A server bookmark on one record type.
class RdmBookmark final : public RdmSrvObject {
 public:
  RdmBookmark() = default;
  // When the server refuses, these two leave the bookmark without an id.
  RdmBookmark(DbDesc* database, const std::string& table) { Open(database, table); }
  explicit RdmBookmark(const RdmTable& table);
  RdmBookmark(const RdmBookmark&) = default;
  RdmBookmark& operator=(const RdmBookmark&) = default;
  ~RdmBookmark() { ReleaseQuietly(); }

  using RdmSrvObject::Open;
  int32_t Open(DbDesc* database, const std::string& table);
  std::string GetTableName() const { return table_; }

  // The server decides what these do. Without an id they give kUnknownBookmark.
  int32_t Operation0() { return Run(0); }
  int32_t Operation1() { return Run(1); }

  int32_t Create(SrvHandle& handle) override;
  int32_t Drop(int32_t serverId) override;

 private:
  int32_t Run(int32_t operation);

  std::string table_;
};

// Moves a record type's current record along a key of its own. It holds nothing on the server.
class RdmCursor final : public RdmSrvObject {
 public:
  RdmCursor() = default;
  RdmCursor(DbDesc* database, const std::string& table, const std::string& key) {
    Open(database, table, key);
  }
  RdmCursor(const RdmTable& table, const std::string& key);
  RdmCursor(const RdmCursor&) = default;
  RdmCursor& operator=(const RdmCursor&) = default;
  ~RdmCursor() { ReleaseQuietly(); }

  // The key is not looked up before the first move.
  using RdmSrvObject::Open;
  int32_t Open(DbDesc* database, const std::string& table, const std::string& key);

  // kSuccess or kNotFound. The record type gets its current key back, unless the move raises.
  int32_t MoveRec(int32_t mode);

  int32_t Create(SrvHandle&) override { return kSuccess; }
  int32_t Drop(int32_t) override { return kSuccess; }

 private:
  std::string key_;
  std::string table_;
};
