#pragma once

// The values and free functions beneath the date classes. The calendar is Gregorian in every year.

#include "VokUtils/VokDateWin32/Arithmetic.h"
#include "VokUtils/VokDateWin32/Calendar.h"
#include "VokUtils/VokDateWin32/Conversions.h"
#include "VokUtils/VokDateWin32/Text.h"
#include "VokUtils/VokDateWin32/Values.h"
#include "VokUtils/VokDateWin32/Zones.h"
