#pragma once

#include <cstdint>
#include <ctime>

#include "VokUtils/VokDateWin32/Values.h"
#include "platform/WinApi.h"

// Broken-down times. A conversion that gives false leaves `out` zeroed. Years before 1900 do not convert, nor
// do null and invalid values; loose components are not validated.
bool ComponentsToTm(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
                    std::tm& out);
bool DateToTm(int16_t year, int16_t month, int16_t day, std::tm& out);
bool DateValueToTm(DateValue value, std::tm& out);
bool DateTimeValueToTm(DateTimeValue value, std::tm& out);
// kInvalidDateTimeValue when a field is out of range.
DateTimeValue TmToValue(const std::tm& parts);

// Seconds since 1970, in UTC. The ranges are the same whatever the width of the platform's time_t: a count is
// read from 0 to the end of the year 9999, and a result is kNoTime_t unless it lies from 0 to 2^31 - 1.
constexpr time_t kNoTime_t = -1;

int64_t SecondsNow();
bool UtcTm(int64_t time, std::tm& out);
// A field out of range carries over, as with mktime.
time_t TmToTime_t(const std::tm& parts);
// 0 stands for the null value, in both directions. A count that cannot be read gives kInvalidDateTimeValue.
DateTimeValue Time_tToValue(int64_t time);
time_t DateValueToTime_t(DateValue value);
time_t DateTimeValueToTime_t(DateTimeValue value);

// The system's forms. These count in signed 32 bits, and wrap around. A failure raises VokExceptSys when
// asked.
void Time_tToFileTime(int32_t time, FILETIME& out);
time_t FileTimeToTime_t(const FILETIME& fileTime);
bool Time_tToSystemTime(int32_t time, SYSTEMTIME& out, bool raise);
bool SystemTimeToTime_t(const SYSTEMTIME& systemTime, time_t& out, bool raise);

// Unchecked. The day of the week and the milliseconds are 0.
SYSTEMTIME ValueToSystemTime(DateTimeValue value);
DateTimeValue SystemTimeToValue(const SYSTEMTIME& systemTime);
