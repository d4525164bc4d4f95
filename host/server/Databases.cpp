/*
 * Declares SYSDB and AppRight as plain data. AppRightDatabase first builds the full set of records
 * and then takes out the parts that are switched off, so each optional part is declared in one
 * place only. The order of fields matters: it fixes their offsets in the image, and the first
 * unique key becomes the primary key.
 */
#include "server/Databases.h"

#include <algorithm>

namespace standin {
namespace {

// Characters without the terminator: Text adds a byte, so a name takes 64 bytes in the image.
constexpr int16_t kName = 63;
constexpr int16_t kDescription = 255;
// Bytes adds no terminator, so this is the full length in the image.
constexpr int16_t kIconBytes = 4096;

Field AppId() { return Long("APP_ID", kDuplicates); }

Record WithVersion(Record record) {
  for (const char* part : {"VER_MAJOR", "VER_MINOR", "VER_RELEASE", "VER_BUILD"}) {
    // Added at the end, so the offsets of the record's own fields stay as they were. The four
    // parts take 8 bytes.
    record.fields.push_back(Unsigned(Short(part)));
  }
  return record;
}

// A unique key goes on without the column; the other keys on it go.
void DropAppId(Record& record) {
  // Throws if the record has no APP_ID. A key on the field itself goes with it.
  EraseNamed(record.fields, "APP_ID");
  for (Field& field : record.fields) {
    // Has to come before the erasing below, which would otherwise take the unique key too. In
    // USERLINK, LINK shrinks to APU_ID and ROLE_ID and stays, while APPAPU and APPROLE go.
    if (field.key == kUnique) std::erase(field.components, "APP_ID");
  }
  std::erase_if(record.fields,
                [](const Field& field) { return std::ranges::count(field.components, "APP_ID"); });
}

}  // namespace

Database SystemDatabase() {
  // Both dbid and name are unique; dbid comes first and so is the primary key.
  const Record tablespace{"TABLESPACE",
                          {Long("dbid", kUnique), Text("name", kName, kUnique), Long("vermajor"),
                           Long("verminor"), Long("versub"), Long("verbuild")}};
  const Record tables{"tables", {Long("tableid", kUnique), Long("id", kDuplicates), Text("tabname", kName)}};
  // Has no unique key, as the fields of one table share its tableid.
  const Record fields{
      "fields",
      {Long("tableid", kDuplicates), Text("tspname", kName, kDuplicates), Text("tabname", kName),
       Text("fldname", kName), Short("sqltype"), Short("length"), Short("precision")}};
  const Record users{
      "DbUser",
      {Long("USERID", kUnique), Text("NAME", kName), Text("PSW", kName), Byte("TYPE"), Byte("ENABLED")}};
  return {"SYSDB", kSystemDatabaseId, {tablespace, tables, fields, users}};
}

Database AppRightDatabase(const AppRightParts& parts) {
  // A row that an application adopts is rewritten through its primary key, so only the key of USERLINK, whose
  // rows are inserted anew, may hold APP_ID.
  std::vector<Record> records = {
      WithVersion(
          {"APPLICATION",
           {Long("APP_ID", kUnique), Text("APP_NAME", kName), Text("APP_SHORTNAME", kName, kDuplicates)}}),
      WithVersion({"PLUGINS",
                   {Long("PLG_ID", kUnique), AppId(), Text("PLG_NAME", kName), Text("PLG_SHORTNAME", kName),
                    Byte("PLG_LoadMain")}}),
      {"COMMANDS",
       {Long("CMD_ID", kUnique), Long("CMD_CMD_ID"), AppId(), Long("MON_ID"), Long("ICO_ID"),
        Long("CMD_ORDER"), Text("CMD_SHORTNAME", kName), Text("CMD_NAME", kDescription), Short("CMD_ENABLED"),
        Text("CMD_SHORTCUT", kName)}},
      {"COMMANDNAMES",
       {Text("NYV_ID", kName, kDuplicates), AppId(), Long("CMN_CMD_ID", kDuplicates),
        Text("CMN_NAME", kDescription), Compound("NYV_CMD", {"NYV_ID", "CMN_CMD_ID"}, kUnique),
        Compound("NYV_APP", {"NYV_ID", "APP_ID"}, kDuplicates)}},
      {"MODULENAMES", {Long("MON_ID", kUnique), AppId(), Text("CMN_NAME", kName)}},
      {"PARAMETERS",
       {Long("PRM_ID", kUnique), Long("CMD_ID", kDuplicates), Text("PRM_PAR_NAME", kName),
        Text("PRM_PAR_VALUE", kDescription)}},
      {"ICONS", {Long("ICO_ID", kUnique), AppId(), Text("ICO_NAME", kName), Bytes("ICO_ICON", kIconBytes)}},
      {"RIGHTS",
       {AppId(), Long("APU_ID", kDuplicates), Long("CMD_ID", kDuplicates),
        Compound("APUCMD", {"APU_ID", "CMD_ID"}, kUnique),
        Compound("APPAPU", {"APP_ID", "APU_ID"}, kDuplicates)}},
      {"USERLINK",
       {AppId(), Long("APU_ID", kDuplicates), Long("ROLE_ID", kDuplicates),
        Compound("LINK", {"APP_ID", "APU_ID", "ROLE_ID"}, kUnique),
        Compound("APPAPU", {"APP_ID", "APU_ID"}, kDuplicates),
        Compound("APPROLE", {"APP_ID", "ROLE_ID"}, kDuplicates)}},
  };

  // Later fields move up by the four bytes of APP_ID: in COMMANDS, MON_ID goes from offset 12 to
  // 8. COMMANDNAMES loses NYV_APP but keeps NYV_CMD, its primary key, unchanged.
  if (!parts.commandAppId) {
    DropAppId(Named(records, "COMMANDS"));
    DropAppId(Named(records, "COMMANDNAMES"));
  }
  if (!parts.linkAppId) {
    DropAppId(Named(records, "USERLINK"));
    // The unique key APUCMD does not contain APP_ID, so RIGHTS loses only the column and APPAPU.
    DropAppId(Named(records, "RIGHTS"));
  }
  // The last field of COMMANDS, so no other offset changes.
  if (!parts.shortcut) EraseNamed(Named(records, "COMMANDS").fields, "CMD_SHORTCUT");
  // Here the whole record goes, not just a field, so FillCatalogue doesn't list it either.
  if (!parts.moduleNames) EraseNamed(records, "MODULENAMES");
  if (!parts.parameters) EraseNamed(records, "PARAMETERS");
  return {"AppRight", kAppRightDatabaseId, records};
}

std::vector<Database> StandardDatabases(const AppRightParts& parts) {
  // SYSDB comes first, so its own tables get the lowest ids in the catalogue.
  return {SystemDatabase(), AppRightDatabase(parts)};
}

}  // namespace standin
