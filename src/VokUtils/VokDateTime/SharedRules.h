#pragma once

// What VokDate and VokDateTime have in common. For their sources only.

#include <source_location>
#include <string>

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokDateWin32.h"
#include "VokUtils/VokExceptDateTime.h"

namespace vokDate {

// What an object that is not usable gives for a component or a difference.
constexpr int16_t kNoValue = -1;

template <DateShift shift>
void WithDayClamped(DateValue& value, int32_t count) {
  shift(value, count);
  // The record is packed: its field takes no reference.
  int32_t date = value.date;
  SetDayPart(date, ClampDay(value));
  value.date = date;
}

inline bool CanAddMonths(DateValue value, int64_t count) {
  return YearPart(value.date) + count / 12 <= kLastYear;
}

inline bool CanSubMonths(DateValue value, int64_t count) { return YearPart(value.date) >= count / 12; }

inline void AddPeriod(DateValue& value, int32_t period) {
  AddYears(value, YearPart(period));
  AddMonths(value, MonthPart(period));
  AddDays(value, DayPart(period));
}

inline void SubPeriod(DateValue& value, int32_t period) {
  SubYears(value, YearPart(period));
  SubMonths(value, MonthPart(period));
  SubDays(value, DayPart(period));
}

// The default date format, for components that may be anything: FormatDate would give "" for most bad ones.
inline std::string DateArgument(int16_t year, int16_t month, int16_t day) {
  return BoundedFormat(kTextBufferSize, "%04d.%02d.%02d.", year, month, day);
}

inline void RequireUsable(bool usable, DateValue value,
                          std::source_location where = std::source_location::current()) {
  if (!usable) throw VokExceptDateTime(kInvalidDateTime, ThrowLocation::Here(where), StrVector(value.date));
}

}  // namespace vokDate
