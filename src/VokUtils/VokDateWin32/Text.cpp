/*
 * Reads dates and times out of text, and writes them as text, by patterns of percent directives.
 * Parsing walks text and format side by side, and stores each field in the caller's variable as
 * soon as it is read. Formatting first turns its input into a std::tm through the conversions;
 * FormatTm then checks each directive against that structure before strftime sees it.
 */
#include "VokUtils/VokDateWin32/Text.h"

#include <charconv>
#include <cstring>

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokDateWin32/Conversions.h"
#include "VokUtils/VokExceptDateTime.h"

namespace {

constexpr size_t kLongestField = 10;
constexpr int16_t kFirstShortYearOf1900s = 36;

// Beyond this, one runtime prints something, another fails, and a third ends the process.
bool CanFormat(char directive, const std::tm& parts) {
  // A directive stands in the row of each field it depends on, and must pass them all: %U needs
  // both the weekday and the day of the year. The year counts from 1900, so its bounds are 0 and
  // 8099.
  const struct {
    std::string_view directives;
    int value;
    int least;
    int greatest;
  } fields[] = {
      {"cxyY", parts.tm_year, 0, kLastYear - 1900},
      {"cxbBm", parts.tm_mon, 0, 11},
      {"cxd", parts.tm_mday, 1, 31},
      {"cXHIp", parts.tm_hour, 0, 23},
      {"cXM", parts.tm_min, 0, 59},
      {"cXS", parts.tm_sec, 0, 59},
      {"cxaAUwW", parts.tm_wday, 0, 6},
      {"jUW", parts.tm_yday, 0, 365},
  };
  bool known = directive == '%' || directive == 'z' || directive == 'Z';
  for (const auto& field : fields) {
    if (field.directives.find(directive) == std::string_view::npos) continue;
    if (field.value < field.least || field.value > field.greatest) return false;
    known = true;
  }
  return known;
}

}  // namespace

bool ParseDateTime(const char* text, const char* format, int16_t& year, int16_t& month, int16_t& day,
                   int16_t& hour, int16_t& minute, int16_t& second, bool raise) {
  if (text == nullptr || format == nullptr) {
    if (raise) throw VokExceptDateTime(kInvalidDateTime, {});
    return false;
  }
  constexpr std::string_view kDirectives = "YymdHMS";
  int16_t* const fields[] = {&year, &year, &month, &day, &hour, &minute, &second};

  const size_t length = std::strlen(text);
  size_t position = 0;
  // `position` moves on by the literal characters between directives, then by the digits read.
  // With "%d.%m.%Y" the fields start at 0, 3 and 6. Text left over after the last directive is not
  // looked at.
  for (const char* percent; (percent = std::strchr(format, '%')) != nullptr; format = percent + 2) {
    position += percent - format;
    const char directive = percent[1];
    if (position >= length || directive == '\0') return false;

    const size_t field = kDirectives.find(directive);
    if (field == std::string_view::npos) {
      ++position;
      continue;
    }
    const size_t digits = directive == 'Y' ? 4 : 2;
    // A failure here leaves the fields read earlier already overwritten. Text that ends within a
    // field fails too, as its terminating null is not a digit.
    if (!ParseField(text + position, digits, *fields[field])) return false;
    // 35 becomes 2035, and 36 becomes 1936.
    if (directive == 'y') year += year < kFirstShortYearOf1900s ? 2000 : 1900;
    position += digits;
  }
  return true;
}

bool ParseDate(const char* text, const char* format, int16_t& year, int16_t& month, int16_t& day,
               bool raise) {
  int16_t discarded = 0;
  return ParseDateTime(text, format, year, month, day, discarded, discarded, discarded, raise);
}

bool ParseField(const char* text, size_t count, int16_t& out) {
  if (count > kLongestField || !AllDigits(text, count)) return false;
  int16_t number = 0;
  // The digits are known to be good, so this catches numbers too large for 16 bits: 32767 passes,
  // 32768 does not.
  if (std::from_chars(text, text + count, number).ec == std::errc::result_out_of_range) return false;
  out = number;
  return true;
}

bool AllDigits(const char* text, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

std::string FormatTm(const std::tm& parts, const std::string& format) {
  for (const char* next = format.c_str(); (next = std::strchr(next, '%')) != nullptr; ++next) {
    if (*++next == '#') ++next;  // The Windows runtime's flag for the other form of a field.
    // A percent sign at the very end brings `next` to the terminating null, which is no known
    // directive. Returning here also keeps the loop from stepping past the end.
    if (!CanFormat(*next, parts)) return "";
  }
  char buffer[kTextBufferSize] = {};
  // strftime gives 0 when the result does not fit, and the length then makes the string empty,
  // whatever the buffer holds.
  return {buffer, std::strftime(buffer, sizeof buffer - 1, format.c_str(), &parts)};
}

std::string FormatDateValue(DateValue value, const std::string& format) {
  std::tm parts;
  return DateValueToTm(value, parts) ? FormatTm(parts, format) : "";
}

std::string FormatDateTimeValue(DateTimeValue value, const std::string& format) {
  std::tm parts;
  return DateTimeValueToTm(value, parts) ? FormatTm(parts, format) : "";
}

std::string FormatDateTimeValue(DateTimeValue value, const char* format) {
  // The explicit std::string selects the other overload; passing the pointer on would call this
  // function again.
  return format != nullptr ? FormatDateTimeValue(value, std::string(format)) : "";
}

std::string FormatComponents(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                             int16_t second, const std::string& format) {
  std::tm parts;
  return ComponentsToTm(year, month, day, hour, minute, second, parts) ? FormatTm(parts, format) : "";
}

std::string FormatDate(int16_t year, int16_t month, int16_t day, const std::string& format) {
  return FormatComponents(year, month, day, 0, 0, 0, format);
}
