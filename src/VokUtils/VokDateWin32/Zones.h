#pragma once

#include <cstdint>

#include "VokUtils/VokDateWin32/Values.h"
#include "platform/WinApi.h"

// Minutes to add to local time to get UTC: `bias` always, and `daylightBias` too in the daylight period.
#pragma pack(push, 1)
struct ZoneBiasCache {
  int16_t bias = 0;
  int16_t daylightBias = 0;
  bool loaded = false;
};
#pragma pack(pop)
static_assert(sizeof(ZoneBiasCache) == 5);

void LoadZoneCache(ZoneBiasCache& cache);
// Fills the process's own record, once. It is never refreshed.
void EnsureZoneCache();

// When a rule of TIME_ZONE_INFORMATION takes effect in that year, to the hour. A year or a rule that gives no
// valid moment raises VokExceptDateTime.
void TransitionDate(DateTimeValue& out, int16_t year, const SYSTEMTIME& rule);
// By the machine's present rules, whatever the year. False in a zone without daylight saving.
bool DaylightPeriod(int16_t year, DateTimeValue& start, DateTimeValue& end);

// The null value and kInvalidDateTimeValue pass unchanged. The daylight bias applies when the time, already
// shifted by the bias, lies strictly inside the daylight period. So the hours around a change may be off by
// one, and a southern zone never has daylight time; stored times were converted by this rule, and depend on
// it.
void LocalToUtc(DateTimeValue& out, DateTimeValue local, const ZoneBiasCache& cache);
void UtcToLocal(DateTimeValue& out, DateTimeValue utc, const ZoneBiasCache& cache);

// With the process's own record.
DateTimeValue ToUtc(DateTimeValue local);
DateTimeValue ToLocal(DateTimeValue utc);
