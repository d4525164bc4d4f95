#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

// A copy of some bytes, to be handed to a caller with release().
inline std::unique_ptr<uint8_t[]> CopyForCaller(const void* bytes, size_t length) {
  auto block = std::make_unique_for_overwrite<uint8_t[]>(length);
  std::copy_n(static_cast<const uint8_t*>(bytes), length, block.get());
  return block;
}
