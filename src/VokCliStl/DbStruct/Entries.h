#pragma once

#include <cstdint>

// The parts of a dictionary image (".dbd"), as they lie in it: little-endian and without gaps. The header is
// followed by the file, record, field, set, member, sort and key tables, then by the record names and the
// field names, each ended by a line feed.

// FieldEntry::keyKind
constexpr char kKeyNone = 'n';
constexpr char kKeyDuplicates = 'd';
constexpr char kKeyUnique = 'u';

// FieldEntry::type
constexpr char kTypeDouble = 'F';
constexpr char kTypeFloat = 'f';
constexpr char kTypeChar = 'c';  // One character, or a text when the field is longer.
constexpr char kTypeAddress = 'd';
constexpr char kTypeInt = 'i';
constexpr char kTypeLong = 'l';
constexpr char kTypeShort = 's';
constexpr char kTypeGroup = 'g';
constexpr char kTypeCompoundKey = 'k';

// FieldEntry::flags
constexpr int16_t kUnsignedFlag = 4;

// The bytes that one value of a type takes; 0 for a type that has no value of its own.
constexpr int16_t ValueSize(char type) {
  switch (type) {
    case kTypeDouble:
      return 8;
    case kTypeFloat:
    case kTypeAddress:
    case kTypeInt:
    case kTypeLong:
      return 4;
    case kTypeShort:
      return 2;
    case kTypeChar:
      return 1;
    default:
      return 0;
  }
}

struct DbdHeader {
  char version[6] = {};
  int16_t pageSize = 0;
  int16_t fileCount = 0;
  int16_t recordCount = 0;
  int16_t fieldCount = 0;
  int16_t setCount = 0;
  int16_t memberCount = 0;
  int16_t sortCount = 0;
  int16_t keyCount = 0;
};

struct RecordEntry {
  // The client's image of a record is the stored record from the data offset on.
  int32_t ImageLength() const { return length - dataOffset; }

  int16_t fileNo = 0;
  int16_t length = 0;
  int16_t dataOffset = 0;
  int16_t firstField = 0;
  int16_t fieldCount = 0;
  int16_t flags = 0;
};

struct FieldEntry {
  bool IsUnsigned() const { return (flags & kUnsignedFlag) != 0; }
  bool IsGroupOrCompoundKey() const { return type == kTypeGroup || type == kTypeCompoundKey; }

  char keyKind = 0;
  char type = 0;
  int16_t length = 0;
  int16_t dimensions[3] = {};
  int16_t keyFile = 0;
  int16_t keyNo = 0;
  int16_t offset = 0;  // In the stored record. For a compound key: its first entry in the key table.
  int16_t recordIndex = 0;
  int16_t flags = 0;
};

// One component of a compound key. Both fields are given by their index in the field table.
struct KeyEntry {
  int16_t keyField = 0;
  int16_t componentField = 0;
  int16_t opaque[2] = {};
};

// The client carries these four without reading them.
struct FileEntry {
  uint8_t bytes[60] = {};
};
struct SetEntry {
  uint8_t bytes[12] = {};
};
struct MemberEntry {
  uint8_t bytes[8] = {};
};
struct SortEntry {
  uint8_t bytes[4] = {};
};

static_assert(sizeof(DbdHeader) == 22 && sizeof(RecordEntry) == 12 && sizeof(FieldEntry) == 20 &&
              sizeof(KeyEntry) == 8);
