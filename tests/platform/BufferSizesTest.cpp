/*
 * Checks the lengths that the code page and module path calls report, and how they refuse or fill
 * a short buffer.
 */
#include <gmock/gmock.h>

#include "platform/WinApi.h"

namespace {

TEST(BufferSize, CodePageCallsMeasureAndRefuseASmallBuffer) {
  const char* const beyond16Bits = "\xF0\x9F\x98\x80";
  WCHAR wide[3];
  // With -1 the terminator counts: two surrogates and a zero make 3. Given 4 bytes there is none,
  // so 2.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, beyond16Bits, -1, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, beyond16Bits, -1, wide, 2), 0);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, beyond16Bits, 4, wide, 3), 2);

  char narrow[5] = {};
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, 2, narrow, 4, nullptr, nullptr), 4);
  EXPECT_STREQ(narrow, beyond16Bits);
}

TEST(BufferSize, ACutModulePathFillsTheBuffer) {
  char path[4];
  EXPECT_EQ(GetModuleFileNameA(nullptr, path, sizeof path), sizeof path);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
}

}  // namespace
