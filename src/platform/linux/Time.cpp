#include "platform/linux/Time.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/linux/Errors.h"

namespace {

using namespace std::chrono;

constexpr uint64_t kTicksPerSecond = 10'000'000;
constexpr uint64_t kTicksPerMillisecond = 10'000;
constexpr sys_seconds kFileTimeOrigin = sys_days(1601y / January / 1);
constexpr year kLastFileTimeYear = 30827y;

uint64_t Ticks(const FILETIME& time) { return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime; }

FILETIME FromTicks(uint64_t ticks) { return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)}; }

uint64_t Ticks(sys_seconds time) { return (time - kFileTimeOrigin).count() * kTicksPerSecond; }

sys_seconds Now() { return floor<seconds>(system_clock::now()); }

// How far the local clock is ahead of UTC at that moment.
seconds OffsetAt(sys_seconds moment) {
  const time_t time = moment.time_since_epoch().count();
  tm local = {};
  localtime_r(&time, &local);
  return seconds(local.tm_gmtoff);
}

seconds CurrentOffset() {
  tzset();  // localtime_r need not notice that the zone has changed.
  return OffsetAt(Now());
}

struct ClockChange {
  sys_seconds moment;
  seconds before;
  seconds after;
};

std::vector<ClockChange> ClockChangesOf(year calendarYear) {
  constexpr days kStep(14);
  const sys_seconds end = sys_days((calendarYear + years(1)) / January / 1);
  std::vector<ClockChange> changes;
  sys_seconds low = sys_days(calendarYear / January / 1);
  for (seconds offset = OffsetAt(low); low < end;) {
    sys_seconds high = std::min(low + kStep, end);
    if (OffsetAt(high) != offset) {
      while (high - low > 1s) {
        const sys_seconds middle = low + (high - low) / 2;
        (OffsetAt(middle) == offset ? low : high) = middle;
      }
      changes.push_back({high, offset, OffsetAt(high)});
      offset = changes.back().after;
    }
    low = high;
  }
  return changes;
}

// A fourth weekday that is also the month's last fits two rules. The next year with five of them tells which.
bool WaitsForFifthWeek(const ClockChange& change, year_month_weekday date) {
  while (!(date.year() / date.month() / date.weekday()[5]).ok()) date += years(1);
  return OffsetAt(sys_days(date) + days(3)) == change.before;
}

SYSTEMTIME RuleOf(const ClockChange& change) {
  const sys_seconds clock = change.moment + change.before;
  const FILETIME fileTime = FromTicks(Ticks(clock));
  SYSTEMTIME rule = {};
  FileTimeToSystemTime(&fileTime, &rule);

  const year_month_weekday date(floor<days>(clock));
  rule.wYear = 0;
  rule.wDay = date.index() == 4 && WaitsForFifthWeek(change, date) ? 5 : date.index();
  return rule;
}

LONG BiasOf(seconds offset) { return static_cast<LONG>(-duration_cast<minutes>(offset).count()); }

}  // namespace

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
  const uint64_t ticks = Ticks(*fileTime);
  if (ticks > INT64_MAX) return FailWith(ERROR_INVALID_PARAMETER);
  const time_t time = (kFileTimeOrigin + seconds(ticks / kTicksPerSecond)).time_since_epoch().count();
  tm parts = {};
  gmtime_r(&time, &parts);
  *systemTime = {WORD(parts.tm_year + 1900), WORD(parts.tm_mon + 1),
                 WORD(parts.tm_wday),        WORD(parts.tm_mday),
                 WORD(parts.tm_hour),        WORD(parts.tm_min),
                 WORD(parts.tm_sec),         WORD(ticks % kTicksPerSecond / kTicksPerMillisecond)};
  return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime) {
  const SYSTEMTIME& parts = *systemTime;
  const year_month_day date = year(parts.wYear) / parts.wMonth / parts.wDay;
  if (parts.wMonth > 12 || parts.wDay > 31 || !date.ok() || date.year() < 1601y ||
      date.year() > kLastFileTimeYear || parts.wHour > 23 || parts.wMinute > 59 || parts.wSecond > 59 ||
      parts.wMilliseconds > 999) {
    return FailWith(ERROR_INVALID_PARAMETER);
  }
  const sys_seconds time =
      sys_days(date) + hours(parts.wHour) + minutes(parts.wMinute) + seconds(parts.wSecond);
  *fileTime = FromTicks(Ticks(time) + parts.wMilliseconds * kTicksPerMillisecond);
  return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
  *local = FromTicks(Ticks(*utc) + CurrentOffset().count() * kTicksPerSecond);
  return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc) {
  *utc = FromTicks(Ticks(*local) - CurrentOffset().count() * kTicksPerSecond);
  return TRUE;
}

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* zone) {
  *zone = {};
  zone->Bias = BiasOf(CurrentOffset());
  std::vector<ClockChange> changes = ClockChangesOf(year_month_day(floor<days>(Now())).year());
  if (changes.size() != 2 || changes[0].before != changes[1].after) return 0;

  // Daylight time is the one that is further ahead, also in a zone whose law calls its winter the exception.
  std::ranges::sort(changes, {}, &ClockChange::before);
  zone->Bias = BiasOf(changes[0].before);
  zone->DaylightBias = BiasOf(changes[0].after - changes[0].before);
  zone->DaylightDate = RuleOf(changes[0]);
  zone->StandardDate = RuleOf(changes[1]);
  return 0;
}

FILETIME ToFileTime(const timespec& time) {
  return FromTicks(Ticks(sys_seconds(seconds(time.tv_sec))) + time.tv_nsec / 100);
}
