#include <memory>
#include <thread>
#include <vector>

#include "VokUtils/VokExceptSys.h"
#include "VokUtils/VokUtils/Case.h"
#include "VokUtils/VokWinUtils.h"
#include "support/Raises.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr uint32_t kUnknownCodePage = 12345;
constexpr LCID kHungary = 0x40E;
constexpr LCID kUnitedStates = 0x409;
constexpr LCID kUnitedKingdom = 0x809;

// The whole block, terminator included.
std::string Converted(const char* text, uint32_t from, uint32_t to, bool raise) {
  char* out = nullptr;
  const int32_t size = ConvertCodePage(text, from, &out, to, raise);
  const std::unique_ptr<char[]> block(out);
  return {out, static_cast<size_t>(size)};
}

TEST(CodePage, ConvertsThroughUtf16) {
  EXPECT_EQ(Converted("t\xFBz \x80", CP_ACP, CP_UTF8, /*raise=*/true), "t\xC5\xB1z \xE2\x82\xAC\0"s);
  EXPECT_EQ(Converted("\xC5\xB1\xE4\xB8\xAD\xFFz", CP_UTF8, CP_ACP, /*raise=*/true),
            "\xFB?"
            "?z\0"s);
  EXPECT_EQ(Converted("\xF5", 1250, 852, /*raise=*/true), "\x8B\0"s);
  EXPECT_EQ(Converted("", CP_ACP, CP_UTF8, /*raise=*/true), "\0"s);
  EXPECT_EQ(ConvertCodePage("a", CP_ACP, nullptr, CP_UTF8, /*raise=*/true), 0);
}

TEST(CodePage, FallsBackToACopyAndRaisesOnlyForTheTarget) {
  EXPECT_EQ(Converted("\xFB", kUnknownCodePage, CP_UTF8, /*raise=*/true), "\xFB\0"s);
  EXPECT_EQ(Converted("\xFB", CP_ACP, kUnknownCodePage, /*raise=*/false), "\xFB\0"s);
  char stale = 0;
  char* out = &stale;
  EXPECT_RAISES(ConvertCodePage("a", CP_ACP, &out, kUnknownCodePage, /*raise=*/true), VokExceptSys,
                ERROR_INVALID_PARAMETER);
  EXPECT_EQ(out, nullptr);
}

TEST(LocaleName, FindsTheOneLocaleThatMatches) {
  const std::pair<std::string, LCID> cases[] = {
      {"hun", kHungary},
      {"ENU", kUnitedStates},
      {"hu", kHungary},
      {"Hungarian", kHungary},
      {"hungarian_", kHungary},
      {"Hungarian.1250", kHungary},
      {"_Hungary.1250", kHungary},
      {"Hungarian_Hungary." + std::string(500, '0'), kHungary},
      {"English_United Kingdom.1252", kUnitedKingdom},
      {"English", kNoLocale},
      {"English_Hungary", kNoLocale},
      {"Hungarian_.1250", kNoLocale},
      {".1250", kNoLocale},
      {"H", kNoLocale},
      {"", kNoLocale},
      {std::string(500, 'x'), kNoLocale},
  };
  for (const auto& [name, locale] : cases) EXPECT_EQ(LcidFromLocaleName(name.c_str()), locale) << name;
  EXPECT_EQ(LcidFromLocaleName(nullptr), kNoLocale);
}

TEST(LocaleName, ASharedCountryIsAmbiguousOnlyInTheLongForm) {
  EXPECT_EQ(LcidFromLocaleName("_United Kingdom"), kNoLocale);
  std::string country;
  GetLocaleString(LcidFromLocaleName("gb"), LOCALE_SISO3166CTRYNAME, country, /*raise=*/true);
  EXPECT_EQ(country, "GB");
}

// The system's enumeration hands its callback nothing but the locale, so the list lives here.
std::vector<LCID> installed;

BOOL CALLBACK ListLocale(char* hexLocale) {
  installed.push_back(ParseHexLcid(hexLocale));
  return TRUE;
}

TEST(LocaleName, AShortNameGivesTheLastLocaleInTheSystemsOrder) {
  installed.clear();
  ASSERT_TRUE(EnumSystemLocalesA(ListLocale, LCID_INSTALLED));
  const struct {
    const char* name;
    LCTYPE type;
    size_t fewestMatches;
  } cases[] = {{"gb", LOCALE_SISO3166CTRYNAME, 2},
               {"hu", LOCALE_SISO3166CTRYNAME, 1},
               {"enu", LOCALE_SABBREVLANGNAME, 1}};
  for (const auto& c : cases) {
    LCID last = kNoLocale;
    size_t matches = 0;
    for (const LCID locale : installed) {
      std::string setting;
      if (GetLocaleString(locale, c.type, setting, /*raise=*/false) != ERROR_SUCCESS) continue;
      if (ToUpperCopy(setting) != ToUpperCopy(std::string(c.name))) continue;
      last = locale;
      ++matches;
    }
    EXPECT_GE(matches, c.fewestMatches) << c.name;
    EXPECT_EQ(LcidFromLocaleName(c.name), last) << c.name;
  }
}

TEST(LocaleName, SearchesOfTwoThreadsDoNotMix) {
  const auto search = [](const char* name, LCID locale) {
    for (int i = 0; i < 300; ++i) ASSERT_EQ(LcidFromLocaleName(name), locale);
  };
  std::thread other(search, "ENU", kUnitedStates);
  search("Hungarian", kHungary);
  other.join();
}

TEST(LocaleSetting, AFailedReadLeavesTheResultAlone) {
  char character = 0;
  EXPECT_EQ(GetLocaleChar(kHungary, LOCALE_SDECIMAL, character, /*raise=*/true), 0u);
  EXPECT_EQ(GetLocaleChar(kHungary, LOCALE_SISO3166CTRYNAME, character, /*raise=*/false),
            uint32_t{ERROR_INSUFFICIENT_BUFFER});
  EXPECT_RAISES(GetLocaleChar(kHungary, LOCALE_SGROUPING, character, /*raise=*/true), VokExceptSys,
                ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(character, ',');

  constexpr LCID kUnknownLocale = 0x1234;
  std::string text;
  EXPECT_EQ(GetLocaleString(kUnitedStates, LOCALE_SENGCOUNTRY, text, /*raise=*/true), 0u);
  EXPECT_EQ(GetLocaleString(kUnknownLocale, LOCALE_SDECIMAL, text, /*raise=*/false),
            uint32_t{ERROR_INVALID_PARAMETER});
  EXPECT_RAISES(GetLocaleString(kUnknownLocale, LOCALE_SDECIMAL, text, /*raise=*/true), VokExceptSys,
                ERROR_INVALID_PARAMETER);
  EXPECT_EQ(text, "United States");
}

TEST(HostProcess, KnowsItsPlatformAndItsFile) {
  EXPECT_TRUE(IsWinNT());
  EXPECT_THAT(ModuleFileName(kHostModule), HasSubstr("VokUtils_tests"));
}

TEST(HostProcess, PumpsOnlyTheMessagesInTheRange) {
  PumpMessages();
  for (const UINT message : {WM_USER, WM_USER + 1, WM_USER + 1}) {
    ASSERT_TRUE(PostMessageA(nullptr, message, 0, 0));
  }
  EXPECT_TRUE(PumpMessages(nullptr, WM_USER + 1, WM_USER + 2));
  EXPECT_FALSE(PumpMessages(nullptr, WM_USER + 1, WM_USER + 2));
  EXPECT_TRUE(PumpMessages());
  EXPECT_FALSE(PumpMessages());
}

}  // namespace
