/*
 * Drives the server's record functions against the five items and one sample type of the shop
 * database: storing, moving, finding, writing, listing, truncating, cursors and bookmarks.
 * Expected ids depend on the order in which the fixture inserts its rows and on the key defined
 * for the handler, so a change to either affects many of these tests. Results come back as blocks,
 * which the helpers turn into ids and free.
 */
#include "host/Shop.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class ServerRecords : public ShopTest {
 protected:
  // The length goes in as the bytes of all key images together and comes out as the bytes of the
  // block found. A failing status becomes the only element of the list, so that one matcher serves
  // both outcomes. The keys are taken by value because the server gets a writable pointer to them.
  template <class Function>
  static Ids List(Function function, int32_t keyNo, std::vector<Item> keys) {
    auto length = static_cast<int32_t>(keys.size() * sizeof(Item));
    void* images = keys.data();
    void* block = nullptr;
    const int32_t status = function(kHandler, &length, &images, &block, kShop, kItems, keyNo);
    return status == kSuccess ? TakeIds(block, length) : Ids{status};
  }

  template <class Function>
  static Ids Walk(Function start, Function step) {
    Ids ids;
    // The limit of ten ids, twice the number of rows, ends the walk if a step never reports the
    // end.
    for (int32_t id = Move(start); id != kNotFound && ids.size() < 10; id = Move(step)) ids.push_back(id);
    return ids;
  }
};

TEST_F(ServerRecords, EveryTypeIsStoredAsItsValueAndReadsBack) {
  // The first 14 bytes are the six integer fields, 1 + 1 + 2 + 2 + 4 + 4, all bits set, which
  // reads as -1 or as the largest unsigned value. Then come 1.5 as a float and -2.5 as a double,
  // low byte first.
  const std::string numbers = std::string(14, '\xFF') + "\0\0\xC0\x3F"s + "\0\0\0\0\0\0\x04\xC0"s;
  const std::string stored = numbers + "\xF5\0\0\0"s + "a\0b"s;
  // The bytes xy after the text's terminator differ from what is stored. The server clears them in
  // the caller's image too, which is why sent equals stored after the call.
  std::string sent = numbers + "\xF5\0xy"s + "a\0b"s;
  const auto length = static_cast<int32_t>(sent.size());
  void* image = sent.data();
  ASSERT_EQ(server_.pfNewRec(kHandler, kShop, kSamples, length, &image), 0);
  EXPECT_EQ(sent, stored);
  EXPECT_THAT(SqlLines("SELECT * FROM SHOP_SAMPLES"),
              ElementsAre("-1|255|-1|65535|-1|4294967295|1.5|-2.5|\xF5|a\0b"s));

  void* block = nullptr;
  ASSERT_EQ(server_.pfFirstRec(kHandler, kShop, kSamples, length, &block), 0);
  EXPECT_EQ(Take(block, length), stored);
}

TEST_F(ServerRecords, MovesFollowTheKeyAndThenInsertion) {
  // Names compare by byte value, B (66) before b (98) before \xE1 (225). Rows with equal keys keep
  // their insertion order, as 4, 5, 3 do by name and 4, 3 by name and size; walking backwards
  // reverses these ties as well.
  const std::pair<int32_t, Ids> orders[] = {{-1, {4, 2, 5, 1, 3}},
                                            {kById, {1, 2, 3, 4, 5}},
                                            {kByName, {1, 4, 5, 3, 2}},
                                            {kByNameAndSize, {1, 5, 4, 3, 2}}};
  for (const auto& [keyNo, ids] : orders) {
    DefineKey(keyNo);
    EXPECT_EQ(Walk(server_.pfFirstRec, server_.pfNextRec), ids);
    EXPECT_EQ(Walk(server_.pfLastRec, server_.pfPrevRec), Ids(ids.rbegin(), ids.rend()));
  }

  // Another handler has neither this key nor this row.
  EXPECT_EQ(Move(server_.pfReadCurrentRec, kOther), kNotFound);
  EXPECT_EQ(Move(server_.pfNextRec, kOther), 4);
  // The last backward walk ended on row 1, and the step that found nothing did not move the
  // current row. The other handler's move has not touched it either.
  EXPECT_EQ(Move(server_.pfReadCurrentRec), 1);
}

TEST_F(ServerRecords, TheCurrentRowOutlivesAChangeOfKeyAndItsOwnDeletion) {
  DefineKey(kById);
  ASSERT_EQ(Send(server_.pfFindRec, {5}), 0);
  ASSERT_EQ(Send(server_.pfDelRec, {5}), 0);
  DefineKey(kByName);
  EXPECT_EQ(Move(server_.pfReadCurrentRec), kNotFound);
  // In name order the deleted row 5 stood between 4 and 3. Its place is still known under the new
  // key, so the next row is 3.
  EXPECT_EQ(Move(server_.pfNextRec), 3);
}

