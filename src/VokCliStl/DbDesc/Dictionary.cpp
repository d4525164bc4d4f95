// The dictionary, as the description passes it on.

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/ServerStatus.h"

DbdHeader DbDesc::GetHeader() const { return Dictionary().GetHeader(); }

int32_t DbDesc::GetDbDescription(uint8_t*& block, int32_t& length) const {
  return Dictionary().Serialize(block, length);
}

int32_t DbDesc::WriteDbd(const std::string& directory) const { return Dictionary().WriteDbd(directory); }

FileEntry DbDesc::GetFileEntry(int32_t index) const { return Dictionary().GetFileEntry(index); }

std::vector<FileEntry> DbDesc::GetFileEntries() const { return Dictionary().GetFileEntries(); }

std::vector<RecordEntry> DbDesc::GetRecordEntries() const { return Dictionary().GetRecordEntries(); }

std::vector<FieldEntry> DbDesc::GetFieldEntries() const { return Dictionary().GetFieldEntries(); }

std::vector<std::string> DbDesc::GetRecordNames() const { return Dictionary().GetRecordNames(); }

std::vector<std::string> DbDesc::GetFieldNames() const { return Dictionary().GetFieldNames(); }

int32_t DbDesc::FindRecordNo(const std::string& record) const { return Dictionary().FindRecordNo(record); }

int32_t DbDesc::GetRecordNo(const std::string& record, const ThrowLocation& location) const {
  return Dictionary().GetRecordNo(record, location);
}

const std::string& DbDesc::GetRecordName(int32_t recordNo) const {
  return Dictionary().GetRecordName(recordNo);
}

RecordEntry DbDesc::GetRecordEntryAt(int16_t index) const { return Dictionary().GetRecordEntryAt(index); }

RecordEntry DbDesc::GetRecordEntry(int32_t recordNo) const { return Dictionary().GetRecordEntry(recordNo); }

RecordEntry DbDesc::GetRecordEntry(const std::string& record) const {
  return Dictionary().GetRecordEntry(record);
}

int32_t DbDesc::GetRecordLength(const std::string& record) const {
  return Dictionary().GetRecordLength(record);
}

int32_t DbDesc::FindFieldNo(const std::string& record, const std::string& field) const {
  return Dictionary().FindFieldNo(record, field);
}

int32_t DbDesc::GetFieldNo(const std::string& record, const std::string& field,
                           const ThrowLocation& location) const {
  return Dictionary().GetFieldNo(record, field, location);
}

std::pair<int32_t, int32_t> DbDesc::GetRecordAndFieldNo(const std::string& record, const std::string& field,
                                                        const ThrowLocation& location) const {
  return Dictionary().GetRecordAndFieldNo(record, field, location);
}

const std::string& DbDesc::GetFieldName(int32_t fieldNo, std::string* record) const {
  return Dictionary().GetFieldName(fieldNo, record);
}

FieldEntry DbDesc::GetFieldEntryAt(int32_t index) const { return Dictionary().GetFieldEntryAt(index); }

FieldEntry DbDesc::GetFieldEntry(int32_t fieldNo) const { return Dictionary().GetFieldEntry(fieldNo); }

FieldEntry DbDesc::GetFieldEntry(const std::string& record, const std::string& field) const {
  return Dictionary().GetFieldEntry(record, field);
}

int32_t DbDesc::GetFieldLength(const std::string& record, const std::string& field, bool textLength) const {
  return Dictionary().GetFieldLength(record, field, textLength);
}

SqlFieldInfo DbDesc::GetSqlInfo(int32_t fieldNo) const { return Dictionary().GetSqlInfo(fieldNo); }

SqlFieldInfo DbDesc::GetSqlInfo(const std::string& record, const std::string& field) const {
  return Dictionary().GetSqlInfo(record, field);
}

void DbDesc::GetRecordFieldEntries(int32_t recordNo, std::vector<FieldEntry>& entries,
                                   bool withGroupAndCompound) const {
  Dictionary().GetRecordFieldEntries(recordNo, entries, withGroupAndCompound);
}

void DbDesc::GetRecordFieldEntries(const std::string& record, std::vector<FieldEntry>& entries,
                                   bool withGroupAndCompound) const {
  Dictionary().GetRecordFieldEntries(record, entries, withGroupAndCompound);
}

void DbDesc::GetRecordFieldNames(int32_t recordNo, std::vector<std::string>& names,
                                 bool withGroupAndCompound) const {
  Dictionary().GetRecordFieldNames(recordNo, names, withGroupAndCompound);
}

