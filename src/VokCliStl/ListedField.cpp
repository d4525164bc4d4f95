#include "VokCliStl/ListedField.h"

ListedField::ListedField(const RdmTable& table, const std::string& field) : field_(table.Field(field)) {
  const DbDesc& database = *table.Desc(ThrowLocation::Here());
  const int32_t recordNo = database.GetRecordNo(table.GetName(), ThrowLocation::Here());
  entry_ = database.GetFieldEntry(field_.FieldNumber());
  if (entry_.recordIndex != recordNo - kFirstRecordNo) {
    throw DbDescError(kUnknownField, ThrowLocation::Here(), StrVector(table.GetName()) << field_.GetName());
  }
  offset_ = database.GetFieldOffset(recordNo, field_.FieldNumber());
}

int32_t ListedField::Long(const uint8_t* record) const {
  if (const std::optional<int64_t> value = DbDesc::IntegerValue(record + offset_, entry_)) {
    return static_cast<int32_t>(*value);
  }
  throw WrongType();
}

std::string_view ListedField::Text(const uint8_t* record) const {
  if (entry_.type != kTypeChar) throw WrongType();
  return DbDesc::CharText(record + offset_, entry_);
}

DbDescError ListedField::WrongType() const {
  return {kWrongFieldType, ThrowLocation::Here(), StrVector(field_.GetTableName()) << field_.GetName()};
}
