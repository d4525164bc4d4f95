#pragma once

#include "VokUtils/VokDateTime/DateTime.h"
#include "platform/WinApi.h"

// Both go through the system's local time, in whole seconds, and raise VokExceptSys when that fails.
vokDate::VokDateTime FileTimeToDateTime(const FILETIME& time);
FILETIME DateTimeToFileTime(const vokDate::VokDateTime& time);
