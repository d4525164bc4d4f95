#include "VokUtils/VokWinUtils/Locales.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "VokUtils/VokExceptSys.h"
#include "VokUtils/VokUtils/Case.h"

namespace {

constexpr size_t kCountryLength = 2;
constexpr size_t kAbbreviationLength = 3;
constexpr int kSettingSize = 120;

LocaleSearch& TheSearch() {
  static LocaleSearch search;
  return search;
}

// True too when nothing is wanted. It allocates nothing, so that no exception passes through the system's
// enumeration.
bool Matches(LCID locale, LCTYPE type, const std::optional<std::string>& wanted) {
  char setting[kSettingSize];
  return !wanted || (GetLocaleInfoA(locale, type, setting, kSettingSize) > 0 && *wanted == StrUpr(setting));
}

}  // namespace

LCID LcidFromLocaleName(const char* name) {
  LocaleSearch& search = TheSearch();
  const auto leave = [](LocaleSearch* entered) {
    entered->Clear();
    LeaveCriticalSection(&entered->lock);
  };
  EnterCriticalSection(&search.lock);
  const std::unique_ptr<LocaleSearch, decltype(leave)> guard(&search, leave);

  search.Parse(name);
  EnumSystemLocalesA(LocaleEnumProc, LCID_INSTALLED);
  return search.result;
}

uint32_t GetLocaleChar(LCID locale, LCTYPE type, char& out, bool raise) {
  char setting[2];
  if (GetLocaleInfoA(locale, type, setting, sizeof setting) == 0) return LastSystemError().Report(raise);
  out = setting[0];
  return ERROR_SUCCESS;
}

uint32_t GetLocaleString(LCID locale, LCTYPE type, std::string& out, bool raise) {
  const int size = GetLocaleInfoA(locale, type, nullptr, 0);
  if (size == 0) return LastSystemError().Report(raise);
  std::string setting(size, '\0');
  if (GetLocaleInfoA(locale, type, setting.data(), size) == 0) return LastSystemError().Report(raise);
  out = setting.c_str();
  return ERROR_SUCCESS;
}

void LocaleSearch::Parse(const char* name) {
  Clear();
  const std::string upper = ToUpperCopy(name != nullptr ? name : "");
  if (upper.size() == kCountryLength) isoCountry = upper;
  if (upper.size() == kAbbreviationLength) abbreviatedLanguage = upper;
  if (upper.size() <= kAbbreviationLength) return;

  const size_t underscore = upper.find('_');
  const bool hasUnderscore = underscore != std::string::npos;
  const std::string language = upper.substr(0, hasUnderscore ? underscore : upper.find('.'));
  if (!language.empty()) englishLanguage = language;
  const std::string rest = hasUnderscore ? upper.substr(underscore + 1) : "";
  if (!rest.empty()) englishCountry = rest.substr(0, rest.find('.'));
}

void LocaleSearch::Clear() {
  result = kNoLocale;
  abbreviatedLanguage = isoCountry = englishLanguage = englishCountry = std::nullopt;
}

BOOL CALLBACK LocaleEnumProc(char* hexLocale) {
  LocaleSearch& search = TheSearch();
  const LCID locale = ParseHexLcid(hexLocale);
  if (!Matches(locale, LOCALE_SABBREVLANGNAME, search.abbreviatedLanguage) ||
      !Matches(locale, LOCALE_SISO3166CTRYNAME, search.isoCountry) ||
      !Matches(locale, LOCALE_SENGLANGUAGE, search.englishLanguage) ||
      !Matches(locale, LOCALE_SENGCOUNTRY, search.englishCountry)) {
    return TRUE;
  }

  const bool ambiguous = search.result != kNoLocale && !search.abbreviatedLanguage && !search.isoCountry;
  search.result = ambiguous ? kNoLocale : locale;
  return !ambiguous;
}

LCID ParseHexLcid(const char* text) {
  LCID locale = kNoLocale;
  std::from_chars(text, text + std::strlen(text), locale, 16);
  return locale;
}
