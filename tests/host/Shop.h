/*
 * Sets up a database with five items and gives tests short ways to call the server's record
 * functions on it. Send passes an item image that the server may fill, while Move and the Take
 * functions copy the data out of a returned block and free it. Calls are made as kHandler unless a
 * test names another.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "support/server/ServerTest.h"

// A small database, and its records as a client would pass them.
class ShopTest : public ServerTest {
 protected:
  static constexpr int32_t kOther = 7;
  static constexpr int32_t kShop = 30;
  // Numbers follow the declarations in Shop(): records count from 10000 and an item's fields from
  // 1000, so NAME_SIZE, the fourth field, is 1003.
  static constexpr int32_t kSamples = 10000;
  static constexpr int32_t kItems = 10001;
  static constexpr int32_t kById = 1000;
  static constexpr int32_t kByName = 1001;
  static constexpr int32_t kByNameAndSize = 1003;

  // Must match the declared record byte for byte: 4 for ID, 5 + 1 for NAME with its terminator and
  // 2 for SIZE, 12 in all. The compound key adds nothing.
  struct Item {
    int32_t id = 0;
    char name[6] = "";
    int16_t size = 0;
  };
  using Ids = std::vector<int32_t>;

  static standin::Database Shop() {
    using namespace standin;
    const Record samples{
        "SAMPLES",
        {Byte("B"), Unsigned(Byte("UB")), Group("SHORTS", 4), Short("S"), Unsigned(Short("US")), Int("I"),
         Address("D"), Float("F"), Double("DOUBLE"), Text("T", 3), Bytes("RAW", 3)}};
    const Record items{"Items",
                       {Long("ID", kUnique), Text("NAME", 5, kDuplicates), Short("SIZE"),
                        Compound("NAME_SIZE", {"NAME", "SIZE"}, kDuplicates)}};
    return {"Shop", kShop, {samples, items}};
  }

  ShopTest() : ServerTest({Shop()}) {
    // Insertion order, name order and id order all differ, and three rows share a name, so a test
    // can tell which order was used.
    Sql("INSERT INTO SHOP_ITEMS VALUES (4, 'b', 1), (2, '\xE1', 0), (5, 'b', -1), (1, 'B', 0), (3, 'b', 1)");
  }

  // Calls a function that fills the image in place.
  template <class Function>
  static int32_t Send(Function function, Item& item, int32_t handler = kHandler) {
    void* image = &item;
    return function(handler, kShop, kItems, sizeof item, &image);
  }
  template <class Function>
  static int32_t Send(Function function, Item&& item, int32_t handler = kHandler) {
    // Inside this function the item is an lvalue, so the call goes to the overload above. What the
    // server writes into it is lost.
    return Send(function, item, handler);
  }

  // The bytes of a server block, which is freed.
  static std::string Take(void* block, int32_t length) {
    const std::string bytes(static_cast<char*>(block), length);
    SrvFunctions.pfFreePtr(block);
    return bytes;
  }

  static Ids TakeIds(void* block, int32_t length) {
    const std::string list = Take(block, length);
    Ids ids;
    // Each image starts with its id, so the first four bytes of every item are enough.
    for (size_t at = 0; at < list.size(); at += sizeof(Item)) std::memcpy(&ids.emplace_back(), &list[at], 4);
    return ids;
  }

  // The id of the item that a move reaches, or its status.
  template <class Function>
  static int32_t Move(Function function, int32_t handler = kHandler) {
    void* block = nullptr;
    const int32_t status = function(handler, kShop, kItems, sizeof(Item), &block);
    return status == kSuccess ? TakeIds(block, sizeof(Item)).at(0) : status;
  }

  static void DefineKey(int32_t keyNo) {
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(SrvFunctions.pfDefineKey(kHandler, kShop, kItems, keyNo), 0);
  }

  const SrvFunctionTable& server_ = SrvFunctions;
};
