/*
 * Moves or deletes one application's rows across several tables, one table after another inside a
 * single transaction. The public functions open each table by name and hand it to a per-table
 * helper, which walks a list of rows and changes them through the primary key. Deleting the
 * commands also collects their ids, and the last step uses these to find the parameters to delete.
 */
#include "VokMenuDb/VokAppDbHandler/ApplicationData.h"

#include <algorithm>

#include "VokMenuDb/ListedRows.h"
#include "VokMenuDb/Transaction.h"

namespace {

constexpr int32_t kOrphanAppId = 0;

// As ForEachRow, with the primary key defined so that the visit can rewrite or delete the row.
template <class Visit>
void ForEachRowToChange(RdmTable& table, const std::string& key, Visit visit) {
  if (!table.FindList(key, kBeforeFirst)) return;
  table.DefinePrimaryKey();
  while (table.NextInList()) visit();
}

}  // namespace

void AdoptOrphanRows(int32_t appId, DbDesc* description) {
  if (description == nullptr) throw DbDescError(kNoDatabase, ThrowLocation::Here(), {});
  InTransaction(*description, "APP_W", [&] {
    for (const char* name : {"COMMANDNAMES", "COMMANDS", "ICONS", "MODULENAMES", "RIGHTS"}) {
      RdmTable table(description, name);
      SetZeroAppId(appId, table);
    }
    RdmTable links(description, "USERLINK");
    ReinsertZeroAppRows(appId, links);
  });
}

void SetZeroAppId(int32_t appId, RdmTable& table) {
  ForEachRowToChange(table, kEveryRow, [&] {
    if (table.Field("APP_ID").GetLong() != kOrphanAppId) return;
    table.Field("APP_ID").SetLong(appId);
    table.ModRec(/*raise=*/false);
  });
}

// The primary key holds APP_ID, so a changed APP_ID in the image would no longer lead to the old
// row. The row is therefore deleted while the image still says 0, then inserted from the same
// image with the new id.
void ReinsertZeroAppRows(int32_t appId, RdmTable& table) {
  ForEachRowToChange(table, kEveryRow, [&] {
    if (table.Field("APP_ID").GetLong() != kOrphanAppId) return;
    table.DelRec(/*raise=*/false);
    table.Field("APP_ID").SetLong(appId);
    table.NewRec();
  });
}

void DeleteApplicationData(int32_t appId, DbDesc* description, bool keepMenu, bool keepUsers) {
  RdmTable parameters(description, "PARAMETERS");
  if (keepMenu && !keepUsers) throw VokExceptBaseArg(kInvalidValue, ThrowLocation::Here(), {});

  const auto deleteRows = [&](const char* name, std::vector<int32_t>* commandIds = nullptr) {
    RdmTable table(description, name);
    DeleteAppRows(appId, table, commandIds, "CMD_ID");
  };
  InTransaction(*description, "APP_W", [&] {
    // Stays empty with keepMenu, so that no parameter is deleted then. If COMMANDS gives 7 and 3,
    // they are sorted to 3 and 7 for the binary search: a parameter of command 3 goes, one of
    // command 5 stays.
    std::vector<int32_t> commandIds;
    deleteRows("RIGHTS");
    if (!keepMenu) {
      deleteRows("COMMANDNAMES");
      deleteRows("COMMANDS", &commandIds);
      deleteRows("ICONS");
      deleteRows("MODULENAMES");
    }
    if (!keepUsers) {
      deleteRows("USERLINK");
      deleteRows("PLUGINS");
    }
    // A parameter belongs to an application through its command.
    std::ranges::sort(commandIds);
    ForEachRowToChange(parameters, kEveryRow, [&] {
      const int32_t commandId = parameters.Field("CMD_ID").GetLong();
      if (std::ranges::binary_search(commandIds, commandId)) parameters.DelRec(/*raise=*/false);
    });
  });
}

void DeleteAppRows(int32_t appId, RdmTable& table, std::vector<int32_t>* collected,
                   const std::string& field) {
  table.Field("APP_ID").SetLong(appId);
  table.DefineKey("APP_ID");
  ForEachRowToChange(table, "APP_ID", [&] {
    if (collected != nullptr) collected->push_back(table.Field(field).GetLong());
    table.DelRec(/*raise=*/false);
  });
}
