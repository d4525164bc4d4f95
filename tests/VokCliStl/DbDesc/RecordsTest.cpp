#include "VokCliStl/Workshop.h"

namespace {

constexpr int32_t kFailure = 10010;

using DbDescRecords = WorkshopTest;

TEST_F(DbDescRecords, MoveInTheOrderOfTheKey) {
  workshop_.UseAltList("Items");
  EXPECT_TRUE(workshop_.MoveRec(kFirst, "name", "Items"));
  EXPECT_FALSE(workshop_.IsAltList(0));
  EXPECT_EQ(Items(), "4 @0 =4");
  for (const auto& [mode, name] :
       {std::pair{kNext, "bolt"}, {kCurrent, "bolt"}, {kLast, "saw"}, {kPrevious, "nail"}, {kNext, "saw"}}) {
    EXPECT_TRUE(workshop_.MoveRec(mode, "Items"));
    EXPECT_EQ(Get("Name"), name);
  }
  EXPECT_FALSE(workshop_.MoveRec(kNext, "Items"));
  EXPECT_EQ(Items(), "3 @0 =3");

  workshop_.TruncateFile("items");
  EXPECT_EQ(workshop_.GetCount("Items"), 0);
  EXPECT_FALSE(workshop_.MoveRec(kLast, "Items"));
  EXPECT_EQ(Items(), "@-1 =0");
}

TEST_F(DbDescRecords, ReadingTheCurrentRecordChangesOnlyTheImage) {
  EXPECT_FALSE(workshop_.ReadCurrentRec("Items", /*raise=*/false));
  EXPECT_RAISES(workshop_.ReadCurrentRec("Items", /*raise=*/true), DbDescError, kNotFound, {"Items"});
  workshop_.MoveRec(kLast, "Items");
  workshop_.UseAltList("Items");
  Set("Id", "9");
  EXPECT_TRUE(workshop_.ReadCurrentRec("Items", /*raise=*/true));
  EXPECT_EQ(Items(), "@-1 =5");
}

TEST_F(DbDescRecords, TheCurrentKeyChangesOnlyWhenTheServerAgrees) {
  EXPECT_TRUE(workshop_.DefinePrimaryKey("Items"));
  EXPECT_FALSE(workshop_.DefinePrimaryKey("Notes"));
  EXPECT_RAISES(workshop_.DefineKey("Items", "y"), DbDescError, kUnknownField, {"Items", "y"});
  EXPECT_RAISES(workshop_.DefineKey("Items", "Price"), DbDescError, kNotAKey, {"Items", "Price"});
  FailNext("DefineKey", kFailure);
  EXPECT_RAISES(workshop_.DefineKey("Items", "Place"), DbDescError, kFailure);
  EXPECT_EQ(workshop_.CurrentKeyName("items"), "ID");
  workshop_.DefineKey("Items", "");
  EXPECT_EQ(workshop_.CurrentKeyName("Items"), "");
  EXPECT_EQ(TakeCalls(), (Texts{"DefineKey ITEMS.ID", "DefineKey ITEMS.PLACE", "DefineKey ITEMS"}));

  EXPECT_TRUE(workshop_.IsPrimaryKeyField("Items", "ID") && workshop_.IsPrimaryKeyField("Pairs", "A"));
  EXPECT_FALSE(workshop_.IsPrimaryKeyField("Items", "id") || workshop_.IsPrimaryKeyField("Pairs", "C") ||
               workshop_.IsPrimaryKeyField("Notes", ""));
}

TEST_F(DbDescRecords, AFindLoadsOrAppendsInTheNormalList) {
  workshop_.UseAltList("Items");
  ListIds({"7"});
  Set("Shelf", "2");
  EXPECT_TRUE(workshop_.FindRec("Items", "Shelf"));
  EXPECT_TRUE(workshop_.FindRecNextAppend("Items"));
  EXPECT_EQ(Items(), "1 3 @0 =1");
  EXPECT_TRUE(workshop_.FindRecNext("Items", "Shelf"));
  EXPECT_TRUE(workshop_.FindRecPrevAppend("Items", "Shelf"));
  EXPECT_TRUE(workshop_.FindRecAppend("Items", "Id"));
  EXPECT_EQ(Items(), "5 3 5 @0 =5");
  EXPECT_TRUE(workshop_.FindRecPrev("Items", "Shelf"));
  EXPECT_EQ(Items(), "3 @0 =3");
  workshop_.SetAltList("Items", /*use=*/true);
  EXPECT_EQ(Items(), "7 @-1 =3");
}

TEST_F(DbDescRecords, AFindThatMissesEmptiesTheListAndClearsTheImageOnlyOnRequest) {
  workshop_.DefineKey("Items", "Id");
  const auto miss = [&](bool load) {
    ListIds({"7"});
    Set("Id", "9");
    EXPECT_FALSE(workshop_.FindRec("Items", load));
    return Items();
  };
  EXPECT_EQ(miss(/*load=*/true), "@-1 =0");
  EXPECT_EQ(miss(/*load=*/false), "@-1 =9");
  workshop_.RemoveOptionAll(RecOptClearOnNotFound);
  EXPECT_EQ(miss(/*load=*/true), "@-1 =9");
}

TEST_F(DbDescRecords, WritesSendTheImageAndLeaveTheList) {
  ListIds({"7"});
  workshop_.DefineKey("Items", "Id");
  Set("Id", "6");
  workshop_.NewRec("Items");
  Set("Name", "vice");
  EXPECT_TRUE(workshop_.ModRec("Items", /*raise=*/true));
  Set("Id", "2");
  EXPECT_TRUE(workshop_.DelRec("Items", /*raise=*/true));
  EXPECT_FALSE(workshop_.DelRec("Items", /*raise=*/false));
  EXPECT_RAISES(workshop_.ModRec("Items", /*raise=*/true), DbDescError, kNotFound, {"ITEMS"});
  EXPECT_EQ(Items(), "7 @-1 =2");
  EXPECT_EQ(SqlLines("SELECT ID, NAME FROM WORKSHOP_ITEMS WHERE ID % 2 = 0 ORDER BY ID"),
            (Texts{"4|awl", "6|vice"}));
  workshop_.TruncateFile("");
  EXPECT_EQ(TakeCalls("Truncate"), Texts{"TruncateFile -1"});
}

TEST_F(DbDescRecords, TheImageTakesWhatTheServerStoredButNotWhatItRefused) {
  static int32_t status;
  SrvFunctions.pfNewRec = SrvFunctions.pfModRec =
      SrvFunctions.pfDelRec = [](int32_t, int32_t, int32_t, int32_t, void** image) VOK_STDCALL {
        ++*static_cast<uint8_t*>(*image);
        return status;
      };
  status = kSuccess;
  workshop_.NewRec("Items");
  workshop_.ModRec("Items", /*raise=*/true);
  workshop_.DelRec("Items", /*raise=*/true);
  EXPECT_EQ(Get("Id"), "2");
  status = kFailure;
  EXPECT_THROW(workshop_.NewRec("Items"), DbDescError);
  EXPECT_THROW(workshop_.ModRec("Items", /*raise=*/false), DbDescError);
  EXPECT_EQ(Get("Id"), "2");
}

TEST_F(DbDescRecords, APrimaryKeyWritePutsTheCurrentKeyBack) {
  workshop_.AddOptionAll(RecOptPrimaryKeyWrite);
  EXPECT_RAISES(workshop_.ModRec("Notes", /*raise=*/false), DbDescError, kNoPrimaryKey, {"NOTES"});
  EXPECT_FALSE(workshop_.ModRec("Items", /*raise=*/false));
  EXPECT_EQ(TakeCalls(), (Texts{"DefineKey ITEMS.ID", "ModRec ITEMS", "DefineKey ITEMS"}));
  workshop_.DefineKey("Items", "Name");
  FailNext("DelRec", kFailure);
  EXPECT_RAISES(workshop_.DelRec("Items", /*raise=*/false), DbDescError, kFailure, {"ITEMS"});
  EXPECT_EQ(TakeCalls(),
            (Texts{"DefineKey ITEMS.NAME", "DefineKey ITEMS.ID", "DelRec ITEMS", "DefineKey ITEMS.NAME"}));
}

TEST_F(DbDescRecords, BadArgumentsNeverReachTheServer) {
  EXPECT_RAISES(workshop_.MoveRec(kBeforeFirst, "Items"), DbDescError, kInvalidMoveMode, {"Items"});
  EXPECT_RAISES(workshop_.MoveRec(kFirst, "x"), DbDescError, kUnknownRecord, {"x"});
  EXPECT_RAISES(workshop_.NewRec("x"), DbDescError, kUnknownRecord, {"x"});
  EXPECT_RAISES(workshop_.CurrentKeyName("x"), DbDescError, kUnknownRecord, {"x"});
  EXPECT_RAISES(workshop_.FindRec("x"), DbDescError, kUnknownRecord, {"X"});
  EXPECT_RAISES(workshop_.DelRec("x", /*raise=*/false), DbDescError, kUnknownRecord, {"X"});
  EXPECT_RAISES(workshop_.TruncateFile("x"), DbDescError, kUnknownRecord, {"X"});
  EXPECT_EQ(TakeCalls(), Texts{});
}

}  // namespace
