#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "VokUtils/FILE/FileTest.h"
#include "VokUtils/VokExceptSys.h"
#include "VokUtils/VokUtils/WholeFile.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#include <thread>
#endif

namespace {

using testing::ElementsAre;

class FileHandle : public FileTest {
 protected:
  static WinFile Open(const std::string& path, const char* mode) {
    return WinFile(path, mode, /*makeDirs=*/false, /*raise=*/false);
  }

  // A file whose handle has been closed behind its back. The system hands out the number that it got back
  // last.
  static void OpenBroken(WinFile& file) {
    HANDLE next = WinFile::OpenHandle("a", 'w', /*raise=*/true);
    CloseHandle(next);
    file.Open("a", 'w', /*raise=*/true);
    ASSERT_TRUE(CloseHandle(next));
  }
};

TEST_F(FileHandle, TheModeStringChoosesAccessAndDisposition) {
  // What can be done with a new file, and with one that exists; null when it does not open.
  const struct {
    const char *mode, *fresh, *existing;
  } cases[] = {
      {"r", nullptr, "read kept"},   {"r+", nullptr, "read write kept"},
      {"R", "read ", "read kept"},   {"R+", "read write ", "read write kept"},
      {"w", "write ", nullptr},      {"w+", "read write ", nullptr},
      {"Ws", "write ", "write "},    {"W+", "read write ", "read write "},
      {"Wr", "write ", "write "},    {"WRw+", "write ", "write "},
      {"rW", "write ", "write "},    {"Rw", "write ", nullptr},
      {"wr", "write ", nullptr},     {"wR", "read write ", "read write kept"},
      {"Rr+", "read ", "read kept"}, {"+xrs+", nullptr, "read kept"},
  };
  const auto expect = [](const char* mode, const char* abilities) {
    WinFile file = Open("a", mode);
    ASSERT_EQ(file.IsOpen(), abilities != nullptr);
    if (abilities == nullptr) return;
    const bool kept = file.Size(/*raise=*/true) != 0;
    char byte = 0;
    std::string found = file.ReadAt(&byte, 1, 0, nullptr, /*raise=*/false) == ERROR_SUCCESS ? "read " : "";
    if (file.WriteAt(&byte, 0, 1, nullptr, /*raise=*/false) == ERROR_SUCCESS) found += "write ";
    EXPECT_EQ(found + (kept ? "kept" : ""), abilities);
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.mode);
    RemoveFile("a", /*clearReadOnly=*/false, /*raise=*/true);
    expect(row.mode, row.fresh);
    dir.Write("a", "old");
    expect(row.mode, row.existing);
  }
}

TEST_F(FileHandle, AFailedOpenRaisesTheSystemsError) {
  dir.Write("old", "kept");
  dir.MakeDir("sub");
  const struct {
    const char *path, *mode;
    int32_t error;
  } cases[] = {{"none", "rs", ERROR_FILE_NOT_FOUND}, {"none\\a", "W", ERROR_PATH_NOT_FOUND},
               {"old", "w", ERROR_FILE_EXISTS},      {"sub", "r", ERROR_ACCESS_DENIED},
               {"a?", "W", ERROR_INVALID_NAME},      {"old", "s", ERROR_INVALID_PARAMETER},
               {"old", "", ERROR_INVALID_PARAMETER}};
  for (const auto& row : cases) {
    EXPECT_RAISES(WinFile(row.path, row.mode, /*makeDirs=*/false, /*raise=*/true), VokExceptSys, row.error,
                  {row.path});
  }
  EXPECT_RAISES(WinFile("", 'r', /*raise=*/true), VokExceptSys, ERROR_PATH_NOT_FOUND);
  EXPECT_THAT(dir.Tree(), ElementsAre("old=kept", "sub\\"));
}

TEST_F(FileHandle, AReadOnlyFileIsNotOpenedForWriting) {
  WriteReadOnly("a", "kept");
#ifdef _WIN32
  if (std::ofstream("a", std::ios::app)) GTEST_SKIP() << "Wine lets root write any file";
#endif
  EXPECT_RAISES(WinFile("a", 'w', /*raise=*/true), VokExceptSys, ERROR_ACCESS_DENIED, {"a"});
  EXPECT_FALSE(Open("a", "W").IsOpen());
  EXPECT_EQ(dir.Read("a"), "kept");
}

TEST_F(FileHandle, SharingMustSuitBothHandles) {
  const struct {
    const char *first, *second;
    bool opens;
  } cases[] = {{"r", "rs+", false},  {"rs", "rs", true},   {"rs", "r", false},    {"rs", "Ws+", false},
               {"r+s", "rs", false}, {"r+s", "rs+", true}, {"r+s+", "r+s+", true}};
  dir.Write("a", "kept");
  for (const auto& row : cases) {
    const WinFile first = Open("a", row.first);
    EXPECT_EQ(Open("a", row.second).IsOpen(), row.opens) << row.first << ' ' << row.second;
  }
  EXPECT_EQ(dir.Read("a"), "kept");
}

