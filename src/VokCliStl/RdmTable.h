#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/RdmSrvObject.h"
#include "VokCliStl/rdmfld.h"
#include "VokUtils/VoMap.h"

// One record type of an open database, with its fields by name:
//
//   RdmTable commands(&database, "COMMANDS");
//   commands.Field("APP_ID").SetLong(appId);
//   commands.FindList("APP_ID", kBeforeFirst);
//   while (commands.NextInList()) ids.push_back(commands.Field("CMD_ID").GetLong());
//
// The table borrows the database. The image, the lists, the current key and the options are the database's,
// so two tables on one record type share them. An operation without a comment is the DbDesc operation of the
// same name, and raises kNoDatabase while the table is not bound.
//
// A field is known under one name, in any case: its own, until it is given an alias. Parameters called
// `field` and `key` take that name, and those called `dictionaryName` the field's own. The last parameter of
// some operations, `ignored`, has no effect.
class RdmTable {
 public:
  // Pairs of an alias and a field name.
  using Aliases = std::vector<std::pair<std::string, std::string>>;

  RdmTable() = default;
  // Raises kUnknownRecord.
  RdmTable(DbDesc* database, const std::string& name);
  // Copies share the bookmarks and the cursors. FieldsChanged is not copied.
  RdmTable(const RdmTable& other) { *this = other; }
  RdmTable& operator=(const RdmTable& other);
  virtual ~RdmTable() = default;

  // In upper case.
  const char* GetName() const { return name_.c_str(); }
  const char* GetDbName() const;
  // "DATABASE.TABLE", cut to 259 characters.
  std::string FullName() const;
  // Without a database GetDesc gives null, and Desc raises kNoDatabase at the location given.
  DbDesc* GetDesc() const { return database_; }
  DbDesc* Desc(const ThrowLocation& location) const;

  // Fields. Groups and compound keys are not among them. A reference lasts until the table is assigned or its
  // field set is rebuilt; a field that is missing raises kUnknownField.

  const RdmFld& Field(const std::string& field) const { return ColumnOf(field).field; }
  RdmFld& Field(const std::string& field) { return const_cast<RdmFld&>(ColumnOf(field).field); }
  // In the order of GetFieldNames, which is the dictionary's.
  const RdmFld& FieldAt(int16_t index) const;
  RdmFld& FieldAt(int16_t index) { return const_cast<RdmFld&>(std::as_const(*this).FieldAt(index)); }
  // With asField, whether a field has that name of its own; without, whether one is known under it.
  bool HasName(const std::string& name, bool asField) const;
  int32_t GetFieldCount() const { return static_cast<int32_t>(columns_.size()); }
  std::vector<std::string> GetFieldNames() const { return fieldNames_; }
  // With the groups and compound keys.
  void GetFieldEntries(std::vector<FieldEntry>& entries) const;
  SqlFieldInfo GetSqlInfo(int32_t fieldNo) const;
  SqlFieldInfo GetSqlInfo(const std::string& dictionaryName) const;

  // The field set

  // The copy keeps the field's binding. A name that is empty or in use raises kUnknownField.
  void AddField(const RdmFld& field);
  // Only these fields, without aliases. The names must be in upper case for Field to find them.
  void SetFieldNames(std::vector<std::string> names);
  // The other table's fields and aliases, bound to this table's record type. Detached ones lose their value.
  void CopyFields(const RdmTable& other);
  // Set by every change of the fields or the aliases.
  bool FieldsChanged() const { return fieldsChanged_; }
  void SetFieldsChanged(bool changed) { fieldsChanged_ = changed; }

  const char* FindCompoundKey(const std::vector<std::string>& dictionaryNames) const;

  // The list

  // The records of the list in use, in the layout of the image. Valid until the list changes.
  const RecordList& List() const;
  void SetList(const void* bytes, int32_t length);
  bool CopyList(uint8_t*& block, int32_t& length) const;
  void AppendToList();
  bool AppendValuesToList(const std::string& dictionaryName, const std::vector<std::string>& values);
  // The columns go by dictionary name too.
  bool AppendValuesToList(const DbDesc::Columns& columns);

