/*
 * Runs the file calls of WinApi.h in a scratch directory and compares results and error numbers
 * with those of Windows. Each test has its own directory and makes it the current one, so a bare
 * name passed to a call and a name given to ScratchDir mean the same file. Outside Windows,
 * further tests cover locks between processes, moves between disks and backslashes within names.
 */
#include <gmock/gmock.h>

#include "platform/WinApi.h"
#include "support/ScratchDir.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#endif

namespace {

using testing::ElementsAre;

class FileCalls : public testing::Test {
 protected:
  // The last error is read only after a failure, because a call that succeeds need not reset it.
  static DWORD ErrorOf(BOOL result) { return result ? ERROR_SUCCESS : GetLastError(); }

  static std::string Matches(const char* pattern) {
    WIN32_FIND_DATAA match;
    HANDLE search = FindFirstFileA(pattern, &match);
    if (search == INVALID_HANDLE_VALUE) return "";
    std::string names = match.cFileName;
    while (FindNextFileA(search, &match)) names += std::string(" ") + match.cFileName;
    FindClose(search);
    return names;
  }

  // The order matters: inside needs the path of dir, and is destroyed first, so the process has
  // left the directory before it is removed.
  ScratchDir dir;
  WorkingDir inside{dir.Path()};
};

TEST_F(FileCalls, WildcardsMatchAsOnWindows) {
  for (const char* name : {"a", "a.txt", "Ab.TXT", "b.tar.gz"}) dir.Write(name, "");
  // The names are expected in an order that ignores case; by bytes, Ab.TXT would come before a.
  const std::pair<const char*, const char*> cases[] = {{"*.*", ". .. a a.txt Ab.TXT b.tar.gz"},
                                                       {"*.txt", "a.txt Ab.TXT"},
                                                       {"a.*", "a a.txt"},
                                                       {"?b.t?t", "Ab.TXT"},
                                                       {"b*z", "b.tar.gz"},
                                                       {"ab.txt", "Ab.TXT"},
                                                       {"*.tar", ""}};
  for (const auto& [pattern, names] : cases) EXPECT_EQ(Matches(pattern), names) << pattern;
#ifndef _WIN32  // Wine lacks these two rules of Windows.
  // A ? before the dot may match nothing, and a pattern that ends in a dot takes only names
  // without one.
  EXPECT_EQ(Matches("a?.txt"), "a.txt Ab.TXT");
  EXPECT_EQ(Matches("a*."), "a");
#endif
}

TEST_F(FileCalls, FailWithTheNumbersOfWindows) {
  dir.Write("sub\\a", "1");
  dir.Write("b", "2");
  // The rows are evaluated from first to last, and each call is to fail, so none changes what the
  // next one finds. The Tree check at the end confirms it.
  const std::pair<DWORD, DWORD> cases[] = {
      {ErrorOf(MoveFileA("b", "sub\\a")), ERROR_ALREADY_EXISTS},
      {ErrorOf(CopyFileA("b", "sub\\a", TRUE)), ERROR_FILE_EXISTS},
      {ErrorOf(CopyFileA("b", ".\\b", FALSE)), ERROR_SHARING_VIOLATION},
      {ErrorOf(DeleteFileA("none")), ERROR_FILE_NOT_FOUND},
      {ErrorOf(DeleteFileA("none\\a")), ERROR_PATH_NOT_FOUND},
      {ErrorOf(CreateDirectoryA("Q:\\a\\b", nullptr)), ERROR_PATH_NOT_FOUND},
      {ErrorOf(DeleteFileA("sub")), ERROR_ACCESS_DENIED},
      {ErrorOf(RemoveDirectoryA("sub")), ERROR_DIR_NOT_EMPTY},
      {ErrorOf(RemoveDirectoryA("b")), ERROR_DIRECTORY},
      {ErrorOf(SetCurrentDirectoryA("b")), ERROR_DIRECTORY},
  };
  for (const auto& row : cases) EXPECT_EQ(row.first, row.second) << "row " << &row - cases;
  EXPECT_THAT(dir.Tree(), ElementsAre("b=2", "sub\\a=1"));
}

TEST_F(FileCalls, ACopyKeepsTheTimeAndTheAttributes) {
  dir.Write("a", "1");
  // Set back by 100 hours, the time cannot be mistaken for that of the copying.
  std::filesystem::last_write_time("a", std::filesystem::last_write_time("a") - std::chrono::hours(100));
  ASSERT_TRUE(SetFileAttributesA("a", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_TRUE(CopyFileA("a", "b", TRUE));
  EXPECT_EQ(GetFileAttributesA("b"), GetFileAttributesA("a"));
  EXPECT_LT(abs(std::filesystem::last_write_time("b") - std::filesystem::last_write_time("a")),
            std::chrono::seconds(1));
}

#ifndef _WIN32

TEST_F(FileCalls, SharingAndLocksBindOtherProcesses) {
  dir.Write("a", "0123");
  const auto open = [](DWORD access) {
    return CreateFileA("a", access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  };
  HANDLE file = open(GENERIC_READ);
  ASSERT_TRUE(LockFile(file, 1, 0, 1, 0));
  // The parent keeps byte 1 locked while the child tries byte 0, which is free, and bytes 1 and 2,
  // which overlap the lock. The child leaves by _exit, so that it does not run the destructors and
  // delete the directory under its parent; status 0 means that all its checks held.
  const pid_t child = fork();
  if (child == 0) {
    HANDLE reader = open(GENERIC_READ);
    _exit(!(LockFile(reader, 0, 0, 1, 0) && ErrorOf(LockFile(reader, 1, 0, 2, 0)) == ERROR_LOCK_VIOLATION &&
            open(GENERIC_WRITE) == INVALID_HANDLE_VALUE &&
            ErrorOf(DeleteFileA("a")) == ERROR_SHARING_VIOLATION));
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  CloseHandle(file);
}

TEST_F(FileCalls, AFileMovesToAnotherDisk) {
  // A plain rename cannot cross file systems. The process number keeps concurrent runs apart.
  const std::string away = "/dev/shm/vok" + std::to_string(getpid());
  if (access("/dev/shm", W_OK) != 0) GTEST_SKIP() << "no second disk";
  dir.Write("a", "1");
  EXPECT_TRUE(MoveFileA("a", away.c_str()));
  EXPECT_TRUE(MoveFileA(away.c_str(), "b"));
  EXPECT_THAT(dir.Tree(), ElementsAre("b=1"));
  EXPECT_FALSE(std::filesystem::exists(away));
}

TEST_F(FileCalls, ABackslashInALinuxNameLeadsNowhere) {
  // To Linux the backslash is an ordinary character, so this file lies in the scratch directory.
  // The search must show a ? there, or the name would read as a path into the parent.
  std::ofstream("..\\victim").put('1');
  EXPECT_EQ(Matches("*victim"), "..?victim");
}

#endif

}  // namespace
