#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Table.h"

namespace standin {

// Names a piece of raw data.
struct DataSlot {
  uint8_t kind;
  int32_t number;
  int32_t second;
};

// All that the server keeps in SQLite, and the transaction on it. What fails throws a Failure.
class Store {
 public:
  using Tables = std::map<int32_t, Table>;  // By record number.

  // With kCreate, a store without any table gets its tables and its catalogue.
  Store(const std::string& path, IfMissing ifMissing, const std::vector<Database>& databases);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  const std::vector<Database>& Databases() const { return databases_; }
  Tables& TablesOf(int32_t dbId);
  Table& TableOf(int32_t dbId, int32_t recordNo);

  // False when the handler has a transaction already.
  bool Begin(int32_t handler);
  // A commit that fails leaves the transaction open.
  void End(int32_t handler, bool commit);
  bool HasTransaction() const { return owner_.has_value(); }
  // Whether this store made its tables in a file without a byte, and has been committed to by nobody since,
  // itself included.
  bool HoldsOnlyItsTables();
  // Comes before every write.
  void RequireWritable(int32_t handler) const;

  int32_t NextId(std::string_view counter);

  std::optional<std::string> FindBlob(int32_t id);
  int32_t NewBlob(std::string_view data);
  void PutBlob(int32_t id, std::string_view data);
  bool DeleteBlob(int32_t id);

  std::optional<std::string> FindData(const DataSlot& slot);
  void PutData(const DataSlot& slot, std::string_view data);

  Rows RunSql(const std::string& sql) { return connection_.RunScript(sql); }

 private:
  void CreateIfEmpty();
  std::optional<std::string> SelectBytes(const std::string& sql, const Values& values);

  Connection connection_;
  std::vector<Database> databases_;
  std::map<int32_t, Tables> tables_;
  std::optional<int32_t> owner_;
  // Where the store stood when it had made its tables.
  struct Made {
    int64_t commits;
    int64_t dataVersion;
  };
  std::optional<Made> made_;
};

}  // namespace standin
