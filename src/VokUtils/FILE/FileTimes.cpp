#include "VokUtils/FILE/FileTimes.h"

#include "VokUtils/VokExceptSys.h"

vokDate::VokDateTime FileTimeToDateTime(const FILETIME& time) {
  FILETIME local;
  SYSTEMTIME parts = {};
  if (!FileTimeToLocalFileTime(&time, &local) || !FileTimeToSystemTime(&local, &parts)) {
    LastSystemError().Report(/*raise=*/true);
  }
  return vokDate::VokDateTime(parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute,
                              parts.wSecond,
                              /*local=*/true);
}

FILETIME DateTimeToFileTime(const vokDate::VokDateTime& time) {
  SYSTEMTIME parts = {};
  parts.wYear = time.Year(/*local=*/true);
  parts.wMonth = time.Month(/*local=*/true);
  parts.wDay = time.Day(/*local=*/true);
  parts.wHour = time.Hour(/*local=*/true);
  parts.wMinute = time.Minute(/*local=*/true);
  parts.wSecond = time.Second(/*local=*/true);

  FILETIME local;
  FILETIME utc = {};
  if (!SystemTimeToFileTime(&parts, &local) || !LocalFileTimeToFileTime(&local, &utc)) {
    LastSystemError().Report(/*raise=*/true);
  }
  return utc;
}
