// Field values between their bytes and their text.

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/ImageBytes.h"
#include "VokUtils/VokUtils/DoubleText.h"
#include "VokUtils/VokUtils/IntegerParsing.h"

namespace {

template <class Signed>
int64_t LoadInteger(const void* bytes, bool isUnsigned) {
  return isUnsigned ? int64_t{LoadValue<std::make_unsigned_t<Signed>>(bytes)} : LoadValue<Signed>(bytes);
}

std::optional<char> ParseChar(std::string_view text) {
  if (text.size() < 2) return text.empty() ? '\0' : text[0];
  if (text.size() == 4 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
  uint8_t byte = 0;
  if (text.size() != 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) {
    return std::nullopt;
  }
  return static_cast<char>(byte);
}

DbDescError Refused(int32_t code, const DbStruct& dictionary, int32_t fieldNo,
                    std::source_location where = std::source_location::current()) {
  std::string record;
  const std::string& field = dictionary.GetFieldName(fieldNo, &record);
  return {code, ThrowLocation::Here(where), StrVector(record) << field};
}

}  // namespace

bool DbDesc::FieldToText(const void* bytes, std::string& text, int32_t fieldNo) const {
  text.clear();
  return ValueToText(bytes, text, CurrentEntry(fieldNo));
}

bool DbDesc::TextToField(void* bytes, const std::string& text, int32_t fieldNo) const {
  return TextToValue(bytes, text, CurrentEntry(fieldNo), fieldNo);
}

bool DbDesc::ValueToText(const void* bytes, std::string& text, const FieldEntry& field) {
  text.clear();
  switch (field.type) {
    case kTypeDouble:
      text = ToString(LoadValue<double>(bytes), kAllDigits);
      return true;
    case kTypeFloat:
      text = ToString(double{LoadValue<float>(bytes)}, kAllDigits);
      return true;
    case kTypeChar:
      text.append(CharText(bytes, field));
      return true;
    default:
      if (const std::optional<int64_t> value = IntegerValue(bytes, field)) {
        char digits[16];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), *value).ptr - digits);
        return true;
      }
      return false;
  }
}

std::string_view DbDesc::CharText(const void* bytes, const FieldEntry& field) {
  const std::string_view all(static_cast<const char*>(bytes), field.length);
  const bool isByte = field.length == 1 && field.IsUnsigned();
  return isByte ? all : all.substr(0, all.find('\0'));
}

std::optional<int64_t> DbDesc::IntegerValue(const void* bytes, const FieldEntry& field) {
  switch (field.type) {
    case kTypeAddress:
    case kTypeInt:
    case kTypeLong:
      return LoadInteger<int32_t>(bytes, field.IsUnsigned() || field.type == kTypeAddress);
    case kTypeShort:
      return LoadInteger<int16_t>(bytes, field.IsUnsigned());
    default:
      return std::nullopt;
  }
}

bool DbDesc::TextToValue(void* bytes, const std::string& text, const FieldEntry& field,
                         int32_t fieldNo) const {
  switch (field.type) {
    case kTypeDouble:
      StoreValue(bytes, StrToDouble(text, /*monetary=*/true));
      return true;
    case kTypeFloat:
      StoreValue(bytes, static_cast<float>(StrToDouble(text, /*monetary=*/true)));
      return true;
    case kTypeChar:
      if (field.length == 1) {
        const std::optional<char> character = ParseChar(text);
        if (!character) throw Refused(kInvalidCharacter, Dictionary(), fieldNo);
        StoreValue(bytes, *character);
      } else {
        if (std::ssize(text) >= field.length) throw Refused(kInvalidLength, Dictionary(), fieldNo);
        std::memcpy(bytes, text.c_str(), text.size() + 1);
      }
      return true;
    case kTypeAddress:
    case kTypeInt:
    case kTypeLong:
      StoreValue(bytes, Atol(text));
      return true;
    case kTypeShort:
      StoreValue(bytes, static_cast<int16_t>(Atoi(text)));
      return true;
    default:
      return false;
  }
}

char DbDesc::CharFromText(const std::string& text) {
  if (const std::optional<char> character = ParseChar(text)) return *character;
  throw DbDescError(kInvalidCharacter, ThrowLocation::Here(), {});
}

void DbDesc::CharToText(std::string& text, uint8_t byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  text = {'0', 'x', kDigits[byte / 16], kDigits[byte % 16]};
}
