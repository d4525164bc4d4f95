/*
 * Checks how a four-part version number is parsed from text, printed, and compared, either as a
 * whole or over a leading count of parts. Tables of cases drive most of the tests, so an edge case
 * is one more row.
 */
#include "VokMenu/VersionNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionNumber, ParsesWhateverItIsGiven) {
  // Parts wrap at 16 bits: 70000 - 65536 gives 4464, and -1 gives 65535.
  const std::pair<const char*, const char*> cases[] = {
      {"1.2.3.4.5", "1.2.3.4"}, {"1..2", "1.2.0.0"},  {".5.", "5.0.0.0"},    {"a.3", "0.3.0.0"},
      {"", "0.0.0.0"},          {nullptr, "0.0.0.0"}, {" +7x.8", "7.8.0.0"}, {"70000.-1", "4464.65535.0.0"},
  };
  for (const auto& [text, parsed] : cases) {
    // Starts from nines, so that a part which Parse left untouched would show.
    VersionNumber version(9, 9, 9, 9);
    version.Parse(text);
    EXPECT_EQ(version.ToString(), parsed);
  }
}

TEST(VersionNumber, KeepsItsPartsInOrderAndPrintsTheFirstOnes) {
  VersionNumber version;
  version.SetMajor(7);
  version.SetMinor(1);
  version.SetRelease(2);
  version.SetBuild(3);
  EXPECT_EQ(VersionNumber(version.Major(), version.Minor(), version.Release(), version.Build()),
            VersionNumber("7.1.2.3"));
  // A count of 0 still prints the first part, and 9 is held to the four that exist.
  const std::pair<uint16_t, const char*> cases[] = {{0, "7"}, {1, "7"}, {3, "7.1.2"}, {9, "7.1.2.3"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(version.ToString(count), text);
}

TEST(VersionNumber, ComparesAsAWholeOrPartByPart) {
  const VersionNumber low(1, 2, 9, 0), high(2, 3, 9, 0);
  EXPECT_TRUE(low < high && high > low && !(low < low));
  EXPECT_LT(VersionNumber(1, 65535, 0, 0), VersionNumber(2, 0, 0, 0));
  EXPECT_LT(low, VersionNumber(1, 2, 9, 1));
  // The third part is 9 on both sides, so a strict comparison of every part holds up to a count of
  // 2 and fails from 3.
  for (const uint16_t count : {0, 2, 3, 9}) {
    EXPECT_EQ(VersionNumber::AllPartsLess(low, high, count), count <= 2);
    EXPECT_EQ(VersionNumber::AllPartsGreater(high, low, count), count <= 2);
    EXPECT_EQ(VersionNumber::PartsEqual(low, {1, 2, 9, 1}, count), count <= 3);
  }
  EXPECT_TRUE(VersionNumber::PartsEqual(low, low, 9));
  // Starts count from zero. From 4 no part is left, which counts as zero, but 5 is out of range
  // and answers false.
  for (const uint16_t start : {0, 2, 3, 4, 5}) EXPECT_EQ(low.IsZeroFrom(start), start == 3 || start == 4);
}

TEST(VersionNumber, RecognisesTheShapeOfAVersion) {
  const struct {
    const char* text;
    uint16_t count;
    bool fits;
  } cases[] = {{"1.2.3.4", 4, true}, {"1.2.3.", 3, true}, {"1..2", 3, true}, {"1.2.3", 4, false},
               {"1.2.3.", 4, false}, {"1.2a", 2, false},  {"", 1, false},    {"1", 0, false}};
  // A dot at the end opens no further part, so "1.2.3." fits 3 and not 4, while the empty part
  // inside "1..2" does count.
  for (const auto& c : cases) EXPECT_EQ(VersionNumber::IsVersionText(c.text, c.count), c.fits) << c.text;
}

}  // namespace
