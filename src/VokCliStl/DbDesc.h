#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VokCliStl/DbDesc/RecordType.h"
#include "VokCliStl/DbStruct.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/SrvHandle.h"

class VokBuf;

struct DbVersion {
  int32_t verMajor = -1;
  int32_t verMinor = -1;
  int32_t verSub = -1;
  int32_t verBuild = -1;
};

// An entry of the server's lock list, in the server's layout.
struct LockEntry {
  uint8_t bytes[28] = {};
};

// A blob operation that waits for its record type's next write.
struct PendingBlob {
  uint8_t mode = 0;
  std::string record;
  std::string field;
  std::vector<uint8_t> data;
};

// One open database. Each record type has an image, the record that the field operations read and write, and
// a list of records that the searches fill:
//
//   database.SetFieldText("7", "COMMANDS", "APP_ID");
//   database.FindList("COMMANDS", "APP_ID", kBeforeFirst);
//   while (database.NextInList("COMMANDS")) Use(database.GetFieldText("COMMANDS", "CMD_ID"));
//
// Names are looked up whatever their case. Failures raise DbDescError: kUnknownRecord, kUnknownField,
// kFunctionMissing, or the server's status; kNotFound gives false instead. Blocks handed to the caller come
// from new[].
//
// Copies share the dictionary, and see it change when the database is registered again. A record type that
// then has another layout or number has no image in an older copy: operations on its image or lists treat it
// as unknown, until the copy is assigned or initialised anew. Tables and fields on it keep their old field
// numbers, and have to be built again.
class DbDesc {
 public:
  // Pairs of a field name and a value text.
  using FieldValues = std::vector<std::pair<std::string, std::string>>;
  using Columns = std::map<std::string, std::vector<std::string>>;

  DbDesc() = default;
  // The queued blob operations and the choice of the alternate lists are not copied: they stay the target's.
  DbDesc(const DbDesc& other) { *this = other; }
  DbDesc& operator=(const DbDesc& other);

  // Initialisation

  // Initialising will fill this dictionary, which must outlive the description and its copies. A description
  // that was never bound gets one of its own.
  void BindDictionary(DbStruct& dictionary);
  // Options, keys and sort fields of known record names stay. A failure changes nothing.
  void Init(const void* image, int32_t length, DbDesc* catalogue, int32_t dbId);
  int32_t InitFromBuffer(const void* image, int32_t length, const std::string& name, int32_t dbId,
                         DbDesc* catalogue);
  // Returns kSuccess, kCannotOpenFile, kOutOfMemory or, for an image that is not sound and for a file of 4 GB
  // or more, kInvalidArgument. A failure changes nothing.
  int32_t InitFromFile(const std::string& path, const std::string& name, int32_t dbId);
  // Leaves every record type without an image and without lists.
  int32_t FreeBuffers();
  static void FreeLists(std::vector<RecordList>& lists) { lists.clear(); }
  static void CopyLists(const std::vector<RecordList>& source, std::vector<RecordList>& destination) {
    destination = source;
  }

  void SetDbHandler(int32_t handler) { handler_ = handler; }
  int32_t GetDbHandler() const { return handler_; }
  void SetVersion(int32_t verMajor, int32_t verMinor, int32_t verSub, int32_t verBuild) {
    version_ = {verMajor, verMinor, verSub, verBuild};
  }
  const DbVersion& GetVersion() const { return version_; }

  // The dictionary: see DbStruct

  int32_t GetDbId() const { return Dictionary().GetDbId(); }
  const std::string& GetName() const { return Dictionary().GetName(); }
  DbdHeader GetHeader() const;
  int32_t GetDbDescription(uint8_t*& block, int32_t& length) const;
  void CheckDescription() const;
  int32_t WriteDbd(const std::string& directory) const;

  FileEntry GetFileEntry(int32_t index) const;
  std::vector<FileEntry> GetFileEntries() const;
  std::vector<RecordEntry> GetRecordEntries() const;
  std::vector<FieldEntry> GetFieldEntries() const;
  std::vector<std::string> GetRecordNames() const;
  std::vector<std::string> GetFieldNames() const;

