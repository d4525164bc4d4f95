// Blobs, the queue of deferred blob operations, and blob streams.

#include <algorithm>
#include <optional>

#include "VokCliStl/CallerBlock.h"
#include "VokCliStl/DbDesc.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/ServerBlock.h"
#include "VokCliStl/ServerStatus.h"
#include "VokCliStl/rdmfld.h"
#include "VokUtils/VokBuf.h"
#include "VokUtils/VokUtils/Case.h"

namespace {

std::optional<ServerBlock> FetchBlob(int32_t handler, int32_t id) {
  int32_t length = 0;
  void* data = nullptr;
  if (id == kNoBlob || !ServerStatus(VOK_SERVER(pfFindBlob)(handler, id, &length, &data)).Found()) {
    return std::nullopt;
  }
  return ServerBlock(data, length);
}

void HandOver(ServerBlock source, uint8_t*& block, int32_t& length) {
  const int32_t size = source.Length();
  auto copy = CopyForCaller(source.Data(), size);
  source.Release();
  block = copy.release();
  length = size;
}

}  // namespace

bool DbDesc::FindBlob(int32_t id, uint8_t*& block, int32_t& length) const {
  std::optional<ServerBlock> blob = FetchBlob(handler_, id);
  if (!blob) return false;
  HandOver(std::move(*blob), block, length);
  return true;
}

bool DbDesc::FindBlob(int32_t id, VokBuf& buffer) const {
  std::optional<ServerBlock> blob = FetchBlob(handler_, id);
  if (!blob) return false;
  buffer.Assign(blob->Data(), blob->Length());
  blob->Release();
  return true;
}

bool DbDesc::FindBlob(const std::string& record, const std::string& field, uint8_t*& block, int32_t& length) {
  return FindBlob(RdmFld(this, record, field, /*detached=*/false).GetLong(), block, length);
}

bool DbDesc::NewBlob(int32_t& id, const void* bytes, int32_t length, bool deleteOld) {
  if (deleteOld) DelBlob(id);
  ServerStatus(VOK_SERVER(pfNewBlob)(handler_, &id, length, bytes)).Require();
  return true;
}

bool DbDesc::NewBlob(int32_t& id, const VokBuf& buffer, bool deleteOld) {
  return NewBlob(id, buffer.Data(), static_cast<int32_t>(buffer.Size()), deleteOld);
}

bool DbDesc::NewBlob(const std::string& record, const std::string& field, const void* bytes, int32_t length,
                     bool replace) {
  return ChangeFieldBlob(replace ? kBlobReplace : kBlobWrite, record, field, bytes, length);
}

bool DbDesc::DelBlob(int32_t& id) {
  if (id != kNoBlob && !ServerStatus(VOK_SERVER(pfDelBlob)(handler_, id)).Found()) return false;
  id = kNoBlob;
  return true;
}

bool DbDesc::DelBlob(const std::string& record, const std::string& field) {
  return ChangeFieldBlob(kBlobDelete, record, field, nullptr, 0);
}

bool DbDesc::ChangeFieldBlob(uint8_t mode, const std::string& record, const std::string& field,
                             const void* bytes, int32_t length) {
  if (State(record).options.contains(RecOptDeferBlobs)) return QueueBlob(record, field, bytes, length, mode);
  return ApplyFieldBlob(mode, ToUpperCopy(record), field, bytes, length);
}

bool DbDesc::ApplyFieldBlob(uint8_t mode, const std::string& record, const std::string& field,
                            const void* bytes, int32_t length) {
  if (mode != kBlobDelete && mode != kBlobWrite && mode != kBlobReplace) return false;
  RdmFld idField(this, record, field, /*detached=*/false);
  int32_t id = idField.GetLong();
  const bool done =
      mode == kBlobDelete ? DelBlob(id) : NewBlob(id, bytes, length, /*deleteOld=*/mode == kBlobReplace);
  idField.SetLong(id);
  return done;
}

bool DbDesc::QueueBlob(const std::string& record, const std::string& field, const void* bytes, int32_t length,
                       uint8_t mode) {
  if (length < 0) throw DbDescError(kInvalidArgument, ThrowLocation::Here(), {});
  PendingBlob blob{mode, ToUpperCopy(record), field, {}};
  if (const auto* first = static_cast<const uint8_t*>(bytes)) blob.data.assign(first, first + length);

  // Two spellings of one field must share an entry, or its operations would run out of order.
  const auto queued = std::ranges::find_if(pendingBlobs_, [&](const PendingBlob& other) {
    return other.record == blob.record && ToUpperCopy(other.field) == ToUpperCopy(field);
  });
  const bool afterDelete = queued != pendingBlobs_.end() && (queued->mode & kBlobDelete) != 0;
  if ((mode & kBlobWrite) != 0) blob.mode = afterDelete ? kBlobReplace : kBlobWrite;
  (queued != pendingBlobs_.end() ? *queued : pendingBlobs_.emplace_back()) = std::move(blob);
  return true;
}

void DbDesc::FlushBlobs(const std::string& record) {
  if (pendingBlobs_.empty()) return;
  State(record);  // Raises for an unknown name.
  const std::string name = ToUpperCopy(record);
  for (auto blob = pendingBlobs_.begin(); blob != pendingBlobs_.end();) {
    if (blob->record == name) {
      ApplyFieldBlob(blob->mode, name, blob->field, blob->data.data(),
                     static_cast<int32_t>(blob->data.size()));
      blob = pendingBlobs_.erase(blob);
    } else {
      ++blob;
    }
  }
}

int32_t DbDesc::CreateBlobStream(int32_t first, int32_t second) {
  ServerStatus(VOK_SERVER(pfCreateBlobStream)(handler_, first, second)).Require();
  return kSuccess;
}

int32_t DbDesc::WriteBlobStream(int32_t stream, const void* bytes, int32_t length) {
  ServerStatus(VOK_SERVER(pfWriteBlobStream)(handler_, stream, bytes, length)).Require();
  return kSuccess;
}

bool DbDesc::ReadBlobStream(int32_t stream, int32_t& length, uint8_t*& block) {
  const auto read = VOK_SERVER(pfReadBlobStream);
  VOK_SERVER(pfFreePtr);
  int32_t size = 0;
  void* data = nullptr;
  if (!ServerStatus(read(handler_, stream, &size, &data)).SucceededUnless(kEndOfStream)) return false;
  HandOver(ServerBlock(data, size), block, length);
  return true;
}

int32_t DbDesc::CloseBlobStream(int32_t stream, uint8_t flag) {
  ServerStatus(VOK_SERVER(pfCloseBlobStream)(handler_, stream, flag)).Require();
  return kSuccess;
}

int32_t DbDesc::DestroyBlobStream(int32_t stream) {
  ServerStatus(VOK_SERVER(pfDestroyBlobStream)(handler_, stream)).Require();
  return kSuccess;
}