TEST_F(ServerRecords, FindsStepThroughTheRowsOfOneKeyValue) {
  Item item{0, "b"};
  EXPECT_EQ(Send(server_.pfFindRec, item), kInvalidArgument);
  DefineKey(kByName);
  // Only the name is compared under this key, so the id that each find writes into the item does
  // not disturb the next find.
  const auto find = [&](auto function) { return Send(function, item) == kSuccess ? item.id : 0; };
  // The braces fix the order of evaluation from left to right, which the steps need. A step past
  // either end fails without moving: after the failed step back from 4 the next is 5, and after
  // the failed step beyond 3 the previous is 5.
  EXPECT_THAT((Ids{find(server_.pfFindRec), find(server_.pfFindRecPrev), find(server_.pfFindRecNext),
                   find(server_.pfFindRecNext), find(server_.pfFindRecNext), find(server_.pfFindRecPrev),
                   find(server_.pfFindRec)}),
              ElementsAre(4, 0, 5, 3, 0, 5, 4));
  EXPECT_EQ(Send(server_.pfFindRec, {4, "bb"}), kNotFound);
}

TEST_F(ServerRecords, WritesActOnTheFirstMatchInTheCurrentKey) {
  EXPECT_EQ(Send(server_.pfDelRec, {4, "b", 1}), kNotFound);  // No key and no current row.
  // This makes row 3 the current one; with no key defined, the change below is applied to it, and
  // it becomes 8.
  ASSERT_EQ(Move(server_.pfLastRec), 3);
  EXPECT_EQ(Send(server_.pfModRec, {8, "c"}), 0);

  DefineKey(kByName);
  // The id in the image does not choose the row. The first b by insertion is row 4, so that one is
  // deleted, and the change that follows turns row 5 into 9.
  EXPECT_EQ(Send(server_.pfDelRec, {5, "b"}), 0);
  EXPECT_EQ(Send(server_.pfModRec, {9, "b", 2}), 0);
  EXPECT_EQ(Send(server_.pfModRec, {9, "x"}), kNotFound);
  EXPECT_EQ(Send(server_.pfModRec, {1, "b"}), standin::kDuplicateKey);
  EXPECT_EQ(Send(server_.pfNewRec, {1, "x"}), standin::kDuplicateKey);
  // Changed rows keep their places: 9 stands where 5 was, and 8 where 3 was.
  EXPECT_THAT(SqlLines("SELECT * FROM SHOP_ITEMS"), ElementsAre("2|\xE1|0", "9|b|2", "1|B|0", "8|c|0"));
}

TEST_F(ServerRecords, ListsComeInKeyOrderWithEachRowOnce) {
  EXPECT_THAT(List(server_.pfFindList, kByName, {{0, "b"}}), ElementsAre(4, 5, 3));
  EXPECT_THAT(List(server_.pfFindList, kByNameAndSize, {{0, "b", 1}}), ElementsAre(4, 3));
  EXPECT_THAT(List(server_.pfFindList, kById, {{6}}), ElementsAre(kNotFound));
  // The answer follows the key, not the order of the request. Text ends at its first zero, so
  // "b\0x" asks for b a second time, yet its rows come once.
  EXPECT_THAT(List(server_.pfFindListOr, kByName, {{0, "\xE1"}, {0, "b"}, {0, "x"}, {1, "b\0x"}, {0, "B"}}),
              ElementsAre(1, 4, 5, 3, 2));
  EXPECT_THAT(List(server_.pfFindListOr, kByName, {}), ElementsAre(kNotFound));
  EXPECT_THAT(List(server_.pfFindGreater, kByNameAndSize, {{0, "b", -1}}), ElementsAre(4, 3, 2));
  EXPECT_THAT(List(server_.pfFindLess, kByNameAndSize, {{0, "b", 1}}), ElementsAre(1, 5));

  // Both limits are included: the lower equals row 1 (B, 0) and the upper equals row 5 (b, -1).
  const Item lower{0, "B", 0};
  const Item upper{0, "b", -1};
  int32_t length = sizeof(Item);
  void* block = nullptr;
  ASSERT_EQ(server_.pfFindBetween(kHandler, kShop, kItems, &lower, &upper, &block, kByNameAndSize, &length),
            0);
  EXPECT_THAT(TakeIds(block, length), ElementsAre(1, 5));

  ASSERT_EQ(server_.pfGetAllRec(kHandler, kShop, kItems, &length, &block), 0);
  EXPECT_THAT(TakeIds(block, length), ElementsAre(4, 2, 5, 1, 3));
}

