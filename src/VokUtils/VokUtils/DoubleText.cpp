/*
 * Converts doubles to plain decimal text and back, and moves decimal text into and out of exponent
 * form. Formatting runs in stages: the value is printed with a limited number of significant
 * digits, FromScientific removes an exponent if there is one, and FixDecimals pads or cuts the
 * fraction. Parsing goes the other way, swapping the caller's decimal character for the runtime's
 * before strtod reads the text. The locale overloads only look up a decimal character and pass it
 * on.
 */
#include "VokUtils/VokUtils/DoubleText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokExceptBaseArg.h"
#include "VokUtils/VokUtils/CharClass.h"
#include "VokUtils/VokUtils/Edit.h"
#include "VokUtils/VokUtils/IntegerParsing.h"
#include "VokUtils/VokUtils/NumFormat.h"

namespace {

constexpr size_t npos = std::string::npos;

char DecimalOf(const std::locale& locale, bool monetary) {
  const NumFormatInfo& format = GetNumFormat(&locale, "");
  return (monetary ? format.monetary : format.numeric).decimal;
}

// 0 for a magnitude below 1.
int IntegerDigits(double value) {
  if (std::abs(value) < 1) return 0;
  // Room for the 309 integer digits of the largest double. The value has no sign here, and
  // to_chars writes no terminator.
  char digits[DBL_MAX_10_EXP + 1];
  // Truncating first matters, because printing 9.7 without decimals would round it to "10" and
  // count two digits instead of one.
  const auto written =
      std::to_chars(digits, std::end(digits), std::trunc(std::abs(value)), std::chars_format::fixed, 0);
  return static_cast<int>(written.ptr - digits);
}

int SignificantDigits(double value, int32_t decimals) {
  if (decimals == kAllDigits) return DBL_DIG;
  // The general format counts significant digits, not places, so the integer digits are added:
  // 123.456 with 2 decimals needs 5 and prints as 123.46. The sum is 64-bit so that a huge
  // `decimals` cannot overflow before the check.
  const int64_t digits = int64_t{decimals} + IntegerDigits(value);
  if (digits > DBL_DIG) {
    throw VokExceptBaseArg(kAboveUpperBound, ThrowLocation::Here(),
                           StrVector("ToString (Radix > DBL_DIG)") << digits << DBL_DIG);
  }
  constexpr int kPrintfDefault = 6;
  // printf treats a negative precision as absent and then uses 6. A request of -5 decimals for 123
  // gives -2 and so ends here as 6.
  return digits >= 0 ? static_cast<int>(digits) : kPrintfDefault;
}

// An unsigned number without its decimal character.
struct Digits {
  std::string all;
  // Where the decimal character stood: 2 for "12.5", whose `all` is "125".
  int64_t integerCount;
};

// Nothing unless the text is digits, or digits on both sides of one decimal character.
std::optional<Digits> ReadDigits(std::string text, char decimalChar, const std::locale* locale) {
  const size_t point = text.find(decimalChar);
  // IsDigit refuses an empty range, so "", ".5" and "5." all fail. A second decimal character
  // fails as well, as it is no digit. Without a decimal character `point` is npos and the first
  // test covers the whole text.
  if (!IsDigit(text, 0, point, locale) || (point != npos && !IsDigit(text, point + 1, npos, locale))) {
    return {};
  }
  if (point != npos) text.erase(point, 1);
  return Digits{text, static_cast<int64_t>(std::min(point, text.size()))};
}

}  // namespace

std::string ToString(double value, int32_t decimals, char decimalChar) {
  if (std::isinf(value)) {
    throw VokExceptBaseArg(value > 0 ? kAboveUpperBound : kBelowLowerBound, ThrowLocation::Here(), {});
  }
  // isnormal is false for zero too, so a negative zero becomes a plain 0 and prints no minus sign.
  if (!std::isnormal(value)) value = 0;

  // This is "%.*g", but always with a '.': the runtime's locale need not be the one that the caller goes by.
  char buffer[kTextBufferSize];
  char* const end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general,
                                  SignificantDigits(value, decimals))
                        .ptr;
  // Must precede FromScientific, which looks for the caller's decimal character.
  std::replace(buffer, end, '.', decimalChar);
  // The general format switches to an exponent for very large and very small values: 1e20 arrives
  // as "1e+20" and leaves as a 1 with twenty zeros.
  return FixDecimals(FromScientific({buffer, end}, decimalChar, nullptr), decimals, decimalChar);
}

std::string ToString(double value, int32_t decimals, const std::locale& locale, bool monetary) {
  return ToString(value, decimals, DecimalOf(locale, monetary));
}

std::string ToString(double value, int32_t decimals) {
  return ToString(value, decimals, std::locale(), /*monetary=*/false);
}

std::string FixDecimals(const std::string& text, int32_t decimals, char decimalChar) {
  // Going through c_str() ends the search at the first NUL.
  const size_t point = std::string_view(text.c_str()).find(decimalChar);
  if (decimals <= 0) return decimals == 0 || point + 1 == text.size() ? text.substr(0, point) : text;

  std::string fixed = point != npos ? text : text + decimalChar;
  // The wanted length is the integer part, the decimal character and the places. "1.5" with 3
  // gives 1 + 1 + 3 = 5, so "1.500"; "12" with 2 gives "12.00". The max keeps a longer fraction
  // whole.
  fixed.resize(std::max(fixed.size(), std::min(point, text.size()) + 1 + decimals), '0');
  return fixed;
}

