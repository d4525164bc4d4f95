#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

#include "VokUtils/VokDateTime/Date.h"
#include "VokUtils/VokDateWin32/Arithmetic.h"

namespace vokDate {

// A date and a time of day in whole seconds, held in UTC, or the null value. With `local`, what a setter
// takes and a getter gives is local time. An integer stands for a time_t, and a double for the number
// yyyymmddhhmmss; 0 is the null value in both.
//
// The hooks, the arithmetic and the failures are those of VokDate. A local time whose UTC falls outside the
// calendar is refused.
class VokDateTime {
 public:
  VokDateTime();
  VokDateTime(const VokDateTime&) = default;
  // Local midnight.
  VokDateTime(const VokDate& date) : VokDateTime() { *this = date; }
  VokDateTime(double number, bool local) : VokDateTime() { FromDouble(number, local, /*raise=*/true); }
  VokDateTime(std::integral auto time, bool local) : VokDateTime() {
    FromTime_t(time, local, /*raise=*/true);
  }
  // These raise kInvalidDateTime or kNoUtcTime.
  VokDateTime(int16_t year, int16_t month, int16_t day, bool local);
  VokDateTime(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
              bool local);
  virtual ~VokDateTime() = default;

  virtual bool IsNull() const { return !IsUsable() || IsNullDateTime(value_); }
  virtual bool OnChanged() { return true; }
  virtual bool IsUsable() const { return true; }

  static const char* DateFormat() { return VokDate::DateFormat(); }
  static const char* TimeFormat() { return "%H:%M:%S"; }
  static const char* DateTimeFormat() { return "%Y.%m.%d. %H:%M:%S"; }

  VokDateTime& operator=(const VokDateTime& other);
  VokDateTime& operator=(const VokDate& date);
  // The numbers are in UTC, and raise when they are invalid.
  VokDateTime& operator=(double number);
  VokDateTime& operator=(std::integral auto time) {
    FromTime_t(time, /*local=*/false, /*raise=*/true);
    return *this;
  }

  void SetNow();
  bool Clear();
  bool Set(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
           bool local);
  // The other half of the (local) value stays.
  bool SetDate(int16_t year, int16_t month, int16_t day, bool local);
  bool SetDate(const VokDate& date, bool local) {
    return SetDate(date.Year(), date.Month(), date.Day(), local);
  }
  bool SetTime(int16_t hour, int16_t minute, int16_t second, bool local);
  // Calls neither hook.
  bool SetDateValue(int32_t yyyymmdd, bool local, bool keepTime);
  // In UTC; the time stays.
  bool SetDayOfYear(int16_t year, int32_t dayNumber);
  bool Parse(const char* text, const char* format, bool local, bool raise);

  // Without `notify`, OnChanged is not called. A failure raises kConversionFailed when asked: as
  // VokExceptDateTime for a double, and as VokExceptBaseArg for a time_t.
  bool SetDouble(double number, bool notify, bool local, bool raise);
  bool SetTime_t(int64_t time, bool notify, bool local, bool raise);
  bool FromDouble(double number, bool local, bool raise) {
    return SetDouble(number, /*notify=*/true, local, raise);
  }
  bool FromTime_t(int64_t time, bool local, bool raise) {
    return SetTime_t(time, /*notify=*/true, local, raise);
  }

  bool IsNotNull() const;
  bool Validate(bool raise) const;
  bool Get(int16_t& year, int16_t& month, int16_t& day, int16_t& hour, int16_t& minute, int16_t& second,
           bool local) const;
  bool GetDate(int16_t& year, int16_t& month, int16_t& day, bool local) const;
  bool GetTime(int16_t& hour, int16_t& minute, int16_t& second, bool local) const;
  VokDate GetDate(bool local) const;
  int32_t GetDateValue(bool local) const;
  int16_t Year(bool local) const;
  int16_t Month(bool local) const;
  int16_t Day(bool local) const;
  int16_t Hour(bool local) const;
  int16_t Minute(bool local) const;
  int16_t Second(bool local) const;
  bool IsLeapYear(bool local) const;
  int16_t DaysInMonth(bool local) const;
  // In UTC.
  int16_t DayOfYear() const;

  std::string DateToString(bool local) const { return ToString(DateFormat(), local); }
  std::string TimeToString(bool local) const { return ToString(TimeFormat(), local); }
  std::string ToString(bool local) const { return ToString(DateTimeFormat(), local); }
  std::string ToString(const std::string& format, bool local) const;
  std::string ToString(const char* format) const = delete;  // The format would be taken for the flag.
  // -1 while the object is not usable.
  double ToDouble(bool local) const;
  time_t ToTime_t(bool local) const;
  // In UTC.
  bool ToTm(std::tm& out) const;
  operator double() const { return ToDouble(/*local=*/false); }
  operator time_t() const { return ToTime_t(/*local=*/false); }

  // All arithmetic is done in UTC. AddMonths refuses no negative count.
  bool AddYears(int32_t count);
  bool SubYears(int32_t count);
  bool AddMonths(int32_t count);
  bool SubMonths(int32_t count);
  bool AddDays(int32_t count);
  bool SubDays(int32_t count);
  bool AddHours(int32_t count);
  bool SubHours(int32_t count);
  bool AddMinutes(int32_t count);
  bool SubMinutes(int32_t count);
  bool AddSeconds(int32_t count);
  bool SubSeconds(int32_t count);
  VokDateTime& operator+=(const VokDateTime& period);
  VokDateTime& operator-=(const VokDateTime& period);

  friend VokDateTime operator+(VokDateTime time, const VokDateTime& period) { return time += period; }
  friend VokDateTime operator-(VokDateTime time, const VokDateTime& period) { return time -= period; }
  friend bool operator==(const VokDateTime& left, const VokDateTime& right) { return (left <=> right) == 0; }
  friend std::strong_ordering operator<=>(const VokDateTime& left, const VokDateTime& right) {
    left.IsUsable();
    right.IsUsable();
    return left.value_ <=> right.value_;
  }

 protected:
  DateTimeValue value_;

 private:
  friend std::pair<DateTimeValue, DateTimeValue> LocalOperands(const VokDateTime& from,
                                                               const VokDateTime& to);

  DateTimeValue Value(bool local) const;
  // False, with no change, when a local value has no valid UTC. Calls no hook.
  bool Store(DateTimeValue value, bool local);
  bool Shift(DateShift shift, int32_t count);
  bool Shift(TimeShift shift, int32_t count);
  VokDateTime& ShiftByPeriod(DateShift byDate, TimeShift bySeconds, DateTimeValue period);
};

// Counted in local time, and negative when `from` is the later one. An operand that is not usable raises
// kInvalidDateTime.
int32_t YearsBetween(const VokDateTime& from, const VokDateTime& to);
int32_t MonthsBetween(const VokDateTime& from, const VokDateTime& to);
int32_t DaysBetween(const VokDateTime& from, const VokDateTime& to);
int32_t HoursBetween(const VokDateTime& from, const VokDateTime& to);
int32_t MinutesBetween(const VokDateTime& from, const VokDateTime& to);
int32_t SecondsBetween(const VokDateTime& from, const VokDateTime& to);

}  // namespace vokDate
