/*
 * Converts packed date values to and from std::tm, time_t, FILETIME and SYSTEMTIME, without
 * applying any time zone. Between time_t and a value the path leads through std::tm: UtcTm and
 * TmToValue one way, DateTimeValueToTm and TmToTime_t the other. Failures show as a cleared
 * std::tm with false, as kInvalidDateTimeValue or as kNoTime_t. The SYSTEMTIME conversions to and
 * from time_t go through FILETIME and can report a system error.
 */
#include "VokUtils/VokDateWin32/Conversions.h"

#include <algorithm>
#include <chrono>

#include "VokUtils/VokDateWin32/Arithmetic.h"
#include "VokUtils/VokDateWin32/Calendar.h"
#include "VokUtils/VokExceptSys.h"

// The runtime's gmtime and mktime are not used: their ranges differ between platforms, and mktime depends on
// the machine's zone.

namespace {

constexpr int kFirstTmYear = 1900;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kLastSecondOfCalendar = 253402300799;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksUntil1970 = 116444736000000000;
constexpr DateTimeValue kStartOf1970(19700101, 0, /*leapYear=*/false);

// A number beyond 16 bits stays as invalid as it was.
int16_t Component(int64_t number) { return std::clamp<int64_t>(number, INT16_MIN, INT16_MAX); }

// Clears the output, so that a caller who ignores the result finds no old fields.
bool NoTm(std::tm& out) {
  out = {};
  return false;
}

}  // namespace

bool ComponentsToTm(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
                    std::tm& out) {
  // Years before 1900 are refused, although tm_year could hold them as negative numbers.
  if (year < kFirstTmYear) return NoTm(out);
  out = {};
  out.tm_year = year - kFirstTmYear;
  // Months and the day of the year count from 0 in std::tm, while the day of the month counts from
  // 1.
  out.tm_mon = month - 1;
  out.tm_mday = day;
  out.tm_hour = hour;
  out.tm_min = minute;
  out.tm_sec = second;
  out.tm_wday = DayOfWeek(year, month, day);
  out.tm_yday = DayOfYear(year, month, day) - 1;
  return true;
}

bool DateToTm(int16_t year, int16_t month, int16_t day, std::tm& out) {
  return ComponentsToTm(year, month, day, 0, 0, 0, out);
}

bool DateValueToTm(DateValue value, std::tm& out) {
  return DateTimeValueToTm({value.date, 0, value.leap != 0}, out);
}

bool DateTimeValueToTm(DateTimeValue value, std::tm& out) {
  int16_t year, month, day, hour, minute, second;
  // The components have no values until both calls succeed, so nothing may read them before this
  // test.
  if (!GetValueDate(value.datePart, year, month, day) || !GetValueTime(value, hour, minute, second)) {
    return NoTm(out);
  }
  return ComponentsToTm(year, month, day, hour, minute, second, out);
}

DateTimeValue TmToValue(const std::tm& parts) {
  DateTimeValue value;
  // Sums are made in 64 bits and then clamped: a tm_mon of 65536 cut to 16 bits would pass as
  // January. The weekday and the day of the year are not looked at.
  const bool valid =
      SetValueDate(value.datePart, Component(int64_t{parts.tm_year} + kFirstTmYear),
                   Component(int64_t{parts.tm_mon} + 1), Component(parts.tm_mday), /*validate=*/true,
                   /*raise=*/false) &&
      SetValueTime(value, Component(parts.tm_hour), Component(parts.tm_min), Component(parts.tm_sec),
                   /*validate=*/true, /*raise=*/false);
  return valid ? value : kInvalidDateTimeValue;
}

int64_t SecondsNow() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())
      .time_since_epoch()
      .count();
}

bool UtcTm(int64_t time, std::tm& out) {
  if (time < 0 || time > kLastSecondOfCalendar) return NoTm(out);
  DateTimeValue value = kStartOf1970;
  // 90061 seconds make 1 day and 3661 seconds, hence 2 January 1970, 01:01:01. The remainder is
  // less than a day, so adding it to midnight leaves the date alone.
  AddDays(value.datePart, time / kSecondsPerDay);
  AddSeconds(value, time % kSecondsPerDay);
  return DateTimeValueToTm(value, out);
}