  bool HasRecord(const std::string& record) const;
  int32_t FindRecordNo(const std::string& record) const;
  int32_t GetRecordNo(const std::string& record, const ThrowLocation& location) const;
  const std::string& GetRecordName(int32_t recordNo) const;
  RecordEntry GetRecordEntryAt(int16_t index) const;
  RecordEntry GetRecordEntry(int32_t recordNo) const;
  RecordEntry GetRecordEntry(const std::string& record) const;
  int32_t GetRecordLength(const std::string& record) const;

  bool HasField(const std::string& record, const std::string& field) const;
  int32_t FindFieldNo(const std::string& record, const std::string& field) const;
  int32_t GetFieldNo(const std::string& record, const std::string& field,
                     const ThrowLocation& location) const;
  std::pair<int32_t, int32_t> GetRecordAndFieldNo(const std::string& record, const std::string& field,
                                                  const ThrowLocation& location) const;
  const std::string& GetFieldName(int32_t fieldNo, std::string* record = nullptr) const;
  FieldEntry GetFieldEntryAt(int32_t index) const;
  FieldEntry GetFieldEntry(int32_t fieldNo) const;
  FieldEntry GetFieldEntry(const std::string& record, const std::string& field) const;
  int32_t GetFieldLength(const std::string& record, const std::string& field, bool textLength) const;
  // Where the field starts in the image.
  int32_t GetFieldOffset(int32_t recordNo, int32_t fieldNo) const;
  int32_t GetFieldOffset(const std::string& record, const std::string& field) const;
  SqlFieldInfo GetSqlInfo(int32_t fieldNo) const;
  SqlFieldInfo GetSqlInfo(const std::string& record, const std::string& field) const;
  void GetRecordFieldEntries(int32_t recordNo, std::vector<FieldEntry>& entries,
                             bool withGroupAndCompound) const;
  void GetRecordFieldEntries(const std::string& record, std::vector<FieldEntry>& entries,
                             bool withGroupAndCompound) const;
  void GetRecordFieldNames(int32_t recordNo, std::vector<std::string>& names,
                           bool withGroupAndCompound) const;
  void GetRecordFieldNames(const std::string& record, std::vector<std::string>& names,
                           bool withGroupAndCompound) const;

  int32_t GetPrimaryKey(int32_t recordNo) const;
  int32_t GetPrimaryKey(const std::string& record) const;
  // Empty when there is none.
  const std::string& GetPrimaryKeyName(const std::string& record) const;
  FieldEntry GetPrimaryKeyEntry(const std::string& record) const;
  // The field is the primary key, by its exact name, or one of that key's components.
  bool IsPrimaryKeyField(const std::string& record, const std::string& field) const;
  bool IsUniqueKey(const std::string& record, const std::string& field) const;
  bool IsCompoundKey(int32_t fieldNo) const;
  bool IsCompoundKey(const std::string& record, const std::string& field) const;
  void GetKeyEntries(int32_t keyNo, std::vector<KeyEntry>& entries) const;
  void GetKeyFieldEntries(int32_t keyNo, std::vector<FieldEntry>& entries) const;
  void GetKeyFieldNames(int32_t keyNo, std::vector<std::string>& names) const;
  void GetKeyFieldNames(const std::string& record, const std::string& key,
                        std::vector<std::string>& names) const;
  bool KeyHasField(int32_t keyNo, const std::string& field) const;
  bool KeyHasField(const std::string& record, const std::string& key, const std::string& field) const;
  void ExpandKey(const std::string& record, const std::string& key, std::vector<std::string>& names) const;
  const std::string& FindCompoundKey(const std::string& record, const std::vector<std::string>& fields) const;

  // Record options. An unknown record name raises VoMapExcept.

  static std::set<int32_t> DefaultOptions() { return {RecOptClearOnNotFound}; }
  std::set<int32_t> GetOptions(const std::string& record) const;
  void SetOptions(const std::string& record, const std::set<int32_t>& options);
  void AddOption(const std::string& record, int32_t option) { AddOptions(record, {option}); }
  void AddOptions(const std::string& record, const std::set<int32_t>& options);
  void RemoveOption(const std::string& record, int32_t option) { RemoveOptions(record, {option}); }
  void RemoveOptions(const std::string& record, const std::set<int32_t>& options);
  void SetOptionsAll(const std::set<int32_t>& options);
  void AddOptionAll(int32_t option) { AddOptionsAll({option}); }
  void AddOptionsAll(const std::set<int32_t>& options);
  void RemoveOptionAll(int32_t option) { RemoveOptionsAll({option}); }
  void RemoveOptionsAll(const std::set<int32_t>& options);

