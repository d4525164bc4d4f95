// The current key, and reading single records from the server.

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/ServerBlock.h"
#include "VokCliStl/ServerStatus.h"

namespace {

auto MoveFunction(int32_t mode, const std::string& record) {
  switch (mode) {
    case kFirst:
      return VOK_SERVER(pfFirstRec);
    case kPrevious:
      return VOK_SERVER(pfPrevRec);
    case kNext:
      return VOK_SERVER(pfNextRec);
    case kLast:
      return VOK_SERVER(pfLastRec);
    case kCurrent:
      return VOK_SERVER(pfReadCurrentRec);
    default:
      throw DbDescError(kInvalidMoveMode, ThrowLocation::Here(), StrVector(record));
  }
}

}  // namespace

void DbDesc::DefineKey(const std::string& record, const std::string& key) {
  RecordType& type = Type(record);
  const int32_t keyNo = OptionalKeyNo(record, key);
  if (keyNo != kNoKey && GetFieldEntry(keyNo).keyKind == kKeyNone) {
    throw DbDescError(kNotAKey, ThrowLocation::Here(), StrVector(record) << key);
  }
  ServerStatus(VOK_SERVER(pfDefineKey)(handler_, GetDbId(), type.number, keyNo)).Require();
  type.state.keyField = GetFieldName(keyNo);
}

bool DbDesc::DefinePrimaryKey(const std::string& record) {
  const std::string& key = GetPrimaryKeyName(record);
  if (key.empty()) return false;
  DefineKey(record, key);
  return true;
}

std::string DbDesc::CurrentKeyName(const std::string& record) const { return KnownState(record).keyField; }

bool DbDesc::MoveRec(int32_t mode, const std::string& record) {
  RecordType& type = Type(record);
  type.usesAltList = false;
  void* data = nullptr;
  const int32_t status =
      MoveFunction(mode, record)(handler_, GetDbId(), type.number, type.ImageLength(), &data);
  if (!ServerStatus(status).Found()) {
    if (mode == kFirst || mode == kLast) type.ClearImageAndList();
    return false;
  }
  ServerBlock block(data, type.ImageLength());
  type.SetList(block.Data(), block.Length());
  block.Release();
  return type.Show(0);
}

bool DbDesc::MoveRec(int32_t mode, const std::string& key, const std::string& record) {
  DefineKey(record, key);
  return MoveRec(mode, record);
}

bool DbDesc::ReadCurrentRec(const std::string& record, bool raise) {
  RecordType& type = Type(record);
  void* data = nullptr;
  const ServerStatus status(
      VOK_SERVER(pfReadCurrentRec)(handler_, GetDbId(), type.number, type.ImageLength(), &data));
  if (raise) status.Require(record);
  if (!status.Found(record)) return false;
  ServerBlock block(data, type.ImageLength());
  type.SetImage(block.Data());
  block.Release();
  return true;
}

int32_t DbDesc::Exchange(RecordCall call, const RecordType& type, std::vector<uint8_t>& copy) const {
  copy = type.image;
  void* bytes = copy.data();
  return call(handler_, GetDbId(), type.number, type.ImageLength(), &bytes);
}

bool DbDesc::FindOne(Seek seek, const std::string& record, bool load) {
  RecordType& type = TypeInUpperCase(record);
  const RecordCall find = seek == Seek::kMatch     ? VOK_SERVER(pfFindRec)
                          : seek == Seek::kForward ? VOK_SERVER(pfFindRecNext)
                                                   : VOK_SERVER(pfFindRecPrev);
  std::vector<uint8_t> found;
  const int32_t status = Exchange(find, type, found);
  type.usesAltList = false;
  if (status != kSuccess) {
    if (load && type.HasOption(RecOptClearOnNotFound)) type.ClearImage();
    type.ClearList();
  } else if (load) {
    type.SetList(found.data(), type.ImageLength());
    type.Show(0);
  } else {
    type.AppendList(found.data(), type.ImageLength());
  }
  return ServerStatus(status).Found(type.name);
}

bool DbDesc::FindRec(const std::string& record, const std::string& key) {
  DefineKey(record, key);
  return FindRec(record);
}

bool DbDesc::FindRecAppend(const std::string& record, const std::string& key) {
  DefineKey(record, key);
  return FindRecAppend(record);
}

bool DbDesc::FindRecNext(const std::string& record, const std::string& key) {
  DefineKey(record, key);
  return FindRecNext(record);
}

bool DbDesc::FindRecNextAppend(const std::string& record, const std::string& key) {
  DefineKey(record, key);
  return FindRecNextAppend(record);
}

bool DbDesc::FindRecPrev(const std::string& record, const std::string& key) {
  DefineKey(record, key);
  return FindRecPrev(record);
}

bool DbDesc::FindRecPrevAppend(const std::string& record, const std::string& key) {
  DefineKey(record, key);
  return FindRecPrevAppend(record);
}
