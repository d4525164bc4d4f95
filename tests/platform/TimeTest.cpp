/*
 * Checks the conversions between file times and calendar dates and, outside Windows, how the zone
 * calls read the POSIX rules in TZ. The zone tests change TZ for the whole process, so their
 * fixture notes the value it finds and puts it back after each test.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/WinApi.h"

namespace {

TEST(PlatformTime, ConvertsBetweenFileTimesAndTheCalendar) {
  // The weekday goes in as 0 though the day was a Saturday: it is ignored here, and the way back
  // yields 6.
  const SYSTEMTIME leapDay = {2020, 2, 0, 29, 23, 59, 58, 999};
  FILETIME fileTime;
  ASSERT_TRUE(SystemTimeToFileTime(&leapDay, &fileTime));
  EXPECT_EQ(uint64_t{fileTime.dwHighDateTime} << 32 | fileTime.dwLowDateTime, 132274943989990000u);
  SYSTEMTIME t;
  ASSERT_TRUE(FileTimeToSystemTime(&fileTime, &t));
  EXPECT_THAT(
      (std::vector{t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds}),
      testing::ElementsAre(2020, 2, 6, 29, 23, 59, 58, 999));

  // These are a year before 1601, where file times begin, a month that would become 1 if cut to a
  // byte, and an hour past 23.
  const SYSTEMTIME invalid[] = {
      {1600, 12, 0, 31, 0, 0, 0, 0}, {2021, 257, 0, 1, 0, 0, 0, 0}, {2021, 1, 0, 1, 24, 0, 0, 0}};
  for (const SYSTEMTIME& time : invalid) EXPECT_FALSE(SystemTimeToFileTime(&time, &fileTime));
  fileTime = {0, 0x80000000};
  EXPECT_FALSE(FileTimeToSystemTime(&fileTime, &t));
}

#ifndef _WIN32

class PlatformZone : public testing::Test {
 protected:
  PlatformZone() {
    if (const char* zone = getenv("TZ")) previous_ = zone;
  }
  ~PlatformZone() override {
    // A TZ that was absent must be removed again, since glibc takes an empty one for UTC.
    previous_ ? setenv("TZ", previous_->c_str(), /*overwrite=*/1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST_F(PlatformZone, TheRulesAreThoseOfTZ) {
  // A bias is the minutes to add to local time to get UTC, and daylightBias comes on top in
  // summer: -630 and -30 put BBB 11 hours ahead. Occurrence 5 is the last one in the month, and a
  // rule without an hour means 2. IST-1GMT0 has its second time behind the first, so the two
  // change places: GMT becomes the standard time and IST the daylight time, starting in March.
  const struct {
    const char* tz;
    LONG bias, daylightBias;
    std::vector<int> start, end;  // Month, occurrence, weekday, hour.
  } cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", -60, -60, {3, 5, 0, 2}, {10, 5, 0, 3}},
      {"EST5EDT,M3.2.0,M11.1.0", 300, -60, {3, 2, 0, 2}, {11, 1, 0, 2}},
      {"AAA-2BBB,M4.4.5/0,M9.4.6/23", -120, -60, {4, 4, 5, 0}, {9, 4, 6, 23}},
      {"AAA-10:30BBB-11,M10.1.0,M4.1.0", -630, -30, {10, 1, 0, 2}, {4, 1, 0, 2}},
      {"IST-1GMT0,M10.5.0,M3.5.0/1", 0, -60, {3, 5, 0, 1}, {10, 5, 0, 2}},
      {"IST-5:30", -330, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  const auto rule = [](const SYSTEMTIME& t) {
    return std::vector<int>{t.wMonth, t.wDay, t.wDayOfWeek, t.wHour};
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tz);
    setenv("TZ", c.tz, /*overwrite=*/1);
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    EXPECT_EQ(zone.Bias, c.bias);
    EXPECT_EQ(zone.DaylightBias, c.daylightBias);
    EXPECT_EQ(rule(zone.DaylightDate), c.start);
    EXPECT_EQ(rule(zone.StandardDate), c.end);
  }
}

TEST_F(PlatformZone, ALocalFileTimeIsAheadByTheOffset) {
  setenv("TZ", "AAA3:30", /*overwrite=*/1);
  // This is 2 January 1970, 5 ms past midnight UTC. The zone is 3:30 behind, which gives 20:30 on
  // the 1st.
  FILETIME time = ToFileTime({86400, 5'000'000});
  SYSTEMTIME t;
  ASSERT_TRUE(FileTimeToLocalFileTime(&time, &time) && FileTimeToSystemTime(&time, &t));
  EXPECT_THAT((std::vector{t.wYear, t.wDay, t.wHour, t.wMinute, t.wMilliseconds}),
              testing::ElementsAre(1970, 1, 20, 30, 5));
  ASSERT_TRUE(LocalFileTimeToFileTime(&time, &time) && FileTimeToSystemTime(&time, &t));
  EXPECT_THAT((std::vector{t.wDay, t.wHour, t.wMinute}), testing::ElementsAre(2, 0, 0));
}

#endif

}  // namespace