  // Images and field values. A field number past its record type's last field raises kUnknownField.

  // False for an unknown record name.
  bool SetImage(const void* bytes, const std::string& record);
  bool CopyImage(uint8_t*& block, const std::string& record) const;
  bool ClearImage(const std::string& record);

  // On any block in the record type's layout. Groups and compound keys raise kUnknownField.
  void GetFieldBytes(const void* image, void* destination, int32_t fieldNo) const;
  void GetFieldBytes(const void* image, void* destination, const std::string& record,
                     const std::string& field) const;
  void PutFieldBytes(void* image, const void* source, int32_t fieldNo) const;
  void PutFieldBytes(void* image, const void* source, const std::string& record,
                     const std::string& field) const;

  // Empty for a type without a text form.
  std::string GetFieldText(int32_t fieldNo) const;
  std::string GetFieldText(const std::string& record, const std::string& field) const;
  void GetFieldTexts(const std::string& record, const std::vector<std::string>& fields,
                     std::vector<std::string>& texts) const;
  // GetFieldText into `text`, which is left as it is when it holds that text already.
  void ReadFieldText(int32_t fieldNo, std::string& text) const;
  // The number that GetFieldText spells for an integer field; nothing for a field of another type.
  std::optional<int64_t> GetFieldInteger(int32_t fieldNo) const;
  // False for a type without a text form, and without an image. A text that is too long raises
  // kInvalidLength.
  bool SetFieldText(const std::string& text, int32_t fieldNo);
  bool SetFieldText(const std::string& text, const std::string& record, const std::string& field);

  // `bytes` points at the field. False for a type without a text form.
  bool FieldToText(const void* bytes, std::string& text, int32_t fieldNo) const;
  // The text of a character field, and the value of an integer one, as FieldToText reads them.
  static std::string_view CharText(const void* bytes, const FieldEntry& field);
  static std::optional<int64_t> IntegerValue(const void* bytes, const FieldEntry& field);
  bool TextToField(void* bytes, const std::string& text, int32_t fieldNo) const;
  // From "", one character, "4F" or "0x4F"; anything else raises kInvalidCharacter.
  static char CharFromText(const std::string& text);
  static void CharToText(std::string& text, uint8_t byte);

  // Lists. Everything works on the list in use; a server read goes back to the normal list.

  const RecordList& GetList(int32_t recordIndex) const;
  // Anything but whole records raises kInvalidArgument. SetList makes the position 0; the image stays.
  void SetList(int32_t recordIndex, const void* bytes, int32_t length);
  void SetList(const std::string& record, const void* bytes, int32_t length);
  void AppendList(int32_t recordIndex, const void* bytes, int32_t length);
  void AppendList(const std::string& record, const void* bytes, int32_t length);
  // Forgets the sort field too. False for an unknown record name.
  void ClearList(int32_t recordIndex);
  bool ClearList(const std::string& record);
  // False for an empty list.
  bool CopyList(uint8_t*& block, int32_t& length, const std::string& record) const;
  int32_t GetListCount(const std::string& record) const;
  bool IsListEmpty(const std::string& record) const { return GetListCount(record) == 0; }

  // The element reached becomes the image. A failed ListMove or NextInList clears the image, and NextInList
  // moves on even past the end; a failed SetListPos changes nothing.
  bool ListMove(int32_t mode, const std::string& record);
  bool NextInList(const std::string& record);
  int32_t GetListPos(const std::string& record) const;
  bool SetListPos(const std::string& record, int32_t position);
  bool SetListPos(int32_t position, const std::string& record) { return SetListPos(record, position); }

  // UseAltList empties the alternate list as well.
  void UseAltList(const std::string& record);
  void SetAltList(const std::string& record, bool use);
  bool SetAltListIndex(int32_t recordNo, bool use);
  bool IsAltList(int32_t recordIndex) const;

  // The contents of a list. Values compare as RdmFld does.

