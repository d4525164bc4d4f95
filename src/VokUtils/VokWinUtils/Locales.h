#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/WinApi.h"

constexpr LCID kNoLocale = 0;

// The installed locale of that name, in any case. A country ("US") or an abbreviated language ("ENU") gives
// the last locale that has it. "English_United States.1252", where each piece is optional and the code page
// is ignored, gives kNoLocale unless exactly one locale matches. Any thread may call it.
LCID LcidFromLocaleName(const char* name);

// One setting of a locale. A failure raises VokExceptSys or returns the Windows error, and leaves `out`
// alone. GetLocaleChar fails for a setting of more than one character.
uint32_t GetLocaleChar(LCID locale, LCTYPE type, char& out, bool raise);
uint32_t GetLocaleString(LCID locale, LCTYPE type, std::string& out, bool raise);

// What LcidFromLocaleName looks for and has found. The system passes its callback nothing but a locale id, so
// there is one of these for the process.
struct LocaleSearch {
  LocaleSearch() { InitializeCriticalSection(&lock); }
  LocaleSearch(const LocaleSearch&) = delete;
  LocaleSearch& operator=(const LocaleSearch&) = delete;
  ~LocaleSearch() { DeleteCriticalSection(&lock); }

  // Starts anew with the upper-cased pieces of the name, which may be null.
  void Parse(const char* name);
  void Clear();

  CRITICAL_SECTION lock;
  LCID result = kNoLocale;
  std::optional<std::string> abbreviatedLanguage;
  std::optional<std::string> isoCountry;
  std::optional<std::string> englishLanguage;
  std::optional<std::string> englishCountry;
};

// That callback: holds one locale against the search, and returns whether to go on.
BOOL CALLBACK LocaleEnumProc(char* hexLocale);
LCID ParseHexLcid(const char* text);
