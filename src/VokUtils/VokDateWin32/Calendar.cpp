/*
 * Answers calendar questions from the leap year rule and a table of month lengths. Day of the
 * year, day number and weekday build on each other in that order, and DateFromDayOfYear goes the
 * opposite way. Apart from that function, nothing here rejects a bad date.
 */
#include "VokUtils/VokDateWin32/Calendar.h"

#include <algorithm>
#include <chrono>

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokExceptDateTime.h"

bool IsLeapYear(int32_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int16_t DaysInYear(int16_t year) { return YearLength(year, IsLeapYear(year)); }

int16_t YearLength(int16_t /*year*/, bool leap) { return leap ? 366 : 365; }

int16_t DaysInMonth(int16_t year, int16_t month) {
  static constexpr int16_t kLengths[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Also keeps the index inside the table, whose entry 0 is only there to let months count from 1.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month];
}

int16_t DaysInMonthOf(DateValue value) { return DaysInMonth(YearPart(value.date), MonthPart(value.date)); }

int16_t DaysInMonthRange(int16_t year, int16_t firstMonth, int16_t lastMonth) {
  int16_t days = 0;
  // An empty range gives 0, which DayOfYear relies on for January.
  for (int month = firstMonth; month <= lastMonth; ++month) days += DaysInMonth(year, month);
  return days;
}

int16_t ClampDay(DateValue value) { return std::min(DayPart(value.date), DaysInMonthOf(value)); }

int16_t DayOfYear(int16_t year, int16_t month, int16_t day) {
  return DaysInMonthRange(year, 1, month - 1) + day;
}

int16_t DayOfYear(DateValue value) {
  return DayOfYear(YearPart(value.date), MonthPart(value.date), DayPart(value.date));
}

DateValue DateFromDayOfYear(int16_t year, int32_t dayNumber) {
  // The loop below needs this check: past December each month has 0 days, and it would not end.
  if (dayNumber < 1 || dayNumber > DaysInYear(year)) {
    throw VokExceptDateTime(kInvalidDay,
                            StrVector(BoundedFormat(kTextBufferSize, "%d, %d", year, dayNumber)));
  }
  // Day 60 of 2023 loses 31, then 28, and ends as 1 March.
  int16_t month = 1;
  while (dayNumber > DaysInMonth(year, month)) dayNumber -= DaysInMonth(year, month++);
  DateValue value;
  SetValueDate(value, year, month, dayNumber, /*validate=*/false, /*raise=*/false);
  return value;
}

int32_t DaysSince1970(int16_t year, int16_t month, int16_t day) {
  const std::chrono::sys_days newYear = std::chrono::year(year) / 1 / 1;
  // Only 1 January goes through chrono, so an odd month or day still gives a number.
  return static_cast<int32_t>(newYear.time_since_epoch().count()) + DayOfYear(year, month, day) - 1;
}

int16_t DayOfWeek(int16_t year, int16_t month, int16_t day) {
  const std::chrono::sys_days date{std::chrono::days(DaysSince1970(year, month, day))};
  return std::chrono::weekday(date).c_encoding();
}
