#pragma once

#include <cstdint>
#include <locale>
#include <string>

// Doubles as plain decimal text, never in exponent form. The decimal character is given, or is the numeric or
// monetary one of a locale (GetNumFormat); the forms without either use the global locale.

// In place of a number of decimal places: up to 15 significant digits.
constexpr int32_t kAllDigits = -1;

// Rounds to `decimals` significant digits more than the integer part has, so a value below 0.1 may keep more
// places than asked for. A NaN and a subnormal value count as 0. An infinity, or more than 15 significant
// digits, raises VokExceptBaseArg.
std::string ToString(double value, int32_t decimals, char decimalChar);
std::string ToString(double value, int32_t decimals, const std::locale& locale, bool monetary);
std::string ToString(double value, int32_t decimals);  // Numeric.

// Pads with zeros to at least that many places, and never rounds: 0 cuts off the fraction, and a negative
// number only a decimal character that ends the text.
std::string FixDecimals(const std::string& text, int32_t decimals, char decimalChar);
std::string FixDecimals(const std::string& text, int32_t decimals, const std::locale& locale, bool monetary);
std::string FixDecimals(const std::string& text, int32_t decimals);  // Monetary.

// The decimal number, with or without an exponent, that starts the text; 0 when none does. The C runtime's
// own decimal point is understood as well. `used` receives the number of characters read.
double StrToDouble(const std::string& text, const std::string& decimalChar);
double StrToDouble(const std::string& text, const std::locale& locale, bool monetary);
double StrToDouble(const std::string& text, bool monetary);
double StrToDouble(const std::string& text, int16_t& used, const std::string& decimalChar);
double StrToDouble(const std::string& text, int16_t& used, const std::locale& locale, bool monetary);
double StrToDouble(const std::string& text, int16_t& used, bool monetary);

// Without these a literal such as "," or ',' would be taken for the flag.
double StrToDouble(const std::string& text, char decimalChar) = delete;
double StrToDouble(const std::string& text, int16_t& used, char decimalChar) = delete;
inline double StrToDouble(const std::string& text, const char* decimalChar) {
  return StrToDouble(text, std::string(decimalChar));
}
inline double StrToDouble(const std::string& text, int16_t& used, const char* decimalChar) {
  return StrToDouble(text, used, std::string(decimalChar));
}

// "123.45" to "1.2345e+2" and back; only FromScientific takes a sign. A text that is in the wanted form
// already, judged by its having an 'e' or 'E', stays as it is; a malformed one raises VokExceptBaseArg
// kInvalidValue. The locale pointer, which may be null, says what a digit is.
std::string ToScientific(const std::string& text, char decimalChar, const std::locale* locale);
std::string ToScientific(const std::string& text, const std::locale& locale, bool monetary);
std::string FromScientific(const std::string& text, char decimalChar, const std::locale* locale);
std::string FromScientific(const std::string& text, const std::locale& locale, bool monetary);