TEST_F(ServerRecords, TruncatingEmptiesOneRecordTypeOrAll) {
  Sql("INSERT INTO SHOP_SAMPLES DEFAULT VALUES");
  int32_t count = 0;
  EXPECT_EQ(server_.pfTruncateFile(kHandler, kShop, kSamples), 0);
  // Counting a record type without rows gives kNotFound rather than success with zero.
  EXPECT_EQ(server_.pfGetCount(kHandler, kShop, kSamples, &count), kNotFound);
  EXPECT_EQ(server_.pfGetCount(kHandler, kShop, kItems, &count), 0);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(server_.pfTruncateFile(kHandler, kShop, -1), 0);
  EXPECT_EQ(server_.pfGetCount(kHandler, kShop, kItems, &count), kNotFound);
}

TEST_F(ServerRecords, CursorsAndBookmarksKeepPlacesOfTheirOwn) {
  int32_t bookmark = 0;
  int32_t cursor = 0;
  ASSERT_EQ(Move(server_.pfFirstRec), 4);
  ASSERT_EQ(server_.pfBookmarkCreate(kHandler, kShop, kItems, &bookmark), 0);
  ASSERT_EQ(server_.pfCursorCreate(kHandler, kShop, kItems, kById, &cursor), 0);
  // As used below: 0 goes to the first row, 1 back, 2 on, 3 to the last, and 4 reads the row
  // again. Other numbers are refused.
  const auto operate = [&](int32_t operation) {
    Item item;
    const int32_t status = server_.pfCursorOperation(kHandler, cursor, operation, sizeof item, &item);
    return status == kSuccess ? item.id : status;
  };
  EXPECT_THAT((Ids{operate(0), operate(1), operate(2), operate(3), operate(1), operate(4), operate(5)}),
              ElementsAre(1, kNotFound, 2, 5, 4, 4, kInvalidArgument));

  EXPECT_EQ(Move(server_.pfLastRec), 3);
  // Operation 0 returns to the marked row, 4 at first, so the next is 2. Operation 1 moves the
  // mark to the current row, so the later return reaches 2.
  EXPECT_EQ(server_.pfBookmarkOperation(kHandler, bookmark, 0), 0);
  EXPECT_EQ(Move(server_.pfNextRec), 2);
  EXPECT_EQ(server_.pfBookmarkOperation(kHandler, bookmark, 1), 0);
  EXPECT_EQ(Move(server_.pfLastRec), 3);
  EXPECT_EQ(server_.pfBookmarkOperation(kHandler, bookmark, 0), 0);
  EXPECT_EQ(Move(server_.pfReadCurrentRec), 2);

  EXPECT_EQ(server_.pfBookmarkDrop(kHandler, bookmark), 0);
  EXPECT_EQ(server_.pfCursorDrop(kHandler, cursor), 0);
  EXPECT_EQ(server_.pfBookmarkOperation(kHandler, bookmark, 0), kInvalidArgument);
  EXPECT_EQ(operate(0), kInvalidArgument);
}

TEST_F(ServerRecords, BadArgumentsAndAFailingStoreGiveStatuses) {
  void* block = nullptr;
  EXPECT_EQ(server_.pfFirstRec(kHandler, kShop + 1, kItems, sizeof(Item), &block), kInvalidArgument);
  EXPECT_EQ(server_.pfFirstRec(kHandler, kShop, kItems + 1, sizeof(Item), &block), kInvalidArgument);
  EXPECT_EQ(server_.pfFirstRec(kHandler, kShop, kItems, sizeof(Item) - 1, &block), kInvalidArgument);
  // Number 1002 is the field SIZE, which is declared without a key.
  EXPECT_EQ(server_.pfDefineKey(kHandler, kShop, kItems, kByName + 1), kInvalidArgument);
  // This function takes a single key image, unlike pfFindListOr.
  EXPECT_THAT(List(server_.pfFindList, kById, {{1}, {2}}), ElementsAre(kInvalidArgument));

  // Without its table the store itself fails, which reaches the client as a write error and the
  // log as a text naming the table.
  Sql("DROP TABLE SHOP_ITEMS");
  EXPECT_EQ(Send(server_.pfNewRec, {6}), kCannotWriteFile);
  EXPECT_THAT(ServerLog(), ElementsAre(testing::HasSubstr("SHOP_ITEMS")));
}

}  // namespace
