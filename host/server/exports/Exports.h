#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "VokCliStl/ServerFunctions.h"
#include "platform/Export.h"
#include "server/Failure.h"
#include "server/State.h"

// The head of an export's definition, outside any namespace; the further arguments are its parameters. It
// compiles only when the name, the byte count and the parameters are those of the library's own list.
#define VOK_EXPORT(name, bytes, ...)              \
  namespace standin {                             \
  name##_##bytes name VOK_EXPORT_AS(name, bytes); \
  }                                               \
  int32_t VOK_STDCALL standin::name(__VA_ARGS__)

namespace standin {

#define VOK_DECLARE_TYPE(field, name, bytes, parameters) \
  typedef int32_t VOK_STDCALL name##_##bytes parameters;
VOK_SERVER_FUNCTIONS(VOK_DECLARE_TYPE)
#undef VOK_DECLARE_TYPE

// The body of an export: runs the work, which gives the status, and lets no exception out.
template <class Work>
int32_t Serve(Work work) noexcept {
  try {
    return work(CurrentState());
  } catch (...) {
    return StatusOfException();
  }
}

inline std::string_view CallerBytes(const void* data, int32_t length) {
  Require(length == 0 || (length > 0 && data != nullptr), "no such bytes");
  return {static_cast<const char*>(data), static_cast<size_t>(length)};
}

// Hands the bytes over as a server block.
inline int32_t Reply(std::string_view bytes, void** block, int32_t* length) {
  Require(bytes.size() <= std::numeric_limits<int32_t>::max(), "the reply is too long", kOutOfMemory);
  *block = NewBlock(bytes);
  *length = static_cast<int32_t>(bytes.size());
  return kSuccess;
}

inline void RequireImageLength(const Table& table, int32_t length) {
  Require(static_cast<size_t>(length) == table.ImageLength(), "not the length of an image");
}

}  // namespace standin
