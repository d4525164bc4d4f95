#include "server/Sql.h"

#include <sqlite3.h>

#include "server/Failure.h"

namespace standin {
namespace {

constexpr int kBusyMilliseconds = 5000;

// SQLite takes a null pointer for NULL, not for no bytes.
const char* NonNull(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

struct Binder {
  sqlite3_stmt* statement;
  int index;

  int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text(statement, index, NonNull(text), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  int operator()(Blob blob) const {
    return sqlite3_bind_blob64(statement, index, NonNull(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
  }
};

int CountCommit(void* commits) {
  ++*static_cast<int64_t*>(commits);
  return 0;  // Lets the commit go on.
}

struct Reset {
  void operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }
};

}  // namespace

int64_t SqlRow::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

double SqlRow::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string_view SqlRow::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

void Connection::Release::operator()(sqlite3* database) const { sqlite3_close(database); }

void Connection::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Connection::Connection(const std::string& path, IfMissing ifMissing) {
  const int create = ifMissing == IfMissing::kCreate ? SQLITE_OPEN_CREATE : 0;
  sqlite3* database = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | create, nullptr);
  database_.reset(database);
  Check(result);
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  sqlite3_commit_hook(database, CountCommit, &commits_);
}

void Connection::Run(const std::string& sql, const Values& values, const OnRow& onRow) {
  Statement& kept = statements_[sql];
  if (const char* text = sql.c_str(); kept == nullptr) kept = Prepare(text);

  const std::unique_ptr<sqlite3_stmt, Reset> statement(kept.get());
  int index = 0;
  for (const Value& value : values) Check(std::visit(Binder{statement.get(), ++index}, value));
  while (Step(statement.get())) onRow(SqlRow(statement.get()));
}

Rows Connection::RunScript(const std::string& sql) {
  Rows rows;
  const char* rest = sql.c_str();
  while (const Statement statement = Prepare(rest)) {
    while (Step(statement.get())) {
      auto& texts = rows.emplace_back();
      for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
        texts.emplace_back(SqlRow(statement.get()).Bytes(column));
      }
    }
  }
  return rows;
}

int64_t Connection::LastRowId() const { return sqlite3_last_insert_rowid(database_.get()); }

bool Connection::ChangedRows() const { return sqlite3_changes(database_.get()) > 0; }

bool Connection::InTransaction() const { return sqlite3_get_autocommit(database_.get()) == 0; }

int64_t Connection::DataVersion() {
  int64_t version = 0;
  Run("PRAGMA data_version", {}, [&](const SqlRow& row) { version = row.Integer(0); });
  return version;
}

int64_t Connection::FileBytes() {
  sqlite3_file* file = nullptr;
  Check(sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)));
  sqlite3_int64 bytes = 0;
  if (file != nullptr && file->pMethods != nullptr) Check(file->pMethods->xFileSize(file, &bytes));
  return bytes;
}

Connection::Statement Connection::Prepare(const char*& sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, &sql));
  return Statement(statement);
}

bool Connection::Step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  Check(result);
  return result == SQLITE_ROW;
}

void Connection::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if ((result & 0xff) == SQLITE_BUSY) throw StoreInUse(sqlite3_errmsg(database_.get()));
  const bool duplicate = sqlite3_extended_errcode(database_.get()) == SQLITE_CONSTRAINT_UNIQUE;
  throw Failure(duplicate ? kDuplicateKey : kCannotWriteFile, sqlite3_errmsg(database_.get()));
}

// Not in double quotes: there SQLite reads the name of a missing column as a text.
std::string Quoted(const std::string& name) {
  std::string quoted = "`";
  for (const char c : name) quoted.append(c == '`' ? 2 : 1, c);
  return quoted + '`';
}

}  // namespace standin
