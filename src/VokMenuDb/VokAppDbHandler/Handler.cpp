/*
 * Keeps the tables APPLICATION and PLUGINS and the inherited in-memory model in step. Loading
 * copies rows through the table's image into records and adds these to the model; saving and
 * erasing change the table first, so that a failure there is raised before the model changes.
 * Public operations reach the tables through accessors that demand an open database. Erasing an
 * application nests the erasing of its plugins in its own transaction, and a failure inside is
 * carried out to the outer one so that both roll back.
 */
#include <ranges>
#include <utility>
#include <vector>

#include "VokMenuDb/ListedRows.h"
#include "VokMenuDb/Transaction.h"
#include "VokMenuDb/VokAppDbHandler.h"

namespace {

VersionNumber ReadVersion(const RdmTable& table) {
  return {table.Field("VER_MAJOR").GetUshort(), table.Field("VER_MINOR").GetUshort(),
          table.Field("VER_RELEASE").GetUshort(), table.Field("VER_BUILD").GetUshort()};
}

void WriteVersion(const VersionNumber& version, RdmTable& table) {
  table.Field("VER_MAJOR").SetUshort(version.Major());
  table.Field("VER_MINOR").SetUshort(version.Minor());
  table.Field("VER_RELEASE").SetUshort(version.Release());
  table.Field("VER_BUILD").SetUshort(version.Build());
}

// A held record without a row raises here. One that is not held is left for the model to refuse.
void RewriteRow(RdmTable& table, bool isHeld) {
  // The row to rewrite is the one with the image's primary key, so the caller fills the image, id
  // included, beforehand.
  table.DefinePrimaryKey();
  table.ModRec(/*raise=*/isHeld);
}

// The field must be the current key.
bool DeleteRow(RdmTable& table, const std::string& idField, int32_t id) {
  table.Field(idField).SetLong(id);
  return table.DelRec(/*raise=*/false);
}

// Writes a copy of the record under the table's next id as a new row, and gives that copy.
template <class Record>
Record InsertUnderNextId(RdmTable& table, const Record& record, void (*writeRow)(const Record&, RdmTable&)) {
  Record row = record;
  // The id is replaced before the row is written, so the image never carries the caller's id.
  row.id = table.GetNextId();
  writeRow(row, table);
  table.NewRec();
  return row;
}

// Copies the keys, so that a caller walks its own list and not the model's records.
template <class Records>
std::vector<int32_t> IdsOf(const Records& records) {
  const auto ids = std::views::keys(records);
  return {ids.begin(), ids.end()};
}

}  // namespace

bool VokAppDbHandler::Open(DbDesc* description) {
  // Borrow is asked of the current holder, so it comes before Close resets that holder. If it
  // throws, the tables are still bound as before.
  const DescriptionHolder next = database_.Borrow(description);
  Close();
  database_ = next;
  return OpenTables();
}

bool VokAppDbHandler::Open(DbDescMap& databases) {
  Close();
  database_ = DescriptionHolder::CopyOf(&databases, "AppRight");
  return OpenTables();
}

bool VokAppDbHandler::OpenTables() {
  DbDesc& database = database_.Require();
  // This happens before the check for the tables, so the description loses the option even when
  // the opening gives false.
  database.RemoveOptionAll(RecOptClearOnNotFound);
  if (!database.HasRecord("APPLICATION") || !database.HasRecord("PLUGINS")) {
    Close();
    return false;
  }
  applicationTable_ = RdmTable(&database, "APPLICATION");
  applicationTable_.SetNextIdName("Appright_Application");
  pluginTable_ = RdmTable(&database, "PLUGINS");
  pluginTable_.SetNextIdName("Appright_Plugins");
  opened_ = true;
  return true;
}

void VokAppDbHandler::Close() {
  // The tables refer to the description, so they let go of it before the holder is reset.
  applicationTable_ = RdmTable();
  pluginTable_ = RdmTable();
  database_.Reset();
  opened_ = false;
}

void VokAppDbHandler::Clear() {
  VokAppHandler::Clear();
  loaded_ = false;
}

// The check comes before the table is handed out. Methods that use the member directly rely on an
// earlier call of this accessor in the same operation.
RdmTable& VokAppDbHandler::ApplicationTable() {
  database_.Require();
  return applicationTable_;
}

RdmTable& VokAppDbHandler::PluginTable() {
  database_.Require();
  return pluginTable_;
}

