#include "VokUtils/VoMap.h"
#include "VokUtils/VokExceptDateTime.h"
#include "VokUtils/VokExceptMenu.h"
#include "VokUtils/VokExceptSys.h"
#include "VokUtils/VokWinUtils.h"
#include "support/Raises.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Exception, FillsPlaceholdersFromItsArguments) {
  const StrVector ab = StrVector("a") << "b";
  const struct {
    const char* text;
    StrVector args;
    const char* message;
  } cases[] = {
      {"%2 of %1", ab, "b of a"},
      {"%1 %s", ab, "a b"},
      {"%s and %s and %s", ab, "a and b and %s"},
      {"%s", ab, "a\r\n (b)"},
      {"%3", ab, "3\r\n (a, b)"},
      {"%4294967297 %99999999999999999999999", ab, "4294967297 99999999999999999999999\r\n (a, b)"},
      {"%%s", ab, "a\r\n (b)"},
      {"%0 %d 100%% 5%", StrVector("a"), "%0 %d 100% 5%\r\n (a)"},
      {"%s", StrVector("x%s") << "y", "xy"},
      {"100%% %1", {}, "100%% %1"},
  };
  for (const auto& c : cases) EXPECT_STREQ(VokExceptBaseArg(c.text, c.args).what(), c.message) << c.text;
}

TEST(Exception, FormatsAnewAfterItsArgumentsChange) {
  VokExceptBaseArg error("%1 and %2", StrVector("a"));
  EXPECT_STREQ(error.what(), "a and 2");
  error.GetArgs() << "b";
  EXPECT_STREQ(error.what(), "a and b");
  EXPECT_EQ(error.GetErrCode(), kNoCode);
}

TEST(Exception, WithoutAStringTableNamesItsClassCodeAndLocation) {
  const std::string start = std::string("Error text missing from module resource. Exception: ") +
                            typeid(VokExceptBase).name() + ", ErrCode: 5";
  EXPECT_EQ(VokExceptBase(5).what(), start);
  EXPECT_EQ(VokExceptBase(5, {"a.cpp", "NULL", 7}).what(),
            start + " throwed from: file a.cpp, function NULL, line 7");
}

TEST(Exception, FormatsItsLocationWithinTheBuffer) {
  EXPECT_EQ(VokExceptBase(5).FormatLocation(true), "");
  EXPECT_EQ(VokExceptBase(5, {"a.cpp", "NULL", 7}).FormatLocation(true),
            "file        a.cpp\r\nfunction    NULL\r\nline        7");

  const VokExceptBase deep(5, {std::string(1000, 'x'), "NULL", 7});
  EXPECT_EQ(deep.FormatLocation(false).size(), 259u);
  EXPECT_EQ(std::string(deep.what()).size(), 259u);
}

TEST(Exception, NamesItsSourceFileRelativeToTheTree) {
  try {
    LoadResString(1, kHostModule, /*raise=*/true, /*stripAmpersand=*/true);
    FAIL();
  } catch (const VokExceptSys& error) {
    EXPECT_EQ(error.Location().file, "VokUtils/VokWinUtils/Messages.cpp");
    EXPECT_EQ(error.Location().function, "NULL");
    EXPECT_GT(error.Location().line, 0);
  }
}

TEST(Exception, EachClassNumbersTheResourcesOfItsOwnCodes) {
  const struct {
    const VokExceptBase& error;
    uint16_t resource;
    bool isError;
  } cases[] = {
      {VokExceptBaseArg(249, {}), 20249, false},
      {VoVectorExcept(), 20017, false},
      {VoMapExcept(), 20008, true},
      {VokExceptDateTime(651, {}), 20651, false},
      {VokExceptDateTime(300, {}), 20300, false},
      {VokExceptDateTime(10, {}), 0, true},
      {VokExceptMenu(999, {}), 20999, false},
      {VokExceptMenu(8, {}), 0, true},
      {VokExceptSys(ERROR_FILE_NOT_FOUND, {}, {}), 20002, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.ResourceId(), c.resource) << c.error.GetErrCode();
    EXPECT_EQ(c.error.IsError(), c.isError) << c.error.GetErrCode();
  }
}

TEST(Exception, IsAnErrorByItsCodeOrOutsideEveryRange) {
  for (int code : {-1, 1, 2, 3, 4, 8, 9, 500, 600}) EXPECT_TRUE(VokExceptBase(code).IsError()) << code;
  for (int code : {0, 5, 10, 249, 250, 499}) EXPECT_FALSE(VokExceptBase(code).IsError()) << code;
}

TEST(SystemError, TakesTheSystemsText) {
  const VokExceptSys error(ERROR_FILE_NOT_FOUND, {}, StrVector("a.txt"));
  EXPECT_EQ(error.GetErrCode(), 2);
  EXPECT_THAT(SystemErrorText(ERROR_FILE_NOT_FOUND), EndsWith(".\r\n"));
  EXPECT_EQ(error.what(), SystemErrorText(ERROR_FILE_NOT_FOUND) + "\r\n (a.txt)");
}

TEST(SystemError, WithoutATextSaysWhyAndGivesTheNumber) {
  const VokExceptSys error(654321, {}, StrVector("a.txt"));
  EXPECT_EQ(error.GetErrCode(), 654321);
  EXPECT_EQ(error.MessageText(), SystemMessage(ERROR_MR_MID_NOT_FOUND));
  EXPECT_THAT(error.GetArgs(), ElementsAre("654321"));
  EXPECT_EQ(SystemErrorText(654321), SystemMessage(ERROR_MR_MID_NOT_FOUND) + " (654321)");
}

}  // namespace
