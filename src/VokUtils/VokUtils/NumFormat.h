#pragma once

#include <cstdint>
#include <locale>
#include <string>

struct NumSeparators {
  char decimal = '\0';
  char group = '\0';
  std::string grouping;  // The group sizes as Windows gives them: "3;0".
};

// How a locale writes numbers and amounts of money.
struct NumFormatInfo {
  NumSeparators numeric;
  NumSeparators monetary;
  std::string trueName;
  std::string falseName;
  std::string positiveSign;
  std::string negativeSign;
};

// The halves of a NumFormatInfo.
constexpr int32_t kNumericHalf = 0;
constexpr int32_t kMonetaryHalf = 1;
constexpr int32_t kBothHalves = 2;

// These write the values of the "C" locale.
void InitNumSeparators(NumSeparators& separators);
void InitNumFormat(NumFormatInfo& format, int32_t which);

// The record of "C" or of a name that LcidFromLocaleName knows; any other name gives the user's default
// locale. A record is read once and lives until the process ends. A setting that cannot be read raises
// VokExceptSys, or leaves its field and the later ones empty.
NumFormatInfo& LookupNumFormat(const char* localeName, bool raise);

// The record of the locale; without one, of the standard locale of that name; without either, of the global
// locale.
NumFormatInfo& GetNumFormat(const std::locale* locale, const char* localeName);

// The language ("HUN") or the country ("HU") of the user's or the system's default locale.
std::string DefaultLocaleName(bool user, bool country, bool raise);
