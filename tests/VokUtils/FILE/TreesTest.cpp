#include "VokUtils/FILE/FileTest.h"

namespace {

using testing::ElementsAre;

class Trees : public FileTest {
 protected:
  Trees() {
    dir.Write("s\\a.txt", "A");
    dir.Write("s\\b.txt", "B");
    dir.Write("s\\sub\\c.txt", "C");
    dir.MakeDir("t");
  }

  // The part of the tree below a directory, relative to it.
  std::vector<std::string> Below(const std::string& directory) const {
    std::vector<std::string> entries;
    for (const std::string& entry : dir.Tree()) {
      if (entry.starts_with(directory + '\\') && entry.size() > directory.size() + 1) {
        entries.push_back(entry.substr(directory.size() + 1));
      }
    }
    return entries;
  }

  // Makes "s\link" lead to a directory outside the tree.
  bool LinkOut() {
    dir.Write("outside\\o.txt", "O");
    return dir.LinkDir("s\\link", "outside");
  }

  const std::vector<std::string> whole = {"a.txt=A", "b.txt=B", "sub\\c.txt=C"};
};

TEST_F(Trees, TheTrailingBackslashOfTheSourceDecidesWhereACopyLands) {
  EXPECT_TRUE(CopyFiles("s\\", "t", "*.*", "", kRefuseExisting, /*recursive=*/true));
  EXPECT_EQ(Below("t"), whole);
  EXPECT_TRUE(CopyFiles("s", "t", "*.*", "", kSkipExisting, /*recursive=*/true));
  EXPECT_EQ(Below("t\\s"), whole);
  EXPECT_EQ(Below("s"), whole);
}

TEST_F(Trees, OnlyMatchesAreMovedAndTheDirectoriesStay) {
  EXPECT_FALSE(MoveFiles("s", "none", "c.*", "", kRefuseExisting, /*recursive=*/false));
  EXPECT_RAISES(MoveFiles("s", "none", "a.*", "", kRefuseExisting, /*recursive=*/false), VokFileExcept,
                kDirNotWritable, {dir.Path("none\\")});
  EXPECT_TRUE(MoveFiles("s", "t", "a.*", "bak", kRefuseExisting, /*recursive=*/false));
  EXPECT_TRUE(MoveFiles("s\\", "t", "c.*", "", kRefuseExisting, /*recursive=*/true));
  EXPECT_THAT(dir.Tree(), ElementsAre("s\\b.txt=B", "s\\sub\\", "t\\a.bak=A", "t\\sub\\c.txt=C"));
}

TEST_F(Trees, ACopyFollowsTheConflictMode) {
  WriteReadOnly("t\\b.txt", "old");
  const auto copy = [](int32_t mode) { return CopyFiles("s", "t", "*.*", "", mode, /*recursive=*/false); };
  EXPECT_RAISES(copy(kRefuseExisting), VokFileExcept, kTargetExists, {"t\\b.txt"});
  EXPECT_THAT(Below("t"), ElementsAre("b.txt=old"));

  dir.Write("t\\a.txt", "old");
  EXPECT_TRUE(copy(kSkipExisting));
  EXPECT_THAT(Below("t"), ElementsAre("a.txt=old", "b.txt=old"));
  EXPECT_TRUE(copy(kReplaceWritable));
  EXPECT_THAT(Below("t"), ElementsAre("a.txt=A", "b.txt=old"));
  EXPECT_TRUE(copy(kReplaceReadOnly));
  EXPECT_THAT(Below("t"), ElementsAre("a.txt=A", "b.txt=B"));
}

TEST_F(Trees, ATargetInUseFailsACopyAndStopsAMove) {
  const WinFile held = Hold(dir.Write("t\\a.txt", "old"));
  EXPECT_RAISES(MoveFiles("s", "t", "*.*", "", kReplaceWritable, /*recursive=*/false), VokFileExcept,
                kCannotDeleteFile, {"t\\a.txt"});
  EXPECT_FALSE(CopyFiles("s", "t", "*.*", "", kReplaceWritable, /*recursive=*/false));
  EXPECT_EQ(dir.Read("t\\b.txt"), "B");
}

TEST_F(Trees, AnEarlyFailureIsNotForgotten) {
  const WinFile held = Hold("s\\a.txt");
  EXPECT_FALSE(CopyFiles("s\\", "t", "*.*", "", kRefuseExisting, /*recursive=*/true));
  EXPECT_THAT(Below("t"), ElementsAre("b.txt=B", "sub\\c.txt=C"));

  dir.Write("t\\a.txt", "old");
  EXPECT_FALSE(MoveFiles("s\\", "t", "*.*", "", kReplaceWritable, /*recursive=*/true));
  EXPECT_THAT(Below("t"), ElementsAre("a.txt=old", "b.txt=B", "sub\\c.txt=C"));
  EXPECT_FALSE(dir.Exists("s\\b.txt"));
}

TEST_F(Trees, NoFileIsDeletedAsItsOwnTarget) {
  std::vector<std::string> targets = {"s", "S", "t\\..\\s", dir.Path("s")};
  if (dir.LinkDir("link", "s")) targets.push_back("link");
  for (const std::string& target : targets) {
    EXPECT_FALSE(CopyFiles("s\\", target, "*.*", "", kReplaceWritable, /*recursive=*/true));
    EXPECT_FALSE(MoveFiles("s\\", target, "*.*", "txt", kReplaceReadOnly, /*recursive=*/true));
    ASSERT_EQ(Below("s"), whole) << target;
  }
  for (const int32_t mode : {kSkipExisting, kReplaceReadOnly}) {
    EXPECT_FALSE(MoveDir("s", ".", /*recursive=*/true, mode));
  }
  EXPECT_EQ(Below("s"), whole);
}

TEST_F(Trees, AMoveDoesNotReplaceWhatItHasJustMoved) {
  dir.Write("s\\a.xml", "X");
  EXPECT_FALSE(MoveFiles("s", "t", "a.*", "bak", kReplaceWritable, /*recursive=*/false));
  EXPECT_THAT(Below("t"), ElementsAre("a.bak=A"));
  EXPECT_EQ(dir.Read("s\\a.xml"), "X");
}

TEST_F(Trees, AMoveDoesNotReplaceWhatItHasYetToMove) {
  dir.Write("s\\sub\\s\\a.txt", "old");
  EXPECT_FALSE(MoveDir("s", "s\\sub", /*recursive=*/true, kReplaceWritable));
  EXPECT_EQ(dir.Read("s\\a.txt"), "A");
  EXPECT_EQ(dir.Read("s\\sub\\s\\sub\\s\\a.txt"), "old");
}

TEST_F(Trees, ACopyDoesNotReplaceAFileOfItsOwnList) {
  dir.Write("s\\a.xml", "X");
  EXPECT_FALSE(CopyFiles("s", "s", "a.*", "xml", kReplaceWritable, /*recursive=*/false));
  EXPECT_EQ(dir.Read("s\\a.xml"), "X");

  dir.Write("s\\sub\\s\\a.txt", "old");
  EXPECT_FALSE(CopyDir("s", "s\\sub", /*recursive=*/true, kReplaceReadOnly));
  EXPECT_EQ(dir.Read("s\\sub\\s\\a.txt"), "old");
  EXPECT_EQ(dir.Read("s\\sub\\s\\sub\\s\\a.txt"), "old");
}

// Only here can a test make a directory that nobody can list.
#ifndef _WIN32
TEST_F(Trees, ASubdirectoryThatCannotBeReadFailsTheCopy) {
  dir.Write("s\\no|name\\d.txt", "D");
  EXPECT_FALSE(CopyDir("s", "t", /*recursive=*/true, kRefuseExisting));
  EXPECT_EQ(Below("t\\s"), whole);
}
#endif

TEST_F(Trees, ADirectoryIsCopiedUnderItsOwnName) {
  EXPECT_TRUE(CopyDir("s", "t", /*recursive=*/false, kRefuseExisting));
  EXPECT_THAT(Below("t"), ElementsAre("s\\a.txt=A", "s\\b.txt=B"));
  EXPECT_TRUE(CopyDir(dir.Path("s\\"), "t\\", /*recursive=*/true, kSkipExisting));
  EXPECT_EQ(Below("t\\s"), whole);

  for (const auto operation : {CopyDir, MoveDir}) {
    EXPECT_RAISES(operation("none", "t", /*recursive=*/true, kSkipExisting), VokFileExcept, kPathMissing,
                  {"none\\"});
    EXPECT_RAISES(operation("s\\a.txt", "t", /*recursive=*/true, kSkipExisting), VokFileExcept,
                  kSourceIsNoDirectory, {"s\\a.txt\\"});
  }
}

TEST_F(Trees, AMovedDirectoryIsGone) {
  dir.MakeDir("s\\sub\\empty");
  for (const char* path : {"s\\a.txt", "s\\sub"}) {
    SetAttributes(path, kReadOnlyAttribute, /*set=*/true, /*raise=*/false);
  }
  EXPECT_TRUE(MoveDir("s", "t", /*recursive=*/true, kRefuseExisting));
  EXPECT_EQ(Below("t\\s"), whole);
  EXPECT_FALSE(dir.Exists("s"));
}

TEST_F(Trees, MovingADirectoryKeepsASkippedFile) {
  dir.Write("t\\s\\a.txt", "old");
  EXPECT_FALSE(MoveDir("s", "t", /*recursive=*/true, kSkipExisting));
  EXPECT_THAT(dir.Tree(),
              ElementsAre("s\\a.txt=A", "t\\s\\a.txt=old", "t\\s\\b.txt=B", "t\\s\\sub\\c.txt=C"));
}

TEST_F(Trees, MovingADirectoryKeepsAFileThatFailed) {
  {
    const WinFile held = Hold("s\\a.txt");
    EXPECT_FALSE(MoveDir("s", "t", /*recursive=*/true, kRefuseExisting));
  }
  EXPECT_EQ(dir.Read("s\\a.txt"), "A");
}

TEST_F(Trees, MovingOneLevelKeepsTheSubdirectories) {
  EXPECT_FALSE(MoveDir("s", "t", /*recursive=*/false, kRefuseExisting));
  EXPECT_THAT(dir.Tree(), ElementsAre("s\\sub\\c.txt=C", "t\\s\\a.txt=A", "t\\s\\b.txt=B"));
}

TEST_F(Trees, MovingADirectoryIntoItselfKeepsWhatArrived) {
  EXPECT_FALSE(MoveDir("s", "s\\sub", /*recursive=*/true, kRefuseExisting));
  EXPECT_EQ(Below("s\\sub\\s"), whole);
}

TEST_F(Trees, AMoveDoesNotGoThroughALink) {
  if (!LinkOut()) GTEST_SKIP() << "no links here";
  dir.MakeDir("outside\\empty");
  EXPECT_FALSE(MoveDir("s\\link", "t", /*recursive=*/true, kRefuseExisting));
  EXPECT_FALSE(MoveDir("s", "t", /*recursive=*/true, kRefuseExisting));
  EXPECT_EQ(Below("t\\s"), whole);
  EXPECT_THAT(Below("s"), ElementsAre("link@"));
  EXPECT_THAT(Below("outside"), ElementsAre("empty\\", "o.txt=O"));
}

TEST_F(Trees, OfALinkOnlyTheLinkIsRemoved) {
  if (!LinkOut()) GTEST_SKIP() << "no links here";
  dir.LinkDir("t\\link", "outside");
  EXPECT_TRUE(RemoveDir("s", /*recursive=*/true, /*clearReadOnly=*/true, /*raise=*/true));
  EXPECT_TRUE(RemoveDirTree("t/link/", /*recursive=*/true, /*clearReadOnly=*/true, /*raise=*/true));
  EXPECT_THAT(dir.Tree(), ElementsAre("outside\\o.txt=O", "t\\"));
}

TEST_F(Trees, RemovesTheMatchesOfOneDirectory) {
  EXPECT_TRUE(RemoveFiles("s", "c.txt", /*clearReadOnly=*/false, /*recursive=*/true));
  EXPECT_EQ(Below("s"), whole);
  EXPECT_TRUE(RemoveFiles("s", "*b*", /*clearReadOnly=*/false, /*recursive=*/false));
  EXPECT_THAT(Below("s"), ElementsAre("a.txt=A", "sub\\c.txt=C"));
  EXPECT_TRUE(RemoveFiles("s", "*b*", /*clearReadOnly=*/false, /*recursive=*/true));
  EXPECT_THAT(Below("s"), ElementsAre("a.txt=A"));
  EXPECT_RAISES(RemoveFiles("none", "*.*", /*clearReadOnly=*/false, /*recursive=*/true), VokFileExcept,
                kPathMissing, {"none"});
}

TEST_F(Trees, APatternWithADirectoryRemovesNoNamesakeAboveIt) {
  dir.Write("s\\sub\\a.txt", "inner");
  EXPECT_TRUE(RemoveFiles("s", "sub\\a.*", /*clearReadOnly=*/false, /*recursive=*/false));
  EXPECT_EQ(Below("s"), whole);
}

TEST_F(Trees, RemovalStopsAtAReadOnlyFileOrOneInUse) {
  WriteReadOnly("s\\b.txt", "B");
  EXPECT_RAISES(RemoveDir("s", /*recursive=*/true, /*clearReadOnly=*/false, /*raise=*/false), VokFileExcept,
                kCannotDeleteFile, {"s\\b.txt"});
  EXPECT_THAT(Below("s"), ElementsAre("b.txt=B", "sub\\c.txt=C"));
  {
    const WinFile held = Hold("s\\sub\\c.txt");
    EXPECT_FALSE(RemoveFiles("s\\sub", "*.*", /*clearReadOnly=*/true, /*recursive=*/true));
    EXPECT_RAISES(RemoveDir("s", /*recursive=*/true, /*clearReadOnly=*/true, /*raise=*/false), VokFileExcept,
                  kCannotRemoveDir, {"s\\sub"});
  }
  EXPECT_THAT(Below("s"), ElementsAre("sub\\c.txt=C"));
}

TEST_F(Trees, OnlyAnEmptyDirectoryGoesWithoutRecursion) {
  EXPECT_FALSE(RemoveDirTree("s", /*recursive=*/false, /*clearReadOnly=*/true, /*raise=*/false));
  EXPECT_RAISES(RemoveDir("s\\", /*recursive=*/false, /*clearReadOnly=*/true, /*raise=*/true), VokFileExcept,
                kCannotRemoveDir, {"s"});
  EXPECT_EQ(Below("s"), whole);
  EXPECT_TRUE(RemoveDir("t", /*recursive=*/false, /*clearReadOnly=*/false, /*raise=*/true));
  EXPECT_FALSE(RemoveDirTree("t", /*recursive=*/true, /*clearReadOnly=*/false, /*raise=*/false));
  EXPECT_RAISES(RemoveDir("t\\", /*recursive=*/true, /*clearReadOnly=*/false, /*raise=*/false), VokFileExcept,
                kPathMissing, {"t"});
}

}  // namespace
