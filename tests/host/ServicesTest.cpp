/*
 * Covers the server's functions beside plain records: transactions, locks, blobs and their
 * streams, raw data, parameters, the log, the external package and the database description. Calls
 * that return data fill block_ and length_, and Reply then turns them, or a failing status, into
 * one string to compare. Several tests act as two handlers to show what one of them keeps from the
 * other. Snapshots of the store show whether a transaction left anything behind.
 */
#include "host/Shop.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class ServerServices : public ShopTest {
 protected:
  int32_t Begin(int32_t handler = kHandler) {
    return server_.pfBeginTransaction(handler, "WORK", nullptr, 0);
  }

  int32_t NextId(const char* counter) {
    int32_t id = 0;
    const int32_t status = server_.pfGetNextId(kHandler, counter, &id);
    return status == kSuccess ? id : status;
  }

  // The block of the last call, or its status as a text.
  std::string Reply(int32_t status) {
    // The call that yields the status is the argument, so it has filled the block and its length
    // before they are read here. Taking the block frees it.
    return status == kSuccess ? Take(block_, length_) : std::to_string(status);
  }

  std::string FindBlob(int32_t id) { return Reply(server_.pfFindBlob(kHandler, id, &length_, &block_)); }

  void* block_ = nullptr;
  int32_t length_ = 0;
};

TEST_F(ServerServices, ARollbackUndoesRowsBlobsAndCountersAndACommitKeepsThem) {
  // The rollback must come first. It gives back item 6 and the counter values, so the second round
  // can store the same item and again count 1, 2, 1.
  for (const bool commit : {false, true}) {
    const auto before = Snapshot();
    int32_t blob = 0;
    ASSERT_EQ(Begin(), 0);
    EXPECT_EQ(Begin(), kTransactionActive);
    EXPECT_EQ(Send(server_.pfNewRec, {6}), 0);
    EXPECT_EQ(server_.pfNewBlob(kHandler, &blob, 3, "a\0b"), 0);
    EXPECT_THAT((Ids{NextId("A"), NextId("A"), NextId("B")}), ElementsAre(1, 2, 1));

    // An open transaction shuts out other handlers' writes as well as their transactions, and they
    // cannot end it.
    EXPECT_EQ(Begin(kOther), kLockedByOther);
    EXPECT_EQ(Send(server_.pfNewRec, {7}, kOther), kLockedByOther);
    EXPECT_EQ(server_.pfEndTransaction(kOther, commit), standin::kNoTransaction);

    EXPECT_EQ(server_.pfEndTransaction(kHandler, commit), 0);
    EXPECT_EQ(Snapshot() == before, !commit);
    EXPECT_EQ(FindBlob(blob), commit ? "a\0b"s : "10002");
  }
}

TEST_F(ServerServices, ATransactionThatTheStoreGaveUpTakesNoMoreWrites) {
  const auto before = Snapshot();
  ASSERT_EQ(Begin(), 0);
  // Ends the store's transaction without the server's knowledge. The write that follows must fail
  // instead of being stored on its own, and so must the commit; only a rollback lets the handler
  // finish.
  Sql("ROLLBACK");
  EXPECT_EQ(Send(server_.pfNewRec, {6}), kCannotWriteFile);
  EXPECT_EQ(server_.pfEndTransaction(kHandler, 1), kCannotWriteFile);
  EXPECT_EQ(server_.pfEndTransaction(kHandler, 0), 0);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServerServices, ALockKeepsOtherHandlersOut) {
  char who[32] = "";
  ASSERT_EQ(server_.pfLockRecord(kOther, kShop, kItems, 'w'), 0);
  EXPECT_EQ(server_.pfLockRecord(kHandler, kShop, kItems, 'r'), kLockedByOther);
  EXPECT_EQ(server_.pfWhoMadeLock(kHandler, kShop, kItems, 'r', who), 0);
  EXPECT_STREQ(who, "handler 7");
  EXPECT_EQ(Send(server_.pfNewRec, {6}), kLockedByOther);
  EXPECT_EQ(Send(server_.pfNewRec, {6}, kOther), 0);

  // Two entries of 9 bytes: the database 30 and the record 10000 or 10001, each as four bytes with
  // the low one first, then the kind of lock.
  const std::string both = "\x1E\0\0\0\x10\x27\0\0r\x1E\0\0\0\x11\x27\0\0r"s;
  EXPECT_EQ(server_.pfLockRecords(kHandler, 18, both.data()), kLockedByOther);
  // Only the other handler's lock is listed: the refused request did not keep its lock on the
  // first record, which was free.
  EXPECT_EQ(Reply(server_.pfGetLockList(kHandler, &length_, &block_)),
            "\x1E\0\0\0\x11\x27\0\0w\0\0\0handler 7\0\0\0\0\0\0\0"s);

  // A lock is released only by its holder and with the kind it was made with; otherwise there is
  // nothing to find.
  EXPECT_EQ(server_.pfUnlockRecord(kHandler, kShop, kItems, 'w'), kNotFound);
  EXPECT_EQ(server_.pfUnlockRecord(kOther, kShop, kItems, 'r'), kNotFound);
  EXPECT_EQ(server_.pfUnlockRecord(kOther, kShop, kItems, 'w'), 0);
  EXPECT_EQ(server_.pfWhoMadeLock(kHandler, kShop, kItems, 'w', who), kNotFound);
  EXPECT_EQ(server_.pfLockRecords(kHandler, 18, both.data()), 0);
  // Even two read locks exclude each other when they belong to different handlers.
  EXPECT_EQ(server_.pfLockRecord(kOther, kShop, kSamples, 'r'), kLockedByOther);
}

