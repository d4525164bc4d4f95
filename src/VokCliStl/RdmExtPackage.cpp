#include "VokCliStl/RdmExtPackage.h"

#include <algorithm>
#include <exception>

#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/ServerBlock.h"
#include "VokCliStl/ServerStatus.h"

namespace {

bool IsFailure(int32_t status) {
  return (status >= kFirstServerStatus && status <= kLastServerStatus) ||
         (status >= kFirstClientCode && status <= kLastClientCode);
}

}  // namespace

RdmExtPackage::RdmExtPackage(int32_t handler, const std::string& name) : handler_(handler), name_(name) {
  ServerStatus(VOK_SERVER(pfOpenExtPackage)(handler_, name_.c_str())).Require();
}

RdmExtPackage::~RdmExtPackage() {
  if (SrvFunctions.pfCloseExtPackage != nullptr) SrvFunctions.pfCloseExtPackage(handler_, name_.c_str());
}

int32_t RdmExtPackage::CallExtFnc(const std::string& function, const void* input, int32_t length) {
  if (input != nullptr && length == 0) {
    throw DbDescError(kInvalidArgument, ThrowLocation::Here(), StrVector("RdmExtPackage::CallExtFnc"));
  }

  void* data = nullptr;
  const int32_t status =
      VOK_SERVER(pfCallExtFnc)(handler_, name_.c_str(), function.c_str(), input, &data, &length);
  if (IsFailure(status)) {
    const ServerBlock unwanted(data, 0);  // A function may give a block even so.
    throw DbDescError(status, ThrowLocation::Here(), {});
  }

  ServerBlock block(data, length);
  SetResultSize(block.Length());
  std::copy_n(block.Data(), block.Length(), result_.begin());
  if (block.Data() != nullptr) block.Release();
  return kSuccess;
}

void RdmExtPackage::SetResultSize(int32_t size) {
  result_ = std::vector<uint8_t>();
  try {
    result_.resize(static_cast<size_t>(size));
  } catch (const std::exception&) {  // No memory, or a negative size.
    throw DbDescError(kOutOfMemory, ThrowLocation::Here(), {});
  }
}