time_t TmToTime_t(const std::tm& parts) {
  // Starts from the first of a month, so no shift by years or months can leave a day beyond the
  // month's end.
  DateValue month = kStartOf1970.datePart;
  AddYears(month, Component(int64_t{parts.tm_year} + kFirstTmYear - 1970));
  // Fields outside their usual range are carried and not refused: month 13 of 2024, counted from
  // 0, becomes February 2025.
  AddMonths(month, parts.tm_mon);
  const int64_t days = int64_t{DaysBetween(kStartOf1970.datePart, month)} + parts.tm_mday - 1;
  const int64_t time = ((days * 24 + parts.tm_hour) * 60 + parts.tm_min) * 60 + parts.tm_sec;
  // The result is held to 32 bits even where time_t is wider. The last moment that converts is 19
  // January 2038, 03:14:07; UtcTm takes later ones.
  return time >= 0 && time <= INT32_MAX ? static_cast<time_t>(time) : kNoTime_t;
}

DateTimeValue Time_tToValue(int64_t time) {
  // 0 means null, so the first second of 1970 cannot be told from it and comes back as the null
  // value.
  if (time == 0) return {};
  std::tm parts;
  return UtcTm(time, parts) ? TmToValue(parts) : kInvalidDateTimeValue;
}

time_t DateValueToTime_t(DateValue value) { return DateTimeValueToTime_t({value.date, 0, value.leap != 0}); }

time_t DateTimeValueToTime_t(DateTimeValue value) {
  // Tested first, because the year 0 would otherwise fail in ComponentsToTm and give kNoTime_t.
  if (IsNullDateTime(value)) return 0;
  std::tm parts;
  return DateTimeValueToTm(value, parts) ? TmToTime_t(parts) : kNoTime_t;
}

void Time_tToFileTime(int32_t time, FILETIME& out) {
  // A FILETIME counts ticks of 100 nanoseconds from 1601. The 64-bit constant makes the product 64
  // bits wide; the casts below then split it into low and high halves.
  const int64_t ticks = time * kTicksPerSecond + kTicksUntil1970;
  out = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

time_t FileTimeToTime_t(const FILETIME& fileTime) {
  // The high half is widened before the shift, which would otherwise push it out of 32 bits.
  const uint64_t ticks = uint64_t{fileTime.dwHighDateTime} << 32 | fileTime.dwLowDateTime;
  return static_cast<int32_t>((ticks - kTicksUntil1970) / kTicksPerSecond);
}

bool Time_tToSystemTime(int32_t time, SYSTEMTIME& out, bool raise) {
  FILETIME fileTime;
  Time_tToFileTime(time, fileTime);
  if (FileTimeToSystemTime(&fileTime, &out)) return true;
  // Fetched directly after the failed call, before another system call can replace the error.
  LastSystemError().Report(raise);
  return false;
}

bool SystemTimeToTime_t(const SYSTEMTIME& systemTime, time_t& out, bool raise) {
  FILETIME fileTime;
  if (!SystemTimeToFileTime(&systemTime, &fileTime)) {
    LastSystemError().Report(raise);
    return false;
  }
  // Reached only on success, so a failure leaves the caller's `out` as it was.
  out = FileTimeToTime_t(fileTime);
  return true;
}

SYSTEMTIME ValueToSystemTime(DateTimeValue value) {
  // Zeroed first: the weekday and the milliseconds have no source in the value and stay 0.
  SYSTEMTIME time = {};
  time.wYear = YearPart(value.datePart.date);
  time.wMonth = MonthPart(value.datePart.date);
  time.wDay = DayPart(value.datePart.date);
  time.wHour = YearPart(value.time);
  time.wMinute = MonthPart(value.time);
  time.wSecond = SecondPart(value.time);
  return time;
}

DateTimeValue SystemTimeToValue(const SYSTEMTIME& systemTime) {
  DateTimeValue value;
  // Nothing is validated, so bad fields give an invalid value without any sign. Milliseconds are
  // dropped.
  SetValueDate(value.datePart, systemTime.wYear, systemTime.wMonth, systemTime.wDay, /*validate=*/false,
               /*raise=*/false);
  SetValueTime(value, systemTime.wHour, systemTime.wMinute, systemTime.wSecond, /*validate=*/false,
               /*raise=*/false);
  return value;
}
