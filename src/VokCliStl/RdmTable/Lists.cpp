// A table's list searches, and its list.

#include "VokCliStl/RdmTable.h"

bool RdmTable::FindList(const std::string& key, int32_t mode) {
  return Db().FindList(name_, ResolveKey(key), mode);
}

bool RdmTable::FindList(const std::string& key) { return Db().FindList(name_, ResolveKey(key)); }

bool RdmTable::FindListOr(const std::string& key, int32_t mode) {
  return Db().FindListOr(name_, ResolveKey(key), mode);
}

bool RdmTable::FindListOr(const std::string& key) { return Db().FindListOr(name_, ResolveKey(key)); }

bool RdmTable::FindGreater(const std::string& key, int32_t mode) {
  return Db().FindGreater(name_, ResolveKey(key), mode);
}

bool RdmTable::FindGreater(const std::string& key) { return Db().FindGreater(name_, ResolveKey(key)); }

bool RdmTable::FindLess(const std::string& key, int32_t mode) {
  return Db().FindLess(name_, ResolveKey(key), mode);
}

bool RdmTable::FindLess(const std::string& key) { return Db().FindLess(name_, ResolveKey(key)); }

bool RdmTable::FindNotEqual(const std::string& key, int32_t mode) {
  return Db().FindNotEqual(name_, ResolveKey(key), mode);
}

bool RdmTable::FindNotEqual(const std::string& key) { return Db().FindNotEqual(name_, ResolveKey(key)); }

bool RdmTable::FindBetween(const std::string& key, int32_t mode) {
  return Db().FindBetween(name_, ResolveKey(key), mode);
}

bool RdmTable::FindBetween(const std::string& key) { return Db().FindBetween(name_, ResolveKey(key)); }

bool RdmTable::ListMove(int32_t mode, int32_t) { return Db().ListMove(mode, name_); }

bool RdmTable::NextInList() { return Db().NextInList(name_); }

int32_t RdmTable::GetListPos() const { return Db().GetListPos(name_); }

bool RdmTable::SetListPos(int32_t position) { return Db().SetListPos(name_, position); }

bool RdmTable::SetListPos(int32_t position, int32_t) { return SetListPos(position); }

int32_t RdmTable::GetListCount() const { return Db().GetListCount(name_); }

bool RdmTable::IsListEmpty() const { return GetListCount() == 0; }

void RdmTable::UseAltList() { Db().UseAltList(name_); }

bool RdmTable::ClearList() { return Db().ClearList(name_); }

const RecordList& RdmTable::List() const {
  const DbDesc& database = Db();
  return database.GetList(database.GetRecordNo(name_, ThrowLocation::Here()) - kFirstRecordNo);
}

void RdmTable::SetList(const void* bytes, int32_t length) { Db().SetList(name_, bytes, length); }

bool RdmTable::CopyList(uint8_t*& block, int32_t& length) const {
  return Db().CopyList(block, length, name_);
}

void RdmTable::AppendToList() { Db().AppendToList(name_); }

bool RdmTable::AppendValuesToList(const std::string& dictionaryName, const std::vector<std::string>& values) {
  return Db().AppendValuesToList(name_, dictionaryName, values);
}

bool RdmTable::AppendValuesToList(const DbDesc::Columns& columns) {
  return Db().AppendValuesToList(name_, columns);
}

bool RdmTable::WriteToList(bool raise) { return Db().WriteToList(name_, raise); }

void RdmTable::SortList(const std::string& field, bool descending, int32_t) {
  Db().SortList(name_, ResolveField(field), descending);
}

std::string RdmTable::GetSortField() const { return Db().GetSortField(name_); }

std::string RdmTable::Aggregate(const std::string& field, int32_t mode) const {
  return Db().Aggregate(name_, ResolveField(field), mode);
}

int32_t RdmTable::FindInList(const std::string& field, const std::string& value, int32_t from) {
  return Db().FindInList(name_, ResolveField(field), value, from);
}

int32_t RdmTable::FindInList(const DbDesc::FieldValues& values, int32_t from) {
  return Db().FindInList(name_, ResolveFields(values), from);
}

bool RdmTable::LocateInList(const std::string& field, const std::string& value, int32_t from) {
  return Db().LocateInList(name_, ResolveField(field), value, from);
}

bool RdmTable::LocateInList(const DbDesc::FieldValues& values, int32_t from) {
  return Db().LocateInList(name_, ResolveFields(values), from);
}

bool RdmTable::RemoveFromList(int32_t index) { return Db().RemoveFromList(name_, index); }

bool RdmTable::RemoveCurrentFromList() { return Db().RemoveCurrentFromList(name_); }

int32_t RdmTable::RemoveMatchFromList(const std::string& field, const std::string& value, int32_t from) {
  return Db().RemoveMatchFromList(name_, ResolveField(field), value, from);
}

void RdmTable::RemoveAllMatchesFromList(const std::string& field, const std::string& value, int32_t from) {
  Db().RemoveAllMatchesFromList(name_, ResolveField(field), value, from);
}
