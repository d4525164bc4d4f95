#pragma once

#include <cstdint>

// The codes of the base family.
constexpr int32_t kNoCode = -1;  // The exception was made from a text alone.
constexpr int32_t kSizeMismatch = 3;
constexpr int32_t kInvalidState = 4;
constexpr int32_t kNotProvided = 5;
constexpr int32_t kEntryMissing = 8;
constexpr int32_t kAboveUpperBound = 10;
constexpr int32_t kBelowLowerBound = 11;
constexpr int32_t kValueTooLarge = 12;
constexpr int32_t kInvalidValue = 13;
constexpr int32_t kEntryExists = 15;
constexpr int32_t kDuplicateName = 16;
constexpr int32_t kIndexOutOfRange = 17;
constexpr int32_t kConversionFailed = 18;
