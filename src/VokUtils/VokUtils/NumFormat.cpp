#include "VokUtils/VokUtils/NumFormat.h"

#include <map>

#include "VokUtils/VokWinUtils/Locales.h"

namespace {

constexpr const char* kClassicName = "C";

auto& NumFormatCache() {
  static std::map<std::string, NumFormatInfo> cache;
  return cache;
}

NumFormatInfo ReadNumFormat(LCID locale, bool raise) {
  NumFormatInfo format;
  uint32_t error = ERROR_SUCCESS;
  const auto readChar = [&](LCTYPE type, char& out) {
    if (error == ERROR_SUCCESS) error = GetLocaleChar(locale, type, out, raise);
  };
  const auto readText = [&](LCTYPE type, std::string& out) {
    if (error == ERROR_SUCCESS) error = GetLocaleString(locale, type, out, raise);
  };
  readChar(LOCALE_SDECIMAL, format.numeric.decimal);
  readChar(LOCALE_STHOUSAND, format.numeric.group);
  readText(LOCALE_SGROUPING, format.numeric.grouping);
  readChar(LOCALE_SMONDECIMALSEP, format.monetary.decimal);
  readChar(LOCALE_SMONTHOUSANDSEP, format.monetary.group);
  readText(LOCALE_SMONGROUPING, format.monetary.grouping);
  readText(LOCALE_SPOSITIVESIGN, format.positiveSign);
  readText(LOCALE_SNEGATIVESIGN, format.negativeSign);
  format.trueName = "true";
  format.falseName = "false";
  return format;
}

}  // namespace

void InitNumSeparators(NumSeparators& separators) { separators = {'.', ',', "3"}; }

void InitNumFormat(NumFormatInfo& format, int32_t which) {
  if (which != kMonetaryHalf) {
    InitNumSeparators(format.numeric);
    format.trueName = "true";
    format.falseName = "false";
  }
  if (which != kNumericHalf) {
    InitNumSeparators(format.monetary);
    format.positiveSign.clear();
    format.negativeSign = "-";
  }
}

NumFormatInfo& LookupNumFormat(const char* localeName, bool raise) {
  const std::string name = localeName;
  auto& cache = NumFormatCache();
  if (const auto found = cache.find(name); found != cache.end()) return found->second;

  NumFormatInfo format;
  if (name == kClassicName) {
    InitNumFormat(format, kBothHalves);
  } else if (const LCID locale = LcidFromLocaleName(localeName); locale != kNoLocale) {
    format = ReadNumFormat(locale, raise);
  } else {
    const std::string userDefault = DefaultLocaleName(/*user=*/true, /*country=*/false, /*raise=*/false);
    return LookupNumFormat(userDefault != name ? userDefault.c_str() : kClassicName, raise);
  }
  return cache.emplace(name, std::move(format)).first->second;
}

NumFormatInfo& GetNumFormat(const std::locale* locale, const char* localeName) {
  const bool named = localeName != nullptr && *localeName != '\0';
  const std::locale chosen = locale != nullptr ? *locale : named ? std::locale(localeName) : std::locale();
  return LookupNumFormat(chosen.name().c_str(), /*raise=*/false);
}

std::string DefaultLocaleName(bool user, bool country, bool raise) {
  std::string name;
  GetLocaleString(user ? LOCALE_USER_DEFAULT : LOCALE_SYSTEM_DEFAULT,
                  country ? LOCALE_SISO3166CTRYNAME : LOCALE_SABBREVLANGNAME, name, raise);
  return name;
}
