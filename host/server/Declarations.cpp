/*
 * Builds field declarations, each helper pairing a type letter with its length in bytes, and works
 * out where fields lie in a record's image.
 */
#include "server/Declarations.h"

namespace standin {

int32_t Record::Offset(size_t position) const {
  int32_t offset = 0;
  for (size_t i = 0; i < position; ++i) {
    // Groups and compound keys take no room: after a Long and a compound key, the next field
    // begins at 4. With `position` at the end, the sum is the image's length.
    if (fields[i].IsStored()) offset += fields[i].length;
  }
  return offset;
}

Field Byte(const std::string& name, KeyKind key) { return {name, 'c', 1, key}; }
Field Short(const std::string& name, KeyKind key) { return {name, 's', 2, key}; }
Field Int(const std::string& name, KeyKind key) { return {name, 'i', 4, key}; }
Field Long(const std::string& name, KeyKind key) { return {name, 'l', 4, key}; }
Field Address(const std::string& name, KeyKind key) { return {name, 'd', 4, key}; }
Field Float(const std::string& name, KeyKind key) { return {name, 'f', 4, key}; }
Field Double(const std::string& name, KeyKind key) { return {name, 'F', 8, key}; }

Field Text(const std::string& name, int16_t characters, KeyKind key) {
  // The extra byte is for the terminator, so 63 characters give a length of 64.
  return {name, 'c', static_cast<int16_t>(characters + 1), key};
}

Field Bytes(const std::string& name, int16_t length, KeyKind key) {
  // The unsigned mark is what makes Column treat the field as bytes, not as text.
  return Unsigned({name, 'c', length, key});
}

Field Group(const std::string& name, int16_t length) { return {name, 'g', length}; }

Field Compound(const std::string& name, const std::vector<std::string>& components, KeyKind key) {
  return {.name = name, .type = 'k', .length = 0, .key = key, .components = components};
}

Field Unsigned(Field field) {
  field.isUnsigned = true;
  return field;
}

std::string Upper(std::string name) {
  for (char& c : name) {
    // Changes ASCII letters only, whatever the locale.
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  }
  return name;
}

}  // namespace standin
