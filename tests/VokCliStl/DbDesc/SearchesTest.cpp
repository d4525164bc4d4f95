#include "VokCliStl/Workshop.h"

namespace {

using DbDescSearches = WorkshopTest;

TEST_F(DbDescSearches, LoadAndThenMoveOrAppend) {
  Set("Shelf", "2");
  EXPECT_TRUE(workshop_.FindList("Items", "Shelf", kLast));
  EXPECT_EQ(Items(), "1 3 5 @2 =5");
  EXPECT_TRUE(workshop_.FindList("Items", "Id"));
  EXPECT_EQ(Items(), "1 3 5 5 @2 =5");
  EXPECT_TRUE(workshop_.FindList("Items", "", kPrevious));
  EXPECT_EQ(Items(), "1 2 3 4 5 @0 =0");
  EXPECT_EQ(TakeCalls(), (Texts{"FindList ITEMS.SHELF", "FindList ITEMS.ID", "GetAllRec ITEMS"}));

  Set("Id", "4");
  EXPECT_RAISES(workshop_.FindList("Items", "Id", kCurrent), DbDescError, kInvalidMoveMode, {"Items"});
  EXPECT_EQ(Items(), "4 @0 =0");
}

TEST_F(DbDescSearches, AMissClearsOnlyWhenLoadingAndAFailureAlways) {
  workshop_.RemoveOptionAll(RecOptClearOnNotFound);
  ListIds({"7"});
  Set("Id", "9");
  EXPECT_FALSE(workshop_.FindList("Items", "Id"));
  EXPECT_EQ(Items(), "7 @-1 =9");
  EXPECT_FALSE(workshop_.FindList("Items", "Id", kFirst));
  EXPECT_EQ(Items(), "@-1 =0");

  ListIds({"7"});
  Set("Id", "9");
  FailCall(1, kCannotOpenFile);
  EXPECT_RAISES(workshop_.FindList("Items", "Id"), DbDescError, kCannotOpenFile, {"Items", "Id"});
  EXPECT_EQ(Items(), "@-1 =0");
}

TEST_F(DbDescSearches, TakeTheirKeysFromTheListInUseAndFillTheNormalOne) {
  workshop_.UseAltList("Items");
  ListIds({"2"});
  EXPECT_RAISES(workshop_.FindBetween("Items", "Id", kFirst), DbDescError, kMissingBounds, {"Items", "Id"});
  ListIds({"2", "4"});
  EXPECT_TRUE(workshop_.FindBetween("Items", "Id", kFirst));
  EXPECT_EQ(Items(), "2 3 4 @0 =2");
  workshop_.SetAltList("Items", /*use=*/true);
  EXPECT_TRUE(workshop_.FindListOr("Items", "Id"));
  EXPECT_EQ(Items(), "2 3 4 2 4 @0 =2");
  workshop_.UseAltList("Items");
  EXPECT_FALSE(workshop_.FindListOr("Items", "Id", kFirst));
}

TEST_F(DbDescSearches, GreaterAndLessNeedAKeyAndReplaceTheListEvenWhenAppending) {
  ListIds({"7"});
  Set("Id", "3");
  EXPECT_RAISES(workshop_.FindGreater("Items", ""), DbDescError, kUnknownField, {"Items", ""});
  EXPECT_EQ(Items(), "7 @-1 =3");
  EXPECT_TRUE(workshop_.FindGreater("Items", "Id"));
  EXPECT_EQ(Items(), "4 5 @-1 =3");
  EXPECT_TRUE(workshop_.FindLess("Items", "Id", kFirst));
  EXPECT_EQ(Items(), "1 2 @0 =1");
}

TEST_F(DbDescSearches, NotEqualFiltersAllRecordsByAnyField) {
  Set("Shelf", "2");
  EXPECT_TRUE(workshop_.FindNotEqual("Items", "Shelf"));
  EXPECT_EQ(Items(), "2 4 @-1 =5");
  EXPECT_TRUE(workshop_.FindNotEqual("Items", "Price", kFirst));
  EXPECT_EQ(Items(), "@0 =0");
  EXPECT_RAISES(workshop_.FindNotEqual("Items", "Place"), DbDescError, kWrongFieldType, {"Items", "Place"});
  EXPECT_RAISES(workshop_.FindNotEqual("x", "y"), DbDescError, kUnknownField, {"x", "y"});
}

TEST_F(DbDescSearches, TestTheirEntriesBeforeOrAfterTheWork) {
  SrvFunctions.pfFindLess = nullptr;
  ListIds({"7"});
  EXPECT_RAISES(workshop_.FindLess("Items", "Id"), DbDescError, kFunctionMissing, {"pfFindLess"});
  EXPECT_TRUE(workshop_.IsListEmpty("Items"));

  SrvFunctions.pfGetAllRec = nullptr;
  EXPECT_RAISES(workshop_.FindList("Items", "Id"), DbDescError, kFunctionMissing, {"pfGetAllRec"});
  SrvFunctions.pfFreePtr = nullptr;
  EXPECT_RAISES(workshop_.FindListOr("Items", "Id"), DbDescError, kFunctionMissing, {"pfFreePtr"});
  EXPECT_RAISES(workshop_.FindBetween("Items", "Id"), DbDescError, kFunctionMissing, {"pfFreePtr"});
  EXPECT_EQ(TakeCalls(), Texts{});

  // A block that nobody has to free.
  SrvFunctions.pfFindGreater = [](int32_t, int32_t*, void**, void** block, int32_t, int32_t, int32_t)
                                   VOK_STDCALL {
                                     static uint8_t item[32] = {8};
                                     *block = item;
                                     return kSuccess;
                                   };
  EXPECT_RAISES(workshop_.FindGreater("Items", "Id", kFirst), DbDescError, kFunctionMissing, {"pfFreePtr"});
  EXPECT_EQ(Items(), "8 @0 =8");
}

TEST_F(DbDescSearches, RefuseAMalformedReplyAndStillFreeIt) {
  static std::pair<bool, int32_t> reply;
  SrvFunctions.pfGetAllRec = [](int32_t, int32_t, int32_t, int32_t* length, void** block) VOK_STDCALL {
    *block = reply.first ? standin::NewBlock(std::string(33, '\0')) : nullptr;
    *length = reply.second;
    return kSuccess;
  };
  ListIds({"7"});
  for (const auto& hasBlockAndLength : {std::pair{true, -32}, {true, 33}, {false, 32}}) {
    reply = hasBlockAndLength;
    EXPECT_RAISES(workshop_.FindList("Items", "", kFirst), DbDescError, kInvalidArgument);
    EXPECT_RAISES(workshop_.FindNotEqual("Items", "Id"), DbDescError, kInvalidArgument);
    EXPECT_EQ(Items(), "7 @-1 =0");
  }
}

}  // namespace
