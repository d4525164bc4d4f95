#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>

// Owns a block that the server allocated. Make one only after a call that succeeded:
//
//   ServerStatus(VOK_SERVER(pfFindBlob)(handler, id, &length, &data)).Require();
//   ServerBlock block(data, length);
//   buffer.Assign(block.Data(), block.Length());
//   block.Release();
//
// A block that an exception leaves behind is freed quietly.
class ServerBlock {
 public:
  // Raises kInvalidArgument for a reply that cannot be right: a negative length, bytes without a block, or a
  // length that is no whole number of records.
  ServerBlock(void* data, int32_t length, int32_t recordSize = 1,
              std::source_location where = std::source_location::current());
  // A terminated text; its length leaves out the terminator.
  static ServerBlock OfText(void* data, std::source_location where = std::source_location::current());

  // May be null when the length is 0.
  const uint8_t* Data() const { return static_cast<const uint8_t*>(data_.get()); }
  int32_t Length() const { return length_; }
  std::string Text() const { return {Data(), Data() + length_}; }

  // Gives the block back and returns the server's status. Raises kFunctionMissing when pfFreePtr is unbound.
  int32_t Release(std::source_location where = std::source_location::current());

 private:
  struct QuietFree {
    void operator()(void* data) const;
  };

  std::unique_ptr<void, QuietFree> data_;
  int32_t length_;
};
