#pragma once

#include <cstdint>
#include <string>

class VokBuf;

// A buffer's read/write position, from 0 to the buffer's size.
class VokBufPos {
 public:
  VokBufPos(const VokBufPos&) = delete;
  VokBufPos& operator=(const VokBufPos&) = delete;

  uint32_t Pos() const { return pos_; }
  // A position beyond the size raises kAboveUpperBound.
  VokBufPos& SetPos(uint32_t pos);
  // A move out of the buffer raises kBelowLowerBound or kAboveUpperBound, or stops at that end.
  uint32_t MovePos(int32_t delta, bool raise);

 private:
  friend class VokBuf;

  VokBufPos() = default;
  void SetOwner(const VokBuf* owner) { owner_ = owner; }

  const VokBuf* owner_ = nullptr;
  uint32_t pos_ = 0;
};

// An owned block of bytes without spare capacity. Whatever replaces the block moves the position to 0, and a
// failed allocation leaves the old bytes. The source of an operation may lie inside the buffer itself.
//
// The text forms take the characters before the first zero, and a terminating zero.
class VokBuf {
 public:
  VokBuf() { position_.SetOwner(this); }
  VokBuf(const void* data, uint32_t length) : VokBuf() { Assign(data, length); }
  VokBuf(int fill, uint32_t length);
  explicit VokBuf(const std::string& text) : VokBuf() { Assign(text); }
  VokBuf(const VokBuf& other) : VokBuf() { *this = other; }
  virtual ~VokBuf() { FreePair(block_); }

  // A copy takes the position too.
  VokBuf& operator=(const VokBuf& other);
  VokBuf& operator=(const std::string& text) { return Assign(text); }

  // Null exactly when the buffer is empty.
  uint8_t* Data() { return block_.data; }
  const uint8_t* Data() const { return block_.data; }
  uint32_t Size() const { return block_.size; }
  bool IsEmpty() const { return block_.size == 0; }
  VokBufPos& Position() { return position_; }
  const VokBufPos& Position() const { return position_; }

  VokBuf& Clear();
  // The buffer becomes that many zero bytes.
  VokBuf& Allocate(uint32_t length);
  VokBuf& Assign(const void* data, uint32_t length);
  VokBuf& Assign(int fill, uint32_t length);
  VokBuf& Assign(const std::string& text);

  // A null or empty source changes nothing, not even the position.
  VokBuf& Append(const void* source, uint32_t length);
  VokBuf& Append(int fill, uint32_t length) { return Append(VokBuf(fill, length)); }
  VokBuf& Append(const VokBuf& other) { return Append(other.Data(), other.Size()); }
  VokBuf& Append(const std::string& text) { return Append(text.c_str()); }
  VokBuf& Append(const char* text);

  // Never grows the buffer: a range that does not fit raises kValueTooLarge or gives false. A null source
  // writes nothing.
  bool WriteAt(uint32_t offset, const void* source, uint32_t length, bool raise);

  // Takes over a block from new[].
  void Attach(uint8_t* data, uint32_t length);
  // Hands the block to the caller, who releases it with delete[].
  void Detach(uint8_t*& data, uint32_t& size);
  void Detach(char*& data, uint32_t& size);
  // Forgets the block without releasing it.
  void Reset() { ClearPair(block_); }

 protected:
  struct Pair {
    uint8_t* data = nullptr;
    uint32_t size = 0;
  };

  // The block is zero-filled. False for length 0.
  static bool AllocPair(Pair& pair, uint32_t length);
  void FreePair(Pair& pair);
  void ClearPair(Pair& pair);
  void Attach(Pair pair);

 private:
  Pair block_;
  VokBufPos position_;
};

bool operator==(const VokBuf& left, const VokBuf& right);
// Reads as many bytes as the buffer holds. An empty buffer equals null and nothing else.
bool operator==(const VokBuf& buffer, const void* bytes);
