#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A package of named functions on the server, open for as long as the object lives.
class RdmExtPackage {
 public:
  // Raises the server's status when the package does not open.
  RdmExtPackage(int32_t handler, const std::string& name);
  RdmExtPackage(const RdmExtPackage&) = delete;
  RdmExtPackage& operator=(const RdmExtPackage&) = delete;
  ~RdmExtPackage();

  // Replaces the result and returns 0. A status that is a code of DbDescError raises and leaves the result as
  // it was; any other counts as success. The input may be null.
  int32_t CallExtFnc(const std::string& function, const void* input, int32_t length);

  // Null when the result is empty. Valid until the next CallExtFnc or SetResultSize.
  const uint8_t* Result() const { return result_.empty() ? nullptr : result_.data(); }
  int32_t ResultLength() const { return static_cast<int32_t>(result_.size()); }
  // Replaces the result by that many zero bytes; raises kOutOfMemory.
  void SetResultSize(int32_t size);

 private:
  int32_t handler_;
  std::string name_;
  std::vector<uint8_t> result_;
};
