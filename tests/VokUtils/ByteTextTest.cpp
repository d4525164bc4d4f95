#include <memory>

#include "VokUtils/FILE.h"
#include "VokUtils/VokExceptSys.h"
#include "VokUtils/VokUtils.h"
#include "support/Raises.h"
#include "support/ScratchDir.h"

namespace {

using namespace std::string_literals;

TEST(WholeFile, KeepsEveryByteOfABufferButEndsATextAtItsFirstNul) {
  const ScratchDir dir;
  const std::string path = dir.Write("a.bin", "longer than what follows");
  const std::string bytes = "a\0\r\n\x1A\xFF"s;
  std::string loaded = "old";
  EXPECT_TRUE(
      SaveFile(VokBuf(bytes.data(), 6), path, /*clearReadOnly=*/false, /*makeDirs=*/false, /*raise=*/true));
  EXPECT_TRUE(LoadFile(path, loaded, /*raise=*/true));
  EXPECT_EQ(loaded, bytes);

  EXPECT_TRUE(SaveFile(bytes, path, /*clearReadOnly=*/false, /*makeDirs=*/false, /*raise=*/true));
  EXPECT_EQ(dir.Read("a.bin"), "a");

  VokBuf buffer("old", 3);
  EXPECT_TRUE(SaveFile("", path, /*clearReadOnly=*/false, /*makeDirs=*/false, /*raise=*/true));
  EXPECT_TRUE(LoadFile(path, buffer, /*raise=*/true));
  EXPECT_TRUE(buffer.IsEmpty());
}

TEST(WholeFile, AMissingFileEmptiesATextButNotABuffer) {
  const ScratchDir dir;
  std::string text = "old";
  VokBuf buffer("old", 3);
  EXPECT_FALSE(LoadFile(dir.Path("none"), text, /*raise=*/false));
  EXPECT_RAISES(LoadFile(dir.Path("none"), buffer, /*raise=*/true), VokExceptSys, ERROR_FILE_NOT_FOUND,
                {dir.Path("none")});
  EXPECT_EQ(text, "");
  EXPECT_TRUE(buffer == "old");
}

TEST(WholeFile, AFileOf4GbFailsInsteadOfLoadingInPart) {
  const ScratchDir dir;
  const std::string path = dir.Path("sparse");
  // WinFile grows no file to 4 GB; the calls of the system do.
  HANDLE file = WinFile::OpenHandle(path, 'w', /*raise=*/true);
  LARGE_INTEGER end;
  end.QuadPart = UINT32_MAX - 1;
  DWORD count = 0;
  const bool written =
      SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && WriteFile(file, "1234", 4, &count, nullptr);
  CloseHandle(file);
  ASSERT_TRUE(written);
  VokBuf buffer;
  EXPECT_FALSE(LoadFile(path, buffer, /*raise=*/false));
  EXPECT_EQ(RAISED(VokExceptSys, LoadFile(path, buffer, /*raise=*/true)).code, 223);
}

TEST(WholeFile, MakesDirectoriesAndClearsReadOnlyOnlyWhenAsked) {
  const ScratchDir dir;
  const std::string path = dir.Path("sub\\deep\\a.txt");
  EXPECT_FALSE(SaveFile("one", path, /*clearReadOnly=*/true, /*makeDirs=*/false, /*raise=*/false));
  EXPECT_TRUE(SaveFile("two", path, /*clearReadOnly=*/true, /*makeDirs=*/true, /*raise=*/true));

  SetAttributes(path, kReadOnlyAttribute, /*set=*/true, /*raise=*/true);
  EXPECT_RAISES(SaveFile("three", path, /*clearReadOnly=*/false, /*makeDirs=*/false, /*raise=*/true),
                VokExceptSys, ERROR_ACCESS_DENIED, {path});
  EXPECT_EQ(dir.Read("sub\\deep\\a.txt"), "two");
  EXPECT_TRUE(SaveFile("four", path, /*clearReadOnly=*/true, /*makeDirs=*/false, /*raise=*/true));
  EXPECT_EQ(dir.Read("sub\\deep\\a.txt"), "four");
}

TEST(HexText, EveryByteOfADumpIsFollowedByASeparatorOrANewLine) {
  EXPECT_EQ(ToHex("\x00\xAB\x10"s), "00AB10");
  const struct {
    uint32_t width;
    const char* separator;
    uint32_t indent;
    const char* dump;
  } cases[] = {
      {16, " ", 0, "01 02 03 04 FF\r\n"},
      {17, " ", 0, "01 02 03 04 FF "},
      {8, ", ", 2, "  01, 02\r\n  03, 04\r\n  FF, "},
      {0, "", 1, " 01\r\n 02\r\n 03\r\n 04\r\n FF\r\n "},
  };
  for (const auto& c : cases) {
    std::string dump = "old";
    HexDump(VokBuf("\x01\x02\x03\x04\xFF", 5), dump, c.width, c.separator, c.indent);
    EXPECT_EQ(dump, c.dump);
  }
}

TEST(HexText, ReadsPairsBetweenDelimiters) {
  EXPECT_EQ(HexToBytes(",0A1b 00,\t\r\nfF,", ","), "\x0A\x1B\x00\xFF"s);

  uint8_t* data = nullptr;
  uint32_t length = 0;
  HexToBytes("4142", data, length, "");
  const std::unique_ptr<uint8_t[]> owner(data);
  EXPECT_EQ(std::string(data, data + length), "AB");

  VokBuf out("old", 3);
  HexToBytes("", out, ",");
  for (const char* text : {"ABC", "AB C DE", "0G", "-1", "0x1F", "AB;CD;"}) {
    EXPECT_RAISES(HexToBytes(text, out, ","), VokExceptBase, 18) << text;
  }
  EXPECT_TRUE(out == VokBuf("old", 3));
  HexToBytes(",,", out, ",");
  EXPECT_TRUE(out.IsEmpty());
}

TEST(Utf8Text, EachFormConvertsInBothDirections) {
  const std::string ansi = "t\xF5r", utf8 = "t\xC5\x91r";
  std::string text = ansi;
  EXPECT_TRUE(AnsiToUtf8(text, text, /*raise=*/true) && text == utf8);
  EXPECT_TRUE(Utf8ToAnsi(text, text, /*raise=*/true) && text == ansi);

  VokBuf buffer;
  EXPECT_TRUE(AnsiToUtf8(ansi.c_str(), buffer, /*raise=*/true) && buffer == VokBuf(utf8));
  EXPECT_TRUE(Utf8ToAnsi(utf8.c_str(), buffer, /*raise=*/true) && buffer == VokBuf(ansi));

  char* block = nullptr;
  EXPECT_EQ(AnsiToUtf8(ansi.c_str(), block, /*raise=*/true), 5);
  const std::unique_ptr<char[]> there(block);
  EXPECT_EQ(Utf8ToAnsi(there.get(), block, /*raise=*/true), 4);
  const std::unique_ptr<char[]> back(block);
  EXPECT_EQ(back.get(), ansi);
}

}  // namespace
