#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <source_location>
#include <string>

#include "VokCliStl/DbDescError.h"
#include "VokCliStl/DbStruct.h"

class DbDesc;
class RdmTable;

// One field of a record type, its value kept as text. A bound field reads and writes the current image of a
// database that it borrows; a detached one is a free-standing value of the same type.
//
// An operation that the field's type does not allow raises kWrongFieldType [table, field].
class RdmFld {
 public:
  RdmFld() = default;
  // Detached and in no dictionary. The length counts for a character field only.
  RdmFld(const std::string& table, const std::string& field, char type, int32_t length, bool isUnsigned);
  // A field of the dictionary; raises kUnknownField, or kNoDatabase without one.
  RdmFld(DbDesc* database, const std::string& table, const std::string& field, bool detached);
  RdmFld(const RdmTable& table, const std::string& field, bool detached);

  // A one-character field gives its character's code, and a longer text is refused. An integer that does not
  // fit keeps its low bits.
  int32_t GetLong() const;
  int32_t GetInt() const { return GetLong(); }
  int16_t GetShort() const { return static_cast<int16_t>(GetLong()); }
  uint32_t GetUlong() const { return static_cast<uint32_t>(GetLong()); }
  uint32_t GetUint() const { return GetUlong(); }
  uint16_t GetUshort() const { return static_cast<uint16_t>(GetLong()); }
  double GetDouble() const;
  float GetFloat() const { return static_cast<float>(GetDouble()); }

  // Every type but a group or a compound key has a text. GetChar gives its first character.
  std::string GetString() const { return Text(); }
  // Valid until the value changes.
  const char* GetCStr() const { return Text().c_str(); }
  char GetChar() const { return *GetCStr(); }
  uint8_t GetUchar() const { return static_cast<uint8_t>(GetChar()); }

  // Each setter stores its value's text, whatever the field's type: SetLong(7) puts '7' into a one-character
  // field. When the image refuses the text, the field stays as it was.
  RdmFld& SetString(const std::string& text);
  // A null text is empty.
  RdmFld& SetString(const char* text) { return SetString(std::string(text != nullptr ? text : "")); }
  RdmFld& SetLong(int32_t value);
  RdmFld& SetInt(int32_t value) { return SetLong(value); }
  RdmFld& SetShort(int16_t value) { return SetLong(value); }
  RdmFld& SetUlong(uint32_t value) { return SetLong(static_cast<int32_t>(value)); }
  RdmFld& SetUint(uint32_t value) { return SetUlong(value); }
  RdmFld& SetUshort(uint16_t value) { return SetShort(static_cast<int16_t>(value)); }
  RdmFld& SetDouble(double value);
  RdmFld& SetFloat(float value) { return SetDouble(value); }
  RdmFld& SetChar(char value) { return SetString(std::string(value != '\0' ? 1 : 0, value)); }
  RdmFld& SetUchar(uint8_t value) { return SetChar(static_cast<char>(value)); }
  // Takes the value from the field's bytes as they lie in an image. An unsigned character field is refused.
  RdmFld& SetRaw(const void* bytes);

  // Writes the field's record back; false when the server does not have it. Raises kFieldDetached.
  bool Modify();
  // The field keeps the value that it last read or wrote.
  void Detach() { detached_ = true; }
  bool IsDetached() const { return detached_; }
  bool NoCurrentRecord() const;

  DbDesc* GetDesc() const { return database_; }
  const char* GetName() const { return name_.c_str(); }
  const char* GetTableName() const { return table_.c_str(); }
  // Empty for a detached field.
  const char* GetDbName() const;
  // "DATABASE.TABLE.FIELD", cut to 259 characters.
  std::string FullName() const;
  int32_t FieldNumber() const { return number_; }
  void GetFieldEntry(FieldEntry& entry) const { entry = entry_; }

  // By the SQL information, where the catalogue gives any. The last two raise kSqlTypeMismatch when it does
  // not fit the field's type.
  int32_t GetLength() const;
  int32_t DisplayWidth() const;
  int32_t Precision() const;

  // This field's type decides how both values are read. Texts are collated without regard to case.
  bool operator==(const RdmFld& other) const { return Compare(other) == 0; }
  bool operator!=(const RdmFld& other) const { return !(*this == other); }
  bool operator<(const RdmFld& other) const { return Compare(other) < 0; }
  bool operator>(const RdmFld& other) const { return Compare(other) > 0; }
  bool operator==(const std::string& text) const { return *this == DetachedCopy(text); }
  bool operator!=(const std::string& text) const { return !(*this == text); }

 private:
  const std::string& Text() const;
  RdmFld DetachedCopy(const std::string& text) const;
  std::partial_ordering Compare(RdmFld other) const;
  static int CollateIgnoringCase(const char* left, const char* right);
  DbDescError Error(int32_t code, std::source_location where = std::source_location::current()) const;

  DbDesc* database_ = nullptr;
  std::string table_;
  std::string name_;
  int32_t number_ = kNotInDictionary;
  FieldEntry entry_;
  SqlFieldInfo sql_;
  bool detached_ = true;
  mutable std::string text_;
  // An integer read past the text, which text_ takes on when it is next asked for.
  mutable std::optional<int64_t> unspelled_;
};

// Works on a copy of the other field, because reading a bound field changes the value that Detach leaves it.
inline std::partial_ordering RdmFld::Compare(RdmFld other) const {
  switch (entry_.type) {
    case kTypeDouble:
      return GetDouble() <=> other.GetDouble();
    case kTypeFloat:
      return GetFloat() <=> other.GetFloat();
    case kTypeChar:
      if (entry_.length == 1) return static_cast<int8_t>(GetChar()) <=> static_cast<int8_t>(other.GetChar());
      return CollateIgnoringCase(GetCStr(), other.GetCStr()) <=> 0;
    case kTypeInt:
    case kTypeLong:
      return entry_.IsUnsigned() ? GetUlong() <=> other.GetUlong() : GetLong() <=> other.GetLong();
    case kTypeShort:
      return entry_.IsUnsigned() ? GetUshort() <=> other.GetUshort() : GetShort() <=> other.GetShort();
    default:
      throw Error(kWrongFieldType);
  }
}