void DbDesc::GetRecordFieldNames(const std::string& record, std::vector<std::string>& names,
                                 bool withGroupAndCompound) const {
  Dictionary().GetRecordFieldNames(record, names, withGroupAndCompound);
}

int32_t DbDesc::GetPrimaryKey(int32_t recordNo) const { return Dictionary().GetPrimaryKey(recordNo); }

int32_t DbDesc::GetPrimaryKey(const std::string& record) const { return Dictionary().GetPrimaryKey(record); }

bool DbDesc::IsUniqueKey(const std::string& record, const std::string& field) const {
  return Dictionary().IsUniqueKey(record, field);
}

bool DbDesc::IsCompoundKey(int32_t fieldNo) const { return Dictionary().IsCompoundKey(fieldNo); }

bool DbDesc::IsCompoundKey(const std::string& record, const std::string& field) const {
  return Dictionary().IsCompoundKey(record, field);
}

void DbDesc::GetKeyEntries(int32_t keyNo, std::vector<KeyEntry>& entries) const {
  Dictionary().GetKeyEntries(keyNo, entries);
}

void DbDesc::GetKeyFieldEntries(int32_t keyNo, std::vector<FieldEntry>& entries) const {
  Dictionary().GetKeyFieldEntries(keyNo, entries);
}

void DbDesc::GetKeyFieldNames(int32_t keyNo, std::vector<std::string>& names) const {
  Dictionary().GetKeyFieldNames(keyNo, names);
}

void DbDesc::GetKeyFieldNames(const std::string& record, const std::string& key,
                              std::vector<std::string>& names) const {
  Dictionary().GetKeyFieldNames(record, key, names);
}

bool DbDesc::KeyHasField(int32_t keyNo, const std::string& field) const {
  return Dictionary().KeyHasField(keyNo, field);
}

bool DbDesc::KeyHasField(const std::string& record, const std::string& key, const std::string& field) const {
  return Dictionary().KeyHasField(record, key, field);
}

void DbDesc::ExpandKey(const std::string& record, const std::string& key,
                       std::vector<std::string>& names) const {
  Dictionary().ExpandKey(record, key, names);
}

const std::string& DbDesc::FindCompoundKey(const std::string& record,
                                           const std::vector<std::string>& fields) const {
  return Dictionary().FindCompoundKey(record, fields);
}

void DbDesc::CheckDescription() const {
  uint8_t* block = nullptr;
  int32_t length = 0;
  ServerStatus(GetDbDescription(block, length)).Require();
  delete[] block;
}

bool DbDesc::HasRecord(const std::string& record) const { return FindRecordNo(record) != kNotInDictionary; }

bool DbDesc::HasField(const std::string& record, const std::string& field) const {
  return FindFieldNo(record, field) != kNotInDictionary;
}

int32_t DbDesc::RequireRecordNo(const std::string& record, Where where) const {
  const int32_t recordNo = FindRecordNo(record);
  return recordNo != kNotInDictionary ? recordNo : GetRecordNo(record, ThrowLocation::Here(where));
}

int32_t DbDesc::OptionalKeyNo(const std::string& record, const std::string& key, Where where) const {
  return key.empty() ? kNoKey : Dictionary().RequireFieldNo(record, key, where);
}

int32_t DbDesc::GetFieldOffset(int32_t recordNo, int32_t fieldNo) const {
  const int32_t dataOffset = GetRecordEntry(recordNo).dataOffset;
  return GetFieldEntry(fieldNo).offset - dataOffset;
}

int32_t DbDesc::GetFieldOffset(const std::string& record, const std::string& field) const {
  const int32_t recordNo = RequireRecordNo(record);
  return GetFieldOffset(recordNo, Dictionary().RequireFieldNo(record, field));
}

const std::string& DbDesc::GetPrimaryKeyName(const std::string& record) const {
  return GetFieldName(GetPrimaryKey(record));
}

FieldEntry DbDesc::GetPrimaryKeyEntry(const std::string& record) const {
  FieldEntry entry;
  Dictionary().GetPrimaryKeyEntry(entry, record);
  return entry;
}

bool DbDesc::IsPrimaryKeyField(const std::string& record, const std::string& field) const {
  const int32_t keyNo = GetPrimaryKey(record);
  if (keyNo == kNoKey) return false;
  const std::string& key = GetFieldName(keyNo);
  return IsCompoundKey(keyNo) ? KeyHasField(record, key, field) : field == key;
}
