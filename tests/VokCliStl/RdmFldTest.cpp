#include "DepotTest.h"
#include "support/Hungarian.h"

namespace {

RdmFld Value(char type, int32_t length, const std::string& text, bool isUnsigned = false) {
  return RdmFld("T", "F", type, length, isUnsigned).SetString(text);
}

TEST(DetachedField, ReadsItsTextAsEachType) {
  RdmFld number = Value('l', 0, "");
  EXPECT_EQ(number.SetLong(-5).GetString(), "-5");
  EXPECT_EQ(number.GetChar(), '-');
  EXPECT_EQ(number.GetUshort(), 65531);
  EXPECT_EQ(number.GetDouble(), -5);
  EXPECT_EQ(number.SetString(" +70000x").GetShort(), 4464);
  EXPECT_EQ(number.SetUlong(4294967295u).GetString(), "-1");
  EXPECT_EQ(number.SetUshort(65535).GetString(), "-1");
  EXPECT_EQ(number.SetDouble(1e20).GetString(), "100000000000000000000");
  EXPECT_EQ(number.SetFloat(0.1f).GetString(), "0.100000001490116");
  EXPECT_EQ(number.GetFloat(), 0.1f);

  RdmFld character = Value('c', 1, "A");
  EXPECT_EQ(character.GetLong(), 65);
  EXPECT_EQ(character.SetUchar(200).GetDouble(), -56);
  EXPECT_EQ(character.GetUchar(), 200);
  EXPECT_EQ(character.SetChar('\0').GetString(), "");
  EXPECT_EQ(character.GetLong(), 0);
  EXPECT_EQ(character.FullName(), ".T.F");
}

TEST(DetachedField, RefusesWhatItsTypeDoesNotAllow) {
  const Raised wrongType{kWrongFieldType, {"T", "F"}};
  EXPECT_EQ(RAISED(DbDescError, Value('g', 4, "")), wrongType);
  EXPECT_EQ(RAISED(DbDescError, Value('c', 0, "")), wrongType);
  EXPECT_EQ(RAISED(DbDescError, Value('c', 10, "1").GetLong()), wrongType);
  EXPECT_EQ(RAISED(DbDescError, Value('c', 10, "1").GetFloat()), wrongType);
  EXPECT_EQ(RAISED(DbDescError, Value('c', 1, "", /*isUnsigned=*/true).SetRaw("a")), wrongType);
  EXPECT_EQ(RAISED(DbDescError, Value('l', 4, "1") == Value('c', 5, "1")), wrongType);
  EXPECT_RAISES(Value('l', 4, "").Modify(), DbDescError, kFieldDetached, {"T", "F"});

  try {
    (void)(Value('d', 4, "1") < Value('d', 4, "2"));
    FAIL();
  } catch (const DbDescError& error) {
    EXPECT_EQ(error.GetErrCode(), kWrongFieldType);
    EXPECT_EQ(error.Location().file, "VokCliStl/rdmfld.h");
  }
}

TEST(DetachedField, TakesRawBytesByItsType) {
  const struct {
    char type;
    int32_t length;
    std::string bytes;
    const char* text;
  } cases[] = {
      {'F', 8, {"\0\0\0\0\0\0\xF8\x3F", 8}, "1.5"},
      {'f', 4, {"\0\0\x20\xC0", 4}, "-2.5"},
      {'d', 4, {"\1\0\1\0", 4}, "65537"},
      {'i', 4, "\xFE\xFF\xFF\xFF", "-2"},
      {'s', 2, "\xFD\xFF\x01", "-3"},
      {'c', 1, "ab", "a"},
      {'c', 4, "abcd", "abc"},
      {'c', 4, {"a\0cd", 4}, "a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Value(c.type, c.length, "").SetRaw(c.bytes.data()).GetString(), c.text);
}

TEST(DetachedField, ComparesByItsOwnType) {
  const struct {
    RdmFld left;
    const char* right;
    int order;
  } cases[] = {
      {Value('l', 4, "12"), "012", 0},
      {Value('i', 4, "9"), "10", -1},
      {Value('l', 4, "-1"), "1", -1},
      {Value('l', 4, "4294967295", /*isUnsigned=*/true), "3000000000", 1},
      {Value('i', 4, "-1", /*isUnsigned=*/true), "1", 1},
      {Value('s', 2, "65535"), "1", -1},
      {Value('s', 2, "65535", /*isUnsigned=*/true), "1", 1},
      {Value('F', 8, "1.00000001"), "1", 1},
      {Value('f', 4, "1.00000001"), "1", 0},
      {Value('c', 1, "a"), "A", 1},
      {Value('c', 1, "\xE9", /*isUnsigned=*/true), "a", -1},
      {Value('c', 9, "Nut"), "nUT", 0},
      {Value('c', 9, "axle"), "Bolt", -1},
      {Value('c', 9, "A_B"), "AAB", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left.GetString() + " and " + c.right);
    const RdmFld right = RdmFld(c.left).SetString(c.right);
    EXPECT_EQ(c.left < right, c.order < 0);
    EXPECT_EQ(c.left > right, c.order > 0);
    EXPECT_EQ(c.left != right, c.order != 0);
    EXPECT_EQ(c.left == c.right, c.order == 0);
  }
}

TEST(DetachedField, CollatesTextsByTheRuntimesLocale) {
  const HungarianRuntime hungarian;
  EXPECT_TRUE(Value('c', 9, "\xC1rpa") == "\xE1rpa");
  EXPECT_TRUE(Value('c', 9, "\xC1rpa") < Value('c', 9, "bab"));
}

class BoundField : public DepotTest {
 protected:
  RdmFld Kind(const std::string& name) { return {&depot_, "Kinds", name, /*detached=*/false}; }
};

TEST_F(BoundField, ReadsAndWritesTheImage) {
  RdmFld number = Kind("ULONG");
  Kind("ULONG").SetUlong(4000000000u);
  EXPECT_EQ(number.GetString(), "4000000000");
  EXPECT_EQ(number.GetUlong(), 4000000000u);
  EXPECT_TRUE(number != "5");
  EXPECT_EQ(depot_.GetFieldText("KINDS", "ULONG"), "4000000000");
  EXPECT_EQ(number.FullName(), "DEPOT.Kinds.ULONG");
  EXPECT_EQ(number.FieldNumber(), 1003);

  EXPECT_EQ(Kind("DOUBLE").SetDouble(-0.25).GetDouble(), -0.25);
  EXPECT_EQ(Kind("CHAR").SetLong(7).GetLong(), '7');
  EXPECT_RAISES(Kind("GROUP").GetString(), DbDescError, kWrongFieldType, {"Kinds", "GROUP"});
  EXPECT_RAISES(Kind("none"), DbDescError, kUnknownField, {"Kinds", "none"});
  EXPECT_RAISES(RdmFld(RdmTable(), "ID", /*detached=*/true), DbDescError, kNoDatabase);
}

// Every integer type reads as its text does, and GetLong keeps the low 32 bits of what does not fit.
TEST_F(BoundField, ReadsIntegersAsTheirTexts) {
  const struct {
    const char* field;
    const char* text;
    int32_t value;
  } cases[] = {
      {"LONG", "-2147483648", INT32_MIN}, {"INT", "2147483647", INT32_MAX},
      {"SHORT", "-32768", -32768},        {"ULONG", "4294967295", -1},
      {"USHORT", "65535", 65535},         {"ADDRESS", "4000000000", -294967296},
  };
  for (const auto& [field, text, value] : cases) {
    SCOPED_TRACE(field);
    const RdmFld bound = Kind(field).SetString(text);
    EXPECT_EQ(bound.GetLong(), value);
    EXPECT_EQ(bound.GetString(), text);
  }
  EXPECT_EQ(Kind("DOUBLE").SetString("-7.75").GetLong(), -7);
}

TEST_F(BoundField, KeepsItsTextInPlaceWhileTheValueStays) {
  RdmFld text = Kind("TEXT").SetString("longer than fifteen");
  RdmFld number = Kind("DOUBLE").SetDouble(1e20);
  for (const RdmFld* field : {&text, &number}) {
    const char* const first = field->GetCStr();
    EXPECT_EQ(field->GetCStr(), first);
  }
}

TEST_F(BoundField, DetachesWithTheValueThatItLastReadOrWrote) {
  RdmFld text = Kind("TEXT").SetString("kept");
  EXPECT_RAISES(text.SetString(std::string(21, 'x')), DbDescError, kInvalidLength, {"KINDS", "TEXT"});
  EXPECT_FALSE(Kind("TEXT").SetString("other") != text);
  text.Detach();
  EXPECT_EQ(text.GetString(), "kept");

  text.SetString("own");
  EXPECT_EQ(Kind("TEXT").GetString(), "other");
  EXPECT_FALSE(text.NoCurrentRecord());

  RdmFld number = Kind("ULONG").SetString("1");
  EXPECT_EQ(Kind("ULONG").SetString("4000000000").GetString(), "4000000000");
  EXPECT_EQ(number.GetLong(), -294967296);
  Kind("ULONG").SetString("2");
  number.Detach();
  EXPECT_EQ(number.GetString(), "4000000000");
}

TEST_F(BoundField, ModifiesItsRecord) {
  RdmFld& name = parts_.Field("NAME");
  EXPECT_TRUE(name.NoCurrentRecord());
  ASSERT_TRUE(parts_.MoveRec(kLast, "ID"));
  EXPECT_FALSE(name.NoCurrentRecord());
  EXPECT_TRUE(name.SetString("shaft").Modify());
  EXPECT_EQ(SqlLines("SELECT ID FROM DEPOT_PARTS WHERE NAME = 'shaft'"), Texts{"4"});
  EXPECT_FALSE(parts_.Field("ID").SetLong(99).Modify());
}

class DescribedField : public DatabaseTest {
 protected:
  // The field of Kinds, once the catalogue says this of every field.
  RdmFld Described(const std::string& name, int sqlType, int length, int precision) {
    Sql("UPDATE SYSDB_FIELDS SET sqltype = " + std::to_string(sqlType) +
        ", length = " + std::to_string(length) + ", precision = " + std::to_string(precision));
    databases_.LoadDescription(kDepotId, "DEPOT");
    return {&databases_.Get("DEPOT"), "KINDS", name, /*detached=*/true};
  }

  DescribedField() : DatabaseTest({standin::SystemDatabase(), Depot()}) {}
};

TEST_F(DescribedField, HasTheWidthOfItsSqlType) {
  constexpr int32_t no = -1;
  const Texts fields = {"DOUBLE", "FLOAT", "LONG", "INT", "SHORT", "CHAR", "TEXT", "BYTES", "ADDRESS"};
  const std::map<int, std::vector<int32_t>> widthsBySqlType = {
      {0, {15, 6, 12, 12, 7, 1, 20, 4, 0}},       {1, {no, no, no, no, no, no, 20, 4, no}},
      {2, {16, 7, 12, 12, 7, 5, no, no, no}},     {4, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {8, {no, no, 12, 12, 7, 5, no, no, no}},    {16, {no, no, 8, no, no, no, no, no, no}},
      {32, {14, no, no, no, no, no, no, no, no}},
  };
  for (const auto& [sqlType, widths] : widthsBySqlType) {
    for (size_t i = 0; i < fields.size(); ++i) {
      SCOPED_TRACE(fields[i] + " as " + std::to_string(sqlType));
      const RdmFld field = Described(fields[i], sqlType, 0, 0);
      if (widths[i] == no) {
        EXPECT_RAISES(field.DisplayWidth(), DbDescError, kSqlTypeMismatch);
      } else {
        EXPECT_EQ(field.DisplayWidth(), widths[i]);
      }
    }
  }
}

TEST_F(DescribedField, TakesLengthAndPrecisionFromTheCatalogue) {
  const RdmFld price = Described("DOUBLE", 2, 11, 3);
  EXPECT_EQ(price.GetLength(), 11);
  EXPECT_EQ(price.DisplayWidth(), 11);
  EXPECT_EQ(price.Precision(), 3);

  const RdmFld odd = Described("LONG", 0, -1, 3);
  EXPECT_EQ(odd.GetLength(), 4);
  EXPECT_RAISES(odd.DisplayWidth(), DbDescError, kInvalidLength);
  EXPECT_RAISES(odd.Precision(), DbDescError, kSqlTypeMismatch);
  EXPECT_EQ(Described("LONG", 1, 0, 3).Precision(), 0);
  EXPECT_EQ(Described("LONG", 2, 0, 0).Precision(), 0);
}

}  // namespace
