// Primary and compound keys.

#include <algorithm>

#include "VokCliStl/DbStruct.h"
#include "VokUtils/VokUtils/Case.h"

// FieldsOf walks the fields in table order, so the first one marked unique wins and later ones are
// passed over. Only keyKind is tested, so a compound key qualifies like a single field. An unknown
// record number gives an empty range and falls through to kNoKey.
int32_t DbStruct::GetPrimaryKey(int32_t recordNo) const {
  for (const int32_t index : FieldsOf(recordNo)) {
    if (fields_[index].keyKind == kKeyUnique) return FieldNoAt(index);
  }
  return kNoKey;
}

void DbStruct::GetPrimaryKeyEntry(FieldEntry& entry, const std::string& record) const {
  entry = GetFieldEntry(GetPrimaryKey(record));
}

// An empty name gives false before the look-up; any other name that is missing raises
// kUnknownField.
bool DbStruct::IsUniqueKey(const std::string& record, const std::string& field) const {
  return !field.empty() && GetFieldEntry(record, field).keyKind == kKeyUnique;
}

bool DbStruct::IsCompoundKey(int32_t fieldNo) const {
  return GetFieldEntry(fieldNo).type == kTypeCompoundKey;
}

bool DbStruct::IsCompoundKey(const std::string& record, const std::string& field) const {
  return IsCompoundKey(RequireFieldNo(record, field));
}

// The components of one key lie in a row in keys_, so the span ends at the first entry that names
// another key, or at the table's end. If the offset is 4 and entries 4 to 6 name this key, it
// holds three. It points into keys_ and is valid only until the dictionary is parsed again or
// cleared.
std::span<const KeyEntry> DbStruct::ComponentsOf(int32_t keyNo) const {
  const int32_t index = FieldIndex(keyNo);
  if (index == kNotInDictionary || fields_[index].type != kTypeCompoundKey) return {};
  // For a compound key the offset is an index into keys_, which IsConsistent has checked at
  // parsing.
  const auto first = keys_.begin() + fields_[index].offset;
  return {first,
          std::find_if(first, keys_.end(), [=](const KeyEntry& key) { return key.keyField != index; })};
}

void DbStruct::GetKeyEntries(int32_t keyNo, std::vector<KeyEntry>& entries) const {
  const auto components = ComponentsOf(keyNo);
  entries.assign(components.begin(), components.end());
}

void DbStruct::GetKeyFieldEntries(int32_t keyNo, std::vector<FieldEntry>& entries) const {
  entries.clear();
  for (const KeyEntry& key : ComponentsOf(keyNo)) entries.push_back(fields_[key.componentField]);
}

void DbStruct::GetKeyFieldNames(int32_t keyNo, std::vector<std::string>& names) const {
  names.clear();
  for (const KeyEntry& key : ComponentsOf(keyNo)) names.push_back(fieldNames_[key.componentField]);
}

void DbStruct::GetKeyFieldNames(const std::string& record, const std::string& key,
                                std::vector<std::string>& names) const {
  GetKeyFieldNames(RequireFieldNo(record, key), names);
}

bool DbStruct::KeyHasField(int32_t keyNo, const std::string& field) const {
  return std::ranges::any_of(ComponentsOf(keyNo),
                             [&](const KeyEntry& key) { return fieldNames_[key.componentField] == field; });
}

// Stored names are in upper case, so the field is converted before the exact comparison. A missing
// record type or key gives false, as it has no components.
bool DbStruct::KeyHasField(const std::string& record, const std::string& key,
                           const std::string& field) const {
  return KeyHasField(FindFieldNo(record, key), ToUpperCopy(field));
}

void DbStruct::ExpandKey(const std::string& record, const std::string& key,
                         std::vector<std::string>& names) const {
  const int32_t keyNo = FindFieldNo(record, key);
  // Raises kUnknownField for a key that is missing, before the names are touched.
  if (IsCompoundKey(keyNo)) {
    GetKeyFieldNames(keyNo, names);
  } else {
    names.push_back(key);
  }
}

const std::string& DbStruct::FindCompoundKey(const std::string& record,
                                             const std::vector<std::string>& fields) const {
  std::vector<std::string> wanted;
  for (const std::string& field : fields) wanted.push_back(ToUpperCopy(field));
  std::vector<std::string> components;
  for (const int32_t index : FieldsOf(FindRecordNo(record))) {
    if (fields_[index].type != kTypeCompoundKey) continue;
    GetKeyFieldNames(FieldNoAt(index), components);
    // The counts must agree too: A and B match B and A, but not A alone. If several keys match,
    // the first in table order is returned.
    if (std::ranges::is_permutation(components, wanted)) return fieldNames_[index];
  }
  return GetFieldName(kNoKey);
}
