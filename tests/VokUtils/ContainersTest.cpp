#include <climits>
#include <stdexcept>

#include "VokUtils/RecordIndex.h"
#include "VokUtils/StrVector.h"
#include "VokUtils/VoMap.h"
#include "support/Raises.h"

namespace {

using testing::ElementsAre;

TEST(StrVector, AppendsEveryKindOfValueAsText) {
  StrVector list("a");
  list << std::string("b") << 'c' << '\0' << short{-1} << uint16_t{65535} << -7 << 4294967295u << LLONG_MIN
       << ULLONG_MAX;
  EXPECT_THAT(list, ElementsAre("a", "b", "c", "", "-1", "65535", "-7", "4294967295", "-9223372036854775808",
                                "18446744073709551615"));
  EXPECT_THAT(StrVector(-3L), ElementsAre("-3"));
}

TEST(IntegerText, OnlyRadixTenHasASignAndNoDigitIsLost) {
  EXPECT_EQ(ToString(-255, 10), "-255");
  EXPECT_EQ(ToString(-255, 16), "ffffff01");
  EXPECT_EQ(ToString(-255L, 16), "ffffff01");
  EXPECT_EQ(ToString(-1, 2), std::string(32, '1'));
  EXPECT_EQ(ToString(-1LL, 2), std::string(64, '1'));
  EXPECT_EQ(ToString(INT64_MIN, 10), "-9223372036854775808");
  EXPECT_EQ(ToString(35u, 36), "z");
  EXPECT_EQ(ToString(5, 1), "");
}

TEST(VoVector, RaisesForAnIndexOutsideIt) {
  VoVector<int> numbers;
  EXPECT_RAISES(numbers[0], VoVectorExcept, 17);
  numbers << 4 << 5;
  numbers.Assign(numbers[1]);
  EXPECT_THAT(numbers, ElementsAre(5));
  EXPECT_RAISES(numbers[1], VoVectorExcept, 17);
  EXPECT_RAISES(std::as_const(numbers)[-1], VoVectorExcept, 17);
}

TEST(VoMap, NeitherInsertsOnLookUpNorOverwritesOnInsert) {
  VoMap<std::string, int> map;
  EXPECT_RAISES(map["a"], VoMapExcept, 8);
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.Insert("a", 1));
  EXPECT_FALSE(map.Insert("a", 2));
  EXPECT_EQ(map["a"], 1);
}

// A filing that fails part way must leave neither the copy nor the entries it made.
TEST(HoldAndFile, AFailedFilingTakesTheCopyBackOut) {
  RecordsById<int> records;
  RecordIndex<int, int> index;
  const auto fileThenFail = [&](int* held) {
    index.File(1, 7, held);
    throw std::runtime_error("full");
  };
  const auto withdraw = [&] { index.Unlink(TakeRecord(records, 7).get()); };
  EXPECT_THROW(HoldAndFile(records, 7, 70, fileThenFail, withdraw), std::runtime_error);
  EXPECT_TRUE(records.empty());
  EXPECT_FALSE(index.Contains(1));
  EXPECT_THROW(HoldAndFile(records, 7, 70, [](int*) { throw std::runtime_error("full"); }),
               std::runtime_error);
  EXPECT_TRUE(records.empty());

  int* held = HoldAndFile(records, 7, 70, [&](int* record) { index.File(1, 7, record); });
  EXPECT_EQ(held, records.at(7).get());
  EXPECT_EQ(*held, 70);
  EXPECT_EQ(index.First(1), held);
}

}  // namespace
