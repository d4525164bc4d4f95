#include <algorithm>

#include "VokCliStl/Workshop.h"
#include "VokCliStl/rdmfld.h"
#include "VokUtils/VoMap.h"

namespace {

using Options = std::set<int32_t>;
using DbDescLifecycle = WorkshopTest;

TEST_F(DbDescLifecycle, InitialisingOneDescriptionLeavesNewOnesEmpty) {
  const DbDesc fresh;
  EXPECT_EQ(workshop_.GetName(), "WORKSHOP");
  EXPECT_FALSE(fresh.HasRecord("Items"));
  EXPECT_EQ(fresh.GetDbId(), kNoDbId);
  EXPECT_NO_THROW(fresh.CheckDescription());
}

TEST_F(DbDescLifecycle, ACopyHasItsOwnRecordsAndStartsOnTheNormalListWithNothingQueued) {
  workshop_.SetVersion(1, 2, 3, 4);
  workshop_.SetDbHandler(7);
  workshop_.DefineKey("Items", "Name");
  ListIds({"1", "2"});
  workshop_.UseAltList("Items");
  ListIds({"3"});
  Set("Id", "9");
  workshop_.QueueBlob("Items", "Photo", "x", 1, kBlobWrite);

  DbDesc copy = workshop_;
  Set("Id", "8");
  workshop_.ClearList("Items");
  EXPECT_EQ(copy.GetVersion().verSub, 3);
  EXPECT_EQ(copy.CurrentKeyName("Items"), "NAME");
  EXPECT_EQ(copy.GetListCount("Items"), 2);
  copy.NewRec("Items");
  EXPECT_EQ(TakeCalls("New"), Texts{"NewRec ITEMS @7"});

  workshop_ = copy;
  EXPECT_EQ(Items(), "3 @-1 =9");
  workshop_.FlushBlobs("Items");
  EXPECT_EQ(TakeCalls(), Texts{"NewBlob @7"});
}

TEST_F(DbDescLifecycle, InitialisingAgainEmptiesTheRecordsAndKeepsTheStatesByName) {
  workshop_.FindList("Items", "", kFirst);
  workshop_.SortList("Items", "Name", /*descending=*/false);
  workshop_.DefineKey("Items", "Shelf");
  workshop_.SetOptions("Pairs", {42});
  standin::Database changed = Workshop();
  standin::EraseNamed(changed.records, "Notes");
  std::ranges::reverse(changed.records[0].fields);
  InitFrom(changed, workshop_);

  EXPECT_EQ(Items(), "@-1 =0");
  EXPECT_EQ(workshop_.GetSortField("Items") + ' ' + workshop_.CurrentKeyName("Items"), "NAME SHELF");
  EXPECT_EQ(workshop_.GetOptions("Pairs"), Options{42});
}

TEST_F(DbDescLifecycle, AFailedInitialisationChangesNothing) {
  const std::vector<uint8_t> image = DictionaryOf("Workshop");
  DbDesc noCatalogue;
  Set("Id", "9");
  EXPECT_RAISES(workshop_.InitFromBuffer(image.data(), 30, "Other", 1, nullptr), DbDescError,
                kInvalidArgument);
  EXPECT_THROW(workshop_.InitFromBuffer(image.data(), std::ssize(image), "Other", 1, &noCatalogue),
               DbDescError);
  EXPECT_EQ(Get("Id"), "9");
  EXPECT_EQ(workshop_.GetDbId(), kWorkshopId);
}

TEST_F(DbDescLifecycle, KeepsOptionsPerRecordType) {
  workshop_.AddOptions("items", {1, 2});
  workshop_.RemoveOption("ITEMS", 1);
  workshop_.AddOptionAll(3);
  EXPECT_EQ(workshop_.GetOptions("Items"), (Options{2, 3, 5}));
  workshop_.RemoveOptionAll(RecOptClearOnNotFound);
  EXPECT_EQ(workshop_.GetOptions("Notes"), Options{3});
  workshop_.SetOptionsAll({6});
  EXPECT_EQ(workshop_.GetOptions("Items"), Options{6});
  EXPECT_RAISES(workshop_.AddOption("x", 1), VoMapExcept, kEntryMissing);
}

// Registers Workshop again into a dictionary that `workshop_`, the older copy, shares.
class DbDescOlderCopy : public WorkshopTest {
 protected:
  DbDescOlderCopy() { workshop_ = Register(Workshop()); }

