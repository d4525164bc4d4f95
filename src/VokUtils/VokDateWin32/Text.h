#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "VokUtils/VokDateWin32/Values.h"

// Matches the text to the format by position: %Y takes four digits, and %y (1936 to 2035), %m, %d, %H, %M and
// %S two. Anything else skips one character without comparing it. Fields that are not reached keep their
// values, and nothing is validated. `raise` concerns only a null text or format (kInvalidDateTime).
bool ParseDateTime(const char* text, const char* format, int16_t& year, int16_t& month, int16_t& day,
                   int16_t& hour, int16_t& minute, int16_t& second, bool raise);
bool ParseDate(const char* text, const char* format, int16_t& year, int16_t& month, int16_t& day, bool raise);
// False, with `out` unchanged, for more than ten digits and for a number that does not fit.
bool ParseField(const char* text, size_t count, int16_t& out);
bool AllDigits(const char* text, size_t count);

// strftime with the directives that the Windows runtime has, those of C89. The result is "" for any other
// directive, for one whose field is out of range, and when it would be longer than 258 characters.
std::string FormatTm(const std::tm& parts, const std::string& format);

// "" for what cannot become a broken-down time.
std::string FormatDateValue(DateValue value, const std::string& format);
std::string FormatDateTimeValue(DateTimeValue value, const std::string& format);
// A null format gives "".
std::string FormatDateTimeValue(DateTimeValue value, const char* format);
std::string FormatComponents(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                             int16_t second, const std::string& format);
std::string FormatDate(int16_t year, int16_t month, int16_t day, const std::string& format);

// Replaces the tokens of a table in one pass; where several match, the first entry wins. An empty token never
// matches. `token` and `replacement` select an entry's two texts, as &Entry::token does.
std::string TranslateTokens(const std::string& text, const auto& table, auto token, auto replacement) {
  std::string result;
  for (std::string_view rest = text; !rest.empty();) {
    const auto entry = std::ranges::find_if(
        table, [&](std::string_view candidate) { return !candidate.empty() && rest.starts_with(candidate); },
        token);
    if (entry == std::ranges::end(table)) {
      result += rest.front();
      rest.remove_prefix(1);
    } else {
      result += std::invoke(replacement, *entry);
      rest.remove_prefix(std::string_view(std::invoke(token, *entry)).size());
    }
  }
  return result;
}
