#include "VokUtils/IntegerText.h"

#include <charconv>
#include <type_traits>
#include <utility>

namespace {

template <class Integer>
char* WriteDigits(Integer value, char* buffer, int radix) {
  char* const last = buffer + kIntegerTextSize - 1;
  if (radix == 10) {
    std::to_chars(buffer, last, value);
  } else if (radix >= 2 && radix <= 36) {
    std::to_chars(buffer, last, static_cast<std::make_unsigned_t<Integer>>(value), radix);
  }
  return buffer;
}

}  // namespace

std::string ToString(int value, int radix) { return NumToString(value, radix, WriteDigits); }

std::string ToString(unsigned value, int radix) { return NumToString(value, radix, WriteDigits); }

std::string ToString(long value, int radix) {
  return std::in_range<int>(value) ? ToString(static_cast<int>(value), radix)
                                   : ToString(static_cast<long long>(value), radix);
}

std::string ToString(unsigned long value, int radix) { return NumToString(value, radix, WriteDigits); }

std::string ToString(long long value, int radix) { return NumToString(value, radix, WriteDigits); }

std::string ToString(unsigned long long value, int radix) { return NumToString(value, radix, WriteDigits); }
