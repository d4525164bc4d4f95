#include "VokUtils/VokBuf.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "VokUtils/VokExceptBaseArg.h"

namespace {

uint32_t BlockSize(uint64_t length) {
  if (length > UINT32_MAX) throw std::bad_array_new_length();
  return static_cast<uint32_t>(length);
}

uint32_t SizeWithTerminator(const char* text) { return BlockSize(std::strlen(text) + 1); }

}  // namespace

VokBufPos& VokBufPos::SetPos(uint32_t pos) {
  if (pos > owner_->Size()) throw VokExceptBaseArg(kAboveUpperBound, ThrowLocation::Here(), StrVector(pos));
  pos_ = pos;
  return *this;
}

uint32_t VokBufPos::MovePos(int32_t delta, bool raise) {
  const int64_t wanted = int64_t{pos_} + delta;
  const int64_t reached = std::clamp<int64_t>(wanted, 0, owner_->Size());
  if (reached != wanted && raise) {
    throw VokExceptBaseArg(wanted < 0 ? kBelowLowerBound : kAboveUpperBound, ThrowLocation::Here(),
                           StrVector(delta));
  }
  return pos_ = static_cast<uint32_t>(reached);
}

VokBuf::VokBuf(int fill, uint32_t length) : VokBuf() { Assign(fill, length); }

VokBuf& VokBuf::operator=(const VokBuf& other) {
  const uint32_t pos = other.position_.Pos();
  Assign(other.Data(), other.Size()).position_.SetPos(pos);
  return *this;
}

VokBuf& VokBuf::Clear() {
  FreePair(block_);
  return *this;
}

VokBuf& VokBuf::Allocate(uint32_t length) {
  Pair zeros;
  AllocPair(zeros, length);
  Attach(zeros);
  return *this;
}

VokBuf& VokBuf::Assign(const void* data, uint32_t length) {
  Pair copy;
  if (data != nullptr && AllocPair(copy, length)) std::memcpy(copy.data, data, length);
  Attach(copy);
  return *this;
}

VokBuf& VokBuf::Assign(int fill, uint32_t length) {
  Allocate(length);
  std::fill_n(block_.data, length, static_cast<uint8_t>(fill));
  return *this;
}

VokBuf& VokBuf::Assign(const std::string& text) {
  return Assign(text.c_str(), SizeWithTerminator(text.c_str()));
}

VokBuf& VokBuf::Append(const void* source, uint32_t length) {
  if (source == nullptr || length == 0) return *this;
  Pair grown;
  AllocPair(grown, BlockSize(uint64_t{block_.size} + length));
  std::memcpy(std::copy_n(block_.data, block_.size, grown.data), source, length);
  Attach(grown);
  return *this;
}

VokBuf& VokBuf::Append(const char* text) {
  return text != nullptr ? Append(text, SizeWithTerminator(text)) : *this;
}

bool VokBuf::WriteAt(uint32_t offset, const void* source, uint32_t length, bool raise) {
  if (uint64_t{offset} + length > block_.size) {
    if (raise) {
      throw VokExceptBaseArg(kValueTooLarge, ThrowLocation::Here(), StrVector(block_.size) << offset);
    }
    return false;
  }
  if (source != nullptr && length != 0) std::memmove(block_.data + offset, source, length);
  return true;
}

void VokBuf::Attach(uint8_t* data, uint32_t length) { Attach(Pair{data, length}); }

void VokBuf::Detach(uint8_t*& data, uint32_t& size) {
  data = block_.data;
  size = block_.size;
  Reset();
}

void VokBuf::Detach(char*& data, uint32_t& size) {
  uint8_t* bytes = nullptr;
  Detach(bytes, size);
  data = reinterpret_cast<char*>(bytes);
}

bool VokBuf::AllocPair(Pair& pair, uint32_t length) {
  pair = {};
  if (length != 0) pair = {new uint8_t[length](), length};
  return length != 0;
}

void VokBuf::FreePair(Pair& pair) {
  delete[] pair.data;
  ClearPair(pair);
}

void VokBuf::ClearPair(Pair& pair) {
  pair = {};
  position_.pos_ = 0;
}

void VokBuf::Attach(Pair pair) {
  if (pair.data == block_.data) Reset();
  FreePair(block_);
  if (pair.data == nullptr || pair.size == 0) FreePair(pair);
  block_ = pair;
}

bool operator==(const VokBuf& left, const VokBuf& right) {
  return left.Size() == right.Size() && left == right.Data();
}

bool operator==(const VokBuf& buffer, const void* bytes) {
  if (buffer.IsEmpty() || bytes == nullptr) return buffer.IsEmpty() && bytes == nullptr;
  return std::memcmp(buffer.Data(), bytes, buffer.Size()) == 0;
}
