/*
 * Exercises the test fixture itself: its record of server calls, the failures it can inject, and
 * its complaints about blocks and transactions that a client leaves behind. Calls go through the
 * server's function table, and the fixture's own reports are caught as expected failures.
 */
#include <gtest/gtest-spi.h>

#include "host/Shop.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ServerFixture = ShopTest;

TEST_F(ServerFixture, ListsTheCalls) {
  server_.pfBeginTransaction(kHandler, "A B", nullptr, 0);
  DefineKey(kByName);
  DefineKey(-1);
  Move(server_.pfFirstRec, kOther);
  server_.pfTruncateFile(kHandler, kShop, -1);
  server_.pfOpenDbExA(kHandler, kShop, "Shop", 1);
  server_.pfEndTransaction(kHandler, 0);
  // Names stand in for numbers where there are any: key 1001 is listed as ITEMS.NAME, and key -1
  // as the record alone. The handler is added as @7 for the call made by kOther.
  EXPECT_THAT(TakeCalls(), ElementsAre("BeginTransaction A B", "DefineKey ITEMS.NAME", "DefineKey ITEMS",
                                       "FirstRec ITEMS @7", "TruncateFile -1", "OpenDbExA 30 Shop 1",
                                       "EndTransaction rollback"));
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ServerFixture, FailsJustTheChosenCalls) {
  // Counted over all calls, the second one is TruncateFile. The NewRec failure counts only
  // matching calls, so storing 6 succeeds, the first try with 7 fails and the next succeeds.
  FailCall(2, 10001);
  FailNext("FindRec", 10004);
  FailNext("NewRec ITEMS", 10007, 2);
  FailNext("EndTransaction commit", 10008);

  EXPECT_EQ(server_.pfBeginTransaction(kHandler, "WORK", nullptr, 0), 0);
  EXPECT_EQ(server_.pfTruncateFile(kHandler, kShop, kItems), 10001);
  DefineKey(kById);
  EXPECT_EQ(Send(server_.pfFindRecNext, {4}), 0);
  EXPECT_EQ(Send(server_.pfNewRec, {6}), 0);
  EXPECT_EQ(Send(server_.pfNewRec, {7}), 10007);
  EXPECT_EQ(Send(server_.pfNewRec, {7}), 0);
  EXPECT_EQ(server_.pfEndTransaction(kHandler, 1), 10008);
  EXPECT_EQ(server_.pfEndTransaction(kHandler, 0), 0);

  // The FindRec failure is still pending, since FindRecNext did not match it. Cancelling reports
  // that once; the search below then gets the real answer, as the rollback removed row 7.
  EXPECT_TRUE(CancelFailures());
  EXPECT_FALSE(CancelFailures());
  EXPECT_EQ(Send(server_.pfFindRec, {7}), kNotFound);
}

TEST_F(ServerFixture, ReportsWhatAClientLeavesBehind) {
  void* block = standin::NewBlock("x");
  SrvFunctions.pfFreePtr(block);
  EXPECT_NONFATAL_FAILURE(SrvFunctions.pfFreePtr(block), "freed twice");

  standin::NewBlock("x");
  // The macro demands exactly one failure, so the restart after this one must not report the same
  // block again.
  EXPECT_NONFATAL_FAILURE(RestartServer(), "not freed");

  server_.pfBeginTransaction(kHandler, "WORK", nullptr, 0);
  EXPECT_NONFATAL_FAILURE(RestartServer(), "left open");
}

}  // namespace
