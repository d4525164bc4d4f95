#pragma once

#include <cstdint>

#include "VokUtils/VokDateWin32/Values.h"

using DateShift = void (*)(DateValue& value, int32_t count);
using TimeShift = void (*)(DateTimeValue& value, int32_t count);

// A negative count goes the other way. Nothing is validated: a result may lie outside the years 1 to 9999,
// and is then invalid however far outside it lies.
//
// Years and months leave the day alone, even beyond the month's end. AddDays carries such a day into the next
// month, also with a count of 0; SubDays does not.
void AddYears(DateValue& value, int32_t count);
void AddMonths(DateValue& value, int32_t count);
void AddDays(DateValue& value, int32_t count);
void AddHours(DateTimeValue& value, int32_t count);
void AddMinutes(DateTimeValue& value, int32_t count);
void AddSeconds(DateTimeValue& value, int32_t count);

void SubYears(DateValue& value, int32_t count);
void SubMonths(DateValue& value, int32_t count);
void SubDays(DateValue& value, int32_t count);
void SubHours(DateTimeValue& value, int32_t count);
void SubMinutes(DateTimeValue& value, int32_t count);
void SubSeconds(DateTimeValue& value, int32_t count);

inline void IncYears(DateValue& value, int32_t count) { AddYears(value, count); }
inline void IncMonths(DateValue& value, int32_t count) { AddMonths(value, count); }
inline void IncDays(DateValue& value, int32_t count) { AddDays(value, count); }
inline void IncHours(DateTimeValue& value, int32_t count) { AddHours(value, count); }
inline void IncMinutes(DateTimeValue& value, int32_t count) { AddMinutes(value, count); }
inline void IncSeconds(DateTimeValue& value, int32_t count) { AddSeconds(value, count); }

inline void DecYears(DateValue& value, int32_t count) { SubYears(value, count); }
inline void DecMonths(DateValue& value, int32_t count) { SubMonths(value, count); }
inline void DecDays(DateValue& value, int32_t count) { SubDays(value, count); }
inline void DecHours(DateTimeValue& value, int32_t count) { SubHours(value, count); }
inline void DecMinutes(DateTimeValue& value, int32_t count) { SubMinutes(value, count); }
inline void DecSeconds(DateTimeValue& value, int32_t count) { SubSeconds(value, count); }

// The boundaries of the unit that lie between the two: from 23:59:59 to midnight is a second, a minute and an
// hour. Negative when `from` is the later one; the nearest value that fits when 32 bits are too few.
int32_t YearsBetween(DateValue from, DateValue to);
int32_t MonthsBetween(DateValue from, DateValue to);
int32_t DaysBetween(DateValue from, DateValue to);
int32_t HoursBetween(DateTimeValue from, DateTimeValue to);
int32_t MinutesBetween(DateTimeValue from, DateTimeValue to);
int32_t SecondsBetween(DateTimeValue from, DateTimeValue to);

inline int32_t YearDiff(DateValue from, DateValue to) { return YearsBetween(from, to); }
inline int32_t MonthDiff(DateValue from, DateValue to) { return MonthsBetween(from, to); }
inline int32_t DayDiff(DateValue from, DateValue to) { return DaysBetween(from, to); }
inline int32_t HourDiff(DateTimeValue from, DateTimeValue to) { return HoursBetween(from, to); }
inline int32_t MinuteDiff(DateTimeValue from, DateTimeValue to) { return MinutesBetween(from, to); }
inline int32_t SecondDiff(DateTimeValue from, DateTimeValue to) { return SecondsBetween(from, to); }
