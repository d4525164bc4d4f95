#include "DepotTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ServerObject = DepotTest;

std::string DropOf(const RdmBookmark& bookmark) { return "BookmarkDrop " + std::to_string(bookmark.GetId()); }

TEST_F(ServerObject, IsDroppedByItsLastHolder) {
  RdmBookmark first(parts_);
  RdmBookmark second(&depot_, "Kinds");
  const std::string dropFirst = DropOf(first);
  const std::string dropSecond = DropOf(second);
  TakeCalls();

  first.Share(first);
  // More than 16 bits can count.
  std::vector<RdmBookmark> copies(65536, first);
  EXPECT_EQ(first.Release(), kSuccess);
  EXPECT_EQ(first.GetId(), kNoServerId);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  second = copies[0];
  copies.clear();
  EXPECT_THAT(TakeCalls(), ElementsAre(dropSecond));
  EXPECT_EQ(second.GetTableName(), "PARTS");

  FailNext("BookmarkDrop", kNotFound);
  EXPECT_EQ(second.Release(), kNotFound);
  EXPECT_EQ(second.Release(), kSuccess);
  EXPECT_THAT(TakeCalls(), ElementsAre(dropFirst));
}

TEST_F(ServerObject, OpenedAgainIsDroppedWhereItWasMade) {
  DbDesc other = depot_;
  other.SetDbHandler(7);
  RdmBookmark bookmark(parts_);
  const std::string drop = DropOf(bookmark);
  TakeCalls();

  FailNext("BookmarkCreate", kOutOfMemory);
  EXPECT_EQ(bookmark.Open(&other, "Kinds"), kOutOfMemory);
  EXPECT_EQ(bookmark.Operation0(), kUnknownBookmark);
  EXPECT_THAT(TakeCalls(), ElementsAre(drop, "BookmarkCreate KINDS @7"));
}

TEST_F(ServerObject, GoesQuietlyWhenTheServerIsGone) {
  const RdmBookmark bookmark(parts_);
  SrvFunctions.pfBookmarkDrop = nullptr;
  EXPECT_RAISES(RdmBookmark(parts_).Release(), DbDescError, kFunctionMissing, {"pfBookmarkDrop"});
}

TEST_F(ServerObject, NeedsADatabase) {
  EXPECT_RAISES(RdmBookmark(nullptr, "PARTS"), DbDescError, kNoDatabase);
  EXPECT_RAISES(RdmCursor().MoveRec(kFirst), DbDescError, kNoDatabase);
}

TEST_F(ServerObject, CursorLeavesItsKeyCurrentOnlyWhenTheMoveRaises) {
  parts_.DefineKey("ID");
  RdmCursor cursor(parts_, "NONE");
  EXPECT_RAISES(cursor.MoveRec(kFirst), DbDescError, kUnknownField, {"PARTS", "NONE"});
  EXPECT_EQ(parts_.CurrentKeyName(), "ID");

  cursor = RdmCursor(parts_, "BIN");
  EXPECT_RAISES(cursor.MoveRec(kBeforeFirst), DbDescError, kInvalidMoveMode, {"PARTS"});
  EXPECT_EQ(parts_.CurrentKeyName(), "BIN");
}

}  // namespace
