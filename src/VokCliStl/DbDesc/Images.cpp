// Record images, and the fields in them.

#include <cstring>
#include <new>

#include "VokCliStl/CallerBlock.h"
#include "VokCliStl/DbDesc.h"

namespace {

DbDescError NoSuchField(std::source_location where = std::source_location::current()) {
  return {kUnknownField, ThrowLocation::Here(where), {}};
}

// A compound key has no place in the image: its entry's offset means something else.
int32_t OffsetInImage(const DbStruct& dictionary, const FieldEntry& field) {
  if (field.type == kTypeCompoundKey) return 0;
  return field.offset - dictionary.GetRecordEntryAt(field.recordIndex).dataOffset;
}

}  // namespace

bool DbDesc::SetImage(const void* bytes, const std::string& record) {
  RecordType* type = FindType(IndexOf(record));
  if (type != nullptr) type->SetImage(bytes);
  return type != nullptr;
}

bool DbDesc::CopyImage(uint8_t*& block, const std::string& record) const try {
  const RecordType* type = FindType(IndexOf(record));
  if (type != nullptr) block = CopyForCaller(type->image.data(), type->image.size()).release();
  return type != nullptr;
} catch (const std::bad_alloc&) {
  return false;
}

bool DbDesc::ClearImage(const std::string& record) {
  RecordType* type = FindType(IndexOf(record));
  if (type != nullptr) type->ClearImage();
  return type != nullptr;
}

FieldEntry DbDesc::OwnEntry(int32_t fieldNo) const {
  const FieldEntry field = Dictionary().GetFieldEntry(fieldNo);
  if (field.recordIndex != fieldNo / kFieldsPerRecord) throw NoSuchField();
  return field;
}

FieldEntry DbDesc::CurrentEntry(int32_t fieldNo) const {
  const FieldEntry field = OwnEntry(fieldNo);
  if (FindType(field.recordIndex) == nullptr) throw NoSuchField();
  return field;
}

std::pair<int32_t, int32_t> DbDesc::OffsetAndLength(int32_t fieldNo) const {
  const FieldEntry field = CurrentEntry(fieldNo);
  if (field.IsGroupOrCompoundKey()) throw NoSuchField();
  return {OffsetInImage(Dictionary(), field), field.length};
}

void DbDesc::GetFieldBytes(const void* image, void* destination, int32_t fieldNo) const {
  const auto [offset, length] = OffsetAndLength(fieldNo);
  std::memcpy(destination, static_cast<const uint8_t*>(image) + offset, length);
}

void DbDesc::GetFieldBytes(const void* image, void* destination, const std::string& record,
                           const std::string& field) const {
  GetFieldBytes(image, destination, FindFieldNo(record, field));
}

void DbDesc::PutFieldBytes(void* image, const void* source, int32_t fieldNo) const {
  const auto [offset, length] = OffsetAndLength(fieldNo);
  std::memcpy(static_cast<uint8_t*>(image) + offset, source, length);
}

void DbDesc::PutFieldBytes(void* image, const void* source, const std::string& record,
                           const std::string& field) const {
  PutFieldBytes(image, source, FindFieldNo(record, field));
}

const uint8_t* DbDesc::InCurrentImage(const FieldEntry& field) const {
  return types_[field.recordIndex].image.data() + OffsetInImage(Dictionary(), field);
}

std::string DbDesc::GetFieldText(int32_t fieldNo) const {
  const FieldEntry field = CurrentEntry(fieldNo);
  std::string text;
  ValueToText(InCurrentImage(field), text, field);
  return text;
}

void DbDesc::ReadFieldText(int32_t fieldNo, std::string& text) const {
  const FieldEntry field = CurrentEntry(fieldNo);
  if (field.type == kTypeChar) {
    if (const std::string_view value = CharText(InCurrentImage(field), field); value != text)
      text.assign(value);
    return;
  }
  std::string value;
  ValueToText(InCurrentImage(field), value, field);
  if (value != text) text = std::move(value);
}

std::optional<int64_t> DbDesc::GetFieldInteger(int32_t fieldNo) const {
  const FieldEntry field = CurrentEntry(fieldNo);
  return IntegerValue(InCurrentImage(field), field);
}

std::string DbDesc::GetFieldText(const std::string& record, const std::string& field) const {
  return GetFieldText(Dictionary().RequireFieldNo(record, field));
}

void DbDesc::GetFieldTexts(const std::string& record, const std::vector<std::string>& fields,
                           std::vector<std::string>& texts) const {
  texts.clear();
  for (const std::string& field : fields) texts.push_back(GetFieldText(record, field));
}

bool DbDesc::TextToRecord(uint8_t* image, const std::string& text, int32_t fieldNo) const {
  const FieldEntry field = OwnEntry(fieldNo);
  return TextToValue(image + OffsetInImage(Dictionary(), field), text, field, fieldNo);
}

bool DbDesc::SetFieldText(const std::string& text, int32_t fieldNo) {
  RecordType* type = FindType(OwnEntry(fieldNo).recordIndex);
  return type != nullptr && TextToRecord(type->image.data(), text, fieldNo);
}

bool DbDesc::SetFieldText(const std::string& text, const std::string& record, const std::string& field) {
  return SetFieldText(text, Dictionary().RequireFieldNo(record, field));
}
