#include "VokCliStl/DbDescError.h"

#include "VokUtils/VokWinUtils.h"
#include "support/Raises.h"

namespace {

bool IsError(int32_t code) { return DbDescError(code, {}, {}).IsError(); }

TEST(DbDescError, OutcomesAreNotErrors) {
  std::vector<int32_t> outcomes;
  for (int32_t code = 9999; code <= 10074; ++code) {
    if (!IsError(code)) outcomes.push_back(code - 10000);
  }
  EXPECT_THAT(outcomes, testing::ElementsAre(0, 2, 5, 19, 20, 38, 40, 41, 54, 56, 58, 59, 60, 61, 62, 63, 64,
                                             66, 67, 68, 69, 71, 72, 73));
  EXPECT_FALSE(IsError(0));
  EXPECT_TRUE(IsError(2003));
  EXPECT_TRUE(IsError(-20054));
}

TEST(DbDescError, DescribesASocketError) {
  EXPECT_EQ(DbDescError(-20054, {}, {}).what(), SystemMessage(10054) + "Hibak\363d: WSA-10054.");
  EXPECT_STREQ(DbDescError(INT32_MIN, {}, {}).what(), "Hibak\363d: WSA-2147473648.");
}

TEST(DbDescError, WithoutAStringTableFallsBackToTheBaseRule) {
  EXPECT_THAT(
      DbDescError(2003, {}, StrVector("T")).what(),
      testing::AllOf(testing::StartsWith("Error text missing"), testing::EndsWith("ErrCode: 2003\r\n (T)")));
}

}  // namespace
