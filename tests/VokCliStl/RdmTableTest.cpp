#include <functional>

#include "DepotTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using TypedTable = DepotTest;

TEST_F(TypedTable, HasTheStoredFieldsOfItsRecordType) {
  EXPECT_EQ(parts_.FullName(), "DEPOT.PARTS");
  EXPECT_THAT(parts_.GetFieldNames(), ElementsAre("ID", "NAME", "BIN"));
  EXPECT_EQ(&parts_.Field("name"), &parts_.FieldAt(1));
  EXPECT_EQ(parts_.GetFieldIndex("bin"), 0);
  std::vector<FieldEntry> entries;
  parts_.GetFieldEntries(entries);
  EXPECT_EQ(entries.size(), 4u);

  EXPECT_RAISES(parts_.Field("bin_name"), DbDescError, kUnknownField, {"PARTS", "BIN_NAME"});
  EXPECT_RAISES(parts_.FieldAt(-1), DbDescError, kUnknownField, {"PARTS", "-1"});
  EXPECT_RAISES(parts_.FieldAt(3), DbDescError, kUnknownField, {"PARTS", "3"});
  EXPECT_RAISES(parts_.GetFieldIndex("x"), DbDescError, kUnknownField, {"X"});
  EXPECT_RAISES(parts_.Aggregate("*", kAggregateCount), DbDescError, kUnknownField, {"PARTS", "*"});
  EXPECT_RAISES(RdmTable(&depot_, "None"), DbDescError, kUnknownRecord, {"DEPOT", "None"});
  EXPECT_RAISES(parts_.UnsupportedOperation(), DbDescError, kFunctionMissing);
}

TEST_F(TypedTable, WithoutADatabaseRaisesBeforeItLooksAtNames) {
  RdmTable unbound;
  Texts texts;
  EXPECT_STREQ(unbound.GetName(), "");
  EXPECT_RAISES(unbound.GetDbName(), DbDescError, kNoDatabase);
  EXPECT_RAISES(unbound.SortList("x", /*descending=*/false), DbDescError, kNoDatabase);
  EXPECT_RAISES(unbound.GetFieldTexts({"x"}, texts), DbDescError, kNoDatabase);
  EXPECT_RAISES(unbound.CopyFields(parts_), DbDescError, kNoDatabase);
  EXPECT_RAISES(unbound.CreateCursor("c", "x"), DbDescError, kNoDatabase);
  EXPECT_RAISES(RdmTable(nullptr, "Parts"), DbDescError, kNoDatabase);
}

TEST_F(TypedTable, WritesRecordsWithIdsFromItsCounter) {
  RdmTable kinds;
  kinds = RdmTable(&depot_, "Kinds");
  ASSERT_TRUE(kinds.BeginTransaction("ADD", /*raiseIfActive=*/true));
  for (const char* text : {"first", "second"}) {
    kinds.Field("LONG").SetLong(kinds.GetNextId());
    kinds.Field("TEXT").SetString(text);
    kinds.NewRec();
  }
  kinds.EndTransaction(/*commit=*/true);
  kinds.SetNextIdName("Other");
  kinds.GetNextId();
  EXPECT_THAT(TakeCalls("GetNextId"),
              ElementsAre("GetNextId DEPOT_Kinds_NextID", "GetNextId DEPOT_Kinds_NextID", "GetNextId Other"));

  ASSERT_TRUE(kinds.DefinePrimaryKey());
  EXPECT_TRUE(kinds.DelRec(/*raise=*/true));
  EXPECT_FALSE(kinds.ModRec(/*raise=*/false));
  EXPECT_EQ(SqlLines("SELECT LONG, TEXT FROM DEPOT_KINDS"), Texts{"1|first"});
  kinds.TruncateFile();
  EXPECT_EQ(kinds.GetCount(), 0);
  EXPECT_EQ(parts_.GetCount(), 4);
}