  // The empty field name means the field of the last sort.
  void SortList(const std::string& record, const std::string& field, bool descending);
  std::string GetSortField(const std::string& record) const;
  // The first match at or after `from`, or kNoPosition. The position stays; without a current element the
  // image is left holding the last element examined.
  int32_t FindInList(const std::string& record, const std::string& field, const std::string& value,
                     int32_t from);
  int32_t FindInList(const std::string& record, const FieldValues& values, int32_t from);
  // The match becomes the current element.
  bool LocateInList(const std::string& record, const std::string& field, const std::string& value,
                    int32_t from);
  bool LocateInList(const std::string& record, const FieldValues& values, int32_t from);

  // While the last element is current, any removal leaves the position after the new last one.
  bool RemoveFromList(const std::string& record, int32_t index);
  bool RemoveCurrentFromList(const std::string& record) { return RemoveFromList(record, GetListPos(record)); }
  int32_t RemoveMatchFromList(const std::string& record, const std::string& field, const std::string& value,
                              int32_t from);
  void RemoveAllMatchesFromList(const std::string& record, const std::string& field, const std::string& value,
                                int32_t from);

  void AppendToList(const std::string& record);
  // One record per value, zero elsewhere. False without values, or for columns of different lengths.
  bool AppendValuesToList(const std::string& record, const std::string& field,
                          const std::vector<std::string>& values);
  bool AppendValuesToList(const std::string& record, const Columns& columns);
  // Copies the image over the current element.
  bool WriteToList(const std::string& record, bool raise);
  // Sums and averages have six significant digits. The count also takes the field name "*".
  std::string Aggregate(const std::string& record, const std::string& field, int32_t mode) const;

  // Single records on the server. The server keeps one current key per record type, shared by every copy of
  // this description.

  // The empty name means no key.
  void DefineKey(const std::string& record, const std::string& key);
  bool DefinePrimaryKey(const std::string& record);
  // The key that this copy defined last.
  std::string CurrentKeyName(const std::string& record) const;

  // The record reached becomes the list and the image.
  bool MoveRec(int32_t mode, const std::string& record);
  bool MoveRec(int32_t mode, const std::string& key, const std::string& record);
  // Changes only the image.
  bool ReadCurrentRec(const std::string& record, bool raise);

  // Search for the image's value of the current key, or of the key given, which stays current. The record
  // found becomes the list and the image (load), or is appended to the list. Finding none empties the list.
  // `load` takes nothing but a bool, or a key name in quotes would convert to it.
  bool FindRec(const std::string& record, std::same_as<bool> auto load) {
    return FindOne(Seek::kMatch, record, load);
  }
  bool FindRec(const std::string& record) { return FindRec(record, /*load=*/true); }
  bool FindRec(const std::string& record, const std::string& key);
  bool FindRecAppend(const std::string& record) { return FindRec(record, /*load=*/false); }
  bool FindRecAppend(const std::string& record, const std::string& key);
  bool FindRecNext(const std::string& record, std::same_as<bool> auto load) {
    return FindOne(Seek::kForward, record, load);
  }
  bool FindRecNext(const std::string& record) { return FindRecNext(record, /*load=*/true); }
  bool FindRecNext(const std::string& record, const std::string& key);
  bool FindRecNextAppend(const std::string& record) { return FindRecNext(record, /*load=*/false); }
  bool FindRecNextAppend(const std::string& record, const std::string& key);
  bool FindRecPrev(const std::string& record, std::same_as<bool> auto load) {
    return FindOne(Seek::kBackward, record, load);
  }
  bool FindRecPrev(const std::string& record) { return FindRecPrev(record, /*load=*/true); }
  bool FindRecPrev(const std::string& record, const std::string& key);
  bool FindRecPrevAppend(const std::string& record) { return FindRecPrev(record, /*load=*/false); }
  bool FindRecPrevAppend(const std::string& record, const std::string& key);

  // Write the image, after the record type's queued blob operations. `raise` is for a record that is missing.
  void NewRec(const std::string& record);
  bool ModRec(const std::string& record, bool raise);
  bool DelRec(const std::string& record, bool raise);
  // The empty name means the whole database.
  void TruncateFile(const std::string& record);
  int32_t GetCount(const std::string& record) const;

  // List searches. With a mode, the result becomes the list and ListMove(mode) follows; without, it is
  // appended.

