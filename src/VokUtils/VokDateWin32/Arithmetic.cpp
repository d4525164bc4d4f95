/*
 * Does the date and time arithmetic on packed values without validating the results. Years and
 * months are shifted on split components, days through a day number counted from 1970, and hours,
 * minutes and seconds as a count of seconds that hands whole days on to ShiftDays. Additions and
 * subtractions share the same helpers and differ only in the sign of a 64-bit count. The
 * differences subtract the same month, day and second numbers.
 */
#include "VokUtils/VokDateWin32/Arithmetic.h"

#include <algorithm>
#include <chrono>

#include "VokUtils/VokDateWin32/Calendar.h"

namespace {

// A result stops at these years, far outside the calendar, so that it never wraps around to a valid date.
constexpr int16_t kLeastYear = -32767;
constexpr int16_t kGreatestYear = 32767;

// In seconds, and 64 bits wide, so that multiplying a 32-bit count by them cannot overflow.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Rounds down where plain division rounds towards zero: -1 by 12 gives -1, not 0. What is left
// over is then never negative. The divisor must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

int16_t BoundedYear(int64_t year) { return std::clamp<int64_t>(year, kLeastYear, kGreatestYear); }

struct Parts {
  int16_t year;
  int16_t month;
  int16_t day;
};

// Unlike YearPart and its fellows, this also takes apart a date that arithmetic has moved before the year 0.
Parts Split(DateValue value) {
  // Rounding down keeps month and day positive: -8769 gives the year -1 and the rest 1231, which
  // is 31 December.
  const int64_t year = FloorDivide(value.date, 10000);
  const auto rest = static_cast<int32_t>(value.date - year * 10000);
  return {BoundedYear(year), MonthPart(rest), DayPart(rest)};
}

void Join(DateValue& value, int64_t year, int16_t month, int16_t day) {
  SetValueDate(value, BoundedYear(year), month, day, /*validate=*/false, /*raise=*/false);
}

int64_t MonthNumber(DateValue value) {
  const Parts parts = Split(value);
  // Months are counted from 0 here, so that division by 12 gives back the year: January 2024 is
  // 24288.
  return parts.year * 12 + parts.month - 1;
}

int64_t DayNumber(DateValue value) {
  const Parts parts = Split(value);
  return DaysSince1970(parts.year, parts.month, parts.day);
}

int64_t SecondOfDay(DateTimeValue value) {
  return YearPart(value.time) * kHour + MonthPart(value.time) * kMinute + SecondPart(value.time);
}

void ShiftYears(DateValue& value, int64_t count) {
  const Parts parts = Split(value);
  Join(value, parts.year + count, parts.month, parts.day);
}

void ShiftMonths(DateValue& value, int64_t count) {
  if (count == 0) return;  // The null date keeps its month 0.
  // November 2023 is 24286; 3 months on is 24289, which splits into 2024 and 1, hence February
  // 2024.
  const int64_t number = MonthNumber(value) + count;
  const int64_t year = FloorDivide(number, 12);
  Join(value, year, number - year * 12 + 1, Split(value).day);
}

void ShiftDays(DateValue& value, int64_t count) {
  const Parts parts = Split(value);
  const int64_t day = parts.day + count;
  // A day that stays in its month needs no day number. Going forward, a day already beyond the
  // month's end fails this test even with a count of 0, and is carried over below. The null date
  // with a count of 0 passes, as month 0 has 0 days, and stays null.
  if (count < 0 ? day >= 1 : day <= DaysInMonth(parts.year, parts.month)) {
    return Join(value, parts.year, parts.month, day);
  }
  // The limits are also those of std::chrono::year, so the conversion below stays within its
  // range.
  const int64_t number = std::clamp<int64_t>(DayNumber(value) + count, DaysSince1970(kLeastYear, 1, 1),
                                             DaysSince1970(kGreatestYear, 12, 31));
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(number))};
  Join(value, int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void ShiftSeconds(DateTimeValue& value, int64_t count) {
  const int64_t total = SecondOfDay(value) + count;
  // 20 seconds before 00:00:10 makes a total of -10: one day back, and second 86390, which is
  // 23:59:50.
  const int64_t days = FloorDivide(total, kDay);
  // Without this test a shift within the day would still carry a day beyond the month's end.
  if (days != 0) ShiftDays(value.datePart, days);
  const int64_t second = total - days * kDay;
  SetValueTime(value, second / kHour, second % kHour / kMinute, second % kMinute, /*validate=*/false,
               /*raise=*/false);
}

int32_t TimeUnitsBetween(DateTimeValue from, DateTimeValue to, int64_t unit) {
  // Each time is cut to whole units before subtracting, so boundaries are counted and not elapsed
  // time: from 10:59 to 11:01 is one hour, from 10:01 to 10:59 none.
  const int64_t units = DaysBetween(from.datePart, to.datePart) * (kDay / unit) + SecondOfDay(to) / unit -
                        SecondOfDay(from) / unit;
  return std::clamp<int64_t>(units, INT32_MIN, INT32_MAX);
}

}  // namespace

void AddYears(DateValue& value, int32_t count) { ShiftYears(value, count); }
void AddMonths(DateValue& value, int32_t count) { ShiftMonths(value, count); }
void AddDays(DateValue& value, int32_t count) { ShiftDays(value, count); }
void AddHours(DateTimeValue& value, int32_t count) { ShiftSeconds(value, count * kHour); }
void AddMinutes(DateTimeValue& value, int32_t count) { ShiftSeconds(value, count * kMinute); }
void AddSeconds(DateTimeValue& value, int32_t count) { ShiftSeconds(value, count); }

// Widened before the sign changes, as the negative of INT32_MIN does not fit in 32 bits.
void SubYears(DateValue& value, int32_t count) { ShiftYears(value, -int64_t{count}); }
void SubMonths(DateValue& value, int32_t count) { ShiftMonths(value, -int64_t{count}); }
void SubDays(DateValue& value, int32_t count) {
  // A count of 0 would take the forward branch of ShiftDays and carry a day beyond the month's
  // end.
  if (count != 0) ShiftDays(value, -int64_t{count});
}
void SubHours(DateTimeValue& value, int32_t count) { ShiftSeconds(value, count * -kHour); }
void SubMinutes(DateTimeValue& value, int32_t count) { ShiftSeconds(value, count * -kMinute); }
void SubSeconds(DateTimeValue& value, int32_t count) { ShiftSeconds(value, -int64_t{count}); }

int32_t YearsBetween(DateValue from, DateValue to) { return Split(to).year - Split(from).year; }
int32_t MonthsBetween(DateValue from, DateValue to) { return MonthNumber(to) - MonthNumber(from); }
// The bounded years keep this difference within 32 bits.
int32_t DaysBetween(DateValue from, DateValue to) { return DayNumber(to) - DayNumber(from); }
int32_t HoursBetween(DateTimeValue from, DateTimeValue to) { return TimeUnitsBetween(from, to, kHour); }
int32_t MinutesBetween(DateTimeValue from, DateTimeValue to) { return TimeUnitsBetween(from, to, kMinute); }
int32_t SecondsBetween(DateTimeValue from, DateTimeValue to) { return TimeUnitsBetween(from, to, 1); }
