#pragma once

#include <cstdint>
#include <ranges>
#include <source_location>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "VokCliStl/DbDescError.h"
#include "VokCliStl/DbStruct/Entries.h"
#include "VokCliStl/Modes.h"

class DbDesc;

// A record number is kFirstRecordNo + the record type's index. A field number is that index *
// kFieldsPerRecord + the field's position in its record type.
constexpr int32_t kFirstRecordNo = 10000;
constexpr int32_t kFieldsPerRecord = 1000;

// What the system database's catalogue says of a field; all zero until it has been read.
struct SqlFieldInfo {
  int32_t sqlType = 0;
  int16_t length = 0;
  int16_t precision = 0;
  uint8_t nullable = 0;
};

// Equal for record types that agree in name, image length and fields, whose images are interchangeable.
struct RecordLayout {
  bool operator==(const RecordLayout&) const = default;

  int32_t imageLength = 0;
  uint64_t fingerprint = 0;
};

// The dictionary of one database. Names are looked up whatever their case, and given back in upper case;
// references stay valid until it is parsed again. The Find operations give kNotInDictionary for a name that
// is missing, where the others raise DbDescError kUnknownFile, kUnknownRecord or kUnknownField.
class DbStruct {
 public:
  // An image that is short or contradicts itself raises kInvalidArgument, and changes nothing.
  // ParseBuffer leaves the dictionary without a name and an id.
  void ParseBuffer(const void* image, int32_t length);
  int32_t InitFromBuffer(const void* image, int32_t length, const std::string& name, int32_t dbId);
  // Returns kSuccess, kCannotOpenFile, kOutOfMemory or, for an image that ParseBuffer would refuse and for a
  // file of 4 GB or more, kInvalidArgument. A failure changes nothing. The name keeps its case.
  int32_t InitFromFile(const std::string& path, const std::string& name, int32_t dbId);
  // Reads the fields' SQL information through the system database; without a catalogue it does nothing.
  void LoadSqlInfo(int32_t dbId, DbDesc* catalogue);
  // The header stays.
  void Clear();

  // The block is the caller's, from new[].
  int32_t Serialize(uint8_t*& block, int32_t& length) const;
  // Writes directory + name + ".dbd", joined as they are. Returns kSuccess or kCannotWriteFile.
  int32_t WriteDbd(const std::string& directory) const;

  DbdHeader GetHeader() const { return header_; }
  int32_t GetDbId() const { return dbId_; }
  const std::string& GetName() const { return name_; }

  std::vector<FileEntry> GetFileEntries() const { return files_; }
  std::vector<RecordEntry> GetRecordEntries() const { return records_; }
  std::vector<FieldEntry> GetFieldEntries() const { return fields_; }
  std::vector<std::string> GetRecordNames() const { return recordNames_; }
  std::vector<std::string> GetFieldNames() const { return fieldNames_; }
  FileEntry GetFileEntry(int32_t index) const;

  // Record types.
  int32_t FindRecordNo(const std::string& record) const;
  int32_t GetRecordNo(const std::string& record, const ThrowLocation& location) const;
  // Empty for a number out of range.
  const std::string& GetRecordName(int32_t recordNo) const;
  RecordEntry GetRecordEntryAt(int32_t index) const;
  RecordEntry GetRecordEntry(int32_t recordNo) const;
  // For a missing name these two raise a plain VokExceptBaseArg.
  RecordEntry GetRecordEntry(const std::string& record) const;
  int32_t GetRecordLength(const std::string& record) const { return GetRecordEntry(record).ImageLength(); }
  RecordLayout GetLayoutAt(int32_t index) const;
  // False too for an index out of range.
  bool HasLayout(int32_t index, const RecordLayout& layout) const;

