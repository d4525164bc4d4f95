// Initialising and copying, and the way from a name or an index to what is kept for a record type.

#include <algorithm>

#include "VokCliStl/DbDesc.h"
#include "VokUtils/VoMap.h"
#include "VokUtils/VokUtils/Case.h"

const DbStruct& DbDesc::EmptyDictionary() {
  static const DbStruct empty;
  return empty;
}

void DbDesc::BindDictionary(DbStruct& dictionary) {
  dictionary_ = {&dictionary, [](DbStruct* /*borrowed*/) {}};
}

DbDesc& DbDesc::operator=(const DbDesc& other) {
  ReplaceTypes(other.types_);
  dictionary_ = other.dictionary_;
  version_ = other.version_;
  handler_ = other.handler_;
  return *this;
}

void DbDesc::ReplaceTypes(std::vector<RecordType> types) {
  for (size_t index = 0; index < types.size(); ++index) {
    types[index].usesAltList = index < types_.size() && types_[index].usesAltList;
  }
  types_ = std::move(types);
}

// Other descriptions use the dictionary, so its successor is completed on the side.
void DbDesc::Init(const void* image, int32_t length, DbDesc* catalogue, int32_t dbId) {
  DbStruct dictionary;
  dictionary.ParseBuffer(image, length);
  dictionary.LoadSqlInfo(dbId, catalogue);
  Adopt(std::move(dictionary));
}

int32_t DbDesc::InitFromBuffer(const void* image, int32_t length, const std::string& name, int32_t dbId,
                               DbDesc* catalogue) {
  DbStruct dictionary;
  dictionary.InitFromBuffer(image, length, name, dbId);
  dictionary.LoadSqlInfo(dbId, catalogue);
  Adopt(std::move(dictionary));
  return kSuccess;
}

int32_t DbDesc::InitFromFile(const std::string& path, const std::string& name, int32_t dbId) {
  DbStruct dictionary;
  const int32_t status = dictionary.InitFromFile(path, ToUpperCopy(name), dbId);
  if (status == kSuccess) Adopt(std::move(dictionary));
  return status;
}

void DbDesc::Adopt(DbStruct dictionary) {
  std::vector<RecordType> types;
  for (const std::string& name : dictionary.GetRecordNames()) {
    const auto index = static_cast<int32_t>(types.size());
    RecordType& type = types.emplace_back();
    type.name = name;
    type.number = kFirstRecordNo + index;
    type.layout = dictionary.GetLayoutAt(index);
    type.image.resize(type.layout.imageLength);
    type.normalList.recordSize = type.altList.recordSize = type.layout.imageLength;
    type.state.options = DefaultOptions();
    if (const RecordState* known = FindState(name)) type.state = *known;
  }
  if (!dictionary_) dictionary_ = std::make_shared<DbStruct>();
  *dictionary_ = std::move(dictionary);
  ReplaceTypes(std::move(types));
}

int32_t DbDesc::FreeBuffers() {
  for (RecordType& type : types_) {
    type.layout = {};
    type.image = std::vector<uint8_t>();
    type.normalList = RecordList();
    type.altList = RecordList();
  }
  return kSuccess;
}

const RecordType* DbDesc::FindType(int32_t index) const {
  if (index < 0 || index >= std::ssize(types_)) return nullptr;
  const RecordType& type = types_[index];
  return Dictionary().HasLayout(index, type.layout) ? &type : nullptr;
}

const RecordType& DbDesc::TypeAt(int32_t index, Where where) const {
  if (const RecordType* type = FindType(index)) return *type;
  throw DbDescError(kUnknownRecord, ThrowLocation::Here(where), {});
}

const RecordType& DbDesc::Type(const std::string& record, Where where) const {
  if (const RecordType* type = FindType(IndexOf(record))) return *type;
  throw DbDescError(kUnknownRecord, ThrowLocation::Here(where), StrVector(record));
}

RecordType& DbDesc::TypeInUpperCase(const std::string& record, Where where) {
  RecordType* type = FindType(IndexOf(record));
  return type != nullptr ? *type : Type(ToUpperCopy(record), where);
}

RecordType& DbDesc::SizedType(const std::string& record, Where where) {
  if (RecordType* type = FindType(IndexOf(record))) return *type;
  GetRecordLength(record);
  return Type(record, where);
}

const RecordState* DbDesc::FindState(const std::string& record) const {
  const auto type = std::ranges::find(types_, ToUpperCopy(record), &RecordType::name);
  return type != types_.end() ? &type->state : nullptr;
}

const RecordState& DbDesc::State(const std::string& record) const {
  if (const RecordState* state = FindState(record)) return *state;
  throw VoMapExcept();
}

const RecordState& DbDesc::KnownState(const std::string& record, Where where) const {
  if (const RecordState* state = FindState(record)) return *state;
  throw DbDescError(kUnknownRecord, ThrowLocation::Here(where), StrVector(record));
}

RecordType* DbDesc::FindType(int32_t index) {
  return const_cast<RecordType*>(std::as_const(*this).FindType(index));
}

RecordType& DbDesc::TypeAt(int32_t index, Where where) {
  return const_cast<RecordType&>(std::as_const(*this).TypeAt(index, where));
}

RecordType& DbDesc::Type(const std::string& record, Where where) {
  return const_cast<RecordType&>(std::as_const(*this).Type(record, where));
}

RecordState& DbDesc::State(const std::string& record) {
  return const_cast<RecordState&>(std::as_const(*this).State(record));
}