// Each starts with part 2 as the list, and with 7 in the image's BIN, which is known as SHELF.
TEST_F(TypedTable, SendsEachSearchWithTheFieldBehindItsAlias) {
  const struct {
    std::function<bool(RdmTable&)> search;
    Texts calls;
    std::vector<int32_t> ids;
  } cases[] = {
      {[](auto& t) { return t.FindRec("shelf"); }, {"DefineKey PARTS.BIN", "FindRec PARTS"}, {1}},
      {[](auto& t) { return t.FindRec(0); }, {"FindRec PARTS"}, {2}},
      {[](auto& t) { return t.FindRecAppend("shelf"); }, {"DefineKey PARTS.BIN", "FindRec PARTS"}, {2, 1}},
      {[](auto& t) { return t.FindRecAppend(); }, {"FindRec PARTS"}, {2, 2}},
      {[](auto& t) { return t.FindRecNext("shelf"); }, {"DefineKey PARTS.BIN", "FindRecNext PARTS"}, {3}},
      {[](auto& t) { return t.FindRecPrev("shelf"); }, {"DefineKey PARTS.BIN", "FindRecPrev PARTS"}, {1}},
      {[](auto& t) { return t.FindRecNextAppend("shelf"); },
       {"DefineKey PARTS.BIN", "FindRecNext PARTS"},
       {2, 3}},
      {[](auto& t) { return t.FindRecPrevAppend("shelf"); },
       {"DefineKey PARTS.BIN", "FindRecPrev PARTS"},
       {2, 1}},
      {[](auto& t) { return t.MoveRec(kNext, 0); }, {"NextRec PARTS"}, {3}},
      {[](auto& t) { return t.MoveRec(kLast, "bin_name"); },
       {"DefineKey PARTS.BIN_NAME", "LastRec PARTS"},
       {4}},
      {[](auto& t) { return t.FindList("", kFirst); }, {"GetAllRec PARTS"}, {1, 2, 3, 4}},
      {[](auto& t) { return t.FindList("shelf", kFirst); }, {"FindList PARTS.BIN"}, {1, 3}},
      {[](auto& t) { return t.FindList("shelf"); }, {"FindList PARTS.BIN"}, {2, 1, 3}},
      {[](auto& t) { return t.FindListOr("shelf", kFirst); }, {"FindListOr PARTS.BIN"}, {2}},
      {[](auto& t) { return t.FindListOr("shelf"); }, {"FindListOr PARTS.BIN"}, {2, 2}},
      {[](auto& t) { return t.FindGreater("shelf", kFirst); }, {"FindGreater PARTS.BIN"}, {4}},
      {[](auto& t) { return t.FindLess("shelf"); }, {"FindLess PARTS.BIN"}, {2}},
      {[](auto& t) { return t.FindNotEqual("shelf", kFirst); }, {"GetAllRec PARTS"}, {2, 4}},
      {[](auto& t) { return t.AppendToList(), t.FindBetween("shelf", kFirst); },
       {"FindBetween PARTS.BIN"},
       {2, 1, 3}},
  };
  parts_.SetAlias("Shelf", "Bin");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    parts_.Field("ID").SetLong(2);
    ASSERT_TRUE(parts_.FindRec("ID", kBeforeFirst));
    parts_.Field("SHELF").SetShort(7);
    TakeCalls();
    EXPECT_TRUE(c.search(parts_));
    EXPECT_EQ(TakeCalls(), c.calls);
    EXPECT_EQ(ListedIds(), c.ids);
  }
}

TEST_F(TypedTable, WorksOnItsListByAlias) {
  parts_.SetAliases({{"Shelf", "Bin"}, {"Label", "Name"}});
  parts_.FindList("", kBeforeFirst);
  parts_.SortList("label", /*descending=*/true);
  EXPECT_THAT(ListedIds(), ElementsAre(3, 1, 2, 4));
  EXPECT_EQ(parts_.GetSortField(), "NAME");
  EXPECT_EQ(parts_.Aggregate("shelf", kAggregateSum), "28");
  EXPECT_EQ(parts_.FindInList("shelf", "7", 1), 1);
  EXPECT_EQ(parts_.FindInList({{"shelf", "5"}, {"label", "BOLT"}}, 0), 2);

  Texts texts;
  ASSERT_TRUE(parts_.LocateInList({{"label", "nut"}}, 0));
  parts_.GetFieldTexts({"label", "shelf"}, texts);
  EXPECT_THAT(texts, ElementsAre("nut", "7"));
  EXPECT_EQ(RdmTable(&depot_, "PARTS").GetListPos(), 1);

  EXPECT_EQ(parts_.RemoveMatchFromList("label", "axle", 0), 3);
  parts_.RemoveAllMatchesFromList("shelf", "7", 0);
  EXPECT_THAT(ListedIds(), ElementsAre(2));
  EXPECT_FALSE(parts_.IsListEmpty());
}

