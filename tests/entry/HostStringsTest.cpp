/*
 * Turns error codes and resource numbers into message text and compares the results with fixed
 * strings. The exception classes are built from a code, arguments and a location, then asked for
 * their text; the loading functions are called directly with a module name and flags. The expected
 * strings must match the string resources that the tests run with.
 */
#include "VokCliStl/DbDescError.h"
#include "VokUtils/FILE/VokFileExcept.h"
#include "VokUtils/VokExceptSys.h"
#include "VokUtils/VokWinUtils.h"
#include "support/Raises.h"

namespace {

TEST(HostStrings, ACodeFindsItsTextOrAFallBack) {
  // A known code maps to resource 20000 + code, so 710 gives 20710. Code 711 keeps its number
  // 20711 although it yields only a fall-back text, while 800 and -1 give number 0.
  const struct {
    int32_t code;
    int resource;
    const char* message;
  } cases[] = {
      {710, 20710, "Own"},      {300, 20300, "Common"},  {711, 20711, "No text"},
      {800, 0, "Unknown code"}, {-1, 0, "Unknown code"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VokFileExcept(c.code, {}).ResourceId(), c.resource);
    EXPECT_STREQ(VokFileExcept(c.code, {}).what(), c.message) << c.code;
  }
  EXPECT_STREQ(VokExceptBaseArg(8, StrVector(42)).what(), "No entry 42");
  EXPECT_STREQ(VokExceptBase(8, "Given", {}).what(), "Given");
}

TEST(HostStrings, DatabaseErrorsHaveTheirOwnNumbers) {
  // The text places its arguments by position, not in the order given: T is passed first but
  // stands last in the message.
  EXPECT_STREQ(DbDescError(2003, {}, StrVector("T") << "F").what(), "No field F in T");
  const std::pair<int32_t, const char*> cases[] = {
      {10011, "Cannot open"}, {12000, "Other status"}, {0, "Other status"}, {2004, "Unknown code"}};
  for (const auto& [code, message] : cases) EXPECT_STREQ(DbDescError(code, {}, {}).what(), message) << code;
}

TEST(HostStrings, LocationLabelsFallBackOneByOne) {
  EXPECT_EQ(VokExceptBase(8, {"a.cpp", "NULL", 7}).FormatLocation(false),
            "source a.cpp, function NULL, row 7");
}

TEST(HostStrings, AreReadWholeWithOrWithoutAmpersands) {
  EXPECT_EQ(LoadResString(100, kHostModule, /*raise=*/true, /*stripAmpersand=*/true),
            "Save, Fish & Chips, End");
  // A module that cannot be found does not fail the call, even with raise set: the same entry
  // comes back. Unstripped, it shows what the call above did: single ampersands go, also at the
  // end, and a doubled one becomes one.
  EXPECT_EQ(LoadResString(100, "absent.dll", /*raise=*/true, /*stripAmpersand=*/false),
            "&Save, Fish && Chips, End&");
  EXPECT_EQ(LoadResString(101, "", /*raise=*/true, /*stripAmpersand=*/true).size(), 255u);
  EXPECT_EQ(LoadResString(102, "", /*raise=*/true, /*stripAmpersand=*/true).size(), 550u);
}

TEST(HostStrings, AMissingEntryIsAFailure) {
  for (uint32_t missing : {103, 5000}) {
    std::string text = "kept";
    // This overload reports the Windows error 1814 as its result and leaves the caller's string as
    // it was.
    EXPECT_EQ(LoadResString(missing, kHostModule, text, /*stripAmpersand=*/true), 1814u);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(LoadResString(missing, kHostModule, /*raise=*/false, /*stripAmpersand=*/true), "");
    EXPECT_EQ(LoadResStringDef(missing, "default", "", /*raise=*/false, /*stripAmpersand=*/true), "default");
    EXPECT_EQ(LoadResStringDef(missing, "", "", /*raise=*/false, /*stripAmpersand=*/true),
              SystemErrorText(1814) + " (1814)");
    // Raising takes precedence over the default: the same default that was returned above is
    // ignored here.
    EXPECT_RAISES(LoadResStringDef(missing, "default", "", /*raise=*/true, /*stripAmpersand=*/true),
                  VokExceptSys, 1814);
  }
}

}  // namespace
