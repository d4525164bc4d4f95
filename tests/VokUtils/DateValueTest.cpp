#include "VokUtils/VokDateWin32.h"
#include "VokUtils/VokExceptDateTime.h"
#include "VokUtils/VokExceptSys.h"
#include "support/Raises.h"
#include "support/ScopedVariable.h"
#include "support/Zone.h"

namespace {

// The tests write a value as the number yyyymmdd'hhmmss.
DateTimeValue At(int64_t number) {
  const auto date = static_cast<int32_t>(number / 1000000);
  return {date, static_cast<int32_t>(number % 1000000), IsLeapYear(YearPart(date))};
}

DateValue On(int32_t date) { return {date, IsLeapYear(YearPart(date))}; }

int64_t Number(DateTimeValue value) { return value.datePart.date * int64_t{1000000} + value.time; }

TEST(DateValues, AreRecordsWithoutGaps) {
  const std::pair<size_t, size_t> sizes[] = {
      {sizeof(DateValue), 5}, {sizeof(DateTimeValue), 9}, {sizeof(ZoneBiasCache), 5}};
  for (const auto& [size, packed] : sizes) EXPECT_EQ(size, packed);
}

TEST(DateValues, ValidationNamesTheFirstBadComponent) {
  for (int32_t date : {0, 10101, 20000229, 99991231}) EXPECT_TRUE(ValidateDateInt(date, /*raise=*/true));
  const struct {
    int32_t date;
    Raised raised;
  } cases[] = {
      {101, {653, {"0.1.1"}}},           {100001340, {653, {"10000.13.40"}}},
      {675570507, {653, {"32767.5.7"}}}, {20211340, {654, {"2021.13.40"}}},
      {20210001, {654, {"2021.0.1"}}},   {19000229, {655, {"1900.2.29"}}},
      {20210400, {655, {"2021.4.0"}}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ValidateDateInt(c.date, /*raise=*/false));
    EXPECT_EQ(RAISED(VokExceptDateTime, ValidateDateInt(c.date, /*raise=*/true)), c.raised);
  }

  EXPECT_TRUE(ValidateTimeInt(235959, /*raise=*/true));
  EXPECT_RAISES(ValidateTimeInt(246060, /*raise=*/true), VokExceptDateTime, 656, {"24:60:60"});
  EXPECT_RAISES(ValidateTime(1, -1, 60, /*raise=*/true), VokExceptDateTime, 657, {"1:-1:60"});
  EXPECT_RAISES(ValidateTime(1, 2, 60, /*raise=*/true), VokExceptDateTime, 658, {"1:2:60"});

  for (double number : {0.0, 10101.0, 99991231235959.0}) EXPECT_TRUE(ValidateNumber(number, /*raise=*/true));
  EXPECT_FALSE(ValidateNumber(99991231235960, /*raise=*/false));
  EXPECT_RAISES(ValidateNumber(10100, /*raise=*/true), VokExceptDateTime, 650, {"10100"});
}

TEST(DateValues, ADigitSetterLeavesTheOtherDigits) {
  int32_t group = 20210507;
  SetMonthPart(group, 12);
  SetYearPart(group, 999);
  EXPECT_EQ(group, 9991207);
  SetSecondPart(group, 31);
  EXPECT_EQ(group, 9991231);
}

TEST(DateValues, CountsTheDaysOfMonthsAndYears) {
  for (int16_t month : {-99, 0, 13, 99}) EXPECT_EQ(DaysInMonth(2021, month), 0);
  EXPECT_EQ(DaysInMonthRange(2020, 2, 3), 60);
  EXPECT_EQ(DaysInMonthRange(2020, 3, 2), 0);
  EXPECT_EQ(DateFromDayOfYear(2020, 60).date, 20200229);
  EXPECT_EQ(DateFromDayOfYear(2020, 366).date, 20201231);
  EXPECT_RAISES(DateFromDayOfYear(2021, 366), VokExceptDateTime, 655, {"2021, 366"});
  EXPECT_RAISES(DateFromDayOfYear(2021, 0), VokExceptDateTime, 655, {"2021, 0"});
}

TEST(DateValues, ArithmeticCarriesAndBorrows) {
  const struct {
    int32_t from;
    DateShift shift;
    int32_t count;
    int32_t to;
  } dates[] = {
      {20200229, IncYears, 1, 20210229},   {20210101, SubYears, -3, 20240101},
      {20211215, IncMonths, 12, 20221215}, {20211215, IncMonths, 13, 20230115},
      {20210331, DecMonths, 3, 20201231},  {20210331, AddMonths, -25, 20190231},
      {20210228, IncDays, 1, 20210301},    {20200228, IncDays, 1, 20200229},
      {20210305, DecDays, 5, 20210228},    {20210305, DecDays, 33, 20210131},
      {10101, AddDays, 3652058, 99991231}, {99991231, SubDays, 3652058, 10101},
      {20210231, AddDays, 0, 20210303},    {20210231, SubDays, 0, 20210231},
      {20210231, SubDays, 1, 20210230},    {0, AddMonths, 1, 100},
  };
  for (const auto& c : dates) {
    DateValue value = On(c.from);
    c.shift(value, c.count);
    EXPECT_EQ(value.date, c.to) << c.from << " by " << c.count;
    EXPECT_EQ(value.leap, On(c.to).leap) << c.to;
  }

  const struct {
    int64_t from;
    TimeShift shift;
    int32_t count;
    int64_t to;
  } times[] = {
      {20201231'235959, IncSeconds, 1, 20210101'000000},
      {20210101'000000, DecSeconds, 60, 20201231'235900},
      {20210101'003000, AddMinutes, -31, 20201231'235900},
      {20210101'003000, SubMinutes, -90, 20210101'020000},
      {20210228'230102, IncHours, 49, 20210303'000102},
      {20210301'000102, DecHours, 25, 20210227'230102},
      {19700101'000000, SubSeconds, INT32_MIN, 20380119'031408},
  };
  for (const auto& c : times) {
    DateTimeValue value = At(c.from);
    c.shift(value, c.count);
    EXPECT_EQ(Number(value), c.to) << c.from << " by " << c.count;
  }
}

TEST(DateValues, AHugeCountNeverWrapsAroundToAValidDate) {
  for (DateShift shift : {AddYears, AddMonths, AddDays, SubYears, SubMonths, SubDays}) {
    for (int32_t count : {INT32_MIN, INT32_MAX, 65536 * 12 * 366}) {
      DateValue value = On(20210507);
      shift(value, count);
      shift(value, count);
      EXPECT_FALSE(ValidateDateInt(value.date, /*raise=*/false)) << count << " gave " << value.date;
    }
  }
}

TEST(DateValues, DifferencesCountBoundariesInEitherDirection) {
  const struct {
    int64_t from, to;
    std::vector<int32_t> differences;
  } cases[] = {
      {20201231'235959, 20210101'000000, {1, 1, 1, 1, 1, 1}},
      {20210101'000000, 20201231'235959, {-1, -1, -1, -1, -1, -1}},
      {20210131'230000, 20210201'015930, {0, 1, 1, 2, 179, 10770}},
      {20200101'000000, 20210101'000000, {1, 12, 366, 8784, 527040, 31622400}},
      {10101'000000, 99991231'235959, {9998, 119987, 3652058, 87649415, INT32_MAX, INT32_MAX}},
      {99991231'235959, 10101'000000, {-9998, -119987, -3652058, -87649415, INT32_MIN, INT32_MIN}},
  };
  for (const auto& c : cases) {
    const DateTimeValue from = At(c.from), to = At(c.to);
    EXPECT_EQ((std::vector{YearsBetween(from.datePart, to.datePart),
                           MonthsBetween(from.datePart, to.datePart), DaysBetween(from.datePart, to.datePart),
                           HoursBetween(from, to), MinutesBetween(from, to), SecondsBetween(from, to)}),
              c.differences);
  }
}

TEST(DateText, ParsesByPosition) {
  const struct {
    const char* text;
    const char* format;
    bool matches;
    std::vector<int16_t> fields;
  } cases[] = {
      {"2021x05x07 12:30:59 rest", "%Y.%m.%d %H:%M:%S", true, {2021, 5, 7, 12, 30, 59}},
      {"35", "%y", true, {2035, 2, 3, 4, 5, 6}},
      {"36", "%y and more", true, {1936, 2, 3, 4, 5, 6}},
      {"??99", "%%%q%m", true, {1, 99, 3, 4, 5, 6}},
      {"2021-05", "%Y-%m-%d", false, {2021, 5, 3, 4, 5, 6}},
      {"2021-5", "%Y-%m", false, {2021, 2, 3, 4, 5, 6}},
      {"-1", "%d", false, {1, 2, 3, 4, 5, 6}},
      {"07x", "%d%", false, {1, 2, 7, 4, 5, 6}},
      {"", "long way %d", false, {1, 2, 3, 4, 5, 6}},
      {nullptr, "%d", false, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    std::vector<int16_t> f = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ParseDateTime(c.text, c.format, f[0], f[1], f[2], f[3], f[4], f[5], /*raise=*/false), c.matches)
        << c.format;
    EXPECT_EQ(f, c.fields) << c.format;
  }

  int16_t field = 0;
  EXPECT_RAISES(ParseDate("", nullptr, field, field, field, /*raise=*/true), VokExceptDateTime, 651);
  EXPECT_TRUE(ParseField("0000032767", 10, field));
  EXPECT_FALSE(ParseField("00000000001", 11, field));
  EXPECT_FALSE(ParseField("67557", 5, field));
  EXPECT_EQ(field, 32767);
}

TEST(DateText, FormatsAlikeOnEveryPlatform) {
  EXPECT_EQ(FormatDateTimeValue(At(20201231'130405), "%Y.%m.%d %H:%M:%S %a %b %j %%F"),
            "2020.12.31 13:04:05 Thu Dec 366 %F");
  EXPECT_EQ(FormatDateTimeValue(At(20201231'130405), std::string("%H%%")), "13%");
  EXPECT_EQ(FormatDateTimeValue(At(20201231'130405), static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(FormatDateValue(On(19000101), "%Y %A"), "1900 Monday");
  EXPECT_EQ(FormatDate(2021, 2, 29, "%m.%d"), "02.29");
  EXPECT_EQ(FormatDate(2021, 13, 1, "%B"), "");
  for (int32_t date : {0, -1, 18991231, 20210229}) EXPECT_EQ(FormatDateValue(On(date), "%Y"), "") << date;
  for (const char* format : {"%F", "%Q", "%Y%", "%#"}) {
    EXPECT_EQ(FormatDate(2021, 5, 7, format), "") << format;
  }
  EXPECT_EQ(FormatDate(2021, 5, 7, std::string(254, '.') + "%Y").size(), 258u);
  EXPECT_EQ(FormatDate(2021, 5, 7, std::string(255, '.') + "%Y"), "");
}

TEST(DateText, TranslatesTheFirstTokenThatMatches) {
  const struct Entry {
    const char* token;
    std::string replacement;
  } table[] = {{"", "never"}, {"yyyy", "%Y"}, {"yy", "%y"}, {"M", "yy"}, {"MM", "never"}};
  EXPECT_EQ(TranslateTokens("yyyyyyy-MM", table, &Entry::token, &Entry::replacement), "%Y%yy-yyyy");
}

TEST(DateConversions, Time_tHasTheSameRangeOnEveryPlatform) {
  const struct {
    int64_t time, number;
  } cases[] = {{0, 0}, {1, 19700101'000001}, {1626350400, 20210715'120000}, {INT32_MAX, 20380119'031407}};
  for (const auto& c : cases) {
    EXPECT_EQ(Number(Time_tToValue(c.time)), c.number);
    EXPECT_EQ(DateTimeValueToTime_t(At(c.number)), c.time);
  }
  for (int64_t number : {19691231'235958, 20380119'031408, 20210229'000000}) {
    EXPECT_EQ(DateTimeValueToTime_t(At(number)), -1) << number;
  }
  EXPECT_EQ(Number(Time_tToValue(253402300799)), 99991231'235959);
  EXPECT_EQ(Time_tToValue(253402300800), kInvalidDateTimeValue);
  EXPECT_EQ(Time_tToValue(-1), kInvalidDateTimeValue);
}

TEST(DateConversions, OnlyTmToTime_tCarriesFieldsThatAreOutOfRange) {
  std::tm parts;
  ASSERT_TRUE(ComponentsToTm(2020, 15, 0, 25, 0, -1, parts));
  EXPECT_EQ(Number(Time_tToValue(TmToTime_t(parts))), 20210301'005959);
  EXPECT_EQ(TmToValue(parts), kInvalidDateTimeValue);
}

TEST(DateConversions, TheSystemsFormsCountIn32Bits) {
  FILETIME fileTime;
  Time_tToFileTime(0, fileTime);
  EXPECT_EQ(uint64_t{fileTime.dwHighDateTime} << 32 | fileTime.dwLowDateTime, 116444736000000000u);

  SYSTEMTIME systemTime;
  ASSERT_TRUE(Time_tToSystemTime(-1, systemTime, /*raise=*/true));
  EXPECT_EQ(Number(SystemTimeToValue(systemTime)), 19691231'235959);

  time_t time = 0;
  ASSERT_TRUE(SystemTimeToTime_t(ValueToSystemTime(At(20380119'031408)), time, /*raise=*/true));
  EXPECT_EQ(time, INT32_MIN);
  const SYSTEMTIME invalid = ValueToSystemTime(At(20211301'000000));
  EXPECT_FALSE(SystemTimeToTime_t(invalid, time, /*raise=*/false));
  EXPECT_RAISES(SystemTimeToTime_t(invalid, time, /*raise=*/true), VokExceptSys, ERROR_INVALID_PARAMETER);
}

TEST(DateZones, ARuleNamesAWeekdayOfAMonth) {
  const auto transition = [](int16_t year, WORD month, WORD weekday, WORD occurrence, WORD hour) {
    DateTimeValue moment;
    TransitionDate(moment, year, {0, month, weekday, occurrence, hour, 30, 0, 0});
    return Number(moment);
  };
  EXPECT_EQ(transition(2021, 3, 0, 5, 2), 20210328'020000);
  EXPECT_EQ(transition(2021, 10, 0, 5, 3), 20211031'030000);
  EXPECT_EQ(transition(2021, 10, 5, 1, 0), 20211001'000000);
  EXPECT_EQ(transition(2021, 10, 4, 2, 0), 20211014'000000);
  EXPECT_EQ(RAISED(VokExceptDateTime, transition(2021, 13, 0, 1, 0)).code, 654);
  EXPECT_RAISES(transition(2021, 3, 0, 1, 24), VokExceptDateTime, 656, {"24:0:0"});
}

TEST(DateZones, TheBiasComesFromTheGivenRecord) {
  const ZoneBiasCache india = {-330, 0, true};
  DateTimeValue out;
  LocalToUtc(out, At(20210101'000000), india);
  EXPECT_EQ(Number(out), 20201231'183000);
  UtcToLocal(out, out, india);
  EXPECT_EQ(Number(out), 20210101'000000);
  UtcToLocal(out, {}, india);
  EXPECT_TRUE(IsNullDateTime(out));
}

// Only here can a test change the machine's rules, which are read anew for every conversion.
#ifndef _WIN32
// Stored times were converted by this rule too: a period that ends before it starts holds no time.
TEST(DateZones, ASouthernZoneGetsOnlyItsBias) {
  const ScopedVariable tz("TZ", "AEST-10AEDT,M10.1.0,M4.1.0/3");
  DateTimeValue start, end;
  ASSERT_TRUE(DaylightPeriod(2021, start, end));
  EXPECT_EQ(Number(start), 20211003'020000);
  EXPECT_EQ(Number(end), 20210404'030000);

  const ZoneBiasCache sydney = {-600, -60, true};
  for (const int64_t summer : {20210115'120000, 20211231'235959}) {
    DateTimeValue out;
    LocalToUtc(out, At(summer), sydney);
    EXPECT_EQ(Number(out), summer - 100000);
    UtcToLocal(out, out, sydney);
    EXPECT_EQ(Number(out), summer);
  }
}
#endif

using DateZonesInCentralEurope = InCentralEurope;

// Stored times were converted by this rule, so its results around the changes must stay as they are.
TEST_F(DateZonesInCentralEurope, DaylightAppliesWhenTheShiftedTimeIsStrictlyInsideThePeriod) {
  const struct {
    int64_t from, to;
  } toUtc[] = {{20210115'120000, 20210115'110000}, {20210715'120000, 20210715'100000},
               {20210328'030000, 20210328'020000}, {20210328'030001, 20210328'010001},
               {20211031'035959, 20211031'015959}, {20211031'040000, 20211031'030000},
               {15000715'120000, 15000715'100000}},
    toLocal[] = {{20210328'010000, 20210328'020000},
                 {20210328'010001, 20210328'030001},
                 {20211031'015959, 20211031'035959},
                 {20211031'020000, 20211031'030000}};
  for (const auto& c : toUtc) EXPECT_EQ(Number(ToUtc(At(c.from))), c.to);
  for (const auto& c : toLocal) EXPECT_EQ(Number(ToLocal(At(c.from))), c.to);
}

}  // namespace
