/*
 * Checks that the module calls of WinApi.h fail with the error numbers of Windows, from a table
 * that pairs each failing call with its number.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/WinApi.h"

namespace {

// This program has no string table, and on Windows no resources at all. A handle that is no module is the
// address of a local.
TEST(ModuleCalls, FailWithTheNumbersOfWindows) {
  char text[16];
  int local[64] = {};
  const auto noModule = reinterpret_cast<HMODULE>(local);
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
      {"GetProcAddress of no module", [&] { return GetProcAddress(noModule, "_SrvAbsent@4") == nullptr; },
       ERROR_MOD_NOT_FOUND},
      {"GetModuleFileNameA of no module",
       [&] {
         // The 10 bytes are nine letters and the terminator. This call must leave the buffer alone
         // when it fails, whereas LoadStringA in the next row must empty it.
         std::memcpy(text, "unchanged", 10);
         return GetModuleFileNameA(noModule, text, sizeof text) == 0 && std::string(text) == "unchanged";
       },
       ERROR_MOD_NOT_FOUND},
      {"LoadStringA of no module",
       [&] {
         text[0] = 'x';
         return LoadStringA(noModule, 1, text, sizeof text) == 0 && text[0] == '\0';
       },
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"FreeLibrary of no module", [&] { return !FreeLibrary(noModule); }, ERROR_MOD_NOT_FOUND},
  };
  for (const auto& c : cases) {
    // Neighbouring rows can expect the same number, so without the reset an error left by one row
    // could pass for that of the next.
    SetLastError(ERROR_SUCCESS);
    EXPECT_TRUE(c.fails()) << c.call;
    EXPECT_EQ(GetLastError(), c.error) << c.call;
  }
}

}  // namespace