TEST_F(TypedTable, KnowsAFieldOnlyUnderItsAlias) {
  const RdmFld* const bin = &parts_.Field("BIN");
  parts_.SetFieldsChanged(false);
  EXPECT_TRUE(parts_.SetAlias("bin", "BIN"));
  EXPECT_FALSE(parts_.FieldsChanged());
  EXPECT_TRUE(parts_.SetAliases({{"shelf", "bin"}, {"shelf", "bin"}}));
  EXPECT_TRUE(parts_.FieldsChanged());

  EXPECT_RAISES(parts_.SetAlias("shelf", "name"), DbDescError, kAliasTaken, {"SHELF"});
  EXPECT_RAISES(parts_.SetAlias("rack", "bin"), DbDescError, kUnknownField, {"BIN"});
  EXPECT_RAISES(parts_.SetAlias("rack", "shelf"), DbDescError, kUnknownField, {"SHELF"});
  EXPECT_EQ(&parts_.Field("shelf"), bin);
  EXPECT_RAISES(parts_.Field("bin"), DbDescError, kUnknownField, {"PARTS", "BIN"});
  EXPECT_TRUE(parts_.HasName("bin", /*asField=*/true));
  EXPECT_FALSE(parts_.HasName("bin", /*asField=*/false));
  EXPECT_EQ(parts_.AliasOf("shelf", /*raise=*/false), "");
  EXPECT_RAISES(parts_.AliasOf("shelf", /*raise=*/true), DbDescError, kUnknownField, {"PARTS", "SHELF"});

  VoMap<std::string, std::string> aliases = {{"ID", "kept"}};
  parts_.GetFieldAliases(aliases);
  EXPECT_THAT(aliases, ElementsAre(Pair("BIN", "SHELF"), Pair("ID", "kept"), Pair("NAME", "NAME")));
}

TEST_F(TypedTable, GivesKeyNamesBackAsAliases) {
  parts_.SetAliases({{"Shelf", "Bin"}, {"No", "Id"}});
  EXPECT_EQ(parts_.CurrentKeyName(), "");
  for (const char* key : {"SHELF", "BIN_NAME"}) {
    parts_.DefineKey(key);
    EXPECT_EQ(parts_.CurrentKeyName(), key);
  }
  Texts names;
  parts_.GetKeyFieldNames("bin_name", names);
  EXPECT_THAT(names, ElementsAre("SHELF", "NAME"));
  names.clear();
  parts_.ExpandKey("no", names);
  EXPECT_THAT(names, ElementsAre("NO"));

  EXPECT_EQ(parts_.GetPrimaryKeyName(), "ID");
  EXPECT_TRUE(parts_.IsPrimaryKeyField("no"));
  EXPECT_TRUE(parts_.IsUniqueKey("no"));
  EXPECT_TRUE(parts_.KeyHasField("bin_name", "bin"));
  EXPECT_STREQ(parts_.FindCompoundKey({"name", "bin"}), "BIN_NAME");
  EXPECT_RAISES(parts_.GetSqlInfo("shelf"), DbDescError, kUnknownField, {"PARTS", "shelf"});
}

TEST_F(TypedTable, AddsAFieldOnlyUnderANewName) {
  const auto extra = [](const std::string& name) { return RdmFld("X", name, 's', 0, /*isUnsigned=*/false); };
  const RdmFld* const id = &parts_.Field("ID");
  parts_.SetAlias("SHELF", "BIN");
  for (const char* taken : {"id", "shelf", "bin"}) {
    EXPECT_RAISES(parts_.AddField(extra(taken)), DbDescError, kUnknownField, {taken});
  }
  EXPECT_RAISES(parts_.AddField(RdmFld()), DbDescError, kUnknownField);

  parts_.AddField(extra("Extra").SetShort(3));
  EXPECT_THAT(parts_.GetFieldNames(), ElementsAre("ID", "NAME", "BIN", "EXTRA"));
  EXPECT_EQ(parts_.Field("extra").GetShort(), 3);
  EXPECT_EQ(&parts_.Field("ID"), id);
}

