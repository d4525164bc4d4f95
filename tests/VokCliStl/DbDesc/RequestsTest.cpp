#include <bit>
#include <cstring>

#include "VokCliStl/Workshop.h"

namespace {

using DbDescRequests = WorkshopTest;

TEST_F(DbDescRequests, ALockKeepsOtherHandlersOutAndNamesItsHolder) {
  DbDesc other = workshop_;
  other.SetDbHandler(7);
  std::string who = "nobody";
  EXPECT_FALSE(workshop_.WhoMadeLock("Items", 1, who));
  EXPECT_TRUE(other.LockRecord("Items", 1, who) && other.LockRecord("Notes", 1, who));
  EXPECT_EQ(who, "nobody");
  EXPECT_FALSE(workshop_.LockRecord("Items", 1, who));
  EXPECT_EQ(who, "handler 7");

  std::vector<LockEntry> locks(1);
  EXPECT_EQ(workshop_.GetLockList(locks), kSuccess);
  ASSERT_EQ(locks.size(), 3u);
  EXPECT_EQ(std::bit_cast<standin::ListedLock>(locks[2]).recordNo, 10001);
  EXPECT_TRUE(other.UnlockRecord("Items", 1));
  EXPECT_FALSE(other.UnlockRecord("Items", 1));

  FailCall(1, kSuccess);
  workshop_.LockRecord("", 2, who);
  EXPECT_EQ(TakeCalls().back(), "LockRecord -1 2");

  SrvFunctions.pfWhoMadeLock = [](int32_t, int32_t, int32_t, int32_t, char* holder) VOK_STDCALL {
    std::memset(holder, 'w', 32);
    return kSuccess;
  };
  EXPECT_TRUE(workshop_.WhoMadeLock("Items", 1, who));
  EXPECT_EQ(who, std::string(32, 'w'));
}

TEST_F(DbDescRequests, ATransactionIsBegunOnlyOnce) {
  for (const bool commit : {false, true}) {
    EXPECT_TRUE(workshop_.BeginTransaction("outer", /*raiseIfActive=*/true));
    EXPECT_FALSE(workshop_.BeginTransaction("inner", /*raiseIfActive=*/false));
    EXPECT_RAISES(workshop_.BeginTransaction("inner", /*raiseIfActive=*/true), DbDescError,
                  kTransactionActive, {"inner"});
    workshop_.NewRec("Notes");
    workshop_.EndTransaction(commit);
    EXPECT_EQ(workshop_.GetCount("Notes"), commit ? 1 : 0);
  }
}

TEST_F(DbDescRequests, ParametersCountersAndRawData) {
  std::string value;
  workshop_.SetServerParam("colour", "red");
  workshop_.GetServerParam("colour", value);
  EXPECT_EQ(value, "red");
  EXPECT_EQ(workshop_.GetNextId("a"), 1);
  EXPECT_EQ(workshop_.GetNextId("a"), 2);
  TakeCalls();

  char data[] = "......";
  EXPECT_RAISES(workshop_.FindData(0, 0, data, 2, -1), DbDescError, kUnknownField, {"-1"});
  workshop_.WriteData("abcdef", 9, 5, 3, -1);
  EXPECT_EQ(workshop_.FindData(1, 9, data, 3, kWorkshopId), kSuccess);
  EXPECT_STREQ(data, "bcde..");
  EXPECT_EQ(TakeCalls(), (Texts{"WriteData 9 5 41 3", "FindData 9 1 41 3"}));
}

TEST_F(DbDescRequests, BookmarksReturnTheServersStatus) {
  SrvHandle handle{5};
  EXPECT_RAISES(workshop_.BookmarkCreate(handle, "x"), DbDescError, kUnknownRecord, {"x"});
  EXPECT_EQ(handle.serverId, kNoServerId);
  workshop_.MoveRec(kFirst, "Items");
  EXPECT_EQ(workshop_.BookmarkCreate(handle, "Items"), kSuccess);
  workshop_.MoveRec(kLast, "Items");
  EXPECT_EQ(workshop_.BookmarkOperation(handle.serverId, 0), kSuccess);
  workshop_.MoveRec(kCurrent, "Items");
  EXPECT_EQ(Get("Id"), "1");
  EXPECT_EQ(workshop_.BookmarkDrop(handle.serverId), kSuccess);
  EXPECT_NE(workshop_.BookmarkDrop(handle.serverId), kSuccess);
}

TEST_F(DbDescRequests, ACursorFillsTheListInUseButNotTheImage) {
  int32_t cursor = 0;
  EXPECT_RAISES(workshop_.CursorCreate(cursor, "Items", "y"), DbDescError, kUnknownField, {"Items", "y"});
  EXPECT_EQ(cursor, kNoServerId);
  ASSERT_EQ(workshop_.CursorCreate(cursor, "Items", "Name"), kSuccess);
  workshop_.UseAltList("Items");
  Set("Id", "9");
  EXPECT_TRUE(workshop_.CursorOperation(cursor, "Items", kFirst));
  EXPECT_FALSE(workshop_.CursorOperation(cursor, "Items", kPrevious));
  EXPECT_EQ(Items(), "4 @0 =9");
  EXPECT_TRUE(workshop_.IsAltList(0));
  workshop_.TruncateFile("Items");
  EXPECT_FALSE(workshop_.CursorOperation(cursor, "Items", kLast));
  EXPECT_EQ(Items(), "@-1 =0");
  EXPECT_RAISES(workshop_.CursorOperation(cursor, "x", kFirst), VokExceptBaseArg, kUnknownRecord, {"x"});
  EXPECT_EQ(workshop_.CursorDrop(cursor), kSuccess);
}

TEST_F(DbDescRequests, EveryCallRaisesAFailureAndNamesAMissingEntry) {
  int32_t id = 1;
  uint8_t* block = nullptr;
  std::string text;
  std::vector<LockEntry> locks;
  const std::tuple<std::string, Texts, std::function<void()>> calls[] = {
      {"DefineKey", {}, [&] { workshop_.DefineKey("Items", ""); }},
      {"NextRec", {}, [&] { workshop_.MoveRec(kNext, "Items"); }},
      {"ReadCurrentRec", {"Items"}, [&] { workshop_.ReadCurrentRec("Items", /*raise=*/false); }},
      {"FindRec", {"ITEMS"}, [&] { workshop_.FindRec("Items"); }},
      {"FindRecPrev", {"ITEMS"}, [&] { workshop_.FindRecPrevAppend("Items"); }},
      {"FindListOr", {"Items", "Id"}, [&] { workshop_.FindListOr("Items", "Id"); }},
      {"FindGreater", {"Items", "Id"}, [&] { workshop_.FindGreater("Items", "Id"); }},
      {"GetAllRec", {"Items", "Price"}, [&] { workshop_.FindNotEqual("Items", "Price"); }},
      {"NewRec", {"Items"}, [&] { workshop_.NewRec("Items"); }},
      {"ModRec", {"ITEMS"}, [&] { workshop_.ModRec("Items", /*raise=*/false); }},
      {"TruncateFile", {}, [&] { workshop_.TruncateFile("Items"); }},
      {"GetCount", {}, [&] { workshop_.GetCount("Items"); }},
      {"FindBlob", {}, [&] { workshop_.FindBlob(1, block, id); }},
      {"DelBlob", {}, [&] { workshop_.DelBlob(id); }},
      {"LockRecord", {"Items"}, [&] { workshop_.LockRecord("Items", 1, text); }},
      {"UnlockRecord", {"Items"}, [&] { workshop_.UnlockRecord("Items", 1); }},
      {"WhoMadeLock", {"Items"}, [&] { workshop_.WhoMadeLock("Items", 1, text); }},
      {"GetLockList", {}, [&] { workshop_.GetLockList(locks); }},
      {"BeginTransaction", {"t"}, [&] { workshop_.BeginTransaction("t", /*raiseIfActive=*/false); }},
      {"EndTransaction", {}, [&] { workshop_.EndTransaction(/*commit=*/true); }},
      {"GetServerParam", {}, [&] { workshop_.GetServerParam("p", text); }},
      {"SetServerParam", {"p"}, [&] { workshop_.SetServerParam("p", "v"); }},
      {"GetNextId", {"c"}, [&] { workshop_.GetNextId("c"); }},
      {"FindData", {}, [&] { workshop_.FindData(0, 0, &id, 1, 1); }},
      {"WriteData", {}, [&] { workshop_.WriteData("", 0, 0, 1, 1); }},
      {"CursorOperation", {}, [&] { workshop_.CursorOperation(1, "Items", kFirst); }},
      {"CreateBlobStream", {}, [&] { workshop_.CreateBlobStream(1, 1); }},
      {"WriteBlobStream", {}, [&] { workshop_.WriteBlobStream(1, "", 0); }},
      {"ReadBlobStream", {}, [&] { workshop_.ReadBlobStream(1, id, block); }},
      {"CloseBlobStream", {}, [&] { workshop_.CloseBlobStream(1, 0); }},
      {"DestroyBlobStream", {}, [&] { workshop_.DestroyBlobStream(1); }},
  };
  for (const auto& [entry, args, call] : calls) {
    FailNext(entry, kCannotOpenFile);
    EXPECT_EQ(Catch(typeid(DbDescError), call), (Raised{kCannotOpenFile, args})) << entry;
  }
  SrvFunctions.Clear();
  for (const auto& [entry, args, call] : calls) {
    EXPECT_EQ(Catch(typeid(DbDescError), call), (Raised{kFunctionMissing, {"pf" + entry}}));
  }
}

TEST_F(DbDescRequests, ALockListOfBrokenEntriesIsRefusedAndFreed) {
  SrvFunctions.pfGetLockList = [](int32_t, int32_t* length, void** block) VOK_STDCALL {
    *block = standin::NewBlock(std::string(30, '\0'));
    *length = 30;
    return kSuccess;
  };
  std::vector<LockEntry> locks(1);
  EXPECT_RAISES(workshop_.GetLockList(locks), DbDescError, kInvalidArgument);
  EXPECT_EQ(locks.size(), 1u);
}

TEST_F(DbDescRequests, SuccessWithoutABlockIsRefused) {
  std::string text;
  const std::function<void()> calls[] = {[&] { workshop_.MoveRec(kFirst, "Items"); },
                                         [&] { workshop_.ReadCurrentRec("Items", /*raise=*/false); },
                                         [&] { workshop_.GetServerParam("p", text); }};
  for (const auto& call : calls) {
    FailCall(1, kSuccess);
    EXPECT_EQ(Catch(typeid(DbDescError), call), Raised{kInvalidArgument});
  }
}

}  // namespace
