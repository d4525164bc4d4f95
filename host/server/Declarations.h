#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// What the stand-in server holds, as plain data:
//
//   Database shop{"SHOP", 30, {{"ITEMS", {Long("ID", kUnique), Text("NAME", 20, kDuplicates),
//                                         Compound("NAME_ID", {"NAME", "ID"}, kUnique)}}}};
//   Named(shop.records, "ITEMS").fields.push_back(Unsigned(Short("STOCK")));
//
// Names are compared without regard to case.
namespace standin {

enum KeyKind : char { kNoKey = 'n', kDuplicates = 'd', kUnique = 'u' };

struct Field {
  std::string name;
  char type = 'l';  // The dictionary's letter: c, s, i, l, d, f, F, g or k.
  int16_t length = 4;
  KeyKind key = kNoKey;
  bool isUnsigned = false;
  std::vector<std::string> components = {};  // Of a compound key.

  // What the catalogue says of the field.
  int16_t sqlType = 0;
  int16_t sqlLength = 0;
  int16_t sqlPrecision = 0;

  bool IsStored() const { return type != 'g' && type != 'k'; }
};

// The fields lie in the record's image one after the other, without gaps. The first unique key is the primary
// key.
struct Record {
  std::string name;
  std::vector<Field> fields;

  // Where a field begins in the image.
  int32_t Offset(size_t position) const;
  int32_t ImageLength() const { return Offset(fields.size()); }
};

struct Database {
  std::string name;
  int32_t id = 0;
  std::vector<Record> records;
  std::array<int32_t, 4> version = {1, 0, 0, 0};
};

Field Byte(const std::string& name, KeyKind key = kNoKey);
Field Short(const std::string& name, KeyKind key = kNoKey);
Field Int(const std::string& name, KeyKind key = kNoKey);
Field Long(const std::string& name, KeyKind key = kNoKey);
Field Address(const std::string& name, KeyKind key = kNoKey);
Field Float(const std::string& name, KeyKind key = kNoKey);
Field Double(const std::string& name, KeyKind key = kNoKey);
// One byte longer than `characters`, and stored up to its terminator.
Field Text(const std::string& name, int16_t characters, KeyKind key = kNoKey);
// An unsigned 'c' field, stored whole.
Field Bytes(const std::string& name, int16_t length, KeyKind key = kNoKey);
// Spans the `length` bytes of the fields that follow it.
Field Group(const std::string& name, int16_t length);
Field Compound(const std::string& name, const std::vector<std::string>& components, KeyKind key);
Field Unsigned(Field field);

std::string Upper(std::string name);

// The database, record or field of that name; throws std::invalid_argument when there is none.
template <class Items>
auto& Named(Items& items, const std::string& name) {
  for (auto& item : items) {
    if (Upper(item.name) == Upper(name)) return item;
  }
  throw std::invalid_argument(name + " is not declared");
}

template <class Item>
void EraseNamed(std::vector<Item>& items, const std::string& name) {
  items.erase(items.begin() + (&Named(items, name) - items.data()));
}

}  // namespace standin