  // The records whose key has the image's value; all records for the empty key name.
  bool FindList(const std::string& record, const std::string& key, int32_t mode, bool load);
  bool FindList(const std::string& record, const std::string& key, int32_t mode);
  bool FindList(const std::string& record, const std::string& key);
  // The same for the value of any element of the list in use.
  bool HasFindListOr() const;
  bool FindListOr(const std::string& record, const std::string& key, int32_t mode, bool load);
  bool FindListOr(const std::string& record, const std::string& key, int32_t mode);
  bool FindListOr(const std::string& record, const std::string& key);
  // These two empty the list in use first, also when they append.
  bool FindGreater(const std::string& record, const std::string& key, int32_t mode, bool load);
  bool FindGreater(const std::string& record, const std::string& key, int32_t mode);
  bool FindGreater(const std::string& record, const std::string& key);
  bool FindLess(const std::string& record, const std::string& key, int32_t mode, bool load);
  bool FindLess(const std::string& record, const std::string& key, int32_t mode);
  bool FindLess(const std::string& record, const std::string& key);
  // Reads all records and filters them here, so any field will do. True even when none is kept.
  bool FindNotEqual(const std::string& record, const std::string& field, int32_t mode, bool load);
  bool FindNotEqual(const std::string& record, const std::string& field, int32_t mode);
  bool FindNotEqual(const std::string& record, const std::string& field);
  // The bounds are the first two elements of the list in use.
  bool FindBetween(const std::string& record, const std::string& key, int32_t mode, bool load);
  bool FindBetween(const std::string& record, const std::string& key, int32_t mode);
  bool FindBetween(const std::string& record, const std::string& key);

  // Blobs, by id or by the field of the image that holds the id. kNoBlob is never sent to be read or deleted.

  bool FindBlob(int32_t id, uint8_t*& block, int32_t& length) const;
  bool FindBlob(int32_t id, VokBuf& buffer) const;
  bool FindBlob(const std::string& record, const std::string& field, uint8_t*& block, int32_t& length);
  bool NewBlob(int32_t& id, const void* bytes, int32_t length, bool deleteOld);
  bool NewBlob(int32_t& id, const VokBuf& buffer, bool deleteOld);
  bool NewBlob(const std::string& record, const std::string& field, const void* bytes, int32_t length,
               bool replace);
  // The id of a deleted blob becomes kNoBlob.
  bool DelBlob(int32_t& id);
  bool DelBlob(const std::string& record, const std::string& field);
  // One operation per field: a later one takes the place of the earlier, and a write after a delete replaces.
  bool QueueBlob(const std::string& record, const std::string& field, const void* bytes, int32_t length,
                 uint8_t mode);
  // An operation that raises stays queued, with those behind it.
  void FlushBlobs(const std::string& record);

  int32_t CreateBlobStream(int32_t first, int32_t second);
  int32_t WriteBlobStream(int32_t stream, const void* bytes, int32_t length);
  // False at the end of the stream.
  bool ReadBlobStream(int32_t stream, int32_t& length, uint8_t*& block);
  int32_t CloseBlobStream(int32_t stream, uint8_t flag);
  int32_t DestroyBlobStream(int32_t stream);

  // Other requests

  // False, with the holder's name, when somebody else has the lock. An unknown record name is sent as
  // kNotInDictionary.
  bool LockRecord(const std::string& record, int32_t mode, std::string& who);
  bool UnlockRecord(const std::string& record, int32_t mode);
  bool WhoMadeLock(const std::string& record, int32_t mode, std::string& who) const;
  // Appends.
  int32_t GetLockList(std::vector<LockEntry>& locks) const;

  // False inside an active transaction, which its owner will end.
  bool BeginTransaction(const std::string& name, bool raiseIfActive);
  int32_t EndTransaction(bool commit);

  void GetServerParam(const std::string& name, std::string& value) const;
  int32_t SetServerParam(const std::string& name, const std::string& value);
  int32_t GetNextId(const std::string& counter);

  // The number kNoDbId stands for this database. The destination must hold whatever the server sends.
  int32_t FindData(int32_t first, int32_t second, void* destination, uint8_t kind, int32_t number) const;
  int32_t WriteData(const void* data, int32_t second, int32_t third, uint8_t kind, int32_t number);