TEST_F(ServerServices, ABlobMayBeEmptyAndItsIdIsNotUsedAgain) {
  int32_t first = -1;
  int32_t second = -1;
  ASSERT_EQ(server_.pfNewBlob(kHandler, &first, 0, nullptr), 0);
  EXPECT_EQ(FindBlob(first), "");
  EXPECT_EQ(server_.pfDelBlob(kHandler, first), 0);
  ASSERT_EQ(server_.pfNewBlob(kHandler, &second, 1, "x"), 0);
  // Had the second blob been given the deleted one's id, this would succeed and delete it.
  EXPECT_EQ(server_.pfDelBlob(kHandler, first), kNotFound);
  EXPECT_EQ(server_.pfNewBlob(kHandler, &second, -1, "x"), kInvalidArgument);
}

TEST_F(ServerServices, AStreamStoresItsBlobOnClosingAndReadsItInPieces) {
  const std::string piece(standin::kStreamPiece, 'x');
  ASSERT_EQ(server_.pfCreateBlobStream(kHandler, 1, 40), 0);
  EXPECT_EQ(server_.pfWriteBlobStream(kHandler, 1, piece.data(), standin::kStreamPiece), 0);
  EXPECT_EQ(server_.pfWriteBlobStream(kHandler, 1, "end", 3), 0);
  EXPECT_EQ(server_.pfCloseBlobStream(kHandler, 1, 1), 0);
  // Writing after the close starts new contents. Closing with 0 drops them, so blob 40 keeps what
  // the close with 1 stored.
  EXPECT_EQ(server_.pfWriteBlobStream(kHandler, 1, "dropped", 7), 0);
  EXPECT_EQ(server_.pfCloseBlobStream(kHandler, 1, 0), 0);
  EXPECT_EQ(FindBlob(40), piece + "end");

  const auto read = [&] { return Reply(server_.pfReadBlobStream(kHandler, 1, &length_, &block_)); };
  // Reading needs no opening of its own and goes on from where the last read ended. The end of the
  // blob is the status 10073, and a destroyed stream gives 10050.
  EXPECT_THAT((Texts{read(), read(), read()}), ElementsAre(piece, "end", "10073"));
  EXPECT_EQ(server_.pfDestroyBlobStream(kHandler, 1), 0);
  EXPECT_EQ(read(), "10050");
}

TEST_F(ServerServices, RawDataParametersAndTheLogKeepWhatTheyAreGiven) {
  const void* data = "abcdef";
  // Four bytes, abcd, are stored. Reading from offset 1 gives bcd, and a different last number
  // finds nothing.
  ASSERT_EQ(server_.pfWriteData(kHandler, 5, &data, 4, kShop, 2), 0);
  EXPECT_EQ(Reply(server_.pfFindData(kHandler, &length_, &block_, 5, 1, kShop, 2)), "bcd");
  EXPECT_EQ(Reply(server_.pfFindData(kHandler, &length_, &block_, 5, 1, kShop, 1)), "10002");

  EXPECT_EQ(server_.pfGetServerParam(kHandler, "Mode", &block_), kNotFound);
  ASSERT_EQ(server_.pfSetServerParam(kHandler, "Mode", "on"), 0);
  ASSERT_EQ(server_.pfGetServerParam(kOther, "Mode", &block_), 0);
  // No length is returned for a parameter, so the text is taken with its terminator: two letters
  // and a zero.
  EXPECT_EQ(Take(block_, 3), "on\0"s);

  server_.pfServerLog("report", 3);
  EXPECT_THAT(ServerLog(), ElementsAre("rep"));
}

