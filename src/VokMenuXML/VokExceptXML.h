#pragma once

#include <utility>

#include "VokUtils/VokExceptBaseArg.h"

constexpr int32_t kCannotReadDefinition = 750;
constexpr int32_t kNoRootNode = 753;
constexpr int32_t kAttributeMissing = 754;
constexpr int32_t kElementMissing = 755;

// The exception of the importer.
class VokExceptXML : public VokExceptBaseArg {
 public:
  VokExceptXML(int32_t code, const StrVector& args) : VokExceptBaseArg(code, args) {}
  VokExceptXML(int32_t code, ThrowLocation location, const StrVector& args)
      : VokExceptBaseArg(code, std::move(location), args) {}

  CodeRange OwnCodeRange() const override { return {750, 799}; }
  uint16_t OwnResourceBase() const override { return 20750; }
};