  // Other requests

  std::set<int32_t> GetOptions() const;
  void SetOptions(const std::set<int32_t>& options);
  void AddOption(int32_t option);
  void RemoveOption(int32_t option);

  bool LockRecord(int32_t mode, std::string& who);
  bool UnlockRecord(int32_t mode);
  bool WhoMadeLock(int32_t mode, std::string& who) const;
  bool BeginTransaction(const std::string& name, bool raiseIfActive);
  void EndTransaction(bool commit);

  // The virtual interface, in the order of its slots. Key names are given back as aliases, except by
  // GetPrimaryKeyName.

  virtual bool MoveRec(int32_t mode, int32_t ignored = kBeforeFirst);
  virtual bool MoveRec(int32_t mode, const std::string& dictionaryName, int32_t ignored = kBeforeFirst);
  virtual bool SetListPos(int32_t position, int32_t ignored);
  virtual bool ListMove(int32_t mode, int32_t ignored = kBeforeFirst);
  virtual void DefineKey(const std::string& key);
  virtual std::string CurrentKeyName() const;
  virtual std::string GetPrimaryKeyName() const;
  virtual bool DefinePrimaryKey();
  virtual bool IsPrimaryKeyField(const std::string& field) const;
  virtual bool IsUniqueKey(const std::string& key) const;
  virtual bool FindRec(int32_t ignored = kBeforeFirst);
  virtual bool FindRec(const std::string& key, int32_t ignored = kBeforeFirst);
  virtual bool FindRecNext(int32_t ignored = kBeforeFirst);
  virtual bool FindRecNext(const std::string& key, int32_t ignored = kBeforeFirst);
  virtual bool FindRecPrev(int32_t ignored = kBeforeFirst);
  virtual bool FindRecPrev(const std::string& key, int32_t ignored = kBeforeFirst);
  virtual bool FindRecAppend(int32_t ignored = kBeforeFirst);
  virtual bool FindRecAppend(const std::string& key, int32_t ignored = kBeforeFirst);
  virtual bool FindRecNextAppend(int32_t ignored = kBeforeFirst);
  virtual bool FindRecNextAppend(const std::string& key, int32_t ignored = kBeforeFirst);
  virtual bool FindRecPrevAppend(int32_t ignored = kBeforeFirst);
  virtual bool FindRecPrevAppend(const std::string& key, int32_t ignored = kBeforeFirst);
  virtual void UseAltList();
  // List searches. With a mode, the result becomes the list; without, it is appended.
  virtual bool FindList(const std::string& key, int32_t mode);
  virtual bool FindListOr(const std::string& key, int32_t mode);
  virtual bool FindGreater(const std::string& key, int32_t mode);
  virtual bool FindLess(const std::string& key, int32_t mode);
  virtual bool FindNotEqual(const std::string& key, int32_t mode);
  virtual bool FindBetween(const std::string& key, int32_t mode);
  virtual bool FindList(const std::string& key);
  virtual bool FindListOr(const std::string& key);
  virtual bool FindGreater(const std::string& key);
  virtual bool FindLess(const std::string& key);
  virtual bool FindNotEqual(const std::string& key);
  virtual bool FindBetween(const std::string& key);
  virtual bool NextInList();
  virtual std::string Aggregate(const std::string& field, int32_t mode) const;
  virtual void NewRec();
  virtual bool ModRec(bool raise);
  virtual bool DelRec(bool raise);
  virtual void TruncateFile();
  virtual bool WriteToList(bool raise);
  virtual bool RemoveCurrentFromList();
  virtual int32_t GetListPos() const;
  virtual bool SetListPos(int32_t position);
  virtual bool ClearImage();
  virtual bool ClearList();
  virtual int32_t GetRecordLength() const;
  virtual int32_t GetFieldLength(const std::string& dictionaryName, bool textLength) const;
  virtual bool ReadCurrentRec(bool raise);
  virtual int32_t GetListCount() const;
  virtual bool IsListEmpty() const;
  virtual void SortList(const std::string& field, bool descending, int32_t ignored = kBeforeFirst);
  virtual std::string GetSortField() const;
  virtual void GetKeyFieldNames(const std::string& key, std::vector<std::string>& names) const;
  virtual bool IsCompoundKey(const std::string& key) const;
  virtual bool KeyHasField(const std::string& key, const std::string& dictionaryName) const;
  virtual void ExpandKey(const std::string& key, std::vector<std::string>& names) const;
  virtual void GetFieldTexts(const std::vector<std::string>& fields, std::vector<std::string>& texts) const;
  virtual bool LocateInList(const DbDesc::FieldValues& values, int32_t from);
  virtual bool LocateInList(const std::string& field, const std::string& value, int32_t from);
  virtual int32_t FindInList(const DbDesc::FieldValues& values, int32_t from);
  virtual int32_t FindInList(const std::string& field, const std::string& value, int32_t from);
  virtual bool RemoveFromList(int32_t index);
  virtual int32_t RemoveMatchFromList(const std::string& field, const std::string& value, int32_t from);
  virtual void RemoveAllMatchesFromList(const std::string& field, const std::string& value, int32_t from);
  // The counter is "DATABASE_Table_NextID" at first, the table spelled as the constructor was given it.
  virtual const std::string& GetNextIdName() const { return counter_; }
  virtual void SetNextIdName(const std::string& name) { counter_ = name; }
  virtual int32_t GetNextId();
  virtual int32_t GetCount() const;
  // A field takes one alias only; kAliasTaken when another field is known under it.
  virtual bool SetAlias(const std::string& alias, const std::string& dictionaryName);
  virtual bool SetAliases(const Aliases& aliases);
  // The name under which the field is known. A missing field raises kUnknownField or gives "".
  virtual std::string AliasOf(const std::string& dictionaryName, bool raise) const;
  // Always raises kFunctionMissing.
  virtual void UnsupportedOperation() const;
  // Inserts field name -> alias for the fields that the map lacks.
  virtual void GetFieldAliases(VoMap<std::string, std::string>& aliases) const;
  // In the alphabetical order of the fields' own names: no index for FieldAt.
  virtual int16_t GetFieldIndex(const std::string& field) const;
  // Bookmarks and cursors, by names that are compared exactly. A server's refusal raises its status. A name
  // in use raises kBookmarkExists, and an unknown one kUnknownBookmark, except in DropBookmark.
  virtual bool CreateBookmark(const std::string& name);
  virtual void DropBookmark(const std::string& name);
  virtual bool BookmarkOperation1(const std::string& name);
  virtual bool BookmarkOperation0(const std::string& name);
  // Likewise kCursorExists and kUnknownCursor.
  virtual bool CreateCursor(const std::string& name, const std::string& key);
  virtual void DropCursor(const std::string& name);
  // False when there is no record in that direction.
  virtual bool CursorOperation(const std::string& name, int32_t mode, int32_t ignored = kBeforeFirst);

