#pragma once

#include "VokUtils/VokExceptBaseArg.h"

constexpr int32_t kTooShortToDecode = 600;

// The exception of the coders.
class VokExceptCript : public VokExceptBaseArg {
 public:
  VokExceptCript(int32_t code, const StrVector& args) : VokExceptBaseArg(code, args) {}
  VokExceptCript(int32_t code, ThrowLocation location, const StrVector& args)
      : VokExceptBaseArg(code, std::move(location), args) {}

  bool IsError() const override { return true; }
  CodeRange OwnCodeRange() const override { return {600, 649}; }
  uint16_t OwnResourceBase() const override { return 20600; }
};
