/*
 * Gives date and time failures the codes 650 to 658 and an exception type that puts them in the
 * range 650 to 699 with resource base 20650.
 */
#pragma once

#include "VokUtils/VokExceptBaseArg.h"

constexpr int32_t kDateNumberOutOfRange = 650;
constexpr int32_t kInvalidDateTime = 651;
constexpr int32_t kNoUtcTime = 652;
constexpr int32_t kInvalidYear = 653;
constexpr int32_t kInvalidMonth = 654;
constexpr int32_t kInvalidDay = 655;
constexpr int32_t kInvalidHour = 656;
constexpr int32_t kInvalidMinute = 657;
constexpr int32_t kInvalidSecond = 658;

// The exception of dates and times.
class VokExceptDateTime : public VokExceptBaseArg {
 public:
  VokExceptDateTime(int32_t code, const StrVector& args) : VokExceptBaseArg(code, args) {}
  VokExceptDateTime(int32_t code, ThrowLocation location, const StrVector& args)
      : VokExceptBaseArg(code, std::move(location), args) {}

  // A new code has to fall inside this range, or the override no longer covers it.
  CodeRange OwnCodeRange() const override { return {650, 699}; }
  uint16_t OwnResourceBase() const override { return 20650; }
};