TEST_F(FileHandle, OneLetterKeepsTheContentsUntilRecreated) {
  dir.Write("a", "0123");
  WinFile file("a", 'w', /*raise=*/true);
  EXPECT_EQ(file.Append("45", 2), 4);
  EXPECT_TRUE(file.Recreate());
  EXPECT_EQ(file.Append("abc", 3), 0);
  EXPECT_EQ(file.Append("defg", 4), 3);

  EXPECT_TRUE(file.Open("a", 'r', /*raise=*/true));
  EXPECT_EQ(file.Append("x", 1), -1);
  EXPECT_EQ(dir.Read("a"), "abcdefg");
}

TEST_F(FileHandle, OnlyOneLetterKeepsThePathOfAFailedOpen) {
  WinFile file;
  EXPECT_THROW(file.Open("a", 'r', /*raise=*/true), VokExceptSys);
  EXPECT_EQ(file.GetPath(), "a");
  EXPECT_FALSE(file.Open("a", "r", /*makeDirs=*/false, /*raise=*/false));
  EXPECT_EQ(file.GetPath(), "");

  EXPECT_FALSE(file.Open("b", 'r', /*raise=*/false));
  EXPECT_TRUE(file.Recreate());
  EXPECT_EQ(file.IsValid(), 1);
  EXPECT_TRUE(file.Close(/*raise=*/true));
  EXPECT_EQ(file.GetPath(), "");
  EXPECT_THAT(dir.Tree(), ElementsAre("b="));
}

TEST_F(FileHandle, MakesDirectoriesOnlyForWriting) {
  EXPECT_FALSE(WinFile("x\\a", "R", /*makeDirs=*/true, /*raise=*/false).IsOpen());
  EXPECT_TRUE(WinFile("y\\z\\a", "W", /*makeDirs=*/true, /*raise=*/true).IsOpen());
  EXPECT_THAT(dir.Tree(), ElementsAre("y\\z\\a="));
}

TEST_F(FileHandle, AnOverlongPathIsNeverCutToAnotherName) {
  const std::string longest = dir.Write(std::string(MAX_PATH - 1 - dir.Path().size(), 'n'), "kept");
  WinFile file;
  EXPECT_RAISES(file.Open(longest + "x", "W", /*makeDirs=*/false, /*raise=*/true), VokExceptSys,
                ERROR_FILENAME_EXCED_RANGE, {longest + "x"});
  EXPECT_FALSE(file.Open(longest + "x", 'w', /*raise=*/false));
  EXPECT_FALSE(file.Recreate());
  EXPECT_EQ(dir.Tree().size(), 1u);
  EXPECT_TRUE(file.Open(longest, 'r', /*raise=*/true));
  EXPECT_EQ(file.Size(/*raise=*/true), 4u);
}

TEST_F(FileHandle, ReadsAndWritesAtOffsets) {
  WinFile file = Open("a", "W+");
  uint32_t count = 0;
  EXPECT_EQ(file.Append("", 0, &count, /*raise=*/true), 0u);
  EXPECT_EQ(file.Rewind(/*raise=*/true), 0);
  EXPECT_EQ(file.WriteAt("abcd", 0, 4, nullptr, /*raise=*/true), 0u);
  EXPECT_EQ(file.WriteAt("XY", 1, 2, &count, /*raise=*/true), 0u);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(file.Append("e", 1, &count, /*raise=*/true), 0u);
  EXPECT_EQ(count, 1u);

  char text[10] = {};
  EXPECT_EQ(file.ReadAt(text, 9, 1, &count, /*raise=*/true), 0u);
  EXPECT_EQ(count, 4u);
  EXPECT_STREQ(text, "XYde");
  EXPECT_EQ(file.ReadAt(text, 9, 0), 5u);
  EXPECT_EQ(file.ReadAt(text, 9, 0x90000000, &count, /*raise=*/true), 0u);
  EXPECT_EQ(count, 0u);
}

TEST_F(FileHandle, ALockedRangeFailsAtOnceAndStaysUntouched) {
  dir.Write("a", "01234567");
  WinFile file("a", 'w', /*raise=*/true);
  HANDLE other = WinFile::OpenHandle("a", "rs+", /*makeDirs=*/false, /*raise=*/true);
  char text[8];
  uint32_t count = 1;
  EXPECT_EQ(file.ReadAt(text, 8, 0), 8u);
  EXPECT_TRUE(LockFile(other, 4, 0, 5, 0));

  EXPECT_EQ(file.ReadAt(text, 4, 0), 4u);
  EXPECT_EQ(file.ReadAt(text, 5, 0), 0u);
  EXPECT_EQ(file.WriteAt("xx", 3, 2, &count, /*raise=*/false), uint32_t{ERROR_LOCK_VIOLATION});
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(file.Append("x", 1), -1);
  EXPECT_EQ(file.Rewind(/*raise=*/false), -1);
  EXPECT_RAISES(file.ReadAt(text, 1, 7, nullptr, /*raise=*/true), VokExceptSys, ERROR_LOCK_VIOLATION, {"a"});
  EXPECT_RAISES(file.Append("x", 1, nullptr, /*raise=*/true), VokExceptSys, ERROR_LOCK_VIOLATION, {"a"});
  EXPECT_RAISES(file.Rewind(/*raise=*/true), VokExceptSys, ERROR_LOCK_VIOLATION, {"a"});

  EXPECT_TRUE(UnlockFile(other, 4, 0, 5, 0));
  EXPECT_EQ(file.Append("8", 1), 8);
  EXPECT_TRUE(LockFile(other, 0, 0, 100, 0));
  CloseHandle(other);
  EXPECT_EQ(dir.Read("a"), "012345678");
}

