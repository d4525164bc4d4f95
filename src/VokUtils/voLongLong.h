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
  voLongLong(uint32_t lo, uint32_t hi) : lo_(lo), hi_(hi) { InitLimits(); }
  voLongLong(std::integral auto value) : voLongLong() { *this = value; }

  voLongLong& operator=(std::integral auto value) {
    if (std::cmp_less(value, min_)) RaiseNegative(value);
    SetValue(static_cast<uint64_t>(value));
    return *this;
  }

  uint32_t Lo() const { return lo_; }
  uint32_t Hi() const { return hi_; }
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

  bool operator==(const voLongLong& other) const { return Value() == other.Value(); }
  std::strong_ordering operator<=>(const voLongLong& other) const { return Value() <=> other.Value(); }
  bool operator==(std::integral auto value) const { return std::cmp_equal(Value(), value); }
  std::strong_ordering operator<=>(std::integral auto value) const {
    return std::cmp_less(value, 0) ? std::strong_ordering::greater : Value() <=> static_cast<uint64_t>(value);
  }

 private:
  voLongLong& Add(uint64_t amount);
  voLongLong& Subtract(uint64_t amount);
  [[noreturn]] void RaiseNegative(int64_t value) const;
  uint64_t Value() const { return uint64_t{hi_} << 32 | lo_; }
  void SetValue(uint64_t value) {
    lo_ = static_cast<uint32_t>(value);
    hi_ = static_cast<uint32_t>(value >> 32);
  }

  // Four 32-bit words, so that the records that hold a value keep their 4-byte alignment.
  uint32_t lo_;
  uint32_t hi_;
  uint32_t min_;
  uint32_t max_;
};

static_assert(sizeof(voLongLong) == 16 && alignof(voLongLong) == 4);
