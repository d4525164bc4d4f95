#include "VokUtils/FILE/FileTest.h"

namespace {

using testing::_;
using testing::ElementsAre;

using TargetChecks = FileTest;

TEST(DiskSize, IsWrittenInGigabytesAndKilobytes) {
  constexpr uint64_t kGigabyte = 1 << 30;
  const std::pair<uint64_t, const char*> cases[] = {{1023, "0 Kb"},
                                                    {kGigabyte - 1, "1048575 Kb"},
                                                    {kGigabyte, "1 Gb + 0 Kb"},
                                                    {7 * kGigabyte + 2048, "7 Gb + 2 Kb"},
                                                    {0xFFFFFFFF * kGigabyte, "4294967295 Gb + 0 Kb"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatDiskSize(bytes), text);
  EXPECT_RAISES(FormatDiskSize(voLongLong(5, 0x40000000)), VokExceptBaseArg, kValueTooLarge,
                {"1073741824", "5"});
}

TEST_F(TargetChecks, DiskSpaceIsZeroWhenUnknown) {
  voLongLong mine;
  voLongLong total;
  voLongLong available;
  GetDiskSpace(dir.Path(), &mine, &total, &available);
  EXPECT_GT(mine, 0);
  EXPECT_LE(mine, available);
  EXPECT_LT(available, total);
  GetDiskSpace("none", nullptr, &total, nullptr);
  EXPECT_EQ(total, 0);
}

TEST_F(TargetChecks, TheProbeLeavesNothingBehind) {
  EXPECT_TRUE(IsDirWritable(dir.MakeDir("to")));
  EXPECT_FALSE(IsDirWritable("none"));
  EXPECT_THAT(dir.Tree(), ElementsAre("to\\"));
}

TEST_F(TargetChecks, TheProbeWritesIntoNoFileThatHadItsName) {
  // Directories where the probe's name leads to another file, present or not.
  const struct {
    const char *directory, *target;
    bool symbolic;
  } cases[] = {{"hard", "kept.txt", false}, {"to", "kept.txt", true}, {"dangling", "made.txt", true}};

  dir.Write("kept.txt", "data");
  bool linked = false;
  for (const auto& row : cases) {
    dir.MakeDir(row.directory);
    const auto target = dir.Native(row.target);
    const auto link = dir.Native(row.directory + std::string("\\vokWTest.tmp"));
    std::error_code error;
    row.symbolic ? std::filesystem::create_symlink(target, link, error)
                 : std::filesystem::create_hard_link(target, link, error);
    if (error) continue;
    linked = true;
    EXPECT_TRUE(IsDirWritable(row.directory)) << row.directory;
  }
  if (!linked) GTEST_SKIP() << "no links here";
  EXPECT_THAT(dir.Tree(), ElementsAre("dangling\\", "hard\\", "kept.txt=data", "to\\"));
}

TEST_F(TargetChecks, RefuseAMissingSourceAnUnwritableTargetAndTooMuchData) {
  dir.Write("a", "1");
  EXPECT_NO_THROW(CheckCopyTarget("a", "none", /*recursive=*/false));
  EXPECT_RAISES(CheckCopyTarget("b\\", "none\\", /*recursive=*/false), VokFileExcept, kPathMissing, {"b\\"});
  EXPECT_RAISES(CheckCopyTarget("a", "none\\", /*recursive=*/false), VokFileExcept, kDirNotWritable,
                {dir.Path("none\\")});

  FileInfo huge;
  huge.size = uint64_t{1} << 59;
  const Raised raised = RAISED(VokFileExcept, CheckCopyTarget({huge, huge}, ".\\"));
  EXPECT_EQ(raised.code, kNotEnoughSpace);
  EXPECT_THAT(raised.args, ElementsAre(dir.Path(), "1073741824 Gb + 0 Kb", _));
}

TEST_F(TargetChecks, TellWhetherAnyOrAllTargetsExist) {
  dir.Write("to\\b.bak", "");
  dir.Write("to\\c.bak", "");
  using Paths = std::deque<std::string>;
  std::string first;
  EXPECT_FALSE(TargetsExist(Paths{"b.txt"}, "to", "", /*all=*/false, &first));
  EXPECT_FALSE(TargetsExist(Paths{"b.txt", "a.txt"}, "to", "bak", /*all=*/true, &first));
  EXPECT_TRUE(TargetsExist(Paths{"b.txt", "c.txt"}, "to", "bak", /*all=*/true, &first));
  EXPECT_TRUE(TargetsExist(Paths{}, "to", "", /*all=*/true, &first));
  EXPECT_EQ(first, "");
  EXPECT_TRUE(TargetsExist(Paths{"a.txt", "sub\\b.txt", "c.txt"}, "to", "bak", /*all=*/false, &first));
  EXPECT_EQ(first, "to\\b.bak");
}

TEST_F(TargetChecks, PrecedeTheOperationsOnSingleFiles) {
  dir.Write("a.txt", "1");
  dir.MakeDir("to");
  for (const auto operation : {CheckedCopyFileToDir, CheckedCopyFileAs, CheckedMoveFileToDir}) {
    EXPECT_RAISES(operation("to\\", ".", "x", kSkipExisting, /*raise=*/false), VokFileExcept,
                  kSourceIsDirectory, {"to"});
    EXPECT_RAISES(operation("a.txt", "none", "x", kSkipExisting, /*raise=*/false), VokFileExcept,
                  kDirNotWritable, {dir.Path("none\\")});
  }
  EXPECT_RAISES(CheckedMoveFileTo("none", "b", kSkipExisting, /*raise=*/false), VokFileExcept, kPathMissing,
                {"none"});

  EXPECT_TRUE(CheckedCopyFileToDir("a.txt\\", "to", "bak", kSkipExisting, /*raise=*/true));
  EXPECT_TRUE(CheckedCopyFileAs("a.txt", "to", "b", kSkipExisting, /*raise=*/true));
  EXPECT_TRUE(CheckedMoveFileToDir("a.txt", "to", "", kSkipExisting, /*raise=*/true));
  EXPECT_TRUE(CheckedMoveFileTo("to\\b", "c", kSkipExisting, /*raise=*/true));
  EXPECT_THAT(dir.Tree(), ElementsAre("c=1", "to\\a.bak=1", "to\\a.txt=1"));
}

}  // namespace
