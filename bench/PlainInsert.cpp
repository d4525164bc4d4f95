/*
 * Copies the rows of one store into another with bare SQLite calls, as a reference time for an
 * import. The constructor reads everything into memory together with a ready INSERT for each
 * table, so that Into does nothing but insert. The target's tables must exist already, with the
 * same columns in the same order, because the INSERT names no columns.
 */
#include "PlainInsert.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr const char* kImportedTables[] = {
    "APPRIGHT_APPLICATION", "APPRIGHT_COMMANDS", "APPRIGHT_MODULENAMES", "APPRIGHT_PARAMETERS",
    "APPRIGHT_RIGHTS",      "APPRIGHT_USERLINK", "SYSDB_DBUSER"};

// Takes the wanted code first, as a step that returns no row ends in SQLITE_DONE, not SQLITE_OK.
void Expect(int expected, int result) {
  if (result != expected) throw std::runtime_error(sqlite3_errstr(result));
}

// As the stand-in server opens it.
Connection Open(const std::string& store) {
  sqlite3* connection = nullptr;
  // Without SQLITE_OPEN_CREATE, a missing file is an error instead of a new empty store. NOMUTEX
  // means that a connection may serve only one thread at a time.
  Expect(SQLITE_OK,
         sqlite3_open_v2(store.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
  return {connection, sqlite3_close};
}

Statement Prepare(const Connection& connection, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  Expect(SQLITE_OK, sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

}  // namespace

PlainInsert::PlainInsert(const std::string& store) {
  // Declared before the statements, so it is closed after they are finalized; sqlite3_close
  // refuses while a statement is left.
  const Connection connection = Open(store);
  for (const std::string name : kImportedTables) {
    // Ordered by rowid, so that Into repeats the order in which the table holds its rows.
    const Statement select = Prepare(connection, "SELECT * FROM " + name + " ORDER BY rowid");
    const int columns = sqlite3_column_count(select.get());
    Table& table = tables_.emplace_back(Table{"INSERT INTO " + name + " VALUES (?", {}});
    // The first mark is there already, so the count starts at 1: three columns give (?, ?, ?).
    for (int column = 1; column < columns; ++column) table.insert += ", ?";
    table.insert += ")";

    while (sqlite3_step(select.get()) == SQLITE_ROW) {
      Row& row = table.rows.emplace_back();
      for (int column = 0; column < columns; ++column) {
        // Two cases do, because the records for these tables in Databases.cpp have only integer
        // and text fields.
        if (sqlite3_column_type(select.get(), column) == SQLITE_INTEGER) {
          row.emplace_back(sqlite3_column_int64(select.get(), column));
        } else {
          row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column)));
        }
      }
    }
  }
}

void PlainInsert::Into(const std::string& store) const {
  const Connection connection = Open(store);
  // Without a transaction around them, SQLite would commit each insert separately. If a step
  // throws before COMMIT, closing the connection rolls everything back.
  Expect(SQLITE_DONE, sqlite3_step(Prepare(connection, "BEGIN").get()));
  for (const Table& table : tables_) {
    const Statement insert = Prepare(connection, table.insert);
    for (const Row& row : table.rows) {
      for (int column = 0; column < std::ssize(row); ++column) {
        if (const auto* text = std::get_if<std::string>(&row[column])) {
          // Parameters count from 1, columns from 0. SQLITE_STATIC spares a copy, and the text
          // stays in `tables_` until after the step.
          sqlite3_bind_text(insert.get(), column + 1, text->data(), static_cast<int>(text->size()),
                            SQLITE_STATIC);
        } else {
          sqlite3_bind_int64(insert.get(), column + 1, std::get<long long>(row[column]));
        }
      }
      Expect(SQLITE_DONE, sqlite3_step(insert.get()));
      // A statement has to be reset before it can be bound again. Old bindings don't matter, since
      // each row binds every column.
      sqlite3_reset(insert.get());
    }
  }
  Expect(SQLITE_DONE, sqlite3_step(Prepare(connection, "COMMIT").get()));
}
