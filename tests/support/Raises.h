#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "VokUtils/VokExceptBaseArg.h"

// What a caller sees of an exception.
struct Raised {
  int32_t code = 0;
  std::vector<std::string> args = {};

  bool operator==(const Raised&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Raised& raised);

// Runs the action, and fails the test unless it raises exactly that class.
Raised Catch(const std::type_info& expected, const std::function<void()>& action);

#define RAISED(Exception, expression) Catch(typeid(Exception), [&] { (void)(expression); })

// EXPECT_RAISES(map.Get("x"), DbDescError, kUnknownDatabase, {"X"}); without a list, no arguments are
// expected.
#define EXPECT_RAISES(expression, Exception, ...) \
  EXPECT_EQ(RAISED(Exception, expression), (Raised{__VA_ARGS__}))
