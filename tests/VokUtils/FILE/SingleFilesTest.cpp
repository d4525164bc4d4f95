#include "VokUtils/FILE/FileTest.h"
#include "VokUtils/VokExceptSys.h"

namespace {

using testing::ElementsAre;

using SingleFiles = FileTest;

TEST_F(SingleFiles, RemovesAReadOnlyFileOnlyWhenTold) {
  WriteReadOnly("a", "1");
  EXPECT_FALSE(RemoveFile("a", /*clearReadOnly=*/false, /*raise=*/false));
  EXPECT_RAISES(RemoveFile("a\\", /*clearReadOnly=*/false, /*raise=*/true), VokFileExcept, kCannotDeleteFile,
                {"a"});
  EXPECT_TRUE(RemoveFile("a", /*clearReadOnly=*/true, /*raise=*/true));
  EXPECT_FALSE(dir.Exists("a"));
  EXPECT_TRUE(RemoveFile("a", /*clearReadOnly=*/false, /*raise=*/true));
}

TEST_F(SingleFiles, RemovesNoDirectoryNoPatternAndNoFileInUse) {
  dir.MakeDir("sub");
  dir.Write("a", "1");
  dir.Write("b", "2");
  {
    const WinFile held = Hold("a");
    for (const char* path : {"sub", "b*", "a"}) {
      EXPECT_FALSE(RemoveFile(path, /*clearReadOnly=*/true, /*raise=*/false)) << path;
    }
  }
  EXPECT_THAT(dir.Tree(), ElementsAre("a=1", "b=2", "sub\\"));
}

TEST_F(SingleFiles, TheTargetIsNamedAfterTheSource) {
  const std::string bytes(200'000, 'x');
  dir.Write("from\\a.txt", bytes);
  dir.MakeDir("to");
  EXPECT_TRUE(CopyFileToDir("from\\a.txt", "to", "", kRefuseExisting, /*raise=*/true));
  EXPECT_TRUE(CopyFileToDir("from\\a.txt", "to\\", "bak", kRefuseExisting, /*raise=*/true));
  EXPECT_TRUE(CopyFileAs("from\\a.txt", "to", "b", kRefuseExisting, /*raise=*/true));
  EXPECT_TRUE(MoveFileToDir("from\\a.txt", "to", ".old", kRefuseExisting, /*raise=*/true));
  EXPECT_TRUE(MoveFileTo("to\\b", "c", kRefuseExisting, /*raise=*/true));
  EXPECT_TRUE(dir.Tree() == std::vector<std::string>({"c=" + bytes, "from\\", "to\\a.bak=" + bytes,
                                                      "to\\a.old=" + bytes, "to\\a.txt=" + bytes}));
}

TEST_F(SingleFiles, OnlyMoveFileToLetsAnUndeletableTargetPassQuietly) {
  dir.Write("a", "new");
  WriteReadOnly("b", "old");
  EXPECT_FALSE(MoveFileTo("a", "b", kReplaceWritable, /*raise=*/false));
  EXPECT_RAISES(MoveFileTo("a", "b", kReplaceWritable, /*raise=*/true), VokFileExcept, kCannotDeleteFile,
                {"b"});
  EXPECT_TRUE(MoveFileTo("a", "b", kReplaceReadOnly, /*raise=*/true));
  EXPECT_THAT(dir.Tree(), ElementsAre("b=new"));
}

TEST_F(SingleFiles, AFileIsNotItsOwnTargetUnderAnySpelling) {
  WriteReadOnly("sub\\a.txt", "only");
  std::vector<std::string> targets = {
      "sub\\a.txt",          "SUB\\A.TXT", "sub/a.txt", "sub\\a.txt\\", "sub\\..\\sub\\.\\a.txt",
      dir.Path("sub\\a.txt")};
  if (dir.LinkDir("link", "sub")) targets.push_back("link\\a.txt");
  for (const std::string& target : targets) {
    EXPECT_RAISES(MoveFileTo("sub\\a.txt", target, kReplaceReadOnly, /*raise=*/true), VokExceptSys,
                  ERROR_SHARING_VIOLATION, {"sub\\a.txt", target});
    EXPECT_FALSE(CopyFileAs("sub\\a.txt", "", target, kReplaceReadOnly, /*raise=*/false));
    ASSERT_EQ(dir.Read("sub\\a.txt"), "only") << target;
  }
  EXPECT_TRUE(IsReadOnly("sub\\a.txt"));
}

TEST_F(SingleFiles, ADirectoryThatCannotGoThereDeletesNoFile) {
  dir.Write("sub\\own", "kept");
  EXPECT_FALSE(MoveFileTo("sub", "SUB\\own", kReplaceWritable, /*raise=*/false));
  EXPECT_EQ(dir.Read("sub\\own"), "kept");

  dir.Write("a", "old");
  EXPECT_RAISES(CopyFileAs("sub", "", "a", kReplaceWritable, /*raise=*/true), VokExceptSys,
                ERROR_ACCESS_DENIED, {"sub", "a"});
  EXPECT_EQ(dir.Read("a"), "old");
}

// Each of these brings "a" to "to\a".
using Bring = bool (*)(int32_t mode, bool raise);

class BringingAFile : public FileTest, public testing::WithParamInterface<Bring> {
 protected:
  const Bring bring = GetParam();
};

INSTANTIATE_TEST_SUITE_P(
    , BringingAFile,
    testing::Values(
        +[](int32_t mode, bool raise) { return MoveFileToDir("a", "to", "", mode, raise); },
        +[](int32_t mode, bool raise) { return CopyFileToDir("a", "to", "", mode, raise); },
        +[](int32_t mode, bool raise) { return CopyFileAs("a", "to", "a", mode, raise); }));

TEST_P(BringingAFile, FollowsTheConflictMode) {
  dir.Write("a", "new");
  WriteReadOnly("to\\a", "old");
  for (const int32_t mode : {kRefuseExisting, kSkipExisting, 4}) EXPECT_FALSE(bring(mode, /*raise=*/true));
  EXPECT_RAISES(bring(kReplaceWritable, /*raise=*/false), VokFileExcept, kCannotDeleteFile, {"to\\a"});
  EXPECT_THAT(dir.Tree(), ElementsAre("a=new", "to\\a=old"));

  EXPECT_TRUE(bring(kReplaceReadOnly, /*raise=*/true));
  EXPECT_EQ(dir.Read("to\\a"), "new");
  dir.Write("a", "newer");
  EXPECT_TRUE(bring(kReplaceWritable, /*raise=*/true));
  EXPECT_EQ(dir.Read("to\\a"), "newer");
}

TEST_P(BringingAFile, KeepsTheTargetWhenTheSourceIsMissingOrInUse) {
  dir.Write("to\\a", "only");
  EXPECT_FALSE(bring(kReplaceReadOnly, /*raise=*/false));
  EXPECT_RAISES(bring(kReplaceWritable, /*raise=*/true), VokExceptSys, ERROR_FILE_NOT_FOUND, {"a", "to\\a"});

  const WinFile held = Hold(dir.Write("a", "new"));
  EXPECT_RAISES(bring(kReplaceWritable, /*raise=*/true), VokExceptSys, ERROR_SHARING_VIOLATION,
                {"a", "to\\a"});
  EXPECT_EQ(dir.Read("to\\a"), "only");
}

TEST_P(BringingAFile, ReportsTheSystemsFailure) {
  dir.Write("a", "new");
  EXPECT_FALSE(bring(kReplaceWritable, /*raise=*/false));
  EXPECT_RAISES(bring(kReplaceWritable, /*raise=*/true), VokExceptSys, ERROR_PATH_NOT_FOUND, {"a", "to\\a"});
  EXPECT_THAT(dir.Tree(), ElementsAre("a=new"));
}

}  // namespace
