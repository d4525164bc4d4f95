/*
 * Checks RotCoder with explicit keys, then EncodeText and DecodeText with the key from
 * VOK_USER_KEY.
 */
#include "VokCoders/RotCoder.h"

#include "support/Raises.h"
#include "support/ScopedVariable.h"

namespace {

using namespace std::string_literals;

TEST(RotCoder, RotatesByTheKeysCharactersInTurn) {
  using Bytes = std::vector<uint8_t>;
  const Bytes plain = {0x81, 0x81, 0x81, 0x81, 0x81};
  // Each byte turns right by its key character's distance from '0', modulo 8: 0x81 turned by 1 is
  // 0xC0, by 2 is 0x60. So '9' acts as 1 and ':' as 2, while '/' and 0xF1 turn nothing.
  const struct {
    int16_t length;
    const char* key;
    int32_t status;
    Bytes coded;
  } cases[] = {
      {5, "01289", 0, {0x81, 0xC0, 0x60, 0x81, 0xC0}},
      {2, "123", 0, {0xC0, 0x60, 0xC0, 0x60, 0xC0}},
      {3, "1", 0, {0xC0, 0x81, 0x81, 0xC0, 0x81}},
      {3, "/\xF1:", 0, {0x81, 0x81, 0x60, 0x81, 0x81}},
      {0, "1", 0, plain},
      {2, nullptr, 0, plain},
      {-1, "1", 0, plain},
      {-2, "1", 10016, plain},
  };
  for (const auto& c : cases) {
    // Starts with a working key, so the rows that expect plain bytes show that SetKey drops the
    // old key, even when it returns 10016.
    RotCoder coder(1, "7");
    EXPECT_EQ(coder.SetKey(c.length, c.key), c.status);
    Bytes bytes = plain;
    coder.Encode(bytes.size(), bytes.data());
    EXPECT_EQ(bytes, c.coded);
    coder.Decode(bytes.size(), bytes.data());
    EXPECT_EQ(bytes, plain);
  }
}

TEST(RotCoder, CodesUserTextsUnderTheDefaultKey) {
  const ScopedVariable unset("VOK_USER_KEY", nullptr);
  const std::string coded = "\x0A\xC8\x6D\x2D\x37\xB4\x73\x47\x93\xC2\x74\xED\x39";
  EXPECT_EQ(EncodeText("Administrator"), coded);
  EXPECT_EQ(EncodeText("Administrator\0more"s), coded);
  EXPECT_EQ(DecodeText(coded), "Administrator");
  EXPECT_EQ(EncodeText(""), "");
}

TEST(RotCoder, FollowsTheSettingAndNeverGuesses) {
  const ScopedVariable key("VOK_USER_KEY", "44444444");
  // Turning by 4 swaps the two hex digits of a byte.
  EXPECT_EQ(EncodeText("\x12\x34"), "\x21\x43");
  // A malformed setting must raise in both directions and not fall back on the default key.
  const ScopedVariable broken("VOK_USER_KEY", "4444");
  EXPECT_RAISES(EncodeText("a"), VokExceptBaseArg, 13, {"VOK_USER_KEY"});
  EXPECT_RAISES(DecodeText("a"), VokExceptBaseArg, 13, {"VOK_USER_KEY"});
}

}  // namespace
