#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "server/Server.h"

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

struct Blob {
  std::string_view bytes;

  auto operator<=>(const Blob&) const = default;
};

// Values of one kind compare as SQLite compares them.
using Value = std::variant<int64_t, double, std::string_view, Blob>;
using Values = std::vector<Value>;

// The row that a statement stands on.
class SqlRow {
 public:
  explicit SqlRow(sqlite3_stmt* statement) : statement_(statement) {}

  int64_t Integer(int column) const;
  double Real(int column) const;
  std::string_view Bytes(int column) const;

 private:
  sqlite3_stmt* statement_;
};

// A connection to SQLite. What fails throws a Failure: kDuplicateKey, or kCannotWriteFile (a StoreInUse when
// another connection held the store for longer than the busy wait).
class Connection {
 public:
  using OnRow = std::function<void(const SqlRow&)>;

  Connection(const std::string& path, IfMissing ifMissing);

  // Runs one statement, which is prepared once and kept.
  void Run(const std::string& sql, const Values& values = {}, const OnRow& onRow = {});
  // Runs any number of statements, and keeps none.
  Rows RunScript(const std::string& sql);

  int64_t LastRowId() const;
  bool ChangedRows() const;
  bool InTransaction() const;
  // The transactions that this connection has committed, statements outside a transaction among them.
  int64_t Commits() const { return commits_; }
  // Changes whenever another connection commits to the store.
  int64_t DataVersion();
  // The size of the store's file, as SQLite reads it; 0 in memory.
  int64_t FileBytes();

 private:
  struct Release {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Release>;

  // Moves `sql` behind the statement. Null when only blanks are left.
  Statement Prepare(const char*& sql);
  bool Step(sqlite3_stmt* statement);
  void Check(int result) const;

  std::unique_ptr<sqlite3, Release> database_;
  std::unordered_map<std::string, Statement> statements_;
  int64_t commits_ = 0;
};

// The name as an SQL identifier.
std::string Quoted(const std::string& name);

// "a, b, c", from the text that `describe` gives for each item.
template <class Items, class Describe>
std::string CommaList(const Items& items, Describe describe) {
  std::string list;
  for (const auto& item : items) list.append(list.empty() ? "" : ", ").append(std::invoke(describe, item));
  return list;
}

// "?, ?, ?"
template <class Items>
std::string Marks(const Items& items) {
  return CommaList(items, [](const auto&) { return "?"; });
}

}  // namespace standin
