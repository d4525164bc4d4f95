// What a table passes on from the dictionary: lengths, SQL information and keys.

#include "VokCliStl/RdmTable.h"

void RdmTable::GetFieldEntries(std::vector<FieldEntry>& entries) const {
  Db().GetRecordFieldEntries(name_, entries, /*withGroupAndCompound=*/true);
}

int32_t RdmTable::GetRecordLength() const { return Db().GetRecordLength(name_); }

int32_t RdmTable::GetFieldLength(const std::string& dictionaryName, bool textLength) const {
  return Db().GetFieldLength(name_, dictionaryName, textLength);
}

SqlFieldInfo RdmTable::GetSqlInfo(int32_t fieldNo) const { return Db().GetSqlInfo(fieldNo); }

SqlFieldInfo RdmTable::GetSqlInfo(const std::string& dictionaryName) const {
  return Db().GetSqlInfo(name_, dictionaryName);
}

std::string RdmTable::GetPrimaryKeyName() const { return Db().GetPrimaryKeyName(name_); }

bool RdmTable::IsPrimaryKeyField(const std::string& field) const {
  return Db().IsPrimaryKeyField(name_, ResolveField(field));
}

bool RdmTable::IsUniqueKey(const std::string& key) const { return Db().IsUniqueKey(name_, ResolveKey(key)); }

bool RdmTable::IsCompoundKey(const std::string& key) const {
  return Db().IsCompoundKey(name_, ResolveKey(key));
}

bool RdmTable::KeyHasField(const std::string& key, const std::string& dictionaryName) const {
  return Db().KeyHasField(name_, ResolveKey(key), dictionaryName);
}

void RdmTable::GetKeyFieldNames(const std::string& key, std::vector<std::string>& names) const {
  Db().GetKeyFieldNames(name_, ResolveKey(key), names);
  ReplaceByAliases(names);
}

void RdmTable::ExpandKey(const std::string& key, std::vector<std::string>& names) const {
  Db().ExpandKey(name_, ResolveKey(key), names);
  ReplaceByAliases(names);
}

const char* RdmTable::FindCompoundKey(const std::vector<std::string>& dictionaryNames) const {
  return Db().FindCompoundKey(name_, dictionaryNames).c_str();
}
