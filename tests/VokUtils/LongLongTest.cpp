#include "VokUtils/voLongLong.h"
#include "support/Raises.h"

namespace {

const voLongLong kGreatest(UINT32_MAX, UINT32_MAX);

TEST(LongLong, CarriesBetweenItsWords) {
  const voLongLong sum = voLongLong(UINT32_MAX) + 1;
  EXPECT_EQ(sum.Lo(), 0u);
  EXPECT_EQ(sum.Hi(), 1u);
  EXPECT_EQ((sum - 1u).ToULong(), UINT32_MAX);
  EXPECT_EQ(voLongLong(UINT32_MAX, 1) + voLongLong(2, 3), voLongLong(1, 5));
  EXPECT_EQ(voLongLong(1, 5) - voLongLong(2, 3), voLongLong(UINT32_MAX, 1));
}

TEST(LongLong, AnIntegerOfAnyTypeCountsByItsValue) {
  EXPECT_EQ(voLongLong(10) + -5L, 5);
  EXPECT_EQ(voLongLong(10UL) - -5, 15);
  EXPECT_EQ(voLongLong() - INT32_MIN, 2147483648u);
  EXPECT_EQ(voLongLong() - INT64_MIN, voLongLong(0, 0x80000000));
  EXPECT_EQ(voLongLong(UINT64_MAX), kGreatest);

  const voLongLong twoWords(0, 1);
  EXPECT_TRUE(twoWords > UINT32_MAX && UINT32_MAX < twoWords && twoWords != 0 && 0 != twoWords);
  EXPECT_TRUE(twoWords > voLongLong(UINT32_MAX, 0) && twoWords <= twoWords);
  EXPECT_TRUE(kGreatest != -1 && voLongLong() > -1);
}

TEST(LongLong, RaisesInsteadOfWrappingAndKeepsItsValue) {
  voLongLong value(5, 3);
  EXPECT_RAISES(value = -1, VokExceptBaseArg, 12, {"3", "-1"});
  EXPECT_RAISES(value += voLongLong(0, UINT32_MAX - 2), VokExceptBaseArg, 12, {"3", "4294967293"});
  EXPECT_RAISES(value += voLongLong(UINT32_MAX, UINT32_MAX - 3), VokExceptBaseArg, 12,
                {"4294967295", "4294967292"});
  EXPECT_RAISES(value -= voLongLong(0, 4), VokExceptBaseArg, 12, {"3", "4"});
  EXPECT_RAISES(value -= voLongLong(6, 3), VokExceptBaseArg, 12, {"0", "3"});
  EXPECT_EQ(value, voLongLong(5, 3));

  EXPECT_RAISES(voLongLong(-1), VokExceptBaseArg, 12, {"0", "-1"});
  EXPECT_RAISES(kGreatest + 1, VokExceptBaseArg, 12, {"4294967295", "1"});
  EXPECT_RAISES(voLongLong(6) + -7, VokExceptBaseArg, 12, {"0", "7"});
}

TEST(LongLong, NarrowsOnlyWhatFits) {
  EXPECT_EQ(voLongLong(INT32_MAX).ToLong(), INT32_MAX);
  EXPECT_RAISES(voLongLong(2147483648u).ToLong(), VokExceptBaseArg, 12, {"0", "2147483648"});
  EXPECT_RAISES(voLongLong(0, 2).ToULong(), VokExceptBaseArg, 12, {"2"});
}

}  // namespace
