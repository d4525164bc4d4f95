#pragma once

#include <string>

// An integer in a radix from 2 to 36, with lower-case digits; "" for any other radix. Only radix 10 has a
// sign: the others show the value's bits.
//
// A long counts as 32 bits on every platform, so pass a long long for 64. Where the compiler's long is wider,
// a value that does not fit still keeps all its digits.
std::string ToString(int value, int radix);
std::string ToString(unsigned value, int radix);
std::string ToString(long value, int radix);
std::string ToString(unsigned long value, int radix);
std::string ToString(long long value, int radix);
std::string ToString(unsigned long long value, int radix);

// 64 binary digits and the terminator.
constexpr size_t kIntegerTextSize = 65;

// Runs a routine in the manner of itoa into a zero-filled buffer of kIntegerTextSize bytes.
template <class Integer>
std::string NumToString(Integer value, int radix, char* (*convert)(Integer value, char* buffer, int radix)) {
  char buffer[kIntegerTextSize] = {};
  convert(value, buffer, radix);
  return buffer;
}