  DbDesc Register(const standin::Database& declared) {
    DbDesc database;
    database.BindDictionary(cached_);
    InitFrom(declared, database);
    return database;
  }

  DbStruct cached_;
};

TEST_F(DbDescOlderCopy, GoesOnWorkingWhereTheLayoutStayed) {
  workshop_.FindList("Items", "", kFirst);
  standin::Database changed = Workshop();
  changed.records.resize(1);
  changed.records.push_back({"Added", {standin::Text("Long", 200)}});
  for (const standin::Database& declared : {Workshop(), changed}) {
    Register(declared);
    EXPECT_EQ(Items(), "1 2 3 4 5 @0 =1");
    EXPECT_TRUE(workshop_.FindRec("Items", "Id"));
    workshop_.FindList("Items", "", kFirst);
  }
  EXPECT_TRUE(workshop_.HasRecord("Added"));
  EXPECT_FALSE(workshop_.SetFieldText(std::string(200, 'x'), "Added", "Long"));
  EXPECT_RAISES(workshop_.GetFieldText(3000), DbDescError, kUnknownField);
}

TEST_F(DbDescOlderCopy, TouchesNoRecordOfAnotherLayout) {
  const std::function<void(std::vector<standin::Record>&)> changes[] = {
      [](auto& records) { records[0].fields[1].length = 500; },
      [](auto& records) { records[0].fields[1].length = 2; },
      [](auto& records) { std::swap(records[0].fields[4], records[0].fields[5]); },
      [](auto& records) { std::swap(records[0], records[1]); },
      [](auto& records) {
        records.push_back(records[1]);
        std::swap(records[0], records.back());
      },
  };
  const Raised unknownRecord = {kUnknownRecord, {"ITEMS"}};
  for (const auto& change : changes) {
    workshop_ = Register(Workshop());
    workshop_.FindList("Items", "", kFirst);
    RdmFld bound(&workshop_, "Items", "Manual", /*detached=*/false);
    standin::Database changed = Workshop();
    change(changed.records);
    Register(changed);
    TakeCalls();

    uint8_t image[32] = {};
    uint8_t* copy = nullptr;
    EXPECT_FALSE(workshop_.SetImage(image, "Items") || workshop_.CopyImage(copy, "Items"));
    EXPECT_FALSE(workshop_.SetFieldText("7", "Items", "Manual"));
    EXPECT_RAISES(bound.GetLong(), DbDescError, kUnknownField);
    EXPECT_RAISES(workshop_.PutFieldBytes(image, "1234", "Items", "Manual"), DbDescError, kUnknownField);
    EXPECT_EQ(RAISED(DbDescError, workshop_.NextInList("ITEMS")), unknownRecord);
    EXPECT_EQ(RAISED(DbDescError, workshop_.AppendValuesToList("ITEMS", "Manual", {"1"})), unknownRecord);
    EXPECT_EQ(RAISED(DbDescError, workshop_.Aggregate("ITEMS", "Manual", kAggregateSum)), unknownRecord);
    EXPECT_EQ(RAISED(DbDescError, workshop_.MoveRec(kFirst, "ITEMS")), unknownRecord);
    EXPECT_EQ(RAISED(DbDescError, workshop_.FindList("ITEMS", "")), unknownRecord);
    EXPECT_EQ(RAISED(DbDescError, workshop_.ModRec("ITEMS", /*raise=*/false)), unknownRecord);
    EXPECT_EQ(RAISED(DbDescError, workshop_.CursorOperation(1, "ITEMS", kFirst)), unknownRecord);
    EXPECT_EQ(TakeCalls(), Texts{});

    Register(Workshop());
    EXPECT_EQ(Items(), "1 2 3 4 5 @0 =1");
  }
}

}  // namespace
