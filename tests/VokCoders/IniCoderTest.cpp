/*
 * Pins down the coded format with fixed texts, then sends seeded random texts through Encode and
 * Decode and expects them back unchanged. Damaged texts must give an empty result and a false
 * LastOk(), while a key of 0 or a refused key turns coding off. The check value and the key window
 * are also worked out here in a slower, plainer way, to be compared with the coder's own results.
 */
#include "VokCoders/IniCoder.h"

#include <random>

#include "VokCoders/KeySettings.h"
#include "support/Raises.h"
#include "support/ScopedVariable.h"

namespace {

using namespace std::string_literals;

constexpr const char* kKey = "40586057";

// Points into the string itself, so KeyWindowXor changes the text in place.
uint8_t* BytesOf(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

std::string RandomText(std::mt19937& random, size_t size) {
  std::string text(size, '\0');
  // The shift makes bytes of one, two and three digits all common.
  for (char& byte : text) byte = static_cast<char>((random() & 0xFF) >> random() % 8);
  return text;
}

// Reads the bytes as one long decimal number. The remainder is taken before a digit is added and
// not after the last one, so the result can reach key * 10 - 1. Under key 7 the bytes 12 and 5
// give 1, then 12, then 12 % 7 * 10 + 5 = 55.
int32_t CheckValueDigitByDigit(int32_t key, const std::string& text) {
  int32_t value = 0;
  for (const uint8_t byte : text) {
    for (const char digit : std::to_string(byte)) value = value % key * 10 + (digit - '0');
  }
  return value;
}

TEST(IniCoder, CodesKnownTextsUnderTheDefaultKey) {
  const ScopedVariable unset("VOK_DEFINITION_KEY", nullptr);
  const std::pair<std::string, std::string> cases[] = {
      {"", "\x9C\xB8\x9C\xAA\x1D\x8B\x40\x6A\x7D"},
      {"a", "\xBC\xB0\xA4\xB6\xAB\x25\x61\x24\x71\x4D"},
      {"<appright/>",
       "\x92\xBE\x84\xA6\xA7\xAB\xA1\xC2\xA1\xA8\x8B\xAE\xDD\xDF\x96\xDD\xAB\x02\x52\x41\x21\x76"},
  };
  for (const auto& [text, coded] : cases) {
    // Separate coders, so decoding can't lean on anything the encoder kept.
    IniCoder encoder(DefinitionKey()), decoder(DefinitionKey());
    EXPECT_FALSE(encoder.LastOk());
    EXPECT_EQ(encoder.Encode(text), coded);
    EXPECT_EQ(decoder.Decode(coded), text);
    EXPECT_TRUE(encoder.LastOk() && decoder.LastOk());
  }
}

TEST(IniCoder, ChecksAndRestoresAnyBytesOfAnyLength) {
  std::mt19937 random(1);
  for (const int32_t key : {1, 7, 256, 40586057, IniCoder::kMaxKey}) {
    IniCoder coder(std::to_string(key));
    for (size_t size = 0; size < 60; ++size) {
      for (std::string text :
           {RandomText(random, size), std::string(size, '\xFF'), std::string(size, '\0')}) {
        ASSERT_EQ(coder.CheckValue(BytesOf(text), size), CheckValueDigitByDigit(key, text))
            << key << ' ' << size;
        ASSERT_EQ(coder.Decode(coder.Encode(text)), text) << key << ' ' << size;
        ASSERT_TRUE(coder.LastOk());
      }
    }
  }
}

TEST(IniCoder, GivesNothingWhenEitherCheckFails) {
  IniCoder coder(kKey);
  const std::string coded = coder.Encode("<appright/>");
  std::vector<std::string> forged = {IniCoder("40586058").Encode("<appright/>"), coded.substr(1),
                                     "<appright/>"};
  // Each copy has the lowest bit of one byte flipped, which covers the body as well as the check
  // text in the last four bytes.
  for (size_t i = 0; i < coded.size(); ++i) forged.emplace_back(coded)[i] ^= 1;

  // Only the inner check can notice this one.
  std::string body = coded.substr(0, coded.size() - 4);
  body[2] ^= 1;
  // A fresh outer check text over the changed body matches again, so the outer check passes.
  forged.push_back(body + IniCoder::CheckText(coder.CheckValue(BytesOf(body), body.size())));

  for (const std::string& text : forged) {
    // A successful call first, so the false LastOk() below must come from Decode.
    coder.Encode("");
    EXPECT_EQ(coder.Decode(text), "");
    EXPECT_FALSE(coder.LastOk());
  }
}

TEST(IniCoder, ComparesACheckTextOnlyUpToAZeroByte) {
  IniCoder coder(kKey);
  const std::string text = "<appright appname=\"A88\"/>";
  std::string coded = coder.Encode(text);
  // The comparison ends at this zero byte, so the changed last byte below goes unnoticed. A text
  // whose check text began otherwise would prove nothing here.
  ASSERT_EQ(coded[coded.size() - 4], '\0');
  EXPECT_EQ(coder.Decode(coded), text);
  coded.back() ^= 1;
  EXPECT_EQ(coder.Decode(coded), text);
}

TEST(IniCoder, RaisesForATextTooShortToBeCoded) {
  IniCoder coder(kKey);
  coder.Encode("");
  EXPECT_RAISES(coder.Decode("12345678"), VokExceptCript, 600);
  EXPECT_FALSE(coder.LastOk());
  EXPECT_EQ(VokExceptCript(649, {}).ResourceId(), 20649);
}

TEST(IniCoder, PassesTextsThroughWithoutAKey) {
  // 4294967297 is 2^32 + 1, which would pass for key 1 if it were cut to 32 bits.
  const std::pair<const char*, bool> cases[] = {{"0", true},    {"78000001", false}, {"-1", false},
                                                {"key", false}, {"", false},         {"4294967297", false}};
  for (const auto& [key, accepted] : cases) {
    IniCoder coder(kKey);
    EXPECT_EQ(coder.SetKey(key), accepted) << key;
    EXPECT_EQ(coder.Decode("a\0b"s), "a\0b"s) << key;
    EXPECT_TRUE(coder.LastOk());
    EXPECT_EQ(coder.Encode("text"), "text") << key;
    std::string text = "text";
    EXPECT_EQ(coder.CheckValue(BytesOf(text), text.size()), 0);
  }
}

TEST(IniCoder, WritesCheckValuesInBase94) {
  // Four digits in base 94, highest first, each written as a byte 32 higher: 1, 2, 3 and 93 become
  // 33, 34, 35 and 125. The leading digit may exceed 93, as 200 does.
  const std::pair<int32_t, std::string> cases[] = {
      {0, "    "}, {830584 + 2 * 8836 + 3 * 94 + 93, "!\"#}"}, {200 * 830584, "\xE8   "}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(IniCoder::CheckText(value), text);
    EXPECT_EQ(IniCoder::CheckTextValue(text), value);
  }
  // 224 + 32 is 256, which a byte holds as 0.
  EXPECT_EQ(IniCoder::CheckText(224 * 830584 + 1), "\0  !"s);
  EXPECT_EQ(IniCoder::CheckTextValue("!!!"), 0);
}

TEST(IniCoder, XorsEveryWindowOfFourBytes) {
  const std::string window = IniCoder::CheckText(std::stoi(kKey));
  for (size_t size = 0; size < 12; ++size) {
    std::string bytes(size, 'x'), expected = bytes;
    // The windows overlap: with five bytes they start at 0 and 1, so byte 1 is changed by
    // window[1] and then by window[0]. Fewer than four bytes stay as they are.
    for (size_t start = 0; start + 4 <= size; ++start) {
      for (size_t i = 0; i < 4; ++i) expected[start + i] ^= window[i];
    }
    IniCoder(kKey).KeyWindowXor(BytesOf(bytes), size);
    EXPECT_EQ(bytes, expected) << size;
  }
}

}  // namespace
