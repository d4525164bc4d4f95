#pragma once

#include "VokUtils/VokExceptBaseArg.h"

constexpr int32_t kTargetExists = 704;
constexpr int32_t kPathMissing = 705;
constexpr int32_t kNotEnoughSpace = 706;
constexpr int32_t kDirNotWritable = 707;
constexpr int32_t kCannotDeleteFile = 708;
constexpr int32_t kCannotCreateDir = 709;
constexpr int32_t kCannotRemoveDir = 710;
constexpr int32_t kSourceIsNoDirectory = 711;
constexpr int32_t kSourceIsDirectory = 712;
constexpr int32_t kInvalidPath = 714;

// The exception of the file utilities, which raise it without a location.
class VokFileExcept : public VokExceptBaseArg {
 public:
  VokFileExcept(int32_t code, const StrVector& args) : VokExceptBaseArg(code, args) {}
  VokFileExcept(int32_t code, ThrowLocation location, const StrVector& args)
      : VokExceptBaseArg(code, std::move(location), args) {}

  CodeRange OwnCodeRange() const override { return {700, 749}; }
  uint16_t OwnResourceBase() const override { return 20700; }
};