TEST_F(FileHandle, AClosedOneHasNoSizeAndTakesNoBytes) {
  WinFile file;
  EXPECT_EQ(file.Size(/*raise=*/true), 0u);
  EXPECT_EQ(file.Rewind(/*raise=*/true), -1);
  EXPECT_TRUE(file.Close(/*raise=*/true));
  EXPECT_EQ(file.Append("x", 1), -1);
  EXPECT_RAISES(file.Append("x", 1, nullptr, /*raise=*/true), VokExceptSys, ERROR_INVALID_HANDLE);
}

TEST_F(FileHandle, AFailedCloseIsRaisedUnlessAnExceptionPropagates) {
  const auto leaveScope = [](bool byException) {
    WinFile file;
    OpenBroken(file);
    EXPECT_FALSE(file.Close(/*raise=*/false));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(/*raise=*/false), WinFile::kUnknownSize);
    if (byException) throw std::range_error("first");
  };
  EXPECT_RAISES(leaveScope(/*byException=*/false), VokExceptSys, ERROR_INVALID_HANDLE, {"a"});
  EXPECT_THROW(leaveScope(/*byException=*/true), std::range_error);
}

TEST_F(FileHandle, AWriteDoesNotGrowTheFilePastItsLargestSize) {
  WinFile file = Open("a", "W+");
  uint32_t written = 1;
  // Wine has no text for the error, and so gives its number in place of the path.
  EXPECT_EQ(RAISED(VokExceptSys, file.WriteAt("xy", 0xFFFFFFFF, 2, &written, /*raise=*/true)).code,
            ERROR_FILE_TOO_LARGE);
  EXPECT_EQ(file.WriteAt("xy", 0xFFFFFFFE, 2, &written, /*raise=*/false), ERROR_FILE_TOO_LARGE);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(file.Size(/*raise=*/true), 0u);
}

// These need a limit on the size of files, sparse files and threads, which the Windows build lacks.
#ifndef _WIN32

TEST_F(FileHandle, AShortWriteIsAFailure) {
  WinFile file("a", 'w', /*raise=*/true);
  WinFile second("b", 'w', /*raise=*/true);
  dir.Write("c", "012345");
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fourBytes = {4, usual.rlim_max};

  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fourBytes);
  uint32_t written = 0;
  const uint32_t error = file.WriteAt("012345", 0, 6, &written, /*raise=*/false);
  const int32_t offset = second.Append("012345", 6);
  const bool copied = CopyFileAs("c", "", "d", kRefuseExisting, /*raise=*/false);
  const bool saved = SaveFile("012345", "e", /*clearReadOnly=*/false, /*makeDirs=*/false, /*raise=*/false);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(error, ERROR_DISK_FULL);
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(offset, -1);
  EXPECT_FALSE(copied);
  EXPECT_FALSE(dir.Exists("d"));
  EXPECT_FALSE(saved);
}

TEST_F(FileHandle, AnAppendDoesNotWrapToTheStartOfAHugeFile) {
  dir.Write("a", "kept");
  std::filesystem::resize_file(dir.Native("a"), uint64_t{1} << 32);
  WinFile file("a", 'w', /*raise=*/true);
  EXPECT_RAISES(file.Append("lost", 4, nullptr, /*raise=*/true), VokExceptSys, ERROR_FILE_TOO_LARGE, {"a"});
  char text[5] = {};
  file.ReadAt(text, 4, 0);
  EXPECT_STREQ(text, "kept");
}

TEST_F(FileHandle, RivalAppendsOverwriteNothing) {
  constexpr int kAppends = 5000;
  const auto append = [](char letter) {
    WinFile file("a", 'w', /*raise=*/true);
    for (int done = 0; done < kAppends;) {
      if (file.Append(&letter, 1, nullptr, /*raise=*/false) != ERROR_LOCK_VIOLATION) ++done;
    }
  };
  {
    const std::jthread rival(append, 'x');
    append('y');
  }
  EXPECT_EQ(std::ranges::count(dir.Read("a"), 'x'), kAppends);
  EXPECT_EQ(std::ranges::count(dir.Read("a"), 'y'), kAppends);
}

#endif

}  // namespace
