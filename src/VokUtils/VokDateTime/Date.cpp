#include "VokUtils/VokDateTime/Date.h"

#include "VokUtils/VokDateTime/DateTime.h"
#include "VokUtils/VokDateTime/SharedRules.h"

namespace vokDate {
namespace {

int32_t Between(const VokDate& from, const VokDate& to, int32_t (*difference)(DateValue, DateValue)) {
  if (!from.IsUsable() || !to.IsUsable()) return kNoValue;
  return difference({from.GetValue(), from.IsLeapYear()}, {to.GetValue(), to.IsLeapYear()});
}

}  // namespace

VokDate::VokDate(const VokDateTime& dateTime) : VokDate(dateTime.GetDate(/*local=*/true)) {}

VokDate::VokDate(int16_t year, int16_t month, int16_t day) {
  if (!SetValueDate(value_, year, month, day, /*validate=*/true, /*raise=*/false)) {
    throw VokExceptDateTime(kInvalidDateTime, ThrowLocation::Here(),
                            StrVector(DateArgument(year, month, day)));
  }
}

VokDate& VokDate::operator=(const VokDate& other) {
  IsUsable();
  if (this == &other) return *this;
  value_ = other.value_;
  OnChanged();
  return *this;
}

VokDate& VokDate::operator=(int32_t yyyymmdd) {
  if (IsUsable() && ValidateDateInt(yyyymmdd, /*raise=*/true)) SetValue(yyyymmdd);
  return *this;
}

void VokDate::SetToday() { value_ = Time_tToValue(SecondsNow()).datePart; }

bool VokDate::Set(int16_t year, int16_t month, int16_t day) {
  return IsUsable() && SetValueDate(value_, year, month, day, /*validate=*/true, /*raise=*/false) &&
         OnChanged();
}

bool VokDate::SetValue(int32_t yyyymmdd) { return IsUsable() && SetDateInt(value_, yyyymmdd) && OnChanged(); }

bool VokDate::SetDayOfYear(int16_t year, int32_t dayNumber) {
  if (!IsUsable()) return false;
  value_ = DateFromDayOfYear(year, dayNumber);
  return OnChanged();
}

bool VokDate::FromTime_t(int64_t time, bool raise) {
  if (!IsUsable()) return false;
  const DateTimeValue value = Time_tToValue(time);
  if (value == kInvalidDateTimeValue) {
    if (raise) throw VokExceptBaseArg(kConversionFailed, ThrowLocation::Here(), StrVector(time));
    return false;
  }
  value_ = value.datePart;
  return OnChanged();
}

bool VokDate::Parse(const char* text, const char* format, bool raise) {
  int16_t year, month, day;
  return Get(year, month, day) && ParseDate(text, format, year, month, day, raise) &&
         SetValueDate(value_, year, month, day, /*validate=*/true, raise) && OnChanged();
}

bool VokDate::IsNotNull() const {
  IsUsable();
  return !IsNull();
}

bool VokDate::Validate(bool raise) const { return IsUsable() && ValidateDateInt(value_.date, raise); }

bool VokDate::Get(int16_t& year, int16_t& month, int16_t& day) const {
  return IsUsable() && GetValueDate(value_, year, month, day);
}

int16_t VokDate::Year() const { return IsUsable() ? YearPart(value_.date) : kNoValue; }
int16_t VokDate::Month() const { return IsUsable() ? MonthPart(value_.date) : kNoValue; }
int16_t VokDate::Day() const { return IsUsable() ? DayPart(value_.date) : kNoValue; }

int32_t VokDate::GetValue() const {
  IsUsable();
  return value_.date;
}

bool VokDate::IsLeapYear() const { return IsUsable() && value_.leap != 0; }

int16_t VokDate::DaysInMonth() const { return IsUsable() ? DaysInMonthOf(value_) : 0; }

int16_t VokDate::DayOfYear() const {
  RequireUsable(IsUsable(), value_);
  return ::DayOfYear(value_);
}

std::string VokDate::ToString(const std::string& format) const {
  return IsUsable() ? FormatDateValue(value_, format) : "";
}

time_t VokDate::ToTime_t() const { return IsUsable() ? DateValueToTime_t(value_) : kNoTime_t; }

bool VokDate::ToTm(std::tm& out) const { return IsUsable() && DateValueToTm(value_, out); }

bool VokDate::AddYears(int32_t count) { return Shift(WithDayClamped<::AddYears>, count); }
bool VokDate::SubYears(int32_t count) { return Shift(WithDayClamped<::SubYears>, count); }

bool VokDate::AddMonths(int32_t count) {
  const bool allowed = count < 0 ? CanSubMonths(value_, -int64_t{count}) : CanAddMonths(value_, count);
  return allowed && Shift(WithDayClamped<::AddMonths>, count);
}

bool VokDate::SubMonths(int32_t count) {
  return CanSubMonths(value_, count) && Shift(WithDayClamped<::SubMonths>, count);
}

bool VokDate::AddDays(int32_t count) { return Shift(::AddDays, count); }
bool VokDate::SubDays(int32_t count) { return Shift(::SubDays, count); }

VokDate& VokDate::operator+=(const VokDate& period) {
  Shift(AddPeriod, period.value_.date);
  return *this;
}

VokDate& VokDate::operator-=(const VokDate& period) {
  Shift(SubPeriod, period.value_.date);
  return *this;
}

VokDate& VokDate::operator++() {
  AddDays(1);
  return *this;
}

VokDate& VokDate::operator--() {
  SubDays(1);
  return *this;
}

VokDate VokDate::operator++(int) {
  const VokDate before = *this;
  ++*this;
  return before;
}

VokDate VokDate::operator--(int) {
  const VokDate before = *this;
  --*this;
  return before;
}

bool VokDate::Shift(DateShift shift, int32_t count) {
  if (!IsUsable()) return false;
  shift(value_, count);
  return OnChanged();
}

int32_t YearsBetween(const VokDate& from, const VokDate& to) { return Between(from, to, ::YearsBetween); }
int32_t MonthsBetween(const VokDate& from, const VokDate& to) { return Between(from, to, ::MonthsBetween); }
int32_t DaysBetween(const VokDate& from, const VokDate& to) { return Between(from, to, ::DaysBetween); }

}  // namespace vokDate
