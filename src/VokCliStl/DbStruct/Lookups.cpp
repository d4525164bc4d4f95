// Record types and fields, by name and by number.

#include <algorithm>
#include <cctype>

#include "VokCliStl/DbStruct.h"

namespace {

// The name look-ups return references, so the empty result needs an object that outlives the call.
const std::string& NoName() {
  static const std::string empty;
  return empty;
}

// Nearly every operation of the client starts with a look-up, so this makes no upper-case copy. Most stored
// names differ in length and are not read at all, and most given ones are in upper case already.
bool IsNamed(const std::string& stored, const std::string& name) {
  // Only the given character is converted, so the stored name must be in upper case already, as
  // ImageReader leaves it. The uint8_t parameters keep characters above 127 from reaching toupper
  // as negative values, which it does not accept.
  return std::ranges::equal(stored, name, [](uint8_t upper, uint8_t given) {
    return upper == given || upper == std::toupper(given);
  });
}

// Turns an index that is out of range, including the kNotInDictionary that RecordIndex and
// FieldIndex give, into the caller's error code. The default argument is evaluated at the call, so
// the error names the method that called this one.
template <class Entry>
const Entry& EntryAt(const std::vector<Entry>& table, int32_t index, int32_t code,
                     std::source_location where = std::source_location::current()) {
  if (index < 0 || index >= std::ssize(table)) throw DbDescError(code, ThrowLocation::Here(where), {});
  return table[index];
}

}  // namespace

FileEntry DbStruct::GetFileEntry(int32_t index) const { return EntryAt(files_, index, kUnknownFile); }

int32_t DbStruct::RecordIndex(int32_t recordNo) const {
  // The lower bound is tested first, so the subtraction cannot overflow for a very negative
  // number. With four record types, 10003 gives index 3 and 10004 is refused.
  if (recordNo < kFirstRecordNo || recordNo - kFirstRecordNo >= std::ssize(records_)) return kNotInDictionary;
  return recordNo - kFirstRecordNo;
}

// The position in recordNames_ is also the index into records_, since both tables are read with
// the same count. If a name occurs twice, the first one is found.
int32_t DbStruct::FindRecordNo(const std::string& record) const {
  for (int32_t index = 0; const std::string& name : recordNames_) {
    if (IsNamed(name, record)) return kFirstRecordNo + index;
    ++index;
  }
  return kNotInDictionary;
}

int32_t DbStruct::GetRecordNo(const std::string& record, const ThrowLocation& location) const {
  const int32_t recordNo = FindRecordNo(record);
  if (recordNo == kNotInDictionary) throw DbDescError(kUnknownRecord, location, StrVector(record));
  return recordNo;
}

const std::string& DbStruct::GetRecordName(int32_t recordNo) const {
  const int32_t index = RecordIndex(recordNo);
  return index != kNotInDictionary ? recordNames_[index] : NoName();
}

RecordEntry DbStruct::GetRecordEntryAt(int32_t index) const {
  return EntryAt(records_, index, kUnknownRecord);
}

RecordEntry DbStruct::GetRecordEntry(int32_t recordNo) const {
  return GetRecordEntryAt(RecordIndex(recordNo));
}

RecordEntry DbStruct::GetRecordEntry(const std::string& record) const {
  const int32_t recordNo = FindRecordNo(record);
  if (recordNo == kNotInDictionary) throw VokExceptBaseArg(kUnknownRecord, StrVector(record));
  return GetRecordEntry(recordNo);
}

// The index is tested before the summary is read, so a caller can try an index kept from another
// dictionary without an exception.
bool DbStruct::HasLayout(int32_t index, const RecordLayout& layout) const {
  return index >= 0 && index < std::ssize(summaries_) && summaries_[index].layout == layout;
}

RecordLayout DbStruct::GetLayoutAt(int32_t index) const {
  return EntryAt(summaries_, index, kUnknownRecord).layout;
}

// The range was worked out by Summarize from the fields' own record index, so it can reach past
// the entry's fieldCount and take in keys. An unknown number gives an empty range, and the loops
// over it simply do not run.
DbStruct::Indexes DbStruct::FieldsOf(int32_t recordNo) const {
  const int32_t index = RecordIndex(recordNo);
  return index != kNotInDictionary ? summaries_[index].fields : Indexes();
}

int32_t DbStruct::FieldIndex(int32_t fieldNo) const {
  if (fieldNo < 0 || fieldNo / kFieldsPerRecord >= std::ssize(records_)) return kNotInDictionary;
  // For record index 2 with firstField 40, number 2003 gives index 43. Only the bounds of the
  // whole table are tested, not those of the record type. Both ends matter, because IsConsistent
  // does not check firstField when a record type's fieldCount is 0.
  const int32_t index = records_[fieldNo / kFieldsPerRecord].firstField + fieldNo % kFieldsPerRecord;
  return index >= 0 && index < std::ssize(fields_) ? index : kNotInDictionary;
}

// The inverse of FieldIndex: index 43, in record type 2 whose firstField is 40, gives 2003. The
// index must be valid, as it is not tested here. Summarize stops at kFieldsPerRecord fields, so
// positions taken from FieldsOf cannot run into the next record type's numbers.
int32_t DbStruct::FieldNoAt(int32_t index) const {
  const int32_t recordIndex = fields_[index].recordIndex;
  return recordIndex * kFieldsPerRecord + index - records_[recordIndex].firstField;
}

