#include "VokUtils/VokDateTime/DateTime.h"

#include <cmath>

#include "VokUtils/VokDateTime/SharedRules.h"

namespace vokDate {
namespace {

// The weight of the date in the number yyyymmddhhmmss.
constexpr int64_t kDateWeight = 1'000'000;

bool SetComponents(DateTimeValue& value, int16_t year, int16_t month, int16_t day, int16_t hour,
                   int16_t minute, int16_t second, bool raise) {
  return SetValueDate(value.datePart, year, month, day, /*validate=*/true, raise) &&
         SetValueTime(value, hour, minute, second, /*validate=*/true, raise);
}

bool SetNumber(DateTimeValue& value, double number) {
  if (!ValidateNumber(number, /*raise=*/false)) return false;
  const int64_t digits = std::llrint(number);
  value.time = digits % kDateWeight;
  return SetDateInt(value.datePart, digits / kDateWeight) && ValidateTimeInt(value.time, /*raise=*/false);
}

std::string DateTimeArgument(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                             int16_t second) {
  return DateArgument(year, month, day) +
         BoundedFormat(kTextBufferSize, " %02d:%02d:%02d", hour, minute, second);
}

}  // namespace

VokDateTime::VokDateTime() { EnsureZoneCache(); }

// The VokDate raises for invalid components, which it names without a time.
VokDateTime::VokDateTime(int16_t year, int16_t month, int16_t day, bool local)
    : VokDateTime(VokDate(year, month, day).Year(), month, day, 0, 0, 0, local) {}

VokDateTime::VokDateTime(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                         int16_t second, bool local)
    : VokDateTime() {
  DateTimeValue value;
  const bool valid = SetComponents(value, year, month, day, hour, minute, second, /*raise=*/false);
  if (valid && Store(value, local)) return;
  throw VokExceptDateTime(valid ? kNoUtcTime : kInvalidDateTime, ThrowLocation::Here(),
                          StrVector(DateTimeArgument(year, month, day, hour, minute, second)));
}

VokDateTime& VokDateTime::operator=(const VokDateTime& other) {
  IsUsable();
  value_ = other.value_;
  OnChanged();
  return *this;
}

VokDateTime& VokDateTime::operator=(const VokDate& date) {
  Clear();
  SetDate(date, /*local=*/true);
  return *this;
}

VokDateTime& VokDateTime::operator=(double number) {
  FromDouble(number, /*local=*/false, /*raise=*/true);
  return *this;
}

void VokDateTime::SetNow() { *this = SecondsNow(); }

bool VokDateTime::Clear() { return IsUsable() && Store({}, /*local=*/false) && OnChanged(); }

bool VokDateTime::Set(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
                      bool local) {
  DateTimeValue value;
  return IsUsable() && SetComponents(value, year, month, day, hour, minute, second, /*raise=*/false) &&
         Store(value, local) && OnChanged();
}

bool VokDateTime::SetDate(int16_t year, int16_t month, int16_t day, bool local) {
  if (!IsUsable()) return false;
  DateTimeValue value = Value(local);
  return SetValueDate(value.datePart, year, month, day, /*validate=*/true, /*raise=*/false) &&
         Store(value, local) && OnChanged();
}

bool VokDateTime::SetTime(int16_t hour, int16_t minute, int16_t second, bool local) {
  if (!IsUsable()) return false;
  DateTimeValue value = Value(local);
  return SetValueTime(value, hour, minute, second, /*validate=*/true, /*raise=*/false) &&
         Store(value, local) && OnChanged();
}

bool VokDateTime::SetDateValue(int32_t yyyymmdd, bool local, bool keepTime) {
  DateTimeValue value = keepTime ? Value(local) : DateTimeValue();
  return SetDateInt(value.datePart, yyyymmdd) && Store(value, local);
}

bool VokDateTime::SetDayOfYear(int16_t year, int32_t dayNumber) {
  if (!IsUsable()) return false;
  value_.datePart = DateFromDayOfYear(year, dayNumber);
  return OnChanged();
}

bool VokDateTime::Parse(const char* text, const char* format, bool local, bool raise) {
  int16_t year, month, day, hour, minute, second;
  DateTimeValue value;
  return Get(year, month, day, hour, minute, second, local) &&
         ParseDateTime(text, format, year, month, day, hour, minute, second, raise) &&
         SetComponents(value, year, month, day, hour, minute, second, raise) && Store(value, local) &&
         OnChanged();
}

bool VokDateTime::SetDouble(double number, bool notify, bool local, bool raise) {
  if (!IsUsable()) return false;
  if (number == 0) {
    Clear();
    return true;
  }
  DateTimeValue value;
  if (SetNumber(value, number) && Store(value, local)) return !notify || OnChanged();
  if (raise) throw VokExceptDateTime(kConversionFailed, ThrowLocation::Here(), StrVector(number));
  return false;
}

bool VokDateTime::SetTime_t(int64_t time, bool notify, bool local, bool raise) {
  if (!IsUsable()) return false;
  const DateTimeValue value = Time_tToValue(time);
  if (value != kInvalidDateTimeValue && Store(value, local)) return !notify || OnChanged();
  if (raise) throw VokExceptBaseArg(kConversionFailed, ThrowLocation::Here(), StrVector(time));
  return false;
}

bool VokDateTime::IsNotNull() const {
  IsUsable();
  return !IsNull();
}

bool VokDateTime::Validate(bool raise) const { return IsUsable() && ValidateValue(value_, raise); }

bool VokDateTime::Get(int16_t& year, int16_t& month, int16_t& day, int16_t& hour, int16_t& minute,
                      int16_t& second, bool local) const {
  const bool validDate = GetDate(year, month, day, local);
  return GetTime(hour, minute, second, local) && validDate;
}

bool VokDateTime::GetDate(int16_t& year, int16_t& month, int16_t& day, bool local) const {
  return IsUsable() && GetValueDate(Value(local).datePart, year, month, day);
}

bool VokDateTime::GetTime(int16_t& hour, int16_t& minute, int16_t& second, bool local) const {
  return IsUsable() && GetValueTime(Value(local), hour, minute, second);
}

VokDate VokDateTime::GetDate(bool local) const {
  return VokDate(IsUsable() ? Value(local).datePart.date : 0);
}

int32_t VokDateTime::GetDateValue(bool local) const {
  IsUsable();
  return Value(local).datePart.date;
}

int16_t VokDateTime::Year(bool local) const {
  return IsUsable() ? YearPart(Value(local).datePart.date) : kNoValue;
}
int16_t VokDateTime::Month(bool local) const {
  return IsUsable() ? MonthPart(Value(local).datePart.date) : kNoValue;
}
int16_t VokDateTime::Day(bool local) const {
  return IsUsable() ? DayPart(Value(local).datePart.date) : kNoValue;
}
int16_t VokDateTime::Hour(bool local) const { return IsUsable() ? YearPart(Value(local).time) : kNoValue; }
int16_t VokDateTime::Minute(bool local) const { return IsUsable() ? MonthPart(Value(local).time) : kNoValue; }
int16_t VokDateTime::Second(bool local) const {
  return IsUsable() ? SecondPart(Value(local).time) : kNoValue;
}

bool VokDateTime::IsLeapYear(bool local) const { return IsUsable() && Value(local).datePart.leap != 0; }

int16_t VokDateTime::DaysInMonth(bool local) const {
  return IsUsable() ? DaysInMonthOf(Value(local).datePart) : 0;
}

int16_t VokDateTime::DayOfYear() const {
  RequireUsable(IsUsable(), value_.datePart);
  return ::DayOfYear(value_.datePart);
}

std::string VokDateTime::ToString(const std::string& format, bool local) const {
  return IsUsable() ? FormatDateTimeValue(Value(local), format) : "";
}

double VokDateTime::ToDouble(bool local) const {
  if (!IsUsable()) return kNoValue;
  const DateTimeValue value = Value(local);
  return static_cast<double>(value.datePart.date * kDateWeight + value.time);
}

time_t VokDateTime::ToTime_t(bool local) const {
  return IsUsable() ? DateTimeValueToTime_t(Value(local)) : kNoTime_t;
}

bool VokDateTime::ToTm(std::tm& out) const { return IsUsable() && DateTimeValueToTm(value_, out); }

DateTimeValue VokDateTime::Value(bool local) const { return local ? ToLocal(value_) : value_; }

bool VokDateTime::Store(DateTimeValue value, bool local) {
  if (local) {
    value = ToUtc(value);
    if (!ValidateValue(value, /*raise=*/false)) return false;
  }
  value_ = value;
  return true;
}

}  // namespace vokDate