std::string VokAppDbHandler::SelectById(int32_t id) {
  Clear();
  std::string shortName = LoadApplicationById(id);
  // Set only after loading has returned: if loading throws, the false that Clear stored remains.
  loaded_ = !shortName.empty();
  return shortName;
}

int32_t VokAppDbHandler::SelectByShortName(const std::string& shortName) {
  const std::string wanted = shortName;  // It may be that of a held record.
  Clear();
  const int32_t id = LoadApplicationByShortName(wanted);
  loaded_ = id != kNoApplication;
  return id;
}

void VokAppDbHandler::SelectAll() {
  Clear();
  LoadApplications();
  // An empty table counts as loaded too, unlike a selection of one application that finds no row.
  loaded_ = true;
}

void VokAppDbHandler::LoadApplications() {
  RdmTable& table = ApplicationTable();
  // One pass then reads the plugins of all applications, instead of one search for each
  // application. Without any application row the plugins are not read.
  if (ForEachRow(table, kEveryRow, [&] { AddApplication(ReadApplicationRow(table), /*raise=*/true); })) {
    LoadPlugins(kEveryApplication);
  }
}

std::string VokAppDbHandler::LoadApplicationById(int32_t id) {
  ApplicationTable().Field("APP_ID").SetLong(id);
  const ApplicationRec* found = LoadApplicationByKey("APP_ID");
  return found != nullptr ? found->shortName : "";
}

int32_t VokAppDbHandler::LoadApplicationByShortName(const std::string& shortName) {
  ApplicationTable().Field("APP_SHORTNAME").SetString(shortName);
  const ApplicationRec* found = LoadApplicationByKey("APP_SHORTNAME");
  return found != nullptr ? found->id : kNoApplication;
}

const ApplicationRec* VokAppDbHandler::LoadApplicationByKey(const std::string& key) {
  // The caller has put the value into the image field named by the key. An application that is
  // held already raises in AddApplication, before its plugins are read.
  if (!applicationTable_.FindRec(key)) return nullptr;
  const ApplicationRec* held = AddApplication(ReadApplicationRow(applicationTable_), /*raise=*/true);
  LoadPlugins(held->id);
  return held;
}

void VokAppDbHandler::LoadPlugins(int32_t appId) {
  RdmTable& table = PluginTable();
  // kEveryApplication is -1 and is not an APP_ID to search for: it leaves the field alone and
  // lists every row. With 5, the field is set to 5 and only the rows under that key are read.
  if (appId != kEveryApplication) table.Field("APP_ID").SetLong(appId);
  ForEachRow(table, appId != kEveryApplication ? "APP_ID" : kEveryRow,
             [&] { AddPlugin(ReadPluginRow(table), /*raise=*/true); });
}

ApplicationRec* VokAppDbHandler::SaveNewApplication(const ApplicationRec& application) {
  RdmTable& table = ApplicationTable();
  InsertUnderNextId(table, application, WriteApplicationRow);
  // An application enters the model as its row reads back; a plugin, as it was written.
  return AddApplication(ReadApplicationRow(table), /*raise=*/true);
}

ApplicationRec* VokAppDbHandler::SaveApplication(const ApplicationRec& application) {
  WriteApplicationRow(application, ApplicationTable());
  // For a held record whose row is gone this raises, and the model keeps its old values because
  // UpdateApplication is not reached.
  RewriteRow(applicationTable_, Applications().contains(application.id));
  return UpdateApplication(application, /*raise=*/true);
}

PluginRec* VokAppDbHandler::SaveNewPlugin(const PluginRec& plugin) {
  return AddPlugin(InsertUnderNextId(PluginTable(), plugin, WritePluginRow), /*raise=*/true);
}

PluginRec* VokAppDbHandler::SavePlugin(const PluginRec& plugin) {
  WritePluginRow(plugin, PluginTable());
  RewriteRow(pluginTable_, HasPlugin(plugin.id));
  return UpdatePlugin(plugin, /*raise=*/true);
}

bool VokAppDbHandler::EraseApplication(int32_t id) {
  RdmTable& table = ApplicationTable();
  table.DefineKey("APP_ID");
  return InTransaction(table, "APP DEL", [&] {
    // Without a row the result is false, and both the plugins and the model stay untouched.
    // Otherwise the plugins go next and the held application last, so a failure with the plugins
    // leaves the application in the model while its row is rolled back.
    if (!DeleteRow(table, "APP_ID", id)) return false;
    ErasePluginsOrRaise(id);
    DeleteApplication(id, /*raise=*/false);
    return true;
  });
}

