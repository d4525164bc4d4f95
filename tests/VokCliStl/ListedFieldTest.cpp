#include "DepotTest.h"
#include "VokCliStl/ListedField.h"

namespace {

class ListedFieldTest : public DepotTest {
 protected:
  // Two records of Kinds, the first with the extremes of each type, in the list.
  ListedFieldTest() {
    for (const bool extreme : {true, false}) {
      for (const auto& [field, text] :
           std::vector<std::pair<std::string, std::string>>{{"LONG", extreme ? "-2147483648" : "1"},
                                                            {"INT", extreme ? "2147483647" : "0"},
                                                            {"SHORT", extreme ? "-32768" : "0"},
                                                            {"ULONG", extreme ? "4294967295" : "0"},
                                                            {"USHORT", extreme ? "65535" : "0"},
                                                            {"ADDRESS", extreme ? "4000000000" : "0"},
                                                            {"CHAR", extreme ? "A" : ""},
                                                            {"TEXT", extreme ? "longer than fifteen" : ""},
                                                            {"BYTES", extreme ? "abc" : ""}}) {
        kinds_.Field(field).SetString(text);
      }
      kinds_.NewRec();
      kinds_.ClearImage();
    }
    kinds_.FindList("", kBeforeFirst);
  }

  RdmTable kinds_{&depot_, "Kinds"};
};

TEST_F(ListedFieldTest, ReadsARecordOfTheListAsTheImageHoldingItIsRead) {
  const RecordList& list = kinds_.List();
  ASSERT_EQ(list.Count(), 2);
  for (int32_t row = 0; row < list.Count(); ++row) {
    kinds_.SetListPos(row);
    for (const char* field : {"LONG", "INT", "SHORT", "ULONG", "USHORT", "ADDRESS"}) {
      SCOPED_TRACE(field);
      EXPECT_EQ(ListedField(kinds_, field).Long(list.At(row)), kinds_.Field(field).GetLong());
    }
    for (const char* field : {"CHAR", "TEXT", "BYTES"}) {
      SCOPED_TRACE(field);
      EXPECT_EQ(ListedField(kinds_, field).Text(list.At(row)), kinds_.Field(field).GetString());
    }
  }
  kinds_.SetAlias("LABEL", "TEXT");
  EXPECT_EQ(ListedField(kinds_, "label").Text(list.At(0)), "longer than fifteen");
}

TEST_F(ListedFieldTest, RefusesAFieldOfAnotherRecordTypeAndReadsOnlyItsOwnType) {
  const uint8_t* record = kinds_.List().At(0);
  EXPECT_RAISES(ListedField(kinds_, "TEXT").Long(record), DbDescError, kWrongFieldType, {"KINDS", "TEXT"});
  EXPECT_RAISES(ListedField(kinds_, "DOUBLE").Text(record), DbDescError, kWrongFieldType,
                {"KINDS", "DOUBLE"});
  EXPECT_RAISES(ListedField(kinds_, "GROUP"), DbDescError, kUnknownField, {"KINDS", "GROUP"});

  parts_.AddField(kinds_.Field("TEXT"));
  EXPECT_RAISES(ListedField(parts_, "TEXT"), DbDescError, kUnknownField, {"PARTS", "TEXT"});
}

}  // namespace
