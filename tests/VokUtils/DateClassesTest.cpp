#include <cmath>

#include "VokUtils/VokDateTime.h"
#include "support/Raises.h"
#include "support/Zone.h"

namespace {

using vokDate::VokDate;
using vokDate::VokDateTime;

constexpr bool kUtc = false;
constexpr bool kLocal = true;

// The tests write a value as the number yyyymmdd'hhmmss.
VokDateTime Utc(int64_t number) { return {static_cast<double>(number), kUtc}; }

int64_t Number(const VokDateTime& time) { return static_cast<int64_t>(time.ToDouble(kUtc)); }

template <class Base>
struct Hooked : Base {
  explicit Hooked(const Base& value) : Base(value) {}
  using Base::operator=;

  bool IsUsable() const override { return usable; }
  bool OnChanged() override {
    ++changes;
    return accepts;
  }

  bool usable = true;
  bool accepts = true;
  int changes = 0;
};

TEST(Date, EachWayInRefusesAnInvalidDateInItsOwnManner) {
  EXPECT_RAISES(VokDate(2021, 2, 29), VokExceptDateTime, 651, {"2021.02.29."});
  EXPECT_RAISES(VokDate(1800, 13, 1), VokExceptDateTime, 651, {"1800.13.01."});
  EXPECT_TRUE(VokDate(20210229).IsNull());

  VokDate date(20200507);
  EXPECT_RAISES(date = 20210229, VokExceptDateTime, 655, {"2021.2.29"});
  EXPECT_FALSE(date.Set(2021, 2, 29));
  EXPECT_FALSE(date.Parse("02.30", "%m.%d", /*raise=*/false));
  EXPECT_FALSE(date.Parse("1999.xx", "%Y.%m", /*raise=*/true));
  EXPECT_RAISES(date.Parse("13", "%m", /*raise=*/true), VokExceptDateTime, 654, {"2020.13.7"});
  EXPECT_RAISES(date.FromTime_t(-1, /*raise=*/true), VokExceptBaseArg, 18, {"-1"});
  EXPECT_RAISES(date.SetDayOfYear(2021, 366), VokExceptDateTime, 655, {"2021, 366"});
  EXPECT_EQ(date.GetValue(), 20200507);
  EXPECT_TRUE(date.IsLeapYear());
}

TEST(Date, ConvertsToAndFromTextAndTime_t) {
  VokDate date;
  EXPECT_EQ(date.ToString(), "");
  EXPECT_EQ(date.ToTime_t(), 0);
  ASSERT_TRUE(date.FromTime_t(1620431999, /*raise=*/true));
  EXPECT_EQ(date.ToString(), "2021.05.07.");
  EXPECT_EQ(date.ToTime_t(), 1620345600);
  ASSERT_TRUE(date.Parse("20/02", "%y/%m", /*raise=*/true));
  EXPECT_THAT((std::vector{date.Year(), date.Month(), date.Day(), date.DaysInMonth(), date.DayOfYear()}),
              testing::ElementsAre(2020, 2, 7, 29, 38));
  EXPECT_EQ(VokDate(1899, 12, 31).ToString(), "");
}

TEST(Date, YearsAndMonthsLimitTheDay) {
  const struct {
    int32_t from;
    bool (VokDate::*onDate)(int32_t);
    bool (VokDateTime::*onDateTime)(int32_t);
    int32_t count;
    int32_t to;  // The same as `from` when the count is refused.
  } cases[] = {
      {20210131, &VokDate::AddMonths, &VokDateTime::AddMonths, 1, 20210228},
      {20200331, &VokDate::AddMonths, &VokDateTime::AddMonths, -1, 20200229},
      {20210531, &VokDate::SubMonths, &VokDateTime::SubMonths, 13, 20200430},
      {20200229, &VokDate::AddYears, &VokDateTime::AddYears, 1, 20210228},
      {20200229, &VokDate::SubYears, &VokDateTime::SubYears, 1, 20190228},
      {99990601, &VokDate::AddYears, &VokDateTime::AddYears, 1, 100000601},
      {20210131, &VokDate::AddDays, &VokDateTime::AddDays, 29, 20210301},
      {20210101, &VokDate::SubDays, &VokDateTime::SubDays, 1, 20201231},
      {99990601, &VokDate::AddMonths, &VokDateTime::AddMonths, 12, 99990601},
      {10601, &VokDate::SubMonths, &VokDateTime::SubMonths, 24, 10601},
  };
  for (const auto& c : cases) {
    VokDate date(c.from);
    EXPECT_EQ((date.*c.onDate)(c.count), c.to != c.from) << c.from;
    EXPECT_EQ(date.GetValue(), c.to);
    VokDateTime time = Utc(c.from * int64_t{1000000} + 123000);
    EXPECT_EQ((time.*c.onDateTime)(c.count), c.to != c.from) << c.from;
    EXPECT_EQ(Number(time), c.to * int64_t{1000000} + 123000);
  }
  EXPECT_FALSE(VokDate(20210507).AddMonths(INT32_MIN));
}

TEST(Date, APeriodCarriesIntoTheNextMonthOnlyWhenAdded) {
  VokDate oneMonth;
  oneMonth.AddMonths(1);
  EXPECT_EQ((VokDate(20210131) + oneMonth).GetValue(), 20210303);
  EXPECT_EQ((VokDate(20210331) - oneMonth).GetValue(), 20210231);
  EXPECT_EQ((VokDate(20210507) - VokDate(1, 6, 8)).GetValue(), 20191030);
  EXPECT_EQ(Number(Utc(20210131'230000) + Utc(10101'013005)), 20220305'003005);
  EXPECT_EQ(Number(Utc(20210101'000000) - Utc(10203)), 20201231'225757);
}

TEST(Date, StepsAndComparesByDay) {
  VokDate date(20201231);
  const VokDate before = date++;
  EXPECT_TRUE(before < date && before != date && date >= before);
  EXPECT_EQ(DaysBetween(date, before), -1);
  EXPECT_EQ(YearsBetween(before, date), 1);
  EXPECT_EQ(MonthsBetween(before, VokDate(20210301)), 3);
  EXPECT_TRUE(--date == before);
}

TEST(Date, TheHooksSeeEveryChangeAndCanStopIt) {
  Hooked<VokDate> date(VokDate(20210507));
  date.accepts = false;
  EXPECT_FALSE(date.AddDays(1));
  EXPECT_FALSE(date.SetValue(1));
  EXPECT_EQ(date.changes, 1);

  date.usable = false;
  EXPECT_FALSE(date.Clear() || date.Set(2000, 1, 1) || date.AddMonths(1) || date.Validate(/*raise=*/true));
  date = 20000101;
  EXPECT_EQ(date.GetValue(), 20210508);
  EXPECT_TRUE(date.IsNull());
  EXPECT_EQ(date.Year(), -1);
  EXPECT_EQ(date.ToString(), "");
  EXPECT_EQ(DaysBetween(VokDate(20000101), date), -1);
  EXPECT_RAISES(date.DayOfYear(), VokExceptDateTime, 651, {"20210508"});

  date = VokDate(20000101);
  EXPECT_EQ(date.GetValue(), 20000101);
  date.SetToday();
  EXPECT_GT(date.GetValue(), 20200101);
  EXPECT_EQ(date.changes, 2);
}

TEST(DateTime, AnIntegerIsATime_tAndADoubleIsDigits) {
  EXPECT_EQ(Number(VokDateTime(1620390600, kUtc)), 20210507'123000);
  EXPECT_EQ(VokDateTime(20210507123000.4, kUtc).ToString(kUtc), "2021.05.07. 12:30:00");
  EXPECT_TRUE(VokDateTime(0, kLocal).IsNull());
  EXPECT_TRUE(VokDateTime(0.0, kLocal).IsNull());

  VokDateTime time;
  time = 1620390600LL;
  const time_t seconds = time;
  const double digits = time;
  EXPECT_EQ(seconds, 1620390600);
  EXPECT_EQ(digits, 20210507123000.0);

  const VokDateTime earlier(std::time(nullptr) - 1, kUtc);
  time.SetNow();
  EXPECT_TRUE(earlier < time);
  EXPECT_LT(time.ToTime_t(kUtc) - earlier.ToTime_t(kUtc), 60);
}

TEST(DateTime, AFailedSetterLeavesTheValue) {
  EXPECT_RAISES(VokDateTime(2021, 2, 29, kUtc), VokExceptDateTime, 651, {"2021.02.29."});
  EXPECT_RAISES(VokDateTime(2021, 2, 28, 24, 0, 5, kUtc), VokExceptDateTime, 651, {"2021.02.28. 24:00:05"});

  VokDateTime time = Utc(20210507'123000);
  EXPECT_RAISES(time = 20210230000000.0, VokExceptDateTime, 18, {"20210230000000"});
  EXPECT_RAISES(time = -5, VokExceptBaseArg, 18, {"-5"});
  for (double number : {20210507126000.0, 10100.0, -1.0, 1e300, std::nan("")}) {
    EXPECT_FALSE(time.FromDouble(number, kUtc, /*raise=*/false)) << number;
  }
  EXPECT_RAISES(time.Parse("1999 25", "%Y %H", kUtc, /*raise=*/true), VokExceptDateTime, 656, {"25:30:0"});
  EXPECT_FALSE(time.Set(1999, 1, 1, 0, 60, 0, kUtc));
  EXPECT_FALSE(time.SetDate(1999, 2, 29, kLocal) || time.SetTime(0, 0, 60, kLocal));
  EXPECT_FALSE(time.SetDateValue(19990229, kUtc, /*keepTime=*/false));
  EXPECT_EQ(Number(time), 20210507'123000);
}

TEST(DateTime, CountsAndMovesInEveryUnit) {
  const VokDateTime start = Utc(20210115'120000);
  VokDateTime time = start;
  EXPECT_TRUE(time.AddHours(50) && time.SubHours(1) && time.AddMinutes(7) && time.SubMinutes(2) &&
              time.AddSeconds(30) && time.SubSeconds(10));
  EXPECT_EQ(Number(time), 20210117'130520);
  EXPECT_THAT(
      (std::vector{HoursBetween(start, time), MinutesBetween(time, start), SecondsBetween(start, time)}),
      testing::ElementsAre(49, -2945, 176720));
  EXPECT_TRUE(time.SetDayOfYear(2020, 60));
  EXPECT_EQ(Number(time), 20200229'130520);
}

TEST(DateTime, LocalComponentsComeBackInAnyZone) {
  for (int16_t month : {1, 7}) {
    const VokDateTime time(2021, month, 15, 0, 10, 20, kLocal);
    EXPECT_THAT((std::vector{time.Year(kLocal), time.Month(kLocal), time.Day(kLocal), time.Hour(kLocal),
                             time.Minute(kLocal), time.Second(kLocal)}),
                testing::ElementsAre(2021, month, 15, 0, 10, 20));
    EXPECT_TRUE(VokDate(time) == VokDate(2021, month, 15));
  }
}

TEST(DateTime, TheHooksSeeEveryChangeAndCanStopIt) {
  Hooked<VokDateTime> time(Utc(20210507'123000));
  time.accepts = false;
  EXPECT_TRUE(time.SetTime_t(1, /*notify=*/false, kUtc, /*raise=*/true));
  EXPECT_TRUE(time.SetDouble(20210507123000, /*notify=*/false, kUtc, /*raise=*/true));
  EXPECT_FALSE(time.SetTime(1, 2, 3, kUtc));
  time += Utc(10101'010101);
  EXPECT_EQ(time.changes, 2);

  time.usable = false;
  EXPECT_FALSE(time.Clear() || time.AddSeconds(1) || time.FromDouble(0, kUtc, /*raise=*/true));
  EXPECT_EQ(time.ToDouble(kUtc), -1.0);
  EXPECT_EQ(time.ToTime_t(kUtc), -1);
  EXPECT_RAISES(DaysBetween(VokDateTime(), time), VokExceptDateTime, 651, {"20220608"});
  EXPECT_TRUE(time.SetDateValue(20000101, kUtc, /*keepTime=*/true));
  EXPECT_TRUE(time == Utc(20000101'020304));
  EXPECT_EQ(time.changes, 2);
}

using DateTimeInCentralEurope = InCentralEurope;

TEST_F(DateTimeInCentralEurope, ALocalSetterKeepsTheOtherLocalHalf) {
  const struct {
    bool (*set)(VokDateTime&);
    int64_t stored;
  } cases[] = {
      {[](VokDateTime& t) { return t.SetTime(10, 0, 0, kLocal); }, 20210102'090000},
      {[](VokDateTime& t) { return t.SetDate(VokDate(20210715), kLocal); }, 20210714'223000},
      {[](VokDateTime& t) { return t.SetDateValue(20210715, kLocal, /*keepTime=*/true); }, 20210714'223000},
      {[](VokDateTime& t) { return t.SetDateValue(20210715, kLocal, /*keepTime=*/false); }, 20210714'220000},
      {[](VokDateTime& t) { return t.Parse("08", "%H", kLocal, /*raise=*/true); }, 20210102'073000},
      {[](VokDateTime& t) { return t.FromDouble(20210715120000, kLocal, /*raise=*/true); }, 20210715'100000},
      {[](VokDateTime& t) { return t.FromTime_t(1626350400, kLocal, /*raise=*/true); }, 20210715'100000},
      {[](VokDateTime& t) { return (t = VokDate(20210715)).IsNotNull(); }, 20210714'220000},
  };
  for (const auto& c : cases) {
    VokDateTime time = Utc(20210101'233000);
    EXPECT_TRUE(c.set(time));
    EXPECT_EQ(Number(time), c.stored);
  }
}

TEST_F(DateTimeInCentralEurope, LocalGettersAndDifferencesCrossMidnight) {
  const VokDateTime time = Utc(20201231'233000);
  EXPECT_EQ(time.DateToString(kLocal) + time.TimeToString(kLocal), "2021.01.01.00:30:00");
  EXPECT_EQ(time.ToTime_t(kLocal) - time.ToTime_t(kUtc), 3600);
  EXPECT_TRUE(time.IsLeapYear(kUtc) && !time.IsLeapYear(kLocal));
  EXPECT_EQ(time.DayOfYear(), 366);

  const VokDateTime earlier = Utc(20201231'223000);
  EXPECT_THAT(
      (std::vector{YearsBetween(earlier, time), MonthsBetween(earlier, time), DaysBetween(earlier, time)}),
      testing::Each(1));
  EXPECT_EQ(HoursBetween(Utc(20210327'120000), Utc(20210328'120000)), 25);
}

TEST_F(DateTimeInCentralEurope, TheTimeMayBeSetBeforeTheDate) {
  VokDateTime time;
  EXPECT_TRUE(time.SetTime(10, 0, 0, kLocal) && time.SetDate(2021, 7, 15, kLocal));
  EXPECT_EQ(Number(time), 20210715'080000);
}

TEST_F(DateTimeInCentralEurope, ALocalTimeBeforeTheCalendarInUtcIsRefused) {
  EXPECT_RAISES(VokDateTime(1, 1, 1, kLocal), VokExceptDateTime, 652, {"0001.01.01. 00:00:00"});
  VokDateTime time = Utc(20210507'123000);
  EXPECT_FALSE(time.Set(1, 1, 1, 0, 59, 59, kLocal));
  EXPECT_EQ(Number(time), 20210507'123000);
}

}  // namespace
