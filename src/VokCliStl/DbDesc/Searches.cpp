// The searches that bring a list of records from the server.

#include "VokCliStl/DbDesc.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/ServerBlock.h"
#include "VokCliStl/ServerStatus.h"
#include "VokCliStl/rdmfld.h"

// One search, from the request to the list. Each request returns whether the server found anything.
class DbDesc::ListSearch {
 public:
  using KeySearch = decltype(SrvFunctionTable::pfFindList);

  ListSearch(DbDesc& database, const std::string& record, const std::string& key, int32_t mode, bool load)
      : database_(database),
        type_(database.Type(record)),
        record_(record),
        key_(key),
        mode_(mode),
        load_(load),
        length_(type_.ImageLength()) {}

  bool All() { return Finish(RequestAll()); }

  bool ByImage(KeySearch search) {
    std::vector<uint8_t> keyImage = type_.image;
    return ByKeyImages(search, keyImage);
  }

  bool ByList(KeySearch search) { return ByKeyImages(search, type_.List().data); }

  // The entry is tested only once the list is empty.
  bool Beyond(KeySearch search, const char* entry) {
    KeyNo();
    type_.ClearList();
    return ByImage(RequireEntry(search, entry));
  }

  bool Between(decltype(SrvFunctionTable::pfFindBetween) search) {
    const int32_t keyNo = KeyNo();
    const RecordList& bounds = type_.List();
    if (bounds.Count() < 2)
      throw DbDescError(kMissingBounds, ThrowLocation::Here(), StrVector(record_) << key_);
    return Finish(search(database_.handler_, database_.GetDbId(), type_.number, bounds.At(0), bounds.At(1),
                         &result_, keyNo, &length_));
  }

  bool NotEqual(const RdmFld& field) {
    RdmFld unwanted = field;
    unwanted.Detach();
    unwanted.SetString(database_.GetFieldText(field.FieldNumber()));
    if (!Found(RequestAll())) return false;

    ServerBlock block(result_, length_, type_.ImageLength());
    std::vector<uint8_t> kept;
    for (int32_t offset = 0; offset < block.Length(); offset += type_.ImageLength()) {
      type_.SetImage(block.Data() + offset);
      if (field != unwanted) kept.insert(kept.end(), type_.image.begin(), type_.image.end());
    }
    Fill(kept.data(), static_cast<int32_t>(kept.size()));
    block.Release();
    return true;
  }

 private:
  int32_t KeyNo() const { return database_.Dictionary().RequireFieldNo(record_, key_); }

  int32_t RequestAll() {
    return VOK_SERVER(pfGetAllRec)(database_.handler_, database_.GetDbId(), type_.number, &length_, &result_);
  }

  bool ByKeyImages(KeySearch search, std::vector<uint8_t>& images) {
    void* keys = images.empty() ? nullptr : images.data();
    length_ = static_cast<int32_t>(images.size());
    return Finish(
        search(database_.handler_, &length_, &keys, &result_, database_.GetDbId(), type_.number, KeyNo()));
  }

  bool Found(int32_t status) {
    type_.usesAltList = false;
    if (status != kSuccess && (load_ || status != kNotFound)) type_.ClearImageAndList();
    return ServerStatus(status).Found(record_, key_);
  }

  void Fill(const uint8_t* records, int32_t length) {
    if (load_) {
      type_.SetList(records, length);
      database_.ListMove(mode_, record_);
    } else {
      type_.AppendList(records, length);
    }
  }

  bool Finish(int32_t status) {
    if (!Found(status)) return false;
    ServerBlock block(result_, length_, type_.ImageLength());
    Fill(block.Data(), block.Length());
    block.Release();
    return true;
  }

  DbDesc& database_;
  RecordType& type_;
  const std::string& record_;
  const std::string& key_;
  int32_t mode_;
  bool load_;
  int32_t length_;
  void* result_ = nullptr;
};

bool DbDesc::FindList(const std::string& record, const std::string& key, int32_t mode, bool load) {
  const auto findList = VOK_SERVER(pfFindList);
  VOK_SERVER(pfFreePtr);
  VOK_SERVER(pfGetAllRec);
  ListSearch search(*this, record, key, mode, load);
  return key.empty() ? search.All() : search.ByImage(findList);
}

bool DbDesc::HasFindListOr() const { return SrvFunctions.pfFindListOr != nullptr; }

bool DbDesc::FindListOr(const std::string& record, const std::string& key, int32_t mode, bool load) {
  const auto findListOr = VOK_SERVER(pfFindListOr);
  VOK_SERVER(pfFreePtr);
  VOK_SERVER(pfGetAllRec);
  ListSearch search(*this, record, key, mode, load);
  return key.empty() ? search.All() : search.ByList(findListOr);
}

bool DbDesc::FindGreater(const std::string& record, const std::string& key, int32_t mode, bool load) {
  return ListSearch(*this, record, key, mode, load).Beyond(SrvFunctions.pfFindGreater, "pfFindGreater");
}

bool DbDesc::FindLess(const std::string& record, const std::string& key, int32_t mode, bool load) {
  return ListSearch(*this, record, key, mode, load).Beyond(SrvFunctions.pfFindLess, "pfFindLess");
}

bool DbDesc::FindNotEqual(const std::string& record, const std::string& field, int32_t mode, bool load) {
  const RdmFld bound(this, record, field, /*detached=*/false);
  return ListSearch(*this, record, field, mode, load).NotEqual(bound);
}

bool DbDesc::FindBetween(const std::string& record, const std::string& key, int32_t mode, bool load) {
  const auto findBetween = VOK_SERVER(pfFindBetween);
  VOK_SERVER(pfFreePtr);
  return ListSearch(*this, record, key, mode, load).Between(findBetween);
}

bool DbDesc::FindList(const std::string& record, const std::string& key, int32_t mode) {
  return FindList(record, key, mode, /*load=*/true);
}

bool DbDesc::FindList(const std::string& record, const std::string& key) {
  return FindList(record, key, kBeforeFirst, /*load=*/false);
}

bool DbDesc::FindListOr(const std::string& record, const std::string& key, int32_t mode) {
  return FindListOr(record, key, mode, /*load=*/true);
}

bool DbDesc::FindListOr(const std::string& record, const std::string& key) {
  return FindListOr(record, key, kBeforeFirst, /*load=*/false);
}

bool DbDesc::FindGreater(const std::string& record, const std::string& key, int32_t mode) {
  return FindGreater(record, key, mode, /*load=*/true);
}

bool DbDesc::FindGreater(const std::string& record, const std::string& key) {
  return FindGreater(record, key, kBeforeFirst, /*load=*/false);
}

bool DbDesc::FindLess(const std::string& record, const std::string& key, int32_t mode) {
  return FindLess(record, key, mode, /*load=*/true);
}

bool DbDesc::FindLess(const std::string& record, const std::string& key) {
  return FindLess(record, key, kBeforeFirst, /*load=*/false);
}

bool DbDesc::FindNotEqual(const std::string& record, const std::string& field, int32_t mode) {
  return FindNotEqual(record, field, mode, /*load=*/true);
}

bool DbDesc::FindNotEqual(const std::string& record, const std::string& field) {
  return FindNotEqual(record, field, kBeforeFirst, /*load=*/false);
}

bool DbDesc::FindBetween(const std::string& record, const std::string& key, int32_t mode) {
  return FindBetween(record, key, mode, /*load=*/true);
}

bool DbDesc::FindBetween(const std::string& record, const std::string& key) {
  return FindBetween(record, key, kBeforeFirst, /*load=*/false);
}
