#pragma once

#include <ctime>

#include "platform/linux/Types.h"

// Units of 100 nanoseconds since the start of 1601.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

// The biases are minutes to add to local time to get UTC. A date is a yearly rule: occurrence wDay (5 is the
// last) of wDayOfWeek in wMonth, by the clock as it stands before the change. Month 0 means no rule.
struct TIME_ZONE_INFORMATION {
  LONG Bias;
  SYSTEMTIME StandardDate;
  LONG StandardBias;
  SYSTEMTIME DaylightDate;
  LONG DaylightBias;
};

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);

// As on Windows, these apply the offset that is in force now, whatever the season of the given time.
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc);

// The rules are those that the machine's zone follows this year. The season is not reported: the result is 0.
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* zone);

// For the layer's own calls.
FILETIME ToFileTime(const timespec& time);
