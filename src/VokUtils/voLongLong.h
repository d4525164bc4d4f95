#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <utility>

// An unsigned 64-bit integer that never wraps: an operation whose result does not fit raises kValueTooLarge
// and leaves the value as it was. A built-in integer of any type counts by its value, on every platform.
class voLongLong {
 public:
  voLongLong() : voLongLong(0, 0) {}
  voLongLong(uint32_t lo, uint32_t hi) : value_(uint64_t{hi} << 32 | lo) { InitLimits(); }
  voLongLong(std::integral auto value) : voLongLong() { *this = value; }

  voLongLong& operator=(std::integral auto value) {
    if (std::cmp_less(value, min_)) RaiseNegative(value);
    value_ = value;
    return *this;
  }

  uint32_t Lo() const { return static_cast<uint32_t>(value_); }
  uint32_t Hi() const { return static_cast<uint32_t>(value_ >> 32); }
  uint32_t ToULong() const;
  int32_t ToLong() const;

  // The limits of each word, which are always those of 32 bits.
  void InitLimits();
  uint32_t Min() const { return min_; }
  uint32_t Max() const { return max_; }

  voLongLong& operator+=(const voLongLong& other);
  voLongLong& operator-=(const voLongLong& other);
  voLongLong& operator+=(std::integral auto value) {
    return std::cmp_less(value, 0) ? Subtract(0 - static_cast<uint64_t>(value)) : Add(value);
  }
  voLongLong& operator-=(std::integral auto value) {
    return std::cmp_less(value, 0) ? Add(0 - static_cast<uint64_t>(value)) : Subtract(value);
  }

  friend voLongLong operator+(voLongLong left, const voLongLong& right) { return left += right; }
  friend voLongLong operator-(voLongLong left, const voLongLong& right) { return left -= right; }
  friend voLongLong operator+(voLongLong left, std::integral auto right) { return left += right; }
  friend voLongLong operator-(voLongLong left, std::integral auto right) { return left -= right; }

  bool operator==(const voLongLong& other) const { return value_ == other.value_; }
  std::strong_ordering operator<=>(const voLongLong& other) const { return value_ <=> other.value_; }
  bool operator==(std::integral auto value) const { return std::cmp_equal(value_, value); }
  std::strong_ordering operator<=>(std::integral auto value) const {
    return std::cmp_less(value, 0) ? std::strong_ordering::greater : value_ <=> static_cast<uint64_t>(value);
  }

 private:
  voLongLong& Add(uint64_t amount);
  voLongLong& Subtract(uint64_t amount);
  [[noreturn]] void RaiseNegative(int64_t value) const;

  uint64_t value_;
  uint32_t min_;
  uint32_t max_;
};
