#include "platform/linux/Locales.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform/linux/Errors.h"

namespace {

struct Locale {
  LCID id;
  const char* abbreviation;
  const char* isoCountry;
  const char* language;
  const char* country;
  const char* decimal;
  const char* group;
};

constexpr LCID kDefaultLocale = 0x40E;

constexpr Locale kLocales[] = {
    {0x407, "DEU", "DE", "German", "Germany", ",", "."},
    {0x409, "ENU", "US", "English", "United States", ".", ","},
    {0x40E, "HUN", "HU", "Hungarian", "Hungary", ",", "\xA0"},
    {0x452, "CYM", "GB", "Welsh", "United Kingdom", ".", ","},
    {0x809, "ENG", "GB", "English", "United Kingdom", ".", ","},
};

const char* Setting(const Locale& locale, LCTYPE type) {
  switch (type) {
    case LOCALE_SABBREVLANGNAME:
      return locale.abbreviation;
    case LOCALE_SISO3166CTRYNAME:
      return locale.isoCountry;
    case LOCALE_SENGLANGUAGE:
      return locale.language;
    case LOCALE_SENGCOUNTRY:
      return locale.country;
    case LOCALE_SDECIMAL:
    case LOCALE_SMONDECIMALSEP:
      return locale.decimal;
    case LOCALE_STHOUSAND:
    case LOCALE_SMONTHOUSANDSEP:
      return locale.group;
    case LOCALE_SGROUPING:
    case LOCALE_SMONGROUPING:
      return "3;0";
    case LOCALE_SPOSITIVESIGN:
      return "";
    case LOCALE_SNEGATIVESIGN:
      return "-";
    default:
      return nullptr;
  }
}

}  // namespace

int GetLocaleInfoA(LCID locale, LCTYPE type, char* buffer, int size) {
  if (locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT) locale = kDefaultLocale;
  const Locale* const found = std::ranges::find(kLocales, locale, &Locale::id);
  if (found == std::end(kLocales)) return FailWith<int>(ERROR_INVALID_PARAMETER);
  const char* const setting = Setting(*found, type);
  if (setting == nullptr) return FailWith<int>(ERROR_INVALID_FLAGS);

  const int needed = std::snprintf(buffer, size, "%s", setting) + 1;
  return size == 0 || needed <= size ? needed : FailWith<int>(ERROR_INSUFFICIENT_BUFFER);
}

BOOL EnumSystemLocalesA(BOOL (*callback)(char* hexLocale), DWORD /*flags*/) {
  for (const Locale& locale : kLocales) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", locale.id);
    if (!callback(hex)) break;
  }
  return TRUE;
}
