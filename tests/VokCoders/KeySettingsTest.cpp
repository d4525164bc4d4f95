/*
 * Sets the two key variables for the length of a scope and checks which values UserKey and
 * DefinitionKey return and which they refuse.
 */
#include "VokCoders/KeySettings.h"

#include "support/Raises.h"
#include "support/ScopedVariable.h"

namespace {

TEST(KeySettings, TakeEightDigitsAndOtherwiseNameOnlyTheVariable) {
  const std::pair<const char*, std::string (*)()> settings[] = {{"VOK_USER_KEY", UserKey},
                                                                {"VOK_DEFINITION_KEY", DefinitionKey}};
  for (const auto& setting : settings) {
    const ScopedVariable valid(setting.first, "01234567");
    EXPECT_EQ(setting.second(), "01234567");
    // The last three have eight characters, so length alone can't refuse them; a lenient number
    // parser would accept each.
    for (const char* value : {"1234567", "123456789", "1234567x", " 1234567", "+1234567"}) {
      const ScopedVariable invalid(setting.first, value);
      EXPECT_RAISES(setting.second(), VokExceptBaseArg, 13, {setting.first}) << value;
    }
  }
}

// The same eight digits go to both, so only the bound can tell them apart.
TEST(KeySettings, OnlyTheDefinitionKeyHasAnUpperBound) {
  const ScopedVariable user("VOK_USER_KEY", "78000001");
  const ScopedVariable definition("VOK_DEFINITION_KEY", "78000001");
  EXPECT_EQ(UserKey(), "78000001");
  EXPECT_RAISES(DefinitionKey(), VokExceptBaseArg, 13, {"VOK_DEFINITION_KEY"});
}

}  // namespace
