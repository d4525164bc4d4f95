// Names of the form DATABASE.RECORD.FIELD.

#include <algorithm>

#include "VokCliStl/DbDescMap.h"
#include "VokUtils/VokUtils.h"

namespace {

std::vector<std::string> PartsOf(const std::string& name) {
  std::vector<std::string> parts;
  SplitTextPlain(name, parts, '.', /*upper=*/true);
  std::erase(parts, "");
  return parts;
}

DbDescError NameError(int32_t code, const std::string& name,
                      std::source_location where = std::source_location::current()) {
  return {code, ThrowLocation::Here(where), StrVector(name)};
}

}  // namespace

void DbDescMap::SplitName(const std::string& text, std::vector<std::string>& parts) { parts = PartsOf(text); }

int32_t DbDescMap::FindRecordInAll(const std::string& record, int32_t& count, int32_t& dbId) const {
  int32_t recordNo = kNotInDictionary;
  for (const auto& [name, database] : databases_) {
    if (count >= 2 || !database.HasRecord(record)) continue;
    ++count;
    dbId = database.GetDbId();
    recordNo = database.FindRecordNo(record);
  }
  return recordNo;
}

void DbDescMap::ResolveRecord(const std::string& name, int32_t& dbId, int32_t& recordNo) const {
  const auto parts = PartsOf(name);
  if (parts.size() == 1) {
    int32_t count = 0;
    recordNo = FindRecordInAll(parts[0], count, dbId);
    if (count != 1) throw NameError(count == 0 ? kUnknownRecord : kAmbiguousRecord, parts[0]);
  } else if (parts.size() == 2) {
    const DbDesc* database = Find(parts[0]);
    if (database == nullptr) throw NameError(kUnknownDatabase, parts[0] + '.' + parts[1]);
    recordNo = database->FindRecordNo(parts[1]);
    if (recordNo == kNotInDictionary) throw NameError(kUnknownRecord, parts[0] + '.' + parts[1]);
    dbId = database->GetDbId();
  } else {
    throw NameError(kInvalidQualifiedName, name);
  }
}

void DbDescMap::ResolveField(const std::string& name, int32_t& dbId, int32_t& recordNo,
                             int32_t& fieldNo) const {
  dbId = kNoDbId;
  recordNo = fieldNo = kNotInDictionary;
  const auto parts = PartsOf(name);
  if (parts.empty() || parts.size() > 3) return;

  if (const DbDesc* database = parts.size() > 1 ? Find(parts[0]) : nullptr) {
    recordNo = database->FindRecordNo(parts[1]);
    if (parts.size() == 2 || recordNo != kNotInDictionary) dbId = database->GetDbId();
    if (parts.size() == 3) fieldNo = database->FindFieldNo(parts[1], parts[2]);
  } else if (parts.size() < 3) {
    int32_t count = 0;
    recordNo = FindRecordInAll(parts[0], count, dbId);
    if (parts.size() == 1 || count == 0) return;
    const auto owner =
        std::ranges::find(databases_, dbId, [](const auto& entry) { return entry.second.GetDbId(); });
    fieldNo = owner->second.FindFieldNo(parts[0], parts[1]);
  }
}

void DbDescMap::SplitQualified(const std::string& text, std::string& database, std::string& record,
                               std::string& field) const {
  const auto parts = PartsOf(text);
  if (parts.size() == 1) {
    record = text;
  } else if (parts.size() == 2 && !Contains(parts[0])) {
    record = parts[0];
    field = parts[1];
  } else if (parts.size() == 2 || parts.size() == 3) {
    database = parts[0];
    record = parts[1];
    if (parts.size() == 3) field = parts[2];
  }
}
