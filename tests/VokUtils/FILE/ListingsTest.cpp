#include "VokUtils/FILE/FileTest.h"
#include "VokUtils/VokExceptSys.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;
using Texts = std::deque<std::string>;

class Listings : public FileTest {
 protected:
  Listings() {
    for (const char* name : {"t\\b.txt", "t\\z.xml", "t\\a\\c.txt", "t\\a\\deep\\d.TXT", "t\\e\\bare"}) {
      dir.Write(name, "123");
    }
  }

  static Texts FilesOf(const std::string& directory, const std::string& pattern) {
    Texts paths;
    const bool found = ListFilePaths(directory, pattern, paths, /*recursive=*/true);
    EXPECT_EQ(found, !paths.empty());
    return paths;
  }
};

TEST_F(Listings, GoDepthFirstThroughSubdirectoriesOfAnyName) {
  EXPECT_THAT(FilesOf("t", "*.txt"), ElementsAre("t\\b.txt", "t\\a\\c.txt", "t\\a\\deep\\d.TXT"));
  EXPECT_THAT(FilesOf("t\\", "bare"), ElementsAre("t\\e\\bare"));
  EXPECT_THAT(FilesOf("t", "*.none"), ElementsAre());
  EXPECT_THAT(FilesOf("", "*.*"), ElementsAre());
}

TEST_F(Listings, AppendAndCountWhatWasThereOnceAnythingMatches) {
  std::deque<FileInfo> entries;
  EXPECT_FALSE(ListFiles(".", "*.*", entries, /*recursive=*/false));
  EXPECT_TRUE(ListEntries("t\\a", "*.*", entries, /*recursive=*/false, /*includeDirs=*/true));
  EXPECT_THAT(entries, ElementsAre(Field(&FileInfo::name, "c.txt"), Field(&FileInfo::name, "deep")));
  EXPECT_TRUE(ListFiles(".", "*.*", entries, /*recursive=*/false));
  EXPECT_FALSE(ListFiles(".", "*.none", entries, /*recursive=*/false));
  EXPECT_EQ(entries.size(), 2u);
}

TEST_F(Listings, OnlyNamesIncludeTheDotEntries) {
  Texts found;
  EXPECT_TRUE(ListDirPaths("t", "*.*", found));
  EXPECT_TRUE(ListDirPaths("t\\e", "*.*", found));
  EXPECT_FALSE(ListDirPaths("t", "x*", found));
  EXPECT_FALSE(ListDirPaths("", "*.*", found));
  EXPECT_TRUE(ListNames("t\\e\\*.*", found));
  EXPECT_FALSE(ListNames("none\\*.*", found));
  EXPECT_THAT(found, ElementsAre("t\\a", "t\\e", ".", "..", "bare"));
}

TEST_F(Listings, FollowLinksButNoCycle) {
  dir.Write("outside\\o.txt", "");
  if (!dir.LinkDir("t\\a\\out", "outside")) GTEST_SKIP() << "no links here";
  dir.LinkDir("t\\a\\deep\\back", "t\\a");
  dir.LinkDir("outside\\up", "t");
  EXPECT_THAT(FilesOf("t\\a", "*.txt"), UnorderedElementsAre("t\\a\\c.txt", "t\\a\\deep\\d.TXT",
                                                             "t\\a\\out\\o.txt", "t\\a\\out\\up\\b.txt"));
}

TEST_F(Listings, FileInfoDescribesTheFirstMatch) {
  FileInfo info;
  ASSERT_TRUE(GetFileInfo("t\\*.xml", info));
  EXPECT_FALSE(GetFileInfo("t\\none", info));
  EXPECT_EQ(info.name, "z.xml");
  EXPECT_EQ(info.path, dir.Path("t\\z.xml"));
  EXPECT_EQ(info.size, 3);
  EXPECT_EQ(info.attributes, kArchiveAttribute);
  // The system and the library may disagree on whether it is summer.
  for (const auto& time : {info.lastWrite, info.creation, info.lastAccess}) {
    EXPECT_NEAR(time.ToTime_t(/*local=*/false), std::time(nullptr), 3700);
  }

  ASSERT_TRUE(GetFileInfo("t\\a\\", info));
  EXPECT_EQ(info.attributes, kDirectoryAttribute);
}

TEST_F(Listings, SizesAddUp) {
  EXPECT_EQ(DirectorySize("t", /*recursive=*/false), 6);
  EXPECT_EQ(DirectorySize("t", /*recursive=*/true), 15);
}

TEST(FileTimes, SurviveTheRoundTripInWholeSeconds) {
  const auto fileTime = [](uint64_t ticks) { return FILETIME{DWORD(ticks), DWORD(ticks >> 32)}; };
  // Noon on 15 January and on 15 July 2020, UTC.
  for (const uint64_t ticks : {132'235'632'000'000'000u, 132'392'880'000'000'000u}) {
    const vokDate::VokDateTime time = FileTimeToDateTime(fileTime(ticks + 9'999'999));
    EXPECT_EQ(time.Year(/*local=*/false), 2020);
    EXPECT_EQ(time.Day(/*local=*/false), 15);
    const FILETIME back = DateTimeToFileTime(time);
    EXPECT_EQ(uint64_t{back.dwHighDateTime} << 32 | back.dwLowDateTime, ticks);
  }
  EXPECT_RAISES(DateTimeToFileTime({}), VokExceptSys, ERROR_INVALID_PARAMETER);
}

TEST(FileTimes, EachGoesToItsOwnField) {
  const auto inYear = [](int16_t year) { return vokDate::VokDateTime(year, 2, 3, 4, 5, 6, /*local=*/false); };
  WIN32_FIND_DATAA match = {};
  match.ftCreationTime = DateTimeToFileTime(inYear(2001));
  match.ftLastWriteTime = DateTimeToFileTime(inYear(2002));
  match.ftLastAccessTime = DateTimeToFileTime(inYear(2003));
  match.nFileSizeHigh = 1;
  const FileInfo info = MakeFileInfo("", match);
  EXPECT_EQ(info.creation, inYear(2001));
  EXPECT_EQ(info.lastWrite, inYear(2002));
  EXPECT_EQ(info.lastAccess, inYear(2003));
  EXPECT_EQ(info.size, int64_t{1} << 32);
}

}  // namespace
