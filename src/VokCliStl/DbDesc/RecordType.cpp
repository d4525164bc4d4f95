#include "VokCliStl/DbDesc/RecordType.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

namespace {

// A list keeps this much room for the next search; the room of a larger result is given back.
constexpr size_t kRoomKept = 64 * 1024;

std::span<const uint8_t> WholeRecords(const RecordList& list, const void* bytes, int32_t length) {
  if (length < 0 || length % list.recordSize != 0 || (bytes == nullptr && length > 0)) {
    throw DbDescError(kInvalidArgument, ThrowLocation::Here(), {});
  }
  return {static_cast<const uint8_t*>(bytes), static_cast<size_t>(length)};
}

// Puts the records behind the first `kept` bytes. They may come from the block itself, which therefore
// outlives the copy.
void ReplaceTail(std::vector<uint8_t>& block, size_t kept, std::span<const uint8_t> records) {
  const size_t size = kept + records.size();
  if (size > block.capacity()) {
    std::vector<uint8_t> larger;
    larger.reserve(std::max(size, 2 * kept));
    larger.assign(block.begin(), block.begin() + static_cast<ptrdiff_t>(kept));
    larger.insert(larger.end(), records.begin(), records.end());
    block = std::move(larger);
    return;
  }
  block.resize(std::max(size, block.size()));
  if (!records.empty()) std::memmove(block.data() + kept, records.data(), records.size());
  block.resize(size);
}

}  // namespace

void RecordType::SetImage(const void* bytes) { std::memcpy(image.data(), bytes, image.size()); }

void RecordType::ClearImage() { std::memset(image.data(), 0, image.size()); }

bool RecordType::Show(int32_t index) {
  if (!List().Has(index)) {
    ClearImage();
    return false;
  }
  SetImage(List().At(index));
  return true;
}

void RecordType::SetList(const void* bytes, int32_t length) {
  RecordList& list = List();
  ReplaceTail(list.data, 0, WholeRecords(list, bytes, length));
  list.position = 0;
  state.sortField.clear();
}

void RecordType::AppendList(const void* bytes, int32_t length) {
  RecordList& list = List();
  ReplaceTail(list.data, list.data.size(), WholeRecords(list, bytes, length));
}

void RecordType::ClearList() {
  RecordList& list = List();
  list.data.clear();
  if (list.data.capacity() > kRoomKept) list.data.shrink_to_fit();
  list.position = kNoPosition;
  state.sortField.clear();
}

void RecordType::ClearImageAndList() {
  ClearImage();
  ClearList();
}
