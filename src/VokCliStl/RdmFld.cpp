#include <algorithm>
#include <cstring>
#include <utility>

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/ImageBytes.h"
#include "VokCliStl/RdmTable.h"
#include "VokCliStl/rdmfld.h"
#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokUtils.h"

namespace {

// SqlFieldInfo::sqlType
constexpr int32_t kSqlUnspecified = 0;
constexpr int32_t kSqlText = 1;
constexpr int32_t kSqlDecimal = 2;
constexpr int32_t kSqlBlob = 4;
constexpr int32_t kSqlInteger = 8;
constexpr int32_t kSqlDate = 16;
constexpr int32_t kSqlDateTime = 32;

constexpr int32_t kNoWidth = -1;

bool IsText(const FieldEntry& field) { return field.type == kTypeChar && field.length > 1; }

int32_t IntegerWidth(const FieldEntry& field) {
  if (field.type == kTypeInt || field.type == kTypeLong) return 12;
  if (field.type == kTypeShort) return 7;
  return field.type == kTypeChar && field.length == 1 ? 5 : kNoWidth;
}

int32_t TextWidth(const FieldEntry& field) {
  return IsText(field) && !field.IsUnsigned() ? field.length - 1 : field.length;
}

// kNoWidth when the field cannot hold that SQL type.
int32_t DefaultWidth(const FieldEntry& field, int32_t sqlType) {
  switch (sqlType) {
    case kSqlText:
      return IsText(field) ? TextWidth(field) : kNoWidth;
    case kSqlDecimal:
      if (field.type == kTypeDouble) return 16;
      return field.type == kTypeFloat ? 7 : IntegerWidth(field);
    case kSqlBlob:
      return 0;
    case kSqlInteger:
      return IntegerWidth(field);
    case kSqlDate:
      return field.type == kTypeLong ? 8 : kNoWidth;
    case kSqlDateTime:
      return field.type == kTypeDouble ? 14 : kNoWidth;
    default:
      if (field.type == kTypeDouble) return 15;
      if (field.type == kTypeFloat) return 6;
      return field.type == kTypeChar ? TextWidth(field) : std::max(IntegerWidth(field), 0);
  }
}

}  // namespace

RdmFld::RdmFld(const std::string& table, const std::string& field, char type, int32_t length, bool isUnsigned)
    : table_(table), name_(field) {
  if (type != kTypeChar) length = ValueSize(type);
  if (length < 1 || !std::in_range<int16_t>(length)) throw Error(kWrongFieldType);
  entry_.type = type;
  entry_.length = static_cast<int16_t>(length);
  if (isUnsigned) entry_.flags = kUnsignedFlag;
}

RdmFld::RdmFld(DbDesc* database, const std::string& table, const std::string& field, bool detached)
    : database_(database), table_(table), name_(field), detached_(detached) {
  if (database == nullptr) throw DbDescError(kNoDatabase, ThrowLocation::Here(), {});
  number_ = database->FindFieldNo(table, field);
  if (number_ == kNotInDictionary) throw Error(kUnknownField);
  entry_ = database->GetFieldEntry(number_);
  sql_ = database->GetSqlInfo(number_);
}

RdmFld::RdmFld(const RdmTable& table, const std::string& field, bool detached)
    : RdmFld(table.GetDesc(), table.GetName(), field, detached) {}

DbDescError RdmFld::Error(int32_t code, std::source_location where) const {
  return {code, ThrowLocation::Here(where), StrVector(table_) << name_};
}

const std::string& RdmFld::Text() const {
  if (entry_.IsGroupOrCompoundKey()) throw Error(kWrongFieldType);
  // A value that has not changed stays where GetCStr pointed.
  if (!detached_) {
    database_->ReadFieldText(number_, text_);
  } else if (unspelled_) {
    text_ = std::to_string(*unspelled_);
  }
  unspelled_.reset();
  return text_;
}

int32_t RdmFld::GetLong() const {
  if (IsText(entry_)) throw Error(kWrongFieldType);
  if (entry_.type == kTypeChar) return static_cast<int8_t>(GetChar());
  // Atol of an integer's text gives its low 32 bits, and so does the cast.
  if (!detached_ && !entry_.IsGroupOrCompoundKey()) {
    if (const std::optional<int64_t> value = database_->GetFieldInteger(number_)) {
      unspelled_ = value;
      return static_cast<int32_t>(*value);
    }
  }
  return Atol(Text());
}

double RdmFld::GetDouble() const {
  return entry_.type == kTypeChar ? GetLong() : StrToDouble(Text(), /*monetary=*/true);
}

RdmFld& RdmFld::SetString(const std::string& text) {
  if (!detached_) database_->SetFieldText(text, number_);
  text_ = text;
  unspelled_.reset();
  return *this;
}

RdmFld& RdmFld::SetLong(int32_t value) { return SetString(std::to_string(value)); }

RdmFld& RdmFld::SetDouble(double value) { return SetString(ToString(value, kAllDigits)); }

RdmFld& RdmFld::SetRaw(const void* bytes) {
  switch (entry_.type) {
    case kTypeDouble:
      return SetDouble(LoadValue<double>(bytes));
    case kTypeFloat:
      return SetFloat(LoadValue<float>(bytes));
    case kTypeAddress:
    case kTypeInt:
    case kTypeLong:
      return SetLong(LoadValue<int32_t>(bytes));
    case kTypeShort:
      return SetShort(LoadValue<int16_t>(bytes));
    case kTypeChar:
      if (!entry_.IsUnsigned()) {
        const char* const text = static_cast<const char*>(bytes);
        return SetString(std::string(text, std::find(text, text + TextWidth(entry_), '\0')));
      }
      [[fallthrough]];
    default:
      throw Error(kWrongFieldType);
  }
}

RdmFld RdmFld::DetachedCopy(const std::string& text) const {
  RdmFld copy = *this;
  copy.Detach();
  copy.SetString(text);
  return copy;
}

// Lower case, as the Windows runtime folds it: that puts '_' before the letters.
int RdmFld::CollateIgnoringCase(const char* left, const char* right) {
  return std::strcoll(ToLowerCopy(left).c_str(), ToLowerCopy(right).c_str());
}

bool RdmFld::Modify() {
  if (detached_) throw Error(kFieldDetached);
  return database_->ModRec(table_, /*raise=*/false);
}

bool RdmFld::NoCurrentRecord() const { return !detached_ && database_->GetListPos(table_) == kNoPosition; }

const char* RdmFld::GetDbName() const { return detached_ ? "" : database_->GetName().c_str(); }

std::string RdmFld::FullName() const {
  return BoundedFormat(kTextBufferSize, "%s.%s.%s", GetDbName(), GetTableName(), GetName());
}

int32_t RdmFld::GetLength() const { return sql_.length > 0 ? sql_.length : entry_.length; }

int32_t RdmFld::DisplayWidth() const {
  if (sql_.length < 0) throw DbDescError(kInvalidLength, ThrowLocation::Here(), {});
  const int32_t width = sql_.length > 0 ? sql_.length : DefaultWidth(entry_, sql_.sqlType);
  if (width == kNoWidth) throw DbDescError(kSqlTypeMismatch, ThrowLocation::Here(), {});
  return width;
}

int32_t RdmFld::Precision() const {
  if (sql_.precision <= 0 || (sql_.sqlType != kSqlUnspecified && sql_.sqlType != kSqlDecimal)) return 0;
  if (entry_.type != kTypeDouble && entry_.type != kTypeFloat) {
    throw DbDescError(kSqlTypeMismatch, ThrowLocation::Here(), {});
  }
  return sql_.precision;
}