TEST_F(ServerServices, ThePackageAnswersWhileItIsOpen) {
  const auto call = [&](const char* function) {
    // The length goes in as the size of "12" and is overwritten by the answer, so it is set again
    // for each call.
    length_ = 2;
    return server_.pfCallExtFnc(kHandler, "Probe", function, "12", &block_, &length_);
  };
  EXPECT_EQ(server_.pfOpenExtPackage(kHandler, "Other"), kInvalidArgument);
  ASSERT_EQ(server_.pfOpenExtPackage(kHandler, "Probe"), 0);
  EXPECT_EQ(Reply(call("Reverse")), "21");
  // The function's own status, 12, is passed through, and a block comes with it all the same and
  // has to be freed.
  ASSERT_EQ(call("Status"), 12);
  EXPECT_EQ(Take(block_, length_), "12");
  EXPECT_EQ(server_.pfCloseExtPackage(kHandler, "Probe"), 0);
  EXPECT_EQ(call("Reverse"), kInvalidArgument);
}

TEST_F(ServerServices, AnOpenedDatabaseGivesItsDictionary) {
  using namespace standin;
  RestartServer({{"Db",
                  3,
                  {{"One", {Unsigned(Short("A"))}},
                   {"Two", {Text("B", 4), Long("C", kDuplicates), Compound("K", {"C", "B"}, kUnique)}}}}});
  EXPECT_EQ(server_.pfOpenDbExA(kHandler, 4, "Db", 0), kCannotOpenFile);
  EXPECT_EQ(server_.pfOpenDbExA(kHandler, 3, "Db", 0), 0);
  EXPECT_EQ(server_.pfOpenDbExA(kHandler, 3, "Db", 0), kAlreadyOpen);
  EXPECT_NE(server_.pfGetDbDescription(kOther, 3, &block_, &length_), 0);

  const std::string image = Reply(server_.pfGetDbDescription(kHandler, 3, &block_, &length_));
  const auto words = [&](size_t offset, size_t count) {
    std::vector<int16_t> values(count);
    // Copied out rather than read in place, since the string's bytes need not be aligned for
    // 16-bit values.
    image.copy(reinterpret_cast<char*>(values.data()), 2 * count, offset);
    return values;
  };
  // Two characters read as one 16-bit value: the first is the low byte.
  const auto letters = [](char key, char type) { return key + type * 256; };
  EXPECT_THAT(words(8, 7), ElementsAre(2, 2, 4, 0, 0, 0, 2));
  // From here the parts follow without gaps: two records of 12 bytes from 142, four fields of 20
  // from 166, two compound parts of 8 from 246, and the names from 262.
  EXPECT_THAT(words(142, 6), ElementsAre(0, 8, 6, 0, 1, 0));
  EXPECT_THAT(words(154, 6), ElementsAre(1, 15, 6, 1, 3, 0));
  EXPECT_THAT(words(166, 10), ElementsAre(letters('n', 's'), 2, 0, 0, 0, 0, 0, 6, 0, 4));
  EXPECT_THAT(words(206, 10), ElementsAre(letters('d', 'l'), 4, 0, 0, 0, 1, 0, 11, 1, 0));
  // The compound key K is 9 bytes long: 4 for C and 5 for the text B with its terminator.
  EXPECT_THAT(words(226, 10), ElementsAre(letters('u', 'k'), 9, 0, 0, 0, 1, 1, 0, 1, 0));
  // K is field 3, counted over both records. Its parts are field 2, C, at offset 0 and field 1, B,
  // at offset 4, in the order of the key and not of the declaration.
  EXPECT_THAT(words(246, 8), ElementsAre(3, 2, 0, 'a', 3, 1, 4, 'a'));
  EXPECT_EQ(image.substr(262), "One\nTwo\nA\nB\nC\nK\n");
}

}  // namespace
