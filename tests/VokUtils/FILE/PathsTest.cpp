#include <functional>

#include "VokUtils/FILE/FileTest.h"
#include "VokUtils/VokExceptSys.h"
#include "VokUtils/VokUtils/WholeFile.h"
#include "support/ScopedVariable.h"

namespace {

using testing::ElementsAre;

TEST(PathText, SplitsIntoDirectoryNameAndExtension) {
  const struct {
    const char *path, *directory, *withBackslash, *name, *extension;
  } cases[] = {
      {"C:\\dir\\file.tar.gz", "C:\\dir", "C:\\dir\\", "file.tar.gz", ".gz"},
      {"C:\\dir.d\\file", "C:\\dir.d", "C:\\dir.d\\", "file", ""},
      {"C:\\dir\\", "C:\\dir", "C:\\dir\\", "", ""},
      {"C:file.txt", "C", "C:", "file.txt", ".txt"},
      {"a/b.txt", ".", ".\\", "a/b.txt", ".txt"},
      {"", ".", ".\\", "", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(DirectoryPart(row.path, /*withTrailingBackslash=*/false, /*noFullPath=*/true), row.directory);
    EXPECT_EQ(DirectoryPart(row.path, /*withTrailingBackslash=*/true, /*noFullPath=*/true),
              row.withBackslash);
    EXPECT_EQ(FileNamePart(row.path), row.name);
    EXPECT_EQ(ExtensionPart(row.path), row.extension);
  }
}

TEST(PathText, EndsGainAndLoseOneBackslashAtMost) {
  EXPECT_EQ(AddBackslash(""), "");
  EXPECT_EQ(AddBackslash("a"), "a\\");
  EXPECT_EQ(AddBackslash("a\\"), "a\\");
  EXPECT_EQ(RemoveBackslash("a\\\\"), "a\\");
  EXPECT_TRUE(EndsWithSeparator("C:"));
  EXPECT_TRUE(NotEndsWithSeparator(""));
  EXPECT_FALSE(IsNotDotName("a\\.."));
  EXPECT_TRUE(IsNotDotName("..\\.a"));
}

TEST(PathText, ChangesTheExtensionOfTheLastName) {
  const struct {
    const char *path, *extension, *changed;
  } cases[] = {{"a.txt", "xml", "a.xml"}, {"a.b.txt\\", ".xml", "a.b.xml"},
               {"a.txt", "", "a"},        {"a.txt", ".", "a"},
               {"a", ".", "a"},           {"C:\\dir.d\\file", ".log", "C:\\dir.d\\file.log"}};
  for (const auto& row : cases) EXPECT_EQ(ChangeExtension(row.path, row.extension), row.changed);
}

TEST(PathText, IsAbsoluteWithADriveOrAServer) {
  for (const char* path : {"C:\\a", "C:a:b", "\\\\server\\share"}) {
    EXPECT_TRUE(IsAbsolutePath(path, /*raise=*/true)) << path;
  }
  for (const char* path : {"", "\\a", "a", "ab:c", "\\\\a:"}) {
    EXPECT_TRUE(IsRelativePath(path, /*raise=*/false)) << path;
  }
  EXPECT_RAISES(IsRelativePath("ab:c", /*raise=*/true), VokFileExcept, kInvalidPath, {"ab:c"});
  EXPECT_RAISES(DirectoryPart("ab:c", /*withTrailingBackslash=*/true, /*noFullPath=*/false), VokFileExcept,
                kInvalidPath, {"ab:c"});
}

TEST(PathText, PrefixesAreTheParentsBelowTheRoot) {
  size_t position = 0;
  EXPECT_EQ(NextPathPrefix("C:\\a\\b\\c", position), "C:\\a");
  EXPECT_EQ(NextPathPrefix("C:\\a\\b\\c", position), "C:\\a\\b");
  EXPECT_EQ(NextPathPrefix("C:\\a\\b\\c", position), "");
  EXPECT_EQ(position, 7u);
  position = 0;
  EXPECT_EQ(NextPathPrefix("\\\\server\\share\\a", position), "");
}

TEST(PathText, ReplacesTheRootOfAPathBelowIt) {
  const auto replace = [](const char* oldRoot, const char* path) {
    return ReplaceRoot(oldRoot, "D:\\dst\\", path, /*noFullPath=*/false);
  };
  EXPECT_EQ(replace("C:\\src\\", "C:\\src\\a\\b\\f.txt"), "D:\\dst\\a\\b\\");
  EXPECT_EQ(replace("C:\\src\\", "C:\\src\\f.txt"), "D:\\dst\\");
  EXPECT_EQ(replace("C:\\src", "C:\\src\\f.txt"), "D:\\dst\\src\\");
  EXPECT_EQ(RebasePath("src", "dst", "src\\a\\f.txt", /*noFullPath=*/true), "dst\\a\\");
  EXPECT_RAISES(replace("C:\\src\\", "C:\\f.txt"), VokFileExcept, kInvalidPath, {"C:\\src\\", "C:\\"});
  EXPECT_RAISES(replace("C:\\src\\", "C:\\other\\f"), VokFileExcept, kInvalidPath,
                {"C:\\src\\", "C:\\other\\"});
}

TEST(FileException, TakesItsTextsFromItsOwnRange) {
  EXPECT_EQ(VokFileExcept(kCannotRemoveDir, {}).ResourceId(), 20710);
  EXPECT_EQ(VokFileExcept(750, {}).ResourceId(), 0);
}

using PathsOnDisk = FileTest;

TEST_F(PathsOnDisk, RelativePathsStartAtTheCurrentDirectory) {
  EXPECT_EQ(FullPath("a/./b\\\\..\\c.txt", /*raise=*/true), dir.Path("a\\c.txt"));
  EXPECT_EQ(FullPath("a\\", /*raise=*/true), dir.Path("a\\"));
  EXPECT_EQ(FullPath("a\\b\\..", /*raise=*/true), dir.Path("a"));
  EXPECT_EQ(FullPath("\\..\\a", /*raise=*/true), dir.Path().substr(0, 3) + "a");
  EXPECT_EQ(FullPath("\\\\server\\share\\a", /*raise=*/true), "\\\\server\\share\\a");
  EXPECT_EQ(DirectoryPart("a.txt", /*withTrailingBackslash=*/true, /*noFullPath=*/false), dir.Path());
  EXPECT_EQ(FullPath("", /*raise=*/false), "");
  EXPECT_RAISES(FullPath("", /*raise=*/true), VokFileExcept, kPathMissing, {""});

  EXPECT_TRUE(IsSubPath("a\\ignored", "a\\b\\f.txt"));
  EXPECT_FALSE(IsSubPath("a\\", "a\\f.txt"));
  EXPECT_TRUE(IsSubPath("C:\\a", "C:\\ab"));
  EXPECT_FALSE(IsSubPath("C:\\a", "C:\\A\\b"));
}

TEST_F(PathsOnDisk, ADirectoryIsToldFromAFileName) {
  dir.Write("sub\\a.txt", "");
  EXPECT_EQ(FileNameOrEmpty("sub"), "");
  EXPECT_EQ(FileNameOrEmpty("sub\\a.txt"), "a.txt");

  const auto existing = [](const char* path) {
    return ExistingDirPart(path, /*withTrailingBackslash=*/true, /*noFullPath=*/false);
  };
  EXPECT_EQ(existing("sub"), dir.Path("sub"));
  EXPECT_EQ(existing("sub\\new.txt"), dir.Path("sub\\"));
  EXPECT_EQ(existing("none\\"), dir.Path("none\\"));
  EXPECT_EQ(existing("none\\new.txt"), "");

  EXPECT_EQ(CombinePath("sub", "b.txt"), "sub\\b.txt");
  EXPECT_EQ(CombinePath("sub\\a.txt", "b.txt"), dir.Path("sub\\b.txt"));
  EXPECT_EQ(CombinePath("sub", "C:\\b.txt"), "C:\\b.txt");
}

TEST_F(PathsOnDisk, ExistenceIsASearch) {
  dir.Write("sub\\a.txt", "");
  for (const char* path : {"sub\\", "sub/a.txt", "SUB\\A.TXT", "sub\\*.txt", "."}) {
    EXPECT_TRUE(PathExists(path, /*raise=*/false)) << path;
  }
  for (const char* path : {"", "sub\\*.xml", "none\\*"}) {
    EXPECT_FALSE(PathExists(path, /*raise=*/false)) << path;
  }
  EXPECT_TRUE(DirExists("s*", /*raise=*/true));
  EXPECT_RAISES(PathExists("none\\", /*raise=*/true), VokFileExcept, kPathMissing, {"none"});
  EXPECT_RAISES(DirExists("sub\\a.txt\\", /*raise=*/true), VokFileExcept, kPathMissing, {"sub\\a.txt\\"});
  EXPECT_RAISES(RequireExists("none\\"), VokFileExcept, kPathMissing, {"none\\"});
}

// The system would read such a path only up to the zero byte, and act on the file of that shorter name.
TEST_F(PathsOnDisk, APathThatHoldsAZeroByteIsAnInvalidName) {
  dir.Write("a", "kept");
  dir.MakeDir("d");
  const std::string zero("\0x", 2);
  const std::function<void()> refused[] = {
      [&] { WinFile("a" + zero, 'w', /*raise=*/true); },
      [&] { WinFile("n\\m" + zero + "\\a", "Ws", /*makeDirs=*/true, /*raise=*/true); },
      [&] { GetAttributes("a" + zero, /*raise=*/true); },
      [&] { MakeDir("n" + zero, /*raise=*/true); },
      [&] { CopyFileAs("a" + zero, "d", "b", kReplaceWritable, /*raise=*/true); },
      [&] { MoveFileTo("a", "d\\b" + zero, kReplaceWritable, /*raise=*/true); },
      [&] { SetCurrentDir("d" + zero, /*raise=*/true); },
  };
  for (const auto& operation : refused) EXPECT_EQ(RAISED(VokExceptSys, operation()).code, ERROR_INVALID_NAME);

  std::string text;
  EXPECT_RAISES(LoadFile("a" + zero, text, /*raise=*/false), VokFileExcept, kPathMissing, {"a" + zero});
  EXPECT_RAISES(SaveFile("lost", "a" + zero, /*clearReadOnly=*/true, /*makeDirs=*/true, /*raise=*/false),
                VokFileExcept, kPathMissing, {"a" + zero});
  EXPECT_FALSE(PathExists("a" + zero, /*raise=*/false));
  EXPECT_TRUE(RemoveFile("a" + zero, /*clearReadOnly=*/true, /*raise=*/true));
  EXPECT_FALSE(RemoveDirTree("d" + zero, /*recursive=*/true, /*clearReadOnly=*/true, /*raise=*/false));
  EXPECT_EQ(CurrentDir(/*raise=*/true), RemoveBackslash(dir.Path()));
  EXPECT_THAT(dir.Tree(), ElementsAre("a=kept", "d\\"));
}

TEST_F(PathsOnDisk, AttributesAreSetAndCleared) {
  dir.Write("a", "");
  EXPECT_EQ(SetAttributes("a", kReadOnlyAttribute, /*set=*/true, /*raise=*/true), kArchiveAttribute);
  EXPECT_TRUE(IsReadOnly("a"));
  EXPECT_EQ(SetAttributes("a", kReadOnlyAttribute, /*set=*/false, /*raise=*/true),
            kArchiveAttribute | kReadOnlyAttribute);
  EXPECT_EQ(GetAttributes("a", /*raise=*/true), kArchiveAttribute);
  EXPECT_TRUE(IsDirectory("."));
  EXPECT_TRUE(IsNotDirectory("a"));

  EXPECT_FALSE(HasAttribute("none", kReadOnlyAttribute));
  EXPECT_EQ(SetAttributes("none", kReadOnlyAttribute, /*set=*/true, /*raise=*/false), kNoAttributes);
  EXPECT_RAISES(GetAttributes("none", /*raise=*/true), VokExceptSys, ERROR_FILE_NOT_FOUND);

  const std::pair<int32_t, uint32_t> bits[] = {{1, 0x10}, {2, 0x2}, {4, 0x1}, {8, 0x4}, {16, 0x20}};
  for (const auto& [own, windows] : bits) {
    EXPECT_EQ(ToWinAttributes(own | 32), windows);
    EXPECT_EQ(FromWinAttributes(windows | 0x800), own);
  }
}

TEST_F(PathsOnDisk, AttributesOutsideTheMaskStay) {
  dir.Write("a", "");
  SetFileAttributesA("a", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  if ((GetFileAttributesA("a") & FILE_ATTRIBUTE_HIDDEN) == 0) GTEST_SKIP() << "no extended attributes here";
  SetAttributes("a", kReadOnlyAttribute | kSystemAttribute, /*set=*/true, /*raise=*/true);
  SetAttributes("a", kReadOnlyAttribute, /*set=*/false, /*raise=*/true);
  EXPECT_EQ(GetAttributes("a", /*raise=*/true), kArchiveAttribute | kHiddenAttribute | kSystemAttribute);
}

TEST_F(PathsOnDisk, CreatesADirectoryWithItsParents) {
  EXPECT_TRUE(CreateDirPath(dir.Path("a\\b\\c\\"), /*raise=*/true));
  EXPECT_TRUE(CreateDirPath("a\\b", /*raise=*/true));
  EXPECT_TRUE(CreateDirPath(dir.Path().substr(0, 3), /*raise=*/true));
  EXPECT_FALSE(CreateDirPath("", /*raise=*/true));
  EXPECT_THAT(dir.Tree(), ElementsAre("a\\b\\c\\"));
  EXPECT_RAISES(MakeDir("a", /*raise=*/true), VokExceptSys, ERROR_ALREADY_EXISTS, {"a"});

  dir.Write("file", "");
  EXPECT_FALSE(CreateDirPath("file\\x\\y", /*raise=*/false));
  const VokExceptSys cause(ERROR_PATH_NOT_FOUND, {}, StrVector("file\\x"));
  EXPECT_RAISES(CreateDirPath("file\\x\\y", /*raise=*/true), VokFileExcept, kCannotCreateDir,
                {"file\\x", cause.what()});
}

TEST_F(PathsOnDisk, ChangingTheCurrentDirectoryGivesTheFormerOne) {
  const std::string sub = dir.MakeDir("sub");
  EXPECT_EQ(SetCurrentDir("sub", /*raise=*/true), RemoveBackslash(dir.Path()));
  EXPECT_EQ(SetCurrentDir("none", /*raise=*/false), sub);
  EXPECT_RAISES(SetCurrentDir("none", /*raise=*/true), VokExceptSys, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(CurrentDir(/*raise=*/true), sub);
}

TEST_F(PathsOnDisk, ATemporaryNameLeavesNoFile) {
  const std::string here =
      TempFileName("abcd", "xml", /*inTempDir=*/false, /*untilFree=*/true, /*raise=*/true);
  EXPECT_THAT(here, testing::StartsWith(dir.Path("abc")));
  EXPECT_EQ(ExtensionPart(here), ".xml");
  EXPECT_THAT(dir.Tree(), ElementsAre());

  const std::string temporary = TempFileName("", "", /*inTempDir=*/true, /*untilFree=*/false, /*raise=*/true);
  EXPECT_EQ(temporary, TempDir(/*raise=*/true) + FileNamePart(temporary));
  EXPECT_EQ(ExtensionPart(temporary), ".tmp");
  EXPECT_FALSE(PathExists(temporary, /*raise=*/false));
}

TEST_F(PathsOnDisk, GivesUpWhenTheSystemMakesNoTemporaryName) {
  const ScopedVariable onWindows("TMP", dir.Path("none").c_str());
  const ScopedVariable onLinux("TMPDIR", dir.Path("none").c_str());
  EXPECT_EQ(TempFileName("", "xml", /*inTempDir=*/true, /*untilFree=*/true, /*raise=*/false), "");
  EXPECT_RAISES(TempFileName("", "", /*inTempDir=*/true, /*untilFree=*/true, /*raise=*/true), VokExceptSys,
                ERROR_DIRECTORY);
}

}  // namespace
