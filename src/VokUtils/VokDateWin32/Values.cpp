/*
 * Packs three components into one decimal number, takes them apart again and validates them. Dates
 * and times share the same layout, so the same helpers serve both. Every component check ends in
 * DateFault or TimeFault, which name the first bad component, and Report turns that into a result
 * or an exception. The forms that take a packed number split it first and then use the component
 * forms.
 */
#include "VokUtils/VokDateWin32/Values.h"

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokDateWin32/Calendar.h"
#include "VokUtils/VokExceptDateTime.h"

namespace {

constexpr int32_t kValid = 0;
constexpr double kLeastNumber = 10101;
constexpr double kGreatestNumber = 99991231235959;

// 2024, 3, 5 gives 20240305, and 14, 7, 9 gives 140709. A part above 99 spills into the next one,
// so unvalidated input can change its neighbours.
int32_t Group(int16_t high, int16_t middle, int16_t low) { return high * 10000 + middle * 100 + low; }

// Adds only the difference, which leaves the other digits alone: month 3 to 11 in 20240305 adds 8
// * 100 and gives 20241105.
void ReplacePart(int32_t& group, int16_t oldPart, int16_t newPart, int64_t weight) {
  group = static_cast<int32_t>(group + (newPart - oldPart) * weight);
}

int32_t DateFault(int16_t year, int16_t month, int16_t day) {
  // The null date has to be let through first, since the year 0 would fail below. Only all three
  // zeros count: 0, 0, 5 is an invalid year.
  if (year == 0 && month == 0 && day == 0) return kValid;
  if (year < kFirstYear || year > kLastYear) return kInvalidYear;
  if (month < 1 || month > 12) return kInvalidMonth;
  // The month is known to be from 1 to 12 by now, as DaysInMonth needs it.
  return day < 1 || day > DaysInMonth(year, month) ? kInvalidDay : kValid;
}

int32_t TimeFault(int16_t hour, int16_t minute, int16_t second) {
  if (hour < 0 || hour > 23) return kInvalidHour;
  if (minute < 0 || minute > 59) return kInvalidMinute;
  return second < 0 || second > 59 ? kInvalidSecond : kValid;
}

// The exception's argument shows the components without padding: 30 February 2024 appears as
// "2024.2.30".
bool Report(int32_t fault, bool raise, char separator, int16_t high, int16_t middle, int16_t low) {
  if (fault == kValid || !raise) return fault == kValid;
  throw VokExceptDateTime(fault, StrVector(BoundedFormat(kTextBufferSize, "%d%c%d%c%d", high, separator,
                                                         middle, separator, low)));
}

}  // namespace

void SetYearPart(int32_t& group, int16_t year) { ReplacePart(group, YearPart(group), year, 10000); }

void SetMonthPart(int32_t& group, int16_t month) { ReplacePart(group, MonthPart(group), month, 100); }

void SetDayPart(int32_t& group, int16_t day) { ReplacePart(group, DayPart(group), day, 1); }

bool ValidateDate(int16_t year, int16_t month, int16_t day, bool raise) {
  return Report(DateFault(year, month, day), raise, '.', year, month, day);
}

bool ValidateTime(int16_t hour, int16_t minute, int16_t second, bool raise) {
  return Report(TimeFault(hour, minute, second), raise, ':', hour, minute, second);
}

bool ValidateDateInt(int32_t yyyymmdd, bool raise) {
  // YearPart's clamp matters here: 655370101 has the year 65537, which would wrap to 1 in 16 bits
  // and pass.
  return ValidateDate(YearPart(yyyymmdd), MonthPart(yyyymmdd), DayPart(yyyymmdd), raise);
}

bool ValidateTimeInt(int32_t hhmmss, bool raise) {
  return ValidateTime(YearPart(hhmmss), MonthPart(hhmmss), SecondPart(hhmmss), raise);
}

bool ValidateValue(DateTimeValue value, bool raise) {
  // A bad date is reported before the time is looked at.
  return ValidateDateInt(value.datePart.date, raise) && ValidateTimeInt(value.time, raise);
}

bool ValidateNumber(double number, bool raise) {
  // The digits within the range are not examined, so 20241399000000 passes. NaN fails every
  // comparison and is refused.
  if (number == 0 || (number >= kLeastNumber && number <= kGreatestNumber)) return true;
  if (raise) throw VokExceptDateTime(kDateNumberOutOfRange, StrVector(number));
  return false;
}

bool SetValueDate(DateValue& value, int16_t year, int16_t month, int16_t day, bool validate, bool raise) {
  if (validate && !ValidateDate(year, month, day, raise)) return false;
  // The number and its leap flag are replaced together, so that the flag matches the year.
  value = {Group(year, month, day), IsLeapYear(year)};
  return true;
}

bool SetValueTime(DateTimeValue& value, int16_t hour, int16_t minute, int16_t second, bool validate,
                  bool raise) {
  if (validate && !ValidateTime(hour, minute, second, raise)) return false;
  value.time = Group(hour, minute, second);
  return true;
}

bool SetDateInt(DateValue& value, int32_t yyyymmdd) {
  return SetValueDate(value, YearPart(yyyymmdd), MonthPart(yyyymmdd), DayPart(yyyymmdd), /*validate=*/true,
                      /*raise=*/false);
}

bool GetValueDate(DateValue value, int16_t& year, int16_t& month, int16_t& day) {
  year = YearPart(value.date);
  month = MonthPart(value.date);
  day = DayPart(value.date);
  return ValidateDate(year, month, day, /*raise=*/false);
}

bool GetValueTime(DateTimeValue value, int16_t& hour, int16_t& minute, int16_t& second) {
  hour = YearPart(value.time);
  minute = MonthPart(value.time);
  second = SecondPart(value.time);
  // For kInvalidDateTimeValue the time -1 splits into 0, 0 and -1, and fails by its second.
  return ValidateTime(hour, minute, second, /*raise=*/false);
}