 private:
  struct Column {
    std::string name;
    std::string alias;  // The name, until SetAlias.
    RdmFld field;
  };

  DbDesc& Db(std::source_location where = std::source_location::current()) const {
    return database_ != nullptr ? *database_ : *Desc(ThrowLocation::Here(where));
  }

  // These two compare exactly, and give null for a missing column.
  const Column* FindByName(const std::string& name) const;
  const Column* FindByAlias(const std::string& alias) const;
  const Column& ColumnOf(const std::string& field) const;

  // From the caller's names to the dictionary's, and back.
  const std::string& ResolveKey(const std::string& key) const;
  std::string ResolveField(const std::string& field) const { return Field(field).GetName(); }
  DbDesc::FieldValues ResolveFields(DbDesc::FieldValues values) const;
  void ReplaceByAliases(std::vector<std::string>& names) const;

  RdmBookmark& Bookmark(const std::string& name);

  std::string name_;
  DbDesc* database_ = nullptr;
  std::deque<Column> columns_;  // Unlike a vector's, its elements stay in place when a field is added.
  std::vector<std::string> fieldNames_;
  bool fieldsChanged_ = false;
  std::string counter_;
  VoMap<std::string, RdmBookmark> bookmarks_;
  VoMap<std::string, RdmCursor> cursors_;
};
