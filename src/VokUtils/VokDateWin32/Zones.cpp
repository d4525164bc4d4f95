/*
 * Converts packed date values between local time and UTC. All four conversions end in Shifted,
 * which applies the biases of a cache in the direction that its `shift` function gives. The biases
 * come from the cache, but the daylight dates are read from the system at each use. A caller's own
 * cache must be filled by LoadZoneCache beforehand, as Shifted does not check `loaded`.
 */
#include "VokUtils/VokDateWin32/Zones.h"

#include "VokUtils/VokDateWin32/Arithmetic.h"
#include "VokUtils/VokDateWin32/Calendar.h"

namespace {

// In a system rule, the occurrence 5 means the last such weekday of the month.
constexpr int kLastOccurrence = 5;

ZoneBiasCache processZone;

TIME_ZONE_INFORMATION MachineZone() {
  TIME_ZONE_INFORMATION zone = {};
  GetTimeZoneInformation(&zone);
  return zone;
}

DateTimeValue Shifted(DateTimeValue value, const ZoneBiasCache& cache, TimeShift shift) {
  if (IsNullDateTime(value) || value == kInvalidDateTimeValue) return value;
  // Taken before the shift, so a value carried over New Year is still judged by its original year.
  const int16_t year = YearPart(value.datePart.date);
  shift(value, cache.bias);

  // A time of day without a date has the year 0, for which the rules would raise.
  DateTimeValue start, end;
  if (year >= kFirstYear && year <= kLastYear && DaylightPeriod(year, start, end) && start < value &&
      value < end) {
    // With both biases at -60, 12:00 local in summer becomes 11:00 above and 10:00 UTC here.
    shift(value, cache.daylightBias);
  }
  return value;
}

DateTimeValue ShiftedByProcessZone(DateTimeValue value, TimeShift shift) {
  EnsureZoneCache();
  return Shifted(value, processZone, shift);
}

}  // namespace

void LoadZoneCache(ZoneBiasCache& cache) {
  const TIME_ZONE_INFORMATION zone = MachineZone();
  // StandardBias counts only where the zone has a changeover rule.
  cache.bias = static_cast<int16_t>(zone.Bias + (zone.StandardDate.wMonth != 0 ? zone.StandardBias : 0));
  cache.daylightBias = static_cast<int16_t>(zone.DaylightBias);
  cache.loaded = true;
}

void EnsureZoneCache() {
  if (!processZone.loaded) LoadZoneCache(processZone);
}

void TransitionDate(DateTimeValue& out, int16_t year, const SYSTEMTIME& rule) {
  // For the last Sunday of October 2024, the 1st is a Tuesday, so the first Sunday is the 6th. The
  // fifth would be the 34th, and a week is taken off to give the 27th.
  const int firstOccurrence = 1 + (rule.wDayOfWeek + 7 - DayOfWeek(year, rule.wMonth, 1)) % 7;
  int day = firstOccurrence + 7 * (rule.wDay - 1);
  if (rule.wDay == kLastOccurrence && day > DaysInMonth(year, rule.wMonth)) day -= 7;

  // Built apart, so that `out` keeps its value if validation raises.
  DateTimeValue moment;
  SetValueDate(moment.datePart, year, rule.wMonth, day, /*validate=*/true, /*raise=*/true);
  SetValueTime(moment, rule.wHour, 0, 0, /*validate=*/true, /*raise=*/true);
  out = moment;
}

bool DaylightPeriod(int16_t year, DateTimeValue& start, DateTimeValue& end) {
  const TIME_ZONE_INFORMATION zone = MachineZone();
  if (zone.DaylightDate.wMonth == 0 || zone.StandardDate.wMonth == 0) return false;
  TransitionDate(start, year, zone.DaylightDate);
  TransitionDate(end, year, zone.StandardDate);
  return true;
}

void LocalToUtc(DateTimeValue& out, DateTimeValue local, const ZoneBiasCache& cache) {
  out = Shifted(local, cache, AddMinutes);
}

void UtcToLocal(DateTimeValue& out, DateTimeValue utc, const ZoneBiasCache& cache) {
  out = Shifted(utc, cache, SubMinutes);
}

DateTimeValue ToUtc(DateTimeValue local) { return ShiftedByProcessZone(local, AddMinutes); }

DateTimeValue ToLocal(DateTimeValue utc) { return ShiftedByProcessZone(utc, SubMinutes); }
