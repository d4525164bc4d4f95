// Reading the fields' SQL information from the catalogue of the system database.

#include "VokCliStl/DbStruct.h"
#include "VokCliStl/RdmTable.h"

namespace {

// The parts of the catalogue's "sqltype".
constexpr int32_t kTypeCodeMask = 0xFF;
constexpr int32_t kNullableBit = 0x100;

SqlFieldInfo SqlInfoOfRow(const RdmTable& fields) {
  const int32_t type = fields.Field("sqltype").GetLong();
  return {.sqlType = type & kTypeCodeMask,
          .length = fields.Field("length").GetShort(),
          .precision = fields.Field("precision").GetShort(),
          .nullable = (type & kNullableBit) != 0};
}

}  // namespace

void DbStruct::LoadSqlInfo(int32_t dbId, DbDesc* catalogue) {
  if (catalogue == nullptr) return;
  RdmTable tables(catalogue, "tables");
  RdmTable fields(catalogue, "fields");

  // The rows of "fields" with the image's value of the key; `owner` is the table that says whose they are.
  const auto loadRows = [&](const std::string& key, const RdmTable& owner) {
    fields.FindList(key, kBeforeFirst);
    while (fields.NextInList()) {
      const std::string field = fields.Field("fldname").GetString();
      const int32_t fieldNo = FindFieldNo(owner.Field("tabname").GetString(), field);
      if (fieldNo != kNotInDictionary) sqlInfo_.at(FieldIndex(fieldNo)) = SqlInfoOfRow(fields);
    }
  };

  if (tables.HasName("id", /*asField=*/true)) {
    tables.Field("id").SetLong(dbId);
    tables.FindList("id", kBeforeFirst);
    while (tables.NextInList()) {
      fields.Field("tableid").SetLong(tables.Field("tableid").GetLong());
      loadRows("tableid", tables);
    }
  } else {
    // The older catalogue files the fields under their database's name.
    RdmTable tablespace(catalogue, "tablespace");
    tablespace.Field("dbid").SetLong(dbId);
    tablespace.FindRec("dbid");
    fields.Field("tspname").SetString(tablespace.Field("name").GetString());
    loadRows("tspname", fields);
  }
}