TEST_F(TypedTable, RebuildsItsFieldSet) {
  parts_.SetFieldNames({"BIN", "ID"});
  parts_.SetAlias("SHELF", "BIN");
  parts_.AddField(RdmFld("X", "Extra", 'c', 5, /*isUnsigned=*/true).SetString("abc"));

  DbDesc other = depot_;
  RdmTable copy(&other, "PARTS");
  copy.CopyFields(parts_);
  copy.CopyFields(copy);
  EXPECT_THAT(copy.GetFieldNames(), ElementsAre("BIN", "ID", "EXTRA"));
  EXPECT_EQ(copy.Field("shelf").GetDesc(), &other);
  EXPECT_EQ(copy.Field("extra").FullName(), ".PARTS.Extra");
  EXPECT_EQ(copy.Field("extra").GetString(), "");
  EXPECT_EQ(copy.Field("extra").DisplayWidth(), 5);

  EXPECT_RAISES(copy.SetFieldNames({"BIN", "NONE", "ID"}), DbDescError, kUnknownField, {"PARTS", "NONE"});
  EXPECT_EQ(copy.GetFieldCount(), 1);
  EXPECT_EQ(copy.AliasOf("BIN", /*raise=*/true), "BIN");
}

TEST_F(TypedTable, ReturnsToNamedBookmarks) {
  parts_.MoveRec(kFirst, "ID");
  ASSERT_TRUE(parts_.CreateBookmark("mark"));
  EXPECT_RAISES(parts_.CreateBookmark("mark"), DbDescError, kBookmarkExists, {"mark"});
  parts_.MoveRec(kNext);
  EXPECT_TRUE(parts_.BookmarkOperation1("mark"));
  parts_.MoveRec(kLast);
  EXPECT_TRUE(parts_.BookmarkOperation0("mark"));
  parts_.ReadCurrentRec(/*raise=*/true);
  EXPECT_EQ(Id(), 2);

  FailNext("BookmarkOperation", kNotFound);
  EXPECT_RAISES(parts_.BookmarkOperation0("mark"), DbDescError, kNotFound, {"mark"});
  FailNext("BookmarkCreate", kOutOfMemory);
  EXPECT_RAISES(parts_.CreateBookmark("MARK"), DbDescError, kOutOfMemory, {"MARK"});
  EXPECT_RAISES(parts_.BookmarkOperation1("MARK"), DbDescError, kUnknownBookmark, {"MARK"});

  RdmTable copy = parts_;
  parts_.DropBookmark("mark");
  parts_.DropBookmark("mark");
  EXPECT_THAT(TakeCalls("BookmarkDrop"), IsEmpty());
  copy = RdmTable();
  EXPECT_EQ(TakeCalls("BookmarkDrop").size(), 1u);
}

TEST_F(TypedTable, MovesNamedCursorsAlongTheirOwnKeys) {
  parts_.SetAlias("LABEL", "NAME");
  parts_.DefineKey("ID");
  ASSERT_TRUE(parts_.CreateCursor("c", "label"));
  EXPECT_RAISES(parts_.CreateCursor("c", "ID"), DbDescError, kCursorExists, {"c"});
  TakeCalls();

  EXPECT_TRUE(parts_.CursorOperation("c", kLast));
  EXPECT_EQ(Id(), 3);
  EXPECT_THAT(TakeCalls(), ElementsAre("DefineKey PARTS.NAME", "LastRec PARTS", "DefineKey PARTS.ID"));
  EXPECT_FALSE(parts_.CursorOperation("c", kNext));
  EXPECT_EQ(parts_.CurrentKeyName(), "ID");

  parts_.DropCursor("c");
  EXPECT_RAISES(parts_.CursorOperation("c", kFirst), DbDescError, kUnknownCursor, {"c"});
}

}  // namespace
