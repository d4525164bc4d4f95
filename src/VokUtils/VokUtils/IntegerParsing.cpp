#include "VokUtils/VokUtils/IntegerParsing.h"

#include <algorithm>
#include <cctype>

namespace {

struct Number {
  bool negative = false;
  uint32_t wrapped = 0;  // The magnitude modulo 2^32.
  bool overflowed = false;
  int16_t length = 0;  // White space and sign included; 0 without a digit.

  uint32_t WithSign(uint32_t magnitude) const { return negative ? 0 - magnitude : magnitude; }
  uint32_t Wrapped() const { return WithSign(wrapped); }
  uint32_t LimitedTo(uint32_t limit) const { return WithSign(overflowed ? limit : std::min(wrapped, limit)); }
};

// Beyond every radix for a character that is no digit.
uint32_t DigitValue(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  return character >= 'A' && character <= 'F' ? character - 'A' + 10 : UINT32_MAX;
}

Number Read(const char* text, uint32_t radix) {
  Number number;
  const char* next = text;
  // Most texts start with a digit, and need no call of the runtime.
  while (DigitValue(*next) >= radix && std::isspace(static_cast<unsigned char>(*next))) ++next;
  if (*next == '-' || *next == '+') number.negative = *next++ == '-';
  for (uint32_t digit; (digit = DigitValue(*next)) < radix;) {
    const uint64_t value = uint64_t{number.wrapped} * radix + digit;
    number.overflowed |= value > UINT32_MAX;
    number.wrapped = static_cast<uint32_t>(value);
    number.length = static_cast<int16_t>(++next - text);
  }
  return number;
}

}  // namespace

int32_t Atol(const char* text) { return static_cast<int32_t>(Read(text, 10).Wrapped()); }

int32_t HexToInt(const char* text) { return static_cast<int32_t>(Read(text, 16).Wrapped()); }

int32_t OctToInt(const char* text) { return static_cast<int32_t>(Read(text, 8).Wrapped()); }

int32_t StrToLong(const char* text, int16_t& used) {
  const Number number = Read(text, 10);
  used = number.length;
  return static_cast<int32_t>(number.LimitedTo(number.negative ? uint32_t{INT32_MAX} + 1 : INT32_MAX));
}

uint32_t StrToULong(const char* text, int16_t& used) {
  const Number number = Read(text, 10);
  used = number.length;
  return number.LimitedTo(UINT32_MAX);
}
