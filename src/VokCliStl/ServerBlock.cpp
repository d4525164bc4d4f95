#include "VokCliStl/ServerBlock.h"

#include <cstring>

#include "VokCliStl/FunctionLoader.h"

ServerBlock::ServerBlock(void* data, int32_t length, int32_t recordSize, std::source_location where)
    : data_(data), length_(length) {
  if (length < 0 || length % recordSize != 0 || (data == nullptr && length > 0)) {
    throw DbDescError(kInvalidArgument, ThrowLocation::Here(where), {});
  }
}

ServerBlock ServerBlock::OfText(void* data, std::source_location where) {
  if (data == nullptr) throw DbDescError(kInvalidArgument, ThrowLocation::Here(where), {});
  return {data, static_cast<int32_t>(std::strlen(static_cast<const char*>(data)))};
}

int32_t ServerBlock::Release(std::source_location where) {
  const auto freeBlock = RequireEntry(SrvFunctions.pfFreePtr, "pfFreePtr", where);
  length_ = 0;
  return freeBlock(data_.release());
}

void ServerBlock::QuietFree::operator()(void* data) const {
  if (SrvFunctions.pfFreePtr != nullptr) SrvFunctions.pfFreePtr(data);
}
