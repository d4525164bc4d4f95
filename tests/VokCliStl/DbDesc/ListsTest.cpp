#include "VokCliStl/Workshop.h"
#include "VokCliStl/rdmfld.h"

namespace {

using DbDescLists = WorkshopTest;

TEST_F(DbDescLists, AMoveLoadsItsElementOrClearsTheImage) {
  const std::tuple<int32_t, int32_t, bool, std::string> moves[] = {
      {1, kFirst, true, "@0 =7"},        {0, kLast, true, "@2 =9"},     {-1, kNext, true, "@0 =7"},
      {2, kNext, false, "@2 =0"},        {2, kPrevious, true, "@1 =8"}, {0, kPrevious, false, "@0 =0"},
      {1, kBeforeFirst, true, "@-1 =0"},
  };
  ListIds({"7", "8", "9"});
  for (const auto& [from, mode, moved, state] : moves) {
    EXPECT_TRUE(workshop_.SetListPos("Items", from));
    EXPECT_EQ(workshop_.ListMove(mode, "Items"), moved) << state;
    EXPECT_EQ(Items(), "7 8 9 " + state);
  }
  workshop_.SetListPos(1, "Items");
  EXPECT_FALSE(workshop_.SetListPos("Items", 3) || workshop_.SetListPos("x", -2));
  EXPECT_EQ(Items(), "7 8 9 @1 =8");
  EXPECT_RAISES(workshop_.ListMove(kCurrent, "Items"), DbDescError, kInvalidMoveMode, {"Items"});
  EXPECT_EQ(Items(), "7 8 9 @1 =0");

  workshop_.ClearList("Items");
  for (const int32_t mode : {kFirst, kCurrent, kBeforeFirst, 7}) {
    EXPECT_FALSE(workshop_.ListMove(mode, "Items"));
  }
}

TEST_F(DbDescLists, NextInListWalksOnPastTheEnd) {
  ListIds({"7", "8"});
  Texts seen;
  while (workshop_.NextInList("Items")) seen.push_back(Get("Id"));
  EXPECT_EQ(seen, (Texts{"7", "8"}));
  EXPECT_FALSE(workshop_.NextInList("Items"));
  EXPECT_EQ(Items(), "7 8 @3 =0");
  EXPECT_FALSE(workshop_.ListMove(kPrevious, "Items"));
  EXPECT_TRUE(workshop_.ListMove(kPrevious, "Items"));
  EXPECT_EQ(Items(), "7 8 @1 =8");
}

TEST_F(DbDescLists, StoreWholeRecordsEvenFromThemselves) {
  ListIds({"7", "8"});
  const RecordList& list = workshop_.GetList(0);
  workshop_.AppendList("Items", list.At(0), list.Bytes());
  workshop_.SetList(0, list.At(1), 3 * list.recordSize);
  EXPECT_EQ(Items(), "8 7 8 @0 =0");

  uint8_t* block = nullptr;
  int32_t length = 0;
  ASSERT_TRUE(workshop_.CopyList(block, length, "Items"));
  const std::string bytes = Consume(block, length);
  EXPECT_RAISES(workshop_.SetList("Items", bytes.data(), length - 1), DbDescError, kInvalidArgument);
  EXPECT_RAISES(workshop_.AppendList("Items", bytes.data(), -length), DbDescError, kInvalidArgument);
  EXPECT_RAISES(workshop_.SetList(4, bytes.data(), length), DbDescError, kUnknownRecord);
  workshop_.AppendList(0, bytes.data(), length);
  EXPECT_EQ(Items(), "8 7 8 8 7 8 @0 =0");
  EXPECT_FALSE(workshop_.CopyList(block, length, "Notes") || workshop_.ClearList("x"));
}

TEST_F(DbDescLists, TheAlternateListKeepsItsRecordsUntilItIsUsedAnew) {
  ListIds({"1"});
  workshop_.UseAltList("Items");
  ListIds({"7", "8"});
  EXPECT_TRUE(workshop_.SetAltListIndex(10000, /*use=*/false));
  EXPECT_EQ(Items(), "1 @-1 =0");
  workshop_.SetAltList("Items", /*use=*/true);
  EXPECT_EQ(Items(), "7 8 @-1 =0");
  workshop_.UseAltList("Items");
  EXPECT_TRUE(workshop_.IsListEmpty("Items") && workshop_.IsAltList(0));
  EXPECT_FALSE(workshop_.SetAltListIndex(9999, /*use=*/true) ||
               workshop_.SetAltListIndex(10004, /*use=*/true));
}

TEST_F(DbDescLists, ARemovalMovesThePositionAndTheImage) {
  const std::tuple<Texts, int32_t, int32_t, std::string> removals[] = {
      {{"7", "8", "9"}, 0, 1, "7 9 @0 =99"}, {{"7", "8", "9"}, 1, 1, "7 9 @1 =9"},
      {{"7", "8", "9"}, 1, 0, "8 9 @0 =99"}, {{"7", "8", "9"}, 2, 1, "7 9 @2 =9"},
      {{"7", "8", "9"}, 2, 2, "7 8 @2 =8"},  {{"7", "8", "9"}, 3, 0, "8 9 @2 =99"},
      {{"7", "8"}, -1, 0, "8 @-1 =99"},      {{"7"}, 0, 0, "@0 =0"},
  };
  for (const auto& [ids, position, index, state] : removals) {
    ListIds(ids);
    while (workshop_.GetListPos("Items") < position) workshop_.NextInList("Items");
    Set("Id", "99");
    EXPECT_TRUE(workshop_.RemoveFromList("Items", index));
    EXPECT_EQ(Items(), state);
  }
  EXPECT_FALSE(workshop_.RemoveCurrentFromList("Items") || workshop_.RemoveFromList("x", -1));

  ListIds({"7", "8", "7", "7", "9", "7"});
  EXPECT_EQ(workshop_.RemoveMatchFromList("Items", "Id", "9", 0), 4);
  workshop_.RemoveAllMatchesFromList("Items", "Id", "7", 1);
  EXPECT_THAT(Items(), testing::StartsWith("7 8 @-1"));
}

TEST_F(DbDescLists, AppendAllTheValuesOrNone) {
  EXPECT_TRUE(workshop_.AppendValuesToList("Items", {{"Id", {"7", "8"}}, {"Name", {"a", "b"}}}));
  EXPECT_FALSE(workshop_.AppendValuesToList("Items", {{"Id", {"1", "2"}}, {"Name", {"a", "b", "c"}}}));
  EXPECT_FALSE(workshop_.AppendValuesToList("Items", {}) || workshop_.AppendValuesToList("Items", "Id", {}));
  EXPECT_RAISES(workshop_.AppendValuesToList("Items", "Name", {"a", "far too long"}), DbDescError,
                kInvalidLength, {"ITEMS", "NAME"});
  EXPECT_RAISES(workshop_.AppendValuesToList("Items", "y", {}), DbDescError, kUnknownField, {"Items", "y"});
  EXPECT_RAISES(workshop_.AppendValuesToList("x", "Id", {}), DbDescError, kUnknownRecord, {"x"});
  EXPECT_RAISES(workshop_.AppendToList("x"), VokExceptBaseArg, kUnknownRecord, {"x"});

  EXPECT_FALSE(workshop_.WriteToList("Items", /*raise=*/false));
  EXPECT_RAISES(workshop_.WriteToList("Items", /*raise=*/true), DbDescError, kNotFound, {"Items"});
  workshop_.ListMove(kLast, "Items");
  EXPECT_EQ(Get("Name"), "b");
  workshop_.AppendToList("Items");
  Set("Id", "9");
  EXPECT_TRUE(workshop_.WriteToList("Items", /*raise=*/true));
  EXPECT_EQ(Items(), "7 9 8 @1 =9");
}

TEST_F(DbDescLists, SortByTypeAndDescendingIsTheExactReverse) {
  workshop_.AppendValuesToList(
      "Items",
      {{"Id", {"1", "2", "3", "4"}}, {"Name", {"b", "C", "B", "a"}}, {"Shelf", {"10", "-1", "9", "2"}}});
  workshop_.SetListPos("Items", 0);
  workshop_.SortList("Items", "name", /*descending=*/false);
  EXPECT_EQ(Items(), "4 1 3 2 @0 =4");
  workshop_.SortList("Items", "", /*descending=*/true);
  EXPECT_EQ(Items(), "2 3 1 4 @0 =2");
  workshop_.SortList("Items", "Shelf", /*descending=*/false);
  EXPECT_RAISES(workshop_.SortList("Items", "Place", /*descending=*/false), DbDescError, kWrongFieldType,
                {"Items", "PLACE"});
  EXPECT_EQ(Items(), "2 4 3 1 @0 =2");
  EXPECT_EQ(workshop_.GetSortField("Items"), "SHELF");

  workshop_.ClearList("Items");
  EXPECT_RAISES(workshop_.SortList("Items", "", /*descending=*/false), DbDescError, kUnknownField,
                {"Items", ""});
}

TEST_F(DbDescLists, FindByTypedValuesWithoutMoving) {
  workshop_.FindList("Items", "", kBeforeFirst);
  EXPECT_EQ(workshop_.FindInList("Items", "Shelf", "02", 1), 2);
  EXPECT_EQ(Items(), "1 2 3 4 5 @-1 =3");
  EXPECT_TRUE(workshop_.LocateInList("Items", {{"Shelf", "2"}, {"Name", "FILE"}}, 0));
  EXPECT_EQ(workshop_.FindInList("Items", {}, 1), 1);
  EXPECT_FALSE(workshop_.LocateInList("Items", "Name", "nail", 1));
  EXPECT_EQ(workshop_.FindInList("x", "Name", "nail", -1), kNoPosition);
  EXPECT_EQ(Items(), "1 2 3 4 5 @4 =5");
  EXPECT_EQ(workshop_.FindInList("Items", "Name", "nail", 5), kNoPosition);
  EXPECT_EQ(Get("Id"), "0");
}

TEST_F(DbDescLists, AggregateAField) {
  EXPECT_EQ(workshop_.Aggregate("Kinds", "Int", kAggregateAverage), "0");
  workshop_.AppendValuesToList("Kinds", {{"Int", {"-4", "1234567", "9"}},
                                         {"Text", {"b", "C", "c"}},
                                         {"Double", {"0.5", "1", "0.5"}},
                                         {"UShort", {"40000", "65535", "1"}}});
  const std::tuple<std::string, int32_t, std::string> cases[] = {
      {"*", kAggregateCount, "3"},           {"Int", kAggregateSum, "1.23457e+06"},
      {"Int", kAggregateMaximum, "1234567"}, {"Int", kAggregateMinimum, "-4"},
      {"Text", kAggregateMaximum, "C"},      {"Double", kAggregateAverage, "0.666667"},
      {"UShort", kAggregateSum, "105536"},   {"UShort", kAggregateMaximum, "65535"},
  };
  for (const auto& [field, mode, result] : cases) {
    EXPECT_EQ(workshop_.Aggregate("Kinds", field, mode), result);
  }
  EXPECT_RAISES(workshop_.Aggregate("Kinds", "*", kAggregateSum), DbDescError, kUnknownField, {"Kinds", "*"});
  EXPECT_RAISES(workshop_.Aggregate("Items", "Id", 5), DbDescError, kInvalidAggregateMode, {"Items"});
  EXPECT_RAISES(workshop_.Aggregate("Kinds", "Raw", kAggregateMinimum), DbDescError, kWrongFieldType,
                {"Kinds", "Raw"});
}

#ifdef __SANITIZE_ADDRESS__

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

template <class Work>
size_t AllocationsOf(Work work) {
  static size_t count = 0;
  static const int installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t) { ++count; }, [](const volatile void*) {});
  EXPECT_NE(installed, 0);
  const size_t before = count;
  work();
  return count - before;
}

TEST_F(DbDescLists, AppendingSeldomAllocatesAndReadingNumbersNever) {
  constexpr int32_t kRows = 10000;
  const RdmFld id(&workshop_, "items", "id", /*detached=*/false);
  Set("Id", "-2147483648");
  EXPECT_THAT(AllocationsOf([&] {
                for (int32_t row = 0; row < kRows; ++row) workshop_.AppendToList("items");
              }),
              testing::AllOf(testing::Gt(0u), testing::Lt(20u)));

  int32_t rows = 0;
  EXPECT_EQ(AllocationsOf([&] {
              while (workshop_.NextInList("items")) rows += id.GetLong() == INT32_MIN;
            }),
            0u);
  EXPECT_EQ(rows, kRows);
}

#endif

}  // namespace