bool VokAppDbHandler::EraseAllApplications() {
  if (ApplicationsEmpty()) return false;
  RdmTable& table = ApplicationTable();
  table.DefineKey("APP_ID");
  InTransaction(table, "APP DEL", [&] {
    // The result is ignored: a held application whose row is already gone does not stop the
    // others.
    for (const int32_t id : IdsOf(Applications())) DeleteRow(table, "APP_ID", id);
    ErasePluginsOrRaise(kEveryApplication);
    Clear();
  });
  return true;
}

bool VokAppDbHandler::ErasePlugin(int32_t id) {
  RdmTable& table = PluginTable();
  table.DefineKey("PLG_ID");
  return InTransaction(table, "PLG DEL", [&] {
    // A held plugin without a row stays in the model, since the return comes before DeletePlugin.
    if (!DeleteRow(table, "PLG_ID", id)) return false;
    DeletePlugin(id, /*raise=*/false);
    return true;
  });
}

bool VokAppDbHandler::ErasePluginsOf(int32_t appId) {
  // The ids come from the model, so rows that it does not hold are not deleted.
  const std::vector<int32_t> ids = appId == kEveryApplication ? IdsOf(Plugins()) : IdsOf(ListPlugins(appId));
  if (ids.empty()) return false;
  RdmTable& table = PluginTable();
  try {
    table.DefineKey("PLG_ID");
    InTransaction(table, "PLG DEL", [&] {
      for (const int32_t id : ids) DeleteRow(table, "PLG_ID", id);
      // The model changes only after all the rows are deleted; an exception from a deletion leaves
      // its plugins held.
      appId == kEveryApplication ? ClearPlugins() : DeletePluginsOf(appId);
    });
    return true;
  } catch (...) {
    // The transaction has already been left by the exception here: one begun by this method is
    // rolled back, while an outer one is still open and its owner must learn of the failure.
    pluginFailure_ = std::current_exception();
    return false;
  }
}

void VokAppDbHandler::ErasePluginsOrRaise(int32_t appId) {
  // A result of false from ErasePluginsOf means either no plugins or a failure, so the stored
  // exception decides. It is cleared first, because ErasePluginsOf does not clear it and an old
  // failure would be raised again. The exchange empties the member before the exception leaves,
  // and the exception makes the caller's transaction roll back.
  pluginFailure_ = nullptr;
  ErasePluginsOf(appId);
  if (pluginFailure_) std::rethrow_exception(std::exchange(pluginFailure_, nullptr));
}

ApplicationRec VokAppDbHandler::ReadApplicationRow(const RdmTable& table) {
  return {.id = table.Field("APP_ID").GetLong(),
          .name = table.Field("APP_NAME").GetString(),
          .shortName = table.Field("APP_SHORTNAME").GetString(),
          .version = ReadVersion(table)};
}

void VokAppDbHandler::WriteApplicationRow(const ApplicationRec& application, RdmTable& table) {
  table.Field("APP_ID").SetLong(application.id);
  table.Field("APP_NAME").SetString(application.name);
  table.Field("APP_ShortName").SetString(application.shortName);
  WriteVersion(application.version, table);
}

// Any nonzero PLG_LoadMain reads as true, and WritePluginRow stores true as 1: a row with 2 is
// held as true and holds 1 after it is saved.
PluginRec VokAppDbHandler::ReadPluginRow(const RdmTable& table) {
  return {.id = table.Field("PLG_ID").GetLong(),
          .appId = table.Field("APP_ID").GetLong(),
          .name = table.Field("PLG_NAME").GetString(),
          .shortName = table.Field("PLG_SHORTNAME").GetString(),
          .version = ReadVersion(table),
          .loadMain = table.Field("PLG_LoadMain").GetChar() != 0};
}

// Fills the image only; the row changes when the caller goes on to NewRec or ModRec.
void VokAppDbHandler::WritePluginRow(const PluginRec& plugin, RdmTable& table) {
  table.Field("PLG_ID").SetLong(plugin.id);
  table.Field("APP_ID").SetLong(plugin.appId);
  table.Field("PLG_NAME").SetString(plugin.name);
  table.Field("PLG_ShortName").SetString(plugin.shortName);
  table.Field("PLG_LoadMain").SetChar(plugin.loadMain ? 1 : 0);
  WriteVersion(plugin.version, table);
}
