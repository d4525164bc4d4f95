#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <string>

#include "VokUtils/VokDateWin32/Arithmetic.h"

namespace vokDate {

class VokDateTime;

// A calendar date of the years 1 to 9999, or the null date. An operation that fails leaves the date as it
// was.
//
// A derived class has two hooks. While IsUsable is false, operations fail: they give false, 0 for a count, -1
// for a component, a time_t or a difference, and "" for a text. Comparisons, GetValue and assignment from
// another object go on regardless. Every change ends with OnChanged, whose answer is the operation's result.
class VokDate {
 public:
  VokDate() = default;
  VokDate(const VokDate&) = default;
  // The local date.
  VokDate(const VokDateTime& dateTime);
  // An invalid number gives the null date.
  explicit VokDate(int32_t yyyymmdd) { SetValue(yyyymmdd); }
  // Invalid components raise kInvalidDateTime.
  VokDate(int16_t year, int16_t month, int16_t day);
  virtual ~VokDate() = default;

  // Also true while the object is not usable.
  virtual bool IsNull() const { return !IsUsable() || IsNullDate(value_); }
  virtual bool OnChanged() { return true; }
  virtual bool IsUsable() const { return true; }

  static const char* DateFormat() { return "%Y.%m.%d."; }

  VokDate& operator=(const VokDate& other);
  VokDate& operator=(const VokDateTime& dateTime) { return *this = VokDate(dateTime); }
  // An invalid number raises the code of its first invalid component.
  VokDate& operator=(int32_t yyyymmdd);

  // Today in UTC. Calls neither hook.
  void SetToday();
  bool Clear() { return SetValue(0); }
  bool Set(int16_t year, int16_t month, int16_t day);
  bool SetValue(int32_t yyyymmdd);
  // A day outside the year raises kInvalidDay.
  bool SetDayOfYear(int16_t year, int32_t dayNumber);
  // The date in UTC; 0 gives the null date. A failure raises VokExceptBaseArg kConversionFailed when asked.
  bool FromTime_t(int64_t time, bool raise);
  // Components that the format does not name stay. A text that does not match gives false; `raise` concerns
  // an invalid result and null arguments.
  bool Parse(const char* text, const char* format, bool raise);

  bool IsNotNull() const;
  bool Validate(bool raise) const;
  bool Get(int16_t& year, int16_t& month, int16_t& day) const;
  int16_t Year() const;
  int16_t Month() const;
  int16_t Day() const;
  int32_t GetValue() const;
  operator int32_t() const { return GetValue(); }
  bool IsLeapYear() const;
  int16_t DaysInMonth() const;
  // Raises kInvalidDateTime while the object is not usable.
  int16_t DayOfYear() const;

  // "" for the null date and before 1900.
  std::string ToString() const { return ToString(DateFormat()); }
  std::string ToString(const std::string& format) const;
  // Midnight in UTC; 0 for the null date, and -1 outside 1970 to January 2038.
  time_t ToTime_t() const;
  bool ToTm(std::tm& out) const;

  // After years and months the day is limited to the month's length. Only the months refuse a count, when its
  // whole years lead out of the calendar; any other way out gives a date that fails Validate.
  bool AddYears(int32_t count);
  bool SubYears(int32_t count);
  bool AddMonths(int32_t count);
  bool SubMonths(int32_t count);
  bool AddDays(int32_t count);
  bool SubDays(int32_t count);

  // The period's year, month and day are counts. The day is not limited between the steps, so 31 January and
  // a month give a day of March.
  VokDate& operator+=(const VokDate& period);
  VokDate& operator-=(const VokDate& period);
  VokDate& operator++();
  VokDate& operator--();
  VokDate operator++(int);
  VokDate operator--(int);

  friend VokDate operator+(VokDate date, const VokDate& period) { return date += period; }
  friend VokDate operator-(VokDate date, const VokDate& period) { return date -= period; }
  friend bool operator==(const VokDate& left, const VokDate& right) { return (left <=> right) == 0; }
  friend std::strong_ordering operator<=>(const VokDate& left, const VokDate& right) {
    return left.GetValue() <=> right.GetValue();
  }

 protected:
  DateValue value_;

 private:
  bool Shift(DateShift shift, int32_t count);
};

// Negative when `from` is the later one; -1 when either is not usable.
int32_t YearsBetween(const VokDate& from, const VokDate& to);
int32_t MonthsBetween(const VokDate& from, const VokDate& to);
int32_t DaysBetween(const VokDate& from, const VokDate& to);

}  // namespace vokDate
