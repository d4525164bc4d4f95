#include "server/Store.h"

#include "server/Catalogue.h"
#include "server/Failure.h"

namespace standin {
namespace {

constexpr int32_t kFirstRecordNo = 10000;

constexpr char kOwnTables[] = R"(
  CREATE TABLE SERVER_COUNTERS (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
  CREATE TABLE SERVER_BLOBS (id INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB NOT NULL);
  CREATE TABLE SERVER_DATA (kind INTEGER, number INTEGER, second INTEGER, data BLOB NOT NULL,
                            PRIMARY KEY (kind, number, second));
)";

}  // namespace

Store::Store(const std::string& path, IfMissing ifMissing, const std::vector<Database>& databases)
    : connection_(path, ifMissing), databases_(databases) {
  for (const Database& database : databases) {
    Tables& tables = tables_[database.id];
    for (int32_t index = 0; index < std::ssize(database.records); ++index) {
      tables.try_emplace(kFirstRecordNo + index, connection_, database, index);
    }
  }

  if (ifMissing == IfMissing::kCreate) CreateIfEmpty();
  for (auto& [dbId, tables] : tables_) {
    for (auto& [recordNo, table] : tables) table.Verify();
  }
}

// A file that holds bytes but no table, such as one whose header another program has written, gets the tables
// too; but what is in it is not all the server's own. The file's size is read inside the transaction, which
// holds off other writers; PRAGMA page_count would count the first page that the transaction has set up.
void Store::CreateIfEmpty() {
  connection_.Run("BEGIN IMMEDIATE");
  const bool hasNoTable = connection_.RunScript("SELECT name FROM sqlite_master").empty();
  const bool hadNoByte = connection_.FileBytes() == 0;
  if (hasNoTable) {
    connection_.RunScript(kOwnTables);
    for (auto& [dbId, tables] : tables_) {
      for (auto& [recordNo, table] : tables) table.Create();
    }
    FillCatalogue(connection_, databases_);
  }
  connection_.Run("COMMIT");
  if (hasNoTable && hadNoByte) made_ = Made{connection_.Commits(), connection_.DataVersion()};
}

bool Store::HoldsOnlyItsTables() {
  return made_ && made_->commits == connection_.Commits() && made_->dataVersion == connection_.DataVersion();
}

Store::Tables& Store::TablesOf(int32_t dbId) { return Lookup(tables_, dbId, "no such database"); }

Table& Store::TableOf(int32_t dbId, int32_t recordNo) {
  return Lookup(TablesOf(dbId), recordNo, "no such record type");
}

bool Store::Begin(int32_t handler) {
  if (owner_ == handler) return false;
  RequireWritable(handler);
  connection_.Run("BEGIN IMMEDIATE");
  owner_ = handler;
  return true;
}

void Store::End(int32_t handler, bool commit) {
  Require(owner_ == handler, "no transaction is active", kNoTransaction);
  if (commit) {
    connection_.Run("COMMIT");
  } else if (connection_.InTransaction()) {
    connection_.Run("ROLLBACK");
  }
  owner_.reset();
}

void Store::RequireWritable(int32_t handler) const {
  if (!owner_) return;
  Require(owner_ == handler, "another handler has a transaction", kLockedByOther);
  // SQLite rolls back by itself when the disk is full, and would commit each further write alone.
  Require(connection_.InTransaction(), "the transaction was rolled back", kCannotWriteFile);
}

int32_t Store::NextId(std::string_view counter) {
  int64_t last = 0;
  connection_.Run("SELECT value FROM SERVER_COUNTERS WHERE name = ?", {counter},
                  [&](const SqlRow& row) { last = row.Integer(0); });
  connection_.Run("REPLACE INTO SERVER_COUNTERS VALUES (?, ?)", {counter, last + 1});
  return static_cast<int32_t>(last + 1);
}

std::optional<std::string> Store::FindBlob(int32_t id) {
  return SelectBytes("SELECT data FROM SERVER_BLOBS WHERE id = ?", {id});
}

int32_t Store::NewBlob(std::string_view data) {
  connection_.Run("INSERT INTO SERVER_BLOBS (data) VALUES (?)", {Blob{data}});
  return static_cast<int32_t>(connection_.LastRowId());
}

void Store::PutBlob(int32_t id, std::string_view data) {
  connection_.Run("REPLACE INTO SERVER_BLOBS VALUES (?, ?)", {id, Blob{data}});
}

bool Store::DeleteBlob(int32_t id) {
  connection_.Run("DELETE FROM SERVER_BLOBS WHERE id = ?", {id});
  return connection_.ChangedRows();
}

std::optional<std::string> Store::FindData(const DataSlot& slot) {
  return SelectBytes("SELECT data FROM SERVER_DATA WHERE (kind, number, second) = (?, ?, ?)",
                     {slot.kind, slot.number, slot.second});
}

void Store::PutData(const DataSlot& slot, std::string_view data) {
  connection_.Run("REPLACE INTO SERVER_DATA VALUES (?, ?, ?, ?)",
                  {slot.kind, slot.number, slot.second, Blob{data}});
}

std::optional<std::string> Store::SelectBytes(const std::string& sql, const Values& values) {
  std::optional<std::string> bytes;
  connection_.Run(sql, values, [&](const SqlRow& row) { bytes = row.Bytes(0); });
  return bytes;
}

}  // namespace standin
