#include "VokCliStl/Workshop.h"
#include "VokUtils/VoMap.h"
#include "VokUtils/VokBuf.h"

namespace {

class DbDescBlobs : public WorkshopTest {
 protected:
  void Write(const std::string& field, const std::string& bytes, bool replace) {
    EXPECT_TRUE(workshop_.NewBlob("Items", field, bytes.data(), std::ssize(bytes), replace));
  }

  std::string Read(const std::string& field) {
    uint8_t* block = nullptr;
    int32_t length = 0;
    return workshop_.FindBlob("Items", field, block, length) ? Consume(block, length) : "<none>";
  }
};

TEST_F(DbDescBlobs, ById) {
  int32_t id = kNoBlob;
  VokBuf read;
  EXPECT_FALSE(workshop_.FindBlob(id, read));
  EXPECT_TRUE(workshop_.DelBlob(id));
  const VokBuf written("a\0b", 3);
  EXPECT_TRUE(workshop_.NewBlob(id, written, /*deleteOld=*/true));
  EXPECT_EQ(TakeCalls(), Texts{"NewBlob"});
  EXPECT_TRUE(workshop_.FindBlob(id, read));
  EXPECT_TRUE(read == written);

  int32_t gone = id;
  EXPECT_TRUE(workshop_.DelBlob(id));
  EXPECT_EQ(id, kNoBlob);
  EXPECT_FALSE(workshop_.DelBlob(gone) || workshop_.FindBlob(gone, read));
  EXPECT_NE(gone, kNoBlob);
}

TEST_F(DbDescBlobs, ByTheFieldThatHoldsTheId) {
  Write("Photo", "old", /*replace=*/false);
  Write("Photo", "new", /*replace=*/true);
  EXPECT_EQ(TakeCalls(), (Texts{"NewBlob", "DelBlob 1", "NewBlob"}));
  EXPECT_EQ(Read("Photo"), "new");
  EXPECT_TRUE(workshop_.DelBlob("Items", "Photo"));
  EXPECT_EQ(Get("Photo"), "-1");
  EXPECT_RAISES(workshop_.DelBlob("Items", "y"), DbDescError, kUnknownField, {"ITEMS", "y"});
  EXPECT_RAISES(workshop_.DelBlob("x", "y"), VoMapExcept, kEntryMissing);
}

TEST_F(DbDescBlobs, DeferredOnesGoOutWithTheNextWriteOfTheirRecordType) {
  workshop_.AddOptionAll(RecOptDeferBlobs);
  Write("Photo", "p", /*replace=*/false);
  Write("Manual", "m", /*replace=*/false);
  workshop_.NewRec("Notes");
  workshop_.NewRec("Items");
  workshop_.ModRec("Items", /*raise=*/true);
  EXPECT_EQ(TakeCalls(), (Texts{"NewRec NOTES", "NewBlob", "NewBlob", "NewRec ITEMS", "ModRec ITEMS"}));
  EXPECT_EQ(SqlLines("SELECT PHOTO, MANUAL FROM WORKSHOP_ITEMS WHERE ID = 0"), Texts{"1|2"});
}

TEST_F(DbDescBlobs, OperationsQueuedForOneFieldBecomeOne) {
  struct Operation {
    std::string field;
    uint8_t mode;
    std::string bytes;
  };
  const std::tuple<std::vector<Operation>, size_t, std::string> cases[] = {
      {{{"Photo", kBlobWrite, "a"}, {"Photo", kBlobWrite, "b"}}, 1, "b"},
      {{{"Photo", kBlobWrite, "a"}, {"Photo", kBlobWrite, ""}}, 1, ""},
      {{{"Photo", kBlobWrite, "a"}, {"Photo", kBlobDelete, ""}}, 1, "<none>"},
      {{{"Photo", kBlobWrite, "a"}, {"Photo", kBlobReplace, "b"}}, 2, "b"},
      {{{"Photo", kBlobWrite, "a"}, {"PHOTO", kBlobDelete, ""}, {"Photo", kBlobWrite, "c"}}, 2, "c"},
  };
  for (const auto& [operations, calls, stored] : cases) {
    Write("Photo", "old", /*replace=*/false);
    TakeCalls();
    for (const auto& [field, mode, bytes] : operations) {
      workshop_.QueueBlob("items", field, bytes.data(), std::ssize(bytes), mode);
    }
    workshop_.FlushBlobs("Items");
    EXPECT_EQ(TakeCalls().size(), calls) << stored;
    EXPECT_EQ(Read("Photo"), stored);
  }
}

TEST_F(DbDescBlobs, AFailedOneStaysQueuedAndStopsTheWrite) {
  workshop_.AddOption("Items", RecOptDeferBlobs);
  Write("Photo", "p", /*replace=*/false);
  Write("Manual", "m", /*replace=*/false);
  FailNext("NewBlob", kCannotWriteFile, 2);
  EXPECT_RAISES(workshop_.NewRec("Items"), DbDescError, kCannotWriteFile);
  EXPECT_TRUE(workshop_.GetOptions("Items").contains(RecOptDeferBlobs));
  workshop_.NewRec("Items");
  EXPECT_EQ(TakeCalls(), (Texts{"NewBlob", "NewBlob", "NewBlob", "NewRec ITEMS"}));
  EXPECT_EQ(Read("Photo") + Read("Manual"), "pm");
}

TEST_F(DbDescBlobs, AStreamIsReadInPiecesUntilItsEnd) {
  const std::string written = std::string(standin::kStreamPiece, 'a') + "tail";
  workshop_.CreateBlobStream(3, 8);
  workshop_.WriteBlobStream(3, written.data(), std::ssize(written));
  workshop_.CloseBlobStream(3, 1);
  std::string read;
  uint8_t* block = nullptr;
  for (int32_t length = 0; workshop_.ReadBlobStream(3, length, block);) read += Consume(block, length);
  workshop_.DestroyBlobStream(3);
  EXPECT_EQ(read, written);
  EXPECT_EQ(TakeCalls("eBlobStream"),
            (Texts{"CreateBlobStream 3 8", "WriteBlobStream 3", "CloseBlobStream 3 1"}));
}

}  // namespace
