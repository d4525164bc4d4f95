#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "VokCliStl/RdmTable.h"

// One field of the records in a table's list, read where the records lie instead of through the image:
//
//   table.FindList("APP_ID", kBeforeFirst);
//   const ListedField id(table, "CMD_ID");
//   const RecordList& list = table.List();
//   for (int32_t row = 0; row < list.Count(); ++row) ids.push_back(id.Long(list.At(row)));
//
// The field is looked up once, in the dictionary as it is now: one that does not belong to the table's
// records raises kUnknownField. The table's field must outlive this one.
class ListedField {
 public:
  ListedField(const RdmTable& table, const std::string& field);

  // What the table's field gives when the image holds `record`: GetLong of an integer field, GetString of a
  // character field. Any other type raises kWrongFieldType [table, field].
  int32_t Long(const uint8_t* record) const;
  std::string_view Text(const uint8_t* record) const;

 private:
  DbDescError WrongType() const;

  const RdmFld& field_;
  FieldEntry entry_;
  int32_t offset_ = 0;
};
