// The storage of the record lists, and movement in them.

#include <new>

#include "VokCliStl/CallerBlock.h"
#include "VokCliStl/DbDesc.h"

const RecordList& DbDesc::GetList(int32_t recordIndex) const { return TypeAt(recordIndex).List(); }

void DbDesc::SetList(int32_t recordIndex, const void* bytes, int32_t length) {
  TypeAt(recordIndex).SetList(bytes, length);
}

void DbDesc::SetList(const std::string& record, const void* bytes, int32_t length) {
  Type(record).SetList(bytes, length);
}

void DbDesc::AppendList(int32_t recordIndex, const void* bytes, int32_t length) {
  TypeAt(recordIndex).AppendList(bytes, length);
}

void DbDesc::AppendList(const std::string& record, const void* bytes, int32_t length) {
  Type(record).AppendList(bytes, length);
}

void DbDesc::ClearList(int32_t recordIndex) { TypeAt(recordIndex).ClearList(); }

bool DbDesc::ClearList(const std::string& record) {
  RecordType* type = FindType(IndexOf(record));
  if (type != nullptr) type->ClearList();
  return type != nullptr;
}

bool DbDesc::CopyList(uint8_t*& block, int32_t& length, const std::string& record) const try {
  const RecordList& list = Type(record).List();
  if (list.data.empty()) return false;
  block = CopyForCaller(list.data.data(), list.data.size()).release();
  length = list.Bytes();
  return true;
} catch (const std::bad_alloc&) {
  throw DbDescError(kOutOfMemory, ThrowLocation::Here(), {});
}

int32_t DbDesc::GetListCount(const std::string& record) const { return Type(record).List().Count(); }

bool DbDesc::ListMove(int32_t mode, const std::string& record) {
  RecordType& type = Type(record);
  RecordList& list = type.List();
  type.ClearImage();
  if (list.data.empty()) return false;
  switch (mode) {
    case kFirst:
      list.position = 0;
      break;
    case kPrevious:
      if (list.position <= 0) return false;
      --list.position;
      break;
    case kNext:
      if (list.position >= list.Count() - 1) return false;
      ++list.position;
      break;
    case kLast:
      list.position = list.Count() - 1;
      break;
    case kBeforeFirst:
      list.position = kNoPosition;
      return true;
    default:
      throw DbDescError(kInvalidMoveMode, ThrowLocation::Here(), StrVector(record));
  }
  return type.Show(list.position);
}

bool DbDesc::NextInList(const std::string& record) {
  RecordType& type = Type(record);
  int32_t& position = type.List().position;
  if (position < INT32_MAX) ++position;
  return type.Show(position);
}

int32_t DbDesc::GetListPos(const std::string& record) const { return Type(record).List().position; }

bool DbDesc::SetListPos(const std::string& record, int32_t position) {
  if (position < kNoPosition) return false;
  RecordType& type = Type(record);
  if (position >= type.List().Count()) return false;
  type.List().position = position;
  type.Show(position);
  return true;
}

void DbDesc::UseAltList(const std::string& record) {
  RecordType& type = Type(record);
  type.usesAltList = true;
  type.ClearList();
}

void DbDesc::SetAltList(const std::string& record, bool use) { Type(record).usesAltList = use; }

bool DbDesc::SetAltListIndex(int32_t recordNo, bool use) {
  RecordType* type = recordNo >= kFirstRecordNo ? FindType(recordNo - kFirstRecordNo) : nullptr;
  if (type != nullptr) type->usesAltList = use;
  return type != nullptr;
}

bool DbDesc::IsAltList(int32_t recordIndex) const {
  const RecordType* type = FindType(recordIndex);
  return type != nullptr && type->usesAltList;
}
