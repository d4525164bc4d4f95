// A table's image, its single records, and its other requests to the server.

#include "VokCliStl/RdmTable.h"

bool RdmTable::ClearImage() { return Db().ClearImage(name_); }

void RdmTable::GetFieldTexts(const std::vector<std::string>& fields, std::vector<std::string>& texts) const {
  const DbDesc& database = Db();
  std::vector<std::string> names = fields;
  for (std::string& name : names) name = ResolveField(name);
  database.GetFieldTexts(name_, names, texts);
}

void RdmTable::DefineKey(const std::string& key) { Db().DefineKey(name_, ResolveKey(key)); }

bool RdmTable::DefinePrimaryKey() { return Db().DefinePrimaryKey(name_); }

std::string RdmTable::CurrentKeyName() const {
  const std::string key = Db().CurrentKeyName(name_);
  return FindByName(key) != nullptr ? AliasOf(key, /*raise=*/false) : key;
}

bool RdmTable::MoveRec(int32_t mode, int32_t) { return Db().MoveRec(mode, name_); }

bool RdmTable::MoveRec(int32_t mode, const std::string& dictionaryName, int32_t) {
  return Db().MoveRec(mode, dictionaryName, name_);
}

bool RdmTable::ReadCurrentRec(bool raise) { return Db().ReadCurrentRec(name_, raise); }

bool RdmTable::FindRec(int32_t) { return Db().FindRec(name_); }

bool RdmTable::FindRec(const std::string& key, int32_t) { return Db().FindRec(name_, ResolveKey(key)); }

bool RdmTable::FindRecNext(int32_t) { return Db().FindRecNext(name_); }

bool RdmTable::FindRecNext(const std::string& key, int32_t) {
  return Db().FindRecNext(name_, ResolveKey(key));
}

bool RdmTable::FindRecPrev(int32_t) { return Db().FindRecPrev(name_); }

bool RdmTable::FindRecPrev(const std::string& key, int32_t) {
  return Db().FindRecPrev(name_, ResolveKey(key));
}

bool RdmTable::FindRecAppend(int32_t) { return Db().FindRecAppend(name_); }

bool RdmTable::FindRecAppend(const std::string& key, int32_t) {
  return Db().FindRecAppend(name_, ResolveKey(key));
}

bool RdmTable::FindRecNextAppend(int32_t) { return Db().FindRecNextAppend(name_); }

bool RdmTable::FindRecNextAppend(const std::string& key, int32_t) {
  return Db().FindRecNextAppend(name_, ResolveKey(key));
}

bool RdmTable::FindRecPrevAppend(int32_t) { return Db().FindRecPrevAppend(name_); }

bool RdmTable::FindRecPrevAppend(const std::string& key, int32_t) {
  return Db().FindRecPrevAppend(name_, ResolveKey(key));
}

void RdmTable::NewRec() { Db().NewRec(name_); }

bool RdmTable::ModRec(bool raise) { return Db().ModRec(name_, raise); }

bool RdmTable::DelRec(bool raise) { return Db().DelRec(name_, raise); }

void RdmTable::TruncateFile() { Db().TruncateFile(name_); }

int32_t RdmTable::GetCount() const { return Db().GetCount(name_); }

int32_t RdmTable::GetNextId() { return Db().GetNextId(counter_); }

std::set<int32_t> RdmTable::GetOptions() const { return Db().GetOptions(name_); }

void RdmTable::SetOptions(const std::set<int32_t>& options) { Db().SetOptions(name_, options); }

void RdmTable::AddOption(int32_t option) { Db().AddOption(name_, option); }

void RdmTable::RemoveOption(int32_t option) { Db().RemoveOption(name_, option); }

bool RdmTable::LockRecord(int32_t mode, std::string& who) { return Db().LockRecord(name_, mode, who); }

bool RdmTable::UnlockRecord(int32_t mode) { return Db().UnlockRecord(name_, mode); }

bool RdmTable::WhoMadeLock(int32_t mode, std::string& who) const {
  return Db().WhoMadeLock(name_, mode, who);
}

bool RdmTable::BeginTransaction(const std::string& name, bool raiseIfActive) {
  return Db().BeginTransaction(name, raiseIfActive);
}

void RdmTable::EndTransaction(bool commit) { Db().EndTransaction(commit); }

void RdmTable::UnsupportedOperation() const {
  throw DbDescError(kFunctionMissing, ThrowLocation::Here(), {});
}