  // Fields. A number past its record type's last field names a field of the next one.
  int32_t FindFieldNo(const std::string& record, const std::string& field) const;
  int32_t GetFieldNo(const std::string& record, const std::string& field,
                     const ThrowLocation& location) const;
  // GetFieldNo, with a location that is made only when it raises.
  int32_t RequireFieldNo(const std::string& record, const std::string& field,
                         std::source_location where = std::source_location::current()) const;
  std::pair<int32_t, int32_t> GetRecordAndFieldNo(const std::string& record, const std::string& field,
                                                  const ThrowLocation& location) const;
  // Empty for a number out of range.
  const std::string& GetFieldName(int32_t fieldNo, std::string* record = nullptr) const;
  FieldEntry GetFieldEntryAt(int32_t index) const;
  FieldEntry GetFieldEntry(int32_t fieldNo) const;
  FieldEntry GetFieldEntry(const std::string& record, const std::string& field) const;
  // With textLength, the room for a text's terminator is left out.
  int32_t GetFieldLength(const std::string& record, const std::string& field, bool textLength) const;
  SqlFieldInfo GetSqlInfo(int32_t fieldNo) const;
  SqlFieldInfo GetSqlInfo(const std::string& record, const std::string& field) const;

  // The fields of a record type; none for one that is missing.
  void GetRecordFieldEntries(int32_t recordNo, std::vector<FieldEntry>& entries,
                             bool withGroupAndCompound) const;
  void GetRecordFieldEntries(const std::string& record, std::vector<FieldEntry>& entries,
                             bool withGroupAndCompound) const;
  void GetRecordFieldNames(int32_t recordNo, std::vector<std::string>& names,
                           bool withGroupAndCompound) const;
  void GetRecordFieldNames(const std::string& record, std::vector<std::string>& names,
                           bool withGroupAndCompound) const;

  // Keys. The primary key is the first unique one; kNoKey when there is none, or no such record type.
  int32_t GetPrimaryKey(int32_t recordNo) const;
  int32_t GetPrimaryKey(const std::string& record) const { return GetPrimaryKey(FindRecordNo(record)); }
  void GetPrimaryKeyEntry(FieldEntry& entry, const std::string& record) const;
  bool IsUniqueKey(const std::string& record, const std::string& field) const;
  bool IsCompoundKey(int32_t fieldNo) const;
  bool IsCompoundKey(const std::string& record, const std::string& field) const;

  // The components of a compound key; none for any other number.
  void GetKeyEntries(int32_t keyNo, std::vector<KeyEntry>& entries) const;
  void GetKeyFieldEntries(int32_t keyNo, std::vector<FieldEntry>& entries) const;
  void GetKeyFieldNames(int32_t keyNo, std::vector<std::string>& names) const;
  void GetKeyFieldNames(const std::string& record, const std::string& key,
                        std::vector<std::string>& names) const;
  // This form compares the name exactly.
  bool KeyHasField(int32_t keyNo, const std::string& field) const;
  bool KeyHasField(const std::string& record, const std::string& key, const std::string& field) const;
  // A compound key's components replace the names; any other key is appended to them.
  void ExpandKey(const std::string& record, const std::string& key, std::vector<std::string>& names) const;
  // The compound key made of exactly these fields, in any order; empty when there is none.
  const std::string& FindCompoundKey(const std::string& record, const std::vector<std::string>& fields) const;

 private:
  using Indexes = std::ranges::iota_view<int32_t, int32_t>;

  // What parsing works out about a record type.
  struct RecordSummary {
    Indexes fields;
    RecordLayout layout;
  };

  bool IsConsistent() const;
  RecordSummary Summarize(int32_t recordIndex) const;
  std::string Image() const;

  // Indexes into the tables; kNotInDictionary, or none, for a number out of range.
  int32_t RecordIndex(int32_t recordNo) const;
  int32_t FieldIndex(int32_t fieldNo) const;
  Indexes FieldsOf(int32_t recordNo) const;
  int32_t FieldNoAt(int32_t index) const;
  std::span<const KeyEntry> ComponentsOf(int32_t keyNo) const;
  template <class Item>
  std::vector<Item> OfRecordFields(const std::vector<Item>& table, int32_t recordNo,
                                   bool withGroupAndCompound) const;

  DbdHeader header_;
  std::vector<FileEntry> files_;
  std::vector<RecordEntry> records_;
  std::vector<FieldEntry> fields_;
  std::vector<SetEntry> sets_;
  std::vector<MemberEntry> members_;
  std::vector<SortEntry> sorts_;
  std::vector<KeyEntry> keys_;
  std::vector<std::string> recordNames_;
  std::vector<std::string> fieldNames_;
  std::vector<SqlFieldInfo> sqlInfo_;  // One per field, as fields_.
  std::vector<RecordSummary> summaries_;
  int32_t dbId_ = kNoDbId;
  std::string name_;
};