  // These return the server's status instead of raising it.
  int32_t BookmarkCreate(SrvHandle& handle, const std::string& record);
  int32_t BookmarkDrop(int32_t id);
  int32_t BookmarkOperation(int32_t id, int32_t operation);
  int32_t CursorCreate(int32_t& id, const std::string& record, const std::string& key);
  int32_t CursorDrop(int32_t id);
  // The record reached becomes the list in use; the image stays.
  bool CursorOperation(int32_t id, const std::string& record, int32_t operation);

 private:
  using Where = std::source_location;
  using RecordCall = decltype(SrvFunctionTable::pfFindRec);
  enum class Seek { kMatch, kForward, kBackward };
  enum class Change { kModify, kDelete };
  class ListSearch;

  const DbStruct& Dictionary() const { return dictionary_ ? *dictionary_ : EmptyDictionary(); }
  static const DbStruct& EmptyDictionary();
  void Adopt(DbStruct dictionary);
  void ReplaceTypes(std::vector<RecordType> types);

  // Every access to an image or a list starts here: null unless the image fits the dictionary as it is now.
  const RecordType* FindType(int32_t index) const;
  RecordType* FindType(int32_t index);
  const RecordType& TypeAt(int32_t index, Where where = Where::current()) const;
  RecordType& TypeAt(int32_t index, Where where = Where::current());
  int32_t IndexOf(const std::string& record) const { return FindRecordNo(record) - kFirstRecordNo; }
  const RecordType& Type(const std::string& record, Where where = Where::current()) const;
  RecordType& Type(const std::string& record, Where where = Where::current());
  // As Type, for the operations whose errors name the record in upper case.
  RecordType& TypeInUpperCase(const std::string& record, Where where = Where::current());
  // As Type, for those that fail as GetRecordLength does.
  RecordType& SizedType(const std::string& record, Where where = Where::current());
  // A state needs no image. For an unknown name State raises VoMapExcept, and KnownState kUnknownRecord.
  const RecordState* FindState(const std::string& record) const;
  const RecordState& State(const std::string& record) const;
  RecordState& State(const std::string& record);
  const RecordState& KnownState(const std::string& record, Where where = Where::current()) const;

  int32_t RequireRecordNo(const std::string& record, Where where = Where::current()) const;
  // kNoKey for the empty name.
  int32_t OptionalKeyNo(const std::string& record, const std::string& key,
                        Where where = Where::current()) const;
  // Raises kUnknownField unless the field belongs to the record type of its number.
  FieldEntry OwnEntry(int32_t fieldNo) const;
  // The same, and unless that record type has an image. The caller's blocks were sized by this description,
  // so they are no safer than its own.
  FieldEntry CurrentEntry(int32_t fieldNo) const;
  // The field's place in a block of its record type's layout, for a raw copy.
  std::pair<int32_t, int32_t> OffsetAndLength(int32_t fieldNo) const;
  // Where the field lies in the image of its record type.
  const uint8_t* InCurrentImage(const FieldEntry& field) const;
  static bool ValueToText(const void* bytes, std::string& text, const FieldEntry& field);
  bool TextToValue(void* bytes, const std::string& text, const FieldEntry& field, int32_t fieldNo) const;
  // TextToField for a field of the record that starts at `image`.
  bool TextToRecord(uint8_t* image, const std::string& text, int32_t fieldNo) const;

  // Lets the server work on a copy of the image, and returns its status.
  int32_t Exchange(RecordCall call, const RecordType& type, std::vector<uint8_t>& copy) const;
  bool FindOne(Seek seek, const std::string& record, bool load);
  bool ChangeRec(Change change, const std::string& record, bool raise);
  bool ChangeFieldBlob(uint8_t mode, const std::string& record, const std::string& field, const void* bytes,
                       int32_t length);
  bool ApplyFieldBlob(uint8_t mode, const std::string& record, const std::string& field, const void* bytes,
                      int32_t length);
  int32_t DataNumber(uint8_t kind, int32_t number) const;

  std::shared_ptr<DbStruct> dictionary_;  // Null until bound or initialised.
  std::vector<RecordType> types_;         // In the dictionary's order.
  std::vector<PendingBlob> pendingBlobs_;
  DbVersion version_;
  int32_t handler_ = kDefaultDbHandler;
};
