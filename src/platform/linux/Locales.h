#pragma once

#include "platform/linux/Types.h"

using LCID = DWORD;
using LCTYPE = DWORD;

// Both are Hungarian, to go with the ANSI code page.
constexpr LCID LOCALE_USER_DEFAULT = 0x400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;

constexpr LCTYPE LOCALE_SABBREVLANGNAME = 0x03;
constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
constexpr LCTYPE LOCALE_STHOUSAND = 0x0F;
constexpr LCTYPE LOCALE_SGROUPING = 0x10;
constexpr LCTYPE LOCALE_SMONDECIMALSEP = 0x16;
constexpr LCTYPE LOCALE_SMONTHOUSANDSEP = 0x17;
constexpr LCTYPE LOCALE_SMONGROUPING = 0x18;
constexpr LCTYPE LOCALE_SPOSITIVESIGN = 0x50;
constexpr LCTYPE LOCALE_SNEGATIVESIGN = 0x51;
constexpr LCTYPE LOCALE_SISO3166CTRYNAME = 0x5A;
constexpr LCTYPE LOCALE_SENGLANGUAGE = 0x1001;
constexpr LCTYPE LOCALE_SENGCOUNTRY = 0x1002;

// The result counts the terminator; a size of 0 asks for the size needed.
int GetLocaleInfoA(LCID locale, LCTYPE type, char* buffer, int size);

// Hungarian, German, Welsh, and the English of the United States and of the United Kingdom are installed.
constexpr DWORD LCID_INSTALLED = 1;
BOOL EnumSystemLocalesA(BOOL (*callback)(char* hexLocale), DWORD flags);
