#include <gmock/gmock.h>

#include <functional>

#include "platform/WinApi.h"

namespace {

// This program has no string table, and on Windows no resources at all.
TEST(ModuleCalls, FailWithTheNumbersOfWindows) {
  char text[16];
  const struct {
    const char* call;
    std::function<bool()> fails;
    DWORD error;
  } cases[] = {
      {"LoadLibraryA", [] { return LoadLibraryA("absent.dll") == nullptr; }, ERROR_MOD_NOT_FOUND},
      {"GetProcAddress", [] { return GetProcAddress(GetModuleHandleA(nullptr), "_SrvAbsent@4") == nullptr; },
       ERROR_PROC_NOT_FOUND},
      {"LoadStringA", [&] { return LoadStringA(nullptr, 1, text, sizeof text) == 0; },
       ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const auto& c : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(c.fails()) << c.call;
    EXPECT_EQ(GetLastError(), c.error) << c.call;
  }
}

}  // namespace
