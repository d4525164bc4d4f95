#include "VokCliStl/Workshop.h"

namespace {

using namespace std::string_literals;

class DbDescFields : public WorkshopTest {
 protected:
  std::string BytesOf(const std::string& field) const {
    uint8_t* block = nullptr;
    EXPECT_TRUE(workshop_.CopyImage(block, "Kinds"));
    return Consume(block, workshop_.GetRecordLength("Kinds"))
        .substr(workshop_.GetFieldOffset("Kinds", field), workshop_.GetFieldEntry("Kinds", field).length);
  }
};

TEST_F(DbDescFields, StoreATextByTheFieldsTypeAndReadItBack) {
  const struct {
    std::string field, given, bytes, read;
  } cases[] = {
      {"Letter", "a", "a", "a"},
      {"Letter", "0x41", "A", "A"},
      {"Letter", "", "\0"s, ""},
      {"Byte", "", "\0"s, "\0"s},
      {"Text", "123456789", "123456789\0"s, "123456789"},
      {"Text", "ab", "ab\000456789\0"s, "ab"},
      {"Short", "70000", "\x70\x11", "4464"},
      {"Short", "65535", "\xFF\xFF", "-1"},
      {"UShort", "-1", "\xFF\xFF", "65535"},
      {"Int", " -2147483648x", "\0\0\0\x80"s, "-2147483648"},
      {"Int", "x", "\0\0\0\0"s, "0"},
      {"ULong", "4294967294", "\xFE\xFF\xFF\xFF", "4294967294"},
      {"Address", "-1", "\xFF\xFF\xFF\xFF", "4294967295"},
      {"Float", "0.1", "\xCD\xCC\xCC\x3D", "0.100000001490116"},
      {"Double", "-2.5", "\0\0\0\0\0\0\x04\xC0"s, "-2.5"},
  };
  for (const auto& [field, given, bytes, read] : cases) {
    SCOPED_TRACE(field + ' ' + given);
    EXPECT_TRUE(workshop_.SetFieldText(given, "Kinds", field));
    EXPECT_EQ(BytesOf(field), bytes);
    EXPECT_EQ(workshop_.GetFieldText("Kinds", field), read);
  }
}

TEST_F(DbDescFields, RefuseATextThatDoesNotFit) {
  workshop_.SetFieldText("kept", "Kinds", "Text");
  EXPECT_RAISES(workshop_.SetFieldText("1234567890", "Kinds", "Text"), DbDescError, kInvalidLength,
                {"KINDS", "TEXT"});
  EXPECT_RAISES(workshop_.SetFieldText("abc", "Kinds", "Letter"), DbDescError, kInvalidCharacter,
                {"KINDS", "LETTER"});
  Texts texts = {"old"};
  workshop_.GetFieldTexts("Kinds", {"Text", "Letter"}, texts);
  EXPECT_EQ(texts, (Texts{"kept", ""}));
}

TEST_F(DbDescFields, ReadACharacterInItsThreeForms) {
  for (const auto& [text, code] : {std::pair{"", 0}, {"4", 52}, {"41", 65}, {"0x4f", 79}, {"0XfF", -1}}) {
    EXPECT_EQ(DbDesc::CharFromText(text), static_cast<char>(code)) << text;
  }
  for (const char* text : {"4g", "0y41", "abc", "0x4", "0x", "-1", "+1", " 1", "0x041"}) {
    EXPECT_RAISES(DbDesc::CharFromText(text), DbDescError, kInvalidCharacter) << text;
  }
  std::string text = "old";
  DbDesc::CharToText(text, 0xA7);
  EXPECT_EQ(text, "0xA7");
}

TEST_F(DbDescFields, CopyBytesThroughAnyImageAndStopAtTheEndOfAFullText) {
  std::vector<uint8_t> image(workshop_.GetRecordLength("Kinds"), 'z');
  workshop_.PutFieldBytes(image.data(), "abcdef", "Kinds", "Raw");
  EXPECT_TRUE(workshop_.SetImage(image.data(), "kinds"));
  EXPECT_EQ(workshop_.GetFieldText("Kinds", "Raw"), "abcd");
  EXPECT_EQ(BytesOf("Short"), "zz");
  EXPECT_TRUE(workshop_.ClearImage("Kinds"));
  EXPECT_EQ(BytesOf("Double"), std::string(8, '\0'));
  EXPECT_FALSE(workshop_.SetImage(image.data(), "x") || workshop_.ClearImage("x"));
}

TEST_F(DbDescFields, GroupsAndCompoundKeysHaveNoValue) {
  uint8_t bytes[64] = {};
  for (const auto& [record, field] : {std::pair{"Kinds", "Both"}, {"Items", "Place"}}) {
    EXPECT_FALSE(workshop_.SetFieldText("1", record, field));
    EXPECT_EQ(workshop_.GetFieldText(record, field), "");
    EXPECT_RAISES(workshop_.GetFieldBytes(bytes, bytes + 32, record, field), DbDescError, kUnknownField);
  }
}

TEST_F(DbDescFields, NoNumberReachesOutsideItsImage) {
  uint8_t note[8] = {};
  constexpr int32_t kSpillsIntoKinds = 1013;
  for (const int32_t fieldNo : {kSpillsIntoKinds, -1, 3004, 4000}) {
    EXPECT_RAISES(workshop_.GetFieldText(fieldNo), DbDescError, kUnknownField);
    EXPECT_RAISES(workshop_.SetFieldText("1", fieldNo), DbDescError, kUnknownField);
    EXPECT_RAISES(workshop_.PutFieldBytes(note, "12345678", fieldNo), DbDescError, kUnknownField);
  }
  EXPECT_RAISES(workshop_.GetFieldText("x", "y"), DbDescError, kUnknownField, {"x", "y"});

  workshop_.FreeBuffers();
  EXPECT_RAISES(workshop_.GetFieldText(0), DbDescError, kUnknownField);
  EXPECT_FALSE(workshop_.SetFieldText("1", 0));
}

}  // namespace
