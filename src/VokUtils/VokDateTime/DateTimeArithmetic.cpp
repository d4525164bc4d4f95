/*
 * Moves a VokDateTime by calendar units or by a period, and counts the units between two of them.
 * The single-unit methods go through Shift, which asks IsUsable, changes value_ in place and then
 * calls OnChanged; the free functions do the calculation. Year and month steps are wrapped in
 * WithDayClamped, so 31 January plus a month ends on the last day of February. The differences
 * first pass both operands through LocalOperands.
 */
#include <tuple>

#include "VokUtils/VokDateTime/DateTime.h"
#include "VokUtils/VokDateTime/SharedRules.h"

namespace vokDate {

// The :: is needed: inside the class the plain name would find this method itself.
bool VokDateTime::AddYears(int32_t count) { return Shift(WithDayClamped<::AddYears>, count); }
bool VokDateTime::SubYears(int32_t count) { return Shift(WithDayClamped<::SubYears>, count); }

bool VokDateTime::AddMonths(int32_t count) {
  // Only whole years of the count are compared, so 30 months weigh as 2 years. A refusal leaves
  // the value alone and calls neither hook.
  return CanAddMonths(value_.datePart, count) && Shift(WithDayClamped<::AddMonths>, count);
}

bool VokDateTime::SubMonths(int32_t count) {
  return CanSubMonths(value_.datePart, count) && Shift(WithDayClamped<::SubMonths>, count);
}

bool VokDateTime::AddDays(int32_t count) { return Shift(::AddDays, count); }
bool VokDateTime::SubDays(int32_t count) { return Shift(::SubDays, count); }
bool VokDateTime::AddHours(int32_t count) { return Shift(::AddHours, count); }
bool VokDateTime::SubHours(int32_t count) { return Shift(::SubHours, count); }
bool VokDateTime::AddMinutes(int32_t count) { return Shift(::AddMinutes, count); }
bool VokDateTime::SubMinutes(int32_t count) { return Shift(::SubMinutes, count); }
bool VokDateTime::AddSeconds(int32_t count) { return Shift(::AddSeconds, count); }
bool VokDateTime::SubSeconds(int32_t count) { return Shift(::SubSeconds, count); }

VokDateTime& VokDateTime::operator+=(const VokDateTime& period) {
  return ShiftByPeriod(AddPeriod, ::AddSeconds, period.value_);
}

VokDateTime& VokDateTime::operator-=(const VokDateTime& period) {
  return ShiftByPeriod(SubPeriod, ::SubSeconds, period.value_);
}

bool VokDateTime::Shift(DateShift shift, int32_t count) {
  if (!IsUsable()) return false;
  shift(value_.datePart, count);
  // A false from OnChanged is passed on, but the shift is not undone.
  return OnChanged();
}

bool VokDateTime::Shift(TimeShift shift, int32_t count) {
  if (!IsUsable()) return false;
  shift(value_, count);
  return OnChanged();
}

// The period comes by value, so that `a += a` still adds the old time after the date part has
// changed.
VokDateTime& VokDateTime::ShiftByPeriod(DateShift byDate, TimeShift bySeconds, DateTimeValue period) {
  if (!IsUsable()) return *this;
  byDate(value_.datePart, period.datePart.date);
  // A time is packed like a date, with the hour in the year's place: 04:05:06 becomes 14706
  // seconds.
  bySeconds(value_, (YearPart(period.time) * 60 + MonthPart(period.time)) * 60 + SecondPart(period.time));
  OnChanged();
  return *this;
}

std::pair<DateTimeValue, DateTimeValue> LocalOperands(const VokDateTime& from, const VokDateTime& to) {
  // Checked in order, so `from` is the one reported when neither operand is usable.
  RequireUsable(from.IsUsable(), from.value_.datePart);
  RequireUsable(to.IsUsable(), to.value_.datePart);
  return {ToLocal(from.value_), ToLocal(to.value_)};
}

int32_t YearsBetween(const VokDateTime& from, const VokDateTime& to) {
  const auto [first, second] = LocalOperands(from, to);
  return ::YearsBetween(first.datePart, second.datePart);
}

int32_t MonthsBetween(const VokDateTime& from, const VokDateTime& to) {
  const auto [first, second] = LocalOperands(from, to);
  return ::MonthsBetween(first.datePart, second.datePart);
}

int32_t DaysBetween(const VokDateTime& from, const VokDateTime& to) {
  const auto [first, second] = LocalOperands(from, to);
  return ::DaysBetween(first.datePart, second.datePart);
}

int32_t HoursBetween(const VokDateTime& from, const VokDateTime& to) {
  // The pair is spread over the two parameters; unlike the date units, these need the time as
  // well.
  return std::apply(::HoursBetween, LocalOperands(from, to));
}

int32_t MinutesBetween(const VokDateTime& from, const VokDateTime& to) {
  return std::apply(::MinutesBetween, LocalOperands(from, to));
}

int32_t SecondsBetween(const VokDateTime& from, const VokDateTime& to) {
  return std::apply(::SecondsBetween, LocalOperands(from, to));
}

}  // namespace vokDate
