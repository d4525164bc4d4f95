#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

constexpr int16_t kFirstYear = 1;
constexpr int16_t kLastYear = 9999;

#pragma pack(push, 1)

// A date as the number yyyymmdd; 0 is the null date.
struct DateValue {
  constexpr DateValue() = default;
  constexpr DateValue(int32_t yyyymmdd, bool leapYear) : date(yyyymmdd), leap(leapYear) {}

  bool operator==(const DateValue& other) const { return date == other.date; }
  std::strong_ordering operator<=>(const DateValue& other) const { return date <=> other.date; }

  int32_t date = 0;
  uint8_t leap = 0;
};

// A date, and a time of day as the number hhmmss; both are 0 in the null value.
struct DateTimeValue {
  constexpr DateTimeValue() = default;
  constexpr DateTimeValue(int32_t yyyymmdd, int32_t hhmmss, bool leapYear)
      : datePart(yyyymmdd, leapYear), time(hhmmss) {}

  std::strong_ordering operator<=>(const DateTimeValue&) const = default;

  DateValue datePart;
  int32_t time = 0;
};

#pragma pack(pop)
static_assert(sizeof(DateValue) == 5);
static_assert(sizeof(DateTimeValue) == 9);

// The result of a failed conversion.
constexpr DateTimeValue kInvalidDateTimeValue(-1, -1, /*leapYear=*/false);

inline bool IsNullDate(DateValue value) { return value.date == 0; }
inline bool IsNullDateTime(DateTimeValue value) { return value == DateTimeValue(); }

// The digits of either group: the year of a time is its hour, and the month its minute. A year beyond 16 bits
// reads as the nearest that fits, so that it cannot pass for a valid one.
inline int16_t YearPart(int32_t group) { return std::clamp(group / 10000, INT16_MIN, INT16_MAX); }
inline int16_t MonthPart(int32_t group) { return group / 100 % 100; }
inline int16_t DayPart(int32_t group) { return group % 100; }
inline int16_t SecondPart(int32_t group) { return DayPart(group); }

// These neither validate nor touch a leap flag.
void SetYearPart(int32_t& group, int16_t year);
void SetMonthPart(int32_t& group, int16_t month);
void SetDayPart(int32_t& group, int16_t day);
inline void SetSecondPart(int32_t& group, int16_t second) { SetDayPart(group, second); }

// With `raise`, the first invalid component raises VokExceptDateTime. The null date is valid.
bool ValidateDate(int16_t year, int16_t month, int16_t day, bool raise);
bool ValidateTime(int16_t hour, int16_t minute, int16_t second, bool raise);
bool ValidateDateInt(int32_t yyyymmdd, bool raise);
bool ValidateTimeInt(int32_t hhmmss, bool raise);
bool ValidateValue(DateTimeValue value, bool raise);
// Tests only the range of a number yyyymmddhhmmss.
bool ValidateNumber(double number, bool raise);

// A failed validation leaves the value alone.
bool SetValueDate(DateValue& value, int16_t year, int16_t month, int16_t day, bool validate, bool raise);
bool SetValueTime(DateTimeValue& value, int16_t hour, int16_t minute, int16_t second, bool validate,
                  bool raise);
bool SetDateInt(DateValue& value, int32_t yyyymmdd);

// The components are written even when they are invalid, which gives false.
bool GetValueDate(DateValue value, int16_t& year, int16_t& month, int16_t& day);
bool GetValueTime(DateTimeValue value, int16_t& hour, int16_t& minute, int16_t& second);
