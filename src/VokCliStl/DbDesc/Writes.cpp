// Writing records to the server.

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/ServerStatus.h"
#include "VokUtils/VokUtils/Case.h"

void DbDesc::NewRec(const std::string& record) {
  RecordType& type = Type(record);
  FlushBlobs(record);
  std::vector<uint8_t> stored;
  ServerStatus(Exchange(VOK_SERVER(pfNewRec), type, stored)).Require(record);
  type.SetImage(stored.data());
}

bool DbDesc::ModRec(const std::string& record, bool raise) {
  return ChangeRec(Change::kModify, record, raise);
}

bool DbDesc::DelRec(const std::string& record, bool raise) {
  return ChangeRec(Change::kDelete, record, raise);
}

bool DbDesc::ChangeRec(Change change, const std::string& record, bool raise) {
  RecordType& type = TypeInUpperCase(record);
  const bool byPrimaryKey = type.HasOption(RecOptPrimaryKeyWrite);
  const std::string savedKey = type.state.keyField;
  if (byPrimaryKey && !DefinePrimaryKey(type.name)) {
    throw DbDescError(kNoPrimaryKey, ThrowLocation::Here(), StrVector(type.name));
  }
  FlushBlobs(type.name);

  const bool modify = change == Change::kModify;
  std::vector<uint8_t> stored;
  const int32_t status = Exchange(modify ? VOK_SERVER(pfModRec) : VOK_SERVER(pfDelRec), type, stored);
  if (modify && status == kSuccess) type.SetImage(stored.data());
  if (byPrimaryKey) DefineKey(type.name, savedKey);
  if (raise) ServerStatus(status).Require(type.name);
  return ServerStatus(status).Found(type.name);
}

void DbDesc::TruncateFile(const std::string& record) {
  constexpr int32_t kAllRecordTypes = -1;
  const int32_t recordNo = record.empty() ? kAllRecordTypes : RequireRecordNo(ToUpperCopy(record));
  ServerStatus(VOK_SERVER(pfTruncateFile)(handler_, GetDbId(), recordNo)).Require();
}