std::string FixDecimals(const std::string& text, int32_t decimals, const std::locale& locale, bool monetary) {
  return FixDecimals(text, decimals, DecimalOf(locale, monetary));
}

std::string FixDecimals(const std::string& text, int32_t decimals) {
  return FixDecimals(text, decimals, std::locale(), /*monetary=*/true);
}

double StrToDouble(const std::string& text, const std::string& decimalChar) {
  int16_t used;
  return StrToDouble(text, used, decimalChar);
}

double StrToDouble(const std::string& text, const std::locale& locale, bool monetary) {
  return StrToDouble(text, std::string(1, DecimalOf(locale, monetary)));
}

double StrToDouble(const std::string& text, bool monetary) {
  return StrToDouble(text, std::locale(), monetary);
}

double StrToDouble(const std::string& text, int16_t& used, const std::string& decimalChar) {
  // strtod follows the runtime's locale, so the number has to carry that locale's decimal point.
  const std::string point = std::localeconv()->decimal_point;
  std::string number = ReplaceAll(text, decimalChar, point, 0, npos);
  // Unlike the Windows runtime, the compiler's strtod would also read "0x10", and the start of "info" or
  // "nano".
  number.resize(std::min(number.find_first_of("xXiInN"), number.size()));
  char* end;
  const double value = std::strtod(number.c_str(), &end);
  // When no number starts the text, strtod leaves `end` at the beginning, so both `used` and the
  // result are 0.
  used = static_cast<int16_t>(end - number.c_str());
  return value;
}

double StrToDouble(const std::string& text, int16_t& used, const std::locale& locale, bool monetary) {
  return StrToDouble(text, used, std::string(1, DecimalOf(locale, monetary)));
}

double StrToDouble(const std::string& text, int16_t& used, bool monetary) {
  return StrToDouble(text, used, std::locale(), monetary);
}

std::string ToScientific(const std::string& text, char decimalChar, const std::locale* locale) {
  if (text.find_first_of("eE") != npos) return text;
  auto digits = ReadDigits(text, decimalChar, locale);
  if (!digits) throw VokExceptBaseArg(kInvalidValue, ThrowLocation::Here(), StrVector(text));

  // This digit is not a zero, so TrimRight below cannot remove it and substr(first) stays within
  // the text.
  const size_t first = digits->all.find_first_not_of('0');
  if (first == npos) return "0.0e+0";
  // Only a whole number loses its trailing zeros.
  std::string mantissa =
      (text.find(decimalChar) == npos ? TrimRight(digits->all, '0') : digits->all).substr(first);
  mantissa.insert(1, 1, decimalChar);
  // "1200" has 4 integer digits and no leading zero, giving 3 and "1.2e+3". "0.0012" has the
  // digits "00012" with one before the point and three leading zeros, giving 1 - 1 - 3 = -3 and
  // "1.2e-3".
  const int64_t exponent = digits->integerCount - 1 - static_cast<int64_t>(first);
  // A negative exponent brings its own '-', so only the '+' is added here.
  return mantissa + (exponent < 0 ? "e" : "e+") + ToString(exponent, 10);
}

std::string ToScientific(const std::string& text, const std::locale& locale, bool monetary) {
  return ToScientific(text, DecimalOf(locale, monetary), nullptr);
}

std::string FromScientific(const std::string& text, char decimalChar, const std::locale* locale) {
  const size_t mark = text.find_first_of("eE");
  if (mark == npos) return text;
  const size_t signLength = text[0] == '-' ? 1 : 0;
  const auto digits = ReadDigits(text.substr(signLength, mark - signLength), decimalChar, locale);
  // The exponent's sign is optional. It is skipped only for the digit test; Atol starts at the
  // sign so that it counts.
  const size_t exponentDigits = IsPunct(text, mark + 1, 1, locale) ? mark + 2 : mark + 1;
  if (!digits || !IsDigit(text, exponentDigits, npos, locale)) {
    throw VokExceptBaseArg(kInvalidValue, ThrowLocation::Here(), StrVector(text));
  }

  std::string plain = digits->all;
  // The decimal character's new place among the digits; it may lie before or beyond them.
  int64_t point = digits->integerCount + Atol(&text[mark + 1]);
  if (point < 1) {
    // Adds enough zeros to leave one before the decimal character. "1.5e-2" has the digits "15"
    // and point -1, so two zeros make "0015" and the result is "0.015".
    plain.insert(0, static_cast<size_t>(1 - point), '0');
    point = 1;
  }
  if (point < std::ssize(plain)) {
    plain.insert(static_cast<size_t>(point), 1, decimalChar);
  } else {
    // The number is whole, so zeros fill it up and no decimal character is added: "1.5e+3" has
    // point 4 and becomes "1500".
    plain.resize(static_cast<size_t>(point), '0');
  }
  return text.substr(0, signLength) + plain;
}

std::string FromScientific(const std::string& text, const std::locale& locale, bool monetary) {
  return FromScientific(text, DecimalOf(locale, monetary), nullptr);
}
