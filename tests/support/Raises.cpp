/*
 * Runs an action that is expected to raise, and turns the exception into a Raised that tests can
 * compare and print.
 */
#include "support/Raises.h"

std::ostream& operator<<(std::ostream& out, const Raised& raised) {
  return out << raised.code << ' ' << testing::PrintToString(raised.args);
}

Raised Catch(const std::type_info& expected, const std::function<void()>& action) {
  try {
    action();
  } catch (const VokExceptBase& error) {
    EXPECT_STREQ(typeid(error).name(), expected.name());
    Raised raised{error.GetErrCode()};
    // An exception without arguments keeps the empty list, which is what EXPECT_RAISES expects by
    // default.
    if (const auto* withArgs = dynamic_cast<const VokExceptBaseArg*>(&error)) {
      raised.args = withArgs->GetArgs();
    }
    return raised;
  }
  ADD_FAILURE() << "nothing was raised";
  return {kNoCode, {"nothing was raised"}};
}
