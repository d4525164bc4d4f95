#pragma once

#include <cstdint>

#include "VokUtils/VokDateWin32/Values.h"

bool IsLeapYear(int32_t year);
int16_t DaysInYear(int16_t year);
int16_t YearLength(int16_t year, bool leap);

// A month outside 1 to 12 has no days.
int16_t DaysInMonth(int16_t year, int16_t month);
int16_t DaysInMonthOf(DateValue value);
// Both months count.
int16_t DaysInMonthRange(int16_t year, int16_t firstMonth, int16_t lastMonth);
// The value's day, or the last of its month when that is earlier.
int16_t ClampDay(DateValue value);

// 1 January is day 1.
int16_t DayOfYear(int16_t year, int16_t month, int16_t day);
int16_t DayOfYear(DateValue value);
// A day outside the year raises kInvalidDay.
DateValue DateFromDayOfYear(int16_t year, int32_t dayNumber);

// A day beyond its month's end counts on into the next month.
int32_t DaysSince1970(int16_t year, int16_t month, int16_t day);
// Sunday is 0.
int16_t DayOfWeek(int16_t year, int16_t month, int16_t day);