// Groups and compound keys are found as well. A missing record type and a missing field give the
// same result.
int32_t DbStruct::FindFieldNo(const std::string& record, const std::string& field) const {
  for (const int32_t index : FieldsOf(FindRecordNo(record))) {
    if (IsNamed(fieldNames_[index], field)) return FieldNoAt(index);
  }
  return kNotInDictionary;
}

int32_t DbStruct::GetFieldNo(const std::string& record, const std::string& field,
                             const ThrowLocation& location) const {
  const int32_t fieldNo = FindFieldNo(record, field);
  // An unknown record type also ends here, as kUnknownField; both names go into the error.
  if (fieldNo == kNotInDictionary) throw DbDescError(kUnknownField, location, StrVector(record) << field);
  return fieldNo;
}

int32_t DbStruct::RequireFieldNo(const std::string& record, const std::string& field,
                                 std::source_location where) const {
  const int32_t fieldNo = FindFieldNo(record, field);
  // GetFieldNo repeats the search only after a failure, where it is called for the exception it
  // raises.
  return fieldNo != kNotInDictionary ? fieldNo : GetFieldNo(record, field, ThrowLocation::Here(where));
}

std::pair<int32_t, int32_t> DbStruct::GetRecordAndFieldNo(const std::string& record, const std::string& field,
                                                          const ThrowLocation& location) const {
  // Braces evaluate from left to right, so a missing record type raises kUnknownRecord before the
  // field is looked up.
  return {GetRecordNo(record, location), GetFieldNo(record, field, location)};
}

const std::string& DbStruct::GetFieldName(int32_t fieldNo, std::string* record) const {
  const int32_t index = FieldIndex(fieldNo);
  if (index == kNotInDictionary) {
    // Cleared so that the caller does not go on with a name from an earlier call.
    if (record != nullptr) record->clear();
    return NoName();
  }
  // The record type is taken from the field itself, not from the number. If record type 0 has
  // fields 0 to 4 and the next type starts at index 5, number 5 gives that next type's name.
  if (record != nullptr) *record = recordNames_[fields_[index].recordIndex];
  return fieldNames_[index];
}

FieldEntry DbStruct::GetFieldEntryAt(int32_t index) const { return EntryAt(fields_, index, kUnknownField); }

FieldEntry DbStruct::GetFieldEntry(int32_t fieldNo) const { return GetFieldEntryAt(FieldIndex(fieldNo)); }

FieldEntry DbStruct::GetFieldEntry(const std::string& record, const std::string& field) const {
  return GetFieldEntry(RequireFieldNo(record, field));
}

int32_t DbStruct::GetFieldLength(const std::string& record, const std::string& field, bool textLength) const {
  const FieldEntry entry = GetFieldEntry(record, field);
  // A text of length 20 counts as 19 when textLength is set. A single character and an unsigned
  // field keep their full length.
  const bool terminated = entry.type == kTypeChar && entry.length > 1 && !entry.IsUnsigned();
  return textLength && terminated ? entry.length - 1 : entry.length;
}

SqlFieldInfo DbStruct::GetSqlInfo(int32_t fieldNo) const {
  // sqlInfo_ runs parallel to fields_, so a field's index serves for both.
  return EntryAt(sqlInfo_, FieldIndex(fieldNo), kUnknownField);
}

SqlFieldInfo DbStruct::GetSqlInfo(const std::string& record, const std::string& field) const {
  return GetSqlInfo(RequireFieldNo(record, field));
}

// The table must have one item per field, in the order of fields_, because the same index tests
// the field's type and picks the item.
template <class Item>
std::vector<Item> DbStruct::OfRecordFields(const std::vector<Item>& table, int32_t recordNo,
                                           bool withGroupAndCompound) const {
  std::vector<Item> items;
  for (const int32_t index : FieldsOf(recordNo)) {
    if (withGroupAndCompound || !fields_[index].IsGroupOrCompoundKey()) items.push_back(table[index]);
  }
  return items;
}

void DbStruct::GetRecordFieldEntries(int32_t recordNo, std::vector<FieldEntry>& entries,
                                     bool withGroupAndCompound) const {
  // The result replaces what the caller's vector held, so an unknown record type leaves it empty.
  entries = OfRecordFields(fields_, recordNo, withGroupAndCompound);
}

void DbStruct::GetRecordFieldEntries(const std::string& record, std::vector<FieldEntry>& entries,
                                     bool withGroupAndCompound) const {
  GetRecordFieldEntries(FindRecordNo(record), entries, withGroupAndCompound);
}

void DbStruct::GetRecordFieldNames(int32_t recordNo, std::vector<std::string>& names,
                                   bool withGroupAndCompound) const {
  names = OfRecordFields(fieldNames_, recordNo, withGroupAndCompound);
}

void DbStruct::GetRecordFieldNames(const std::string& record, std::vector<std::string>& names,
                                   bool withGroupAndCompound) const {
  GetRecordFieldNames(FindRecordNo(record), names, withGroupAndCompound);
}
