/*
 * Tests the menu record helpers: splitting and joining short names, packing flags into bits, and
 * comparing an icon's image with a buffer.
 */
#include "VokUtils/MenuRecords.h"

#include <gtest/gtest.h>

#include "VokUtils/VokBuf.h"

namespace {

TEST(MenuRecords, ShortNamesSplitAtPercentSigns) {
  const struct {
    std::string raw, display, link, joined;
  } cases[] = {
      {"FILE", "FILE", "", "FILE"},
      {"OPEN%FILE%X", "OPENX", "FILE", "OPENX%FILE"},
      {"OPEN%FILE", "OPEN", "FILE", "OPEN%FILE"},
      {"OPEN%", "OPEN", "", "OPEN"},
      {"A%B%C%D", "AC%D", "B", "AC%D%B"},
      {"%%", "", "", ""},
      {"%A", "", "A", "%A"},
  };
  for (const auto& c : cases) {
    std::string display = c.raw, link = "stale";
    // The input is also the display output, so it must not be overwritten before it has been read.
    // The first two percent signs enclose the link: "A%B%C%D" gives "AC%D" and "B". Joining puts
    // the link last, so it need not restore the raw text.
    SplitShortName(display, display, link);
    EXPECT_EQ(std::pair(display, link), std::pair(c.display, c.link));
    EXPECT_EQ(JoinShortName(display, link), c.joined);
    EXPECT_EQ(HasLinkPart(c.raw), c.raw != "FILE");
  }
}

TEST(MenuRecords, EachFlagHasItsStoredBit) {
  const std::pair<bool CommandRec::*, uint16_t> cases[] = {
      {&CommandRec::enabled, 1},    {&CommandRec::constant, 2},    {&CommandRec::newSegment, 4},
      {&CommandRec::showInMenu, 8}, {&CommandRec::showInObar, 16}, {&CommandRec::canLink, 32},
      {&CommandRec::isLink, 64},    {&CommandRec::abstract, 128}};
  for (const auto& [flag, word] : cases) {
    CommandRec expected, unpacked;
    expected.*flag = true;
    EXPECT_EQ(PackItemFlags(expected), word);
    UnpackItemFlags(-1, unpacked);
    EXPECT_EQ(PackItemFlags(unpacked), 0xFF);
    // The record still has all flags set, so unpacking must clear the others as well as ignore the
    // bit above the eight.
    UnpackItemFlags(0x100 | word, unpacked);
    EXPECT_TRUE(unpacked == expected) << word;
  }
}

TEST(MenuRecords, AnImageEqualsABufferThatItStartsWith) {
  IconRec icon;
  // Only as many bytes as the buffer holds are compared. An empty buffer never equals the image,
  // nor does one longer than it.
  for (const uint32_t size : {0, 1, 4096, 4097}) {
    EXPECT_EQ(icon.ImageEquals(VokBuf(uint8_t{0}, size)), size == 1 || size == 4096) << size;
  }
  icon.image.back() = 1;
  EXPECT_FALSE(icon.ImageEquals(VokBuf(uint8_t{0}, 4096)));
}

}  // namespace
