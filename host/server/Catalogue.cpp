/*
 * Fills the catalogue tables of SYSDB with one row for each database, record and stored field,
 * those of SYSDB included. FillCatalogue offers every cell it knows, and Insert cuts the row down
 * to what SYSDB declares, so an older or partial catalogue needs no code of its own.
 */
#include "server/Catalogue.h"

#include <algorithm>
#include <utility>

#include "server/Table.h"

namespace standin {
namespace {

using Cells = std::vector<std::pair<std::string, Value>>;

auto HasName(const std::string& name) {
  // The wanted name is put in upper case once, when the predicate is made, not for each item.
  return [upper = Upper(name)](const auto& item) { return Upper(item.name) == upper; };
}

void Insert(Connection& connection, const Database& system, const std::string& recordName, Cells cells) {
  const auto record = std::ranges::find_if(system.records, HasName(recordName));
  if (record == system.records.end()) return;
  // Drops the cells that the record has no field for. If "tables" lacks "id", its row keeps
  // tableid and tabname; if no cell is left, there is no row at all.
  std::erase_if(cells,
                [&](const auto& cell) { return std::ranges::none_of(record->fields, HasName(cell.first)); });
  if (cells.empty()) return;

  Values values;
  // Values follow the order of `cells`, as the names and marks do, so each value meets its own
  // column.
  for (const auto& [name, value] : cells) values.push_back(value);
  const std::string names = CommaList(cells, [](const auto& cell) { return Quoted(cell.first); });
  connection.Run(
      "INSERT INTO " + TableName(system, *record) + " (" + names + ") VALUES (" + Marks(cells) + ")", values);
}

}  // namespace

void FillCatalogue(Connection& connection, const std::vector<Database>& databases) {
  const auto system = std::ranges::find_if(databases, HasName("SYSDB"));
  if (system == databases.end()) return;

  // Runs on across databases, so that no two tables share an id: after the four records of SYSDB,
  // the first of AppRight gets 5. It advances even when "tables" is not declared, so the rows of
  // "fields" still tell tables apart.
  int64_t tableId = 0;
  for (const Database& database : databases) {
    const std::string name = Upper(database.name);
    Insert(connection, *system, "TABLESPACE",
           {{"name", name},
            {"dbid", database.id},
            {"vermajor", database.version[0]},
            {"verminor", database.version[1]},
            {"versub", database.version[2]},
            {"verbuild", database.version[3]}});

    for (const Record& record : database.records) {
      Insert(connection, *system, "tables",
             {{"id", database.id}, {"tableid", ++tableId}, {"tabname", record.name}});
      for (const Field& field : record.fields) {
        // Groups and compound keys have no bytes of their own in the image, so they are not
        // listed.
        if (!field.IsStored()) continue;
        Insert(connection, *system, "fields",
               {{"tableid", tableId},
                {"tspname", name},
                {"tabname", record.name},
                {"fldname", field.name},
                {"sqltype", field.sqlType},
                {"length", field.sqlLength},
                {"precision", field.sqlPrecision}});
      }
    }
  }
}

}  // namespace standin
