#include <array>

#include "DepotTest.h"

namespace {

using standin::Named;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A second database with a record type Parts, at another position.
standin::Database Annex() {
  using standin::Long;
  return {"Annex", 31, {{"Rooms", {Long("NO")}}, {"Parts", {Long("ROOM"), Long("ID")}}}};
}

class OpeningDatabases : public ServerTest {
 protected:
  OpeningDatabases() : ServerTest({standin::SystemDatabase(), Depot(), Annex()}) {}
  ~OpeningDatabases() override { DbStructCache.clear(); }

  bool OpenDepot(bool quiet = false) { return map_.Open("DEPOT", kDepotId, /*flag=*/0, quiet); }

  DbDescMap map_;
};

TEST_F(OpeningDatabases, StartsFromTheSystemDatabaseAndTakesTheIdThatItLists) {
  ASSERT_TRUE(map_.Open("annex", 0, /*flag=*/3, /*quiet=*/false));
  EXPECT_THAT(TakeCalls(),
              ElementsAre("GetDbDescription 19", "OpenDbExA 19 SYSDB 0", "GetDbDescription 19",
                          "DefineKey TABLESPACE.NAME", "FindRec TABLESPACE", "GetAllRec TABLESPACE",
                          "GetDbDescription 31", "OpenDbExA 31 annex 3", "GetDbDescription 31",
                          "FindList TABLES.ID", "FindList FIELDS.TABLEID", "FindList FIELDS.TABLEID",
                          "DefineKey TABLESPACE.NAME", "FindRec TABLESPACE"));
  EXPECT_EQ(map_.Get("Annex").GetDbId(), 31);
  EXPECT_TRUE(map_.Get("sysdb").IsListEmpty("FIELDS"));
}

TEST_F(OpeningDatabases, OpensAllThatTheServerDoesNotRefuse) {
  FailNext("OpenDbExA 19", kCannotOpenFile);
  EXPECT_FALSE(map_.OpenAll());
  FailNext("GetAllRec", kNotFound);
  EXPECT_FALSE(map_.OpenAll());

  Sql("INSERT INTO SYSDB_TABLESPACE (dbid, name) VALUES (1, 'gone')");
  EXPECT_TRUE(map_.OpenAll());
  ASSERT_EQ(map_.GetDbCount(), 3);
  EXPECT_EQ(map_.GetAt(0).GetName(), "ANNEX");
  EXPECT_THAT(map_.GetCopyAt(1).GetVersion(), FieldsAre(1, 2, 3, 4));
}

TEST_F(OpeningDatabases, ReportsARefusalAsAsked) {
  EXPECT_FALSE(map_.Open("gone", 1, /*flag=*/0, /*quiet=*/true));
  EXPECT_RAISES(map_.Open("gone", 1, /*flag=*/0, /*quiet=*/false), DbDescError, kCannotOpenFile, {"gone"});

  // Open, but without a description.
  FailNext("OpenDbExA", kAlreadyOpen);
  EXPECT_FALSE(OpenDepot());
  EXPECT_FALSE(map_.Contains("DEPOT"));
}

TEST_F(OpeningDatabases, AddsNothingAndFreesTheBlockWhenRegisteringFails) {
  EXPECT_RAISES(map_.OpenDb("DEPOT", kDepotId, /*flag=*/0, /*quiet=*/true), DbDescError, kUnknownDatabase,
                {"SYSDB"});
  FailNext("FindList FIELDS", kOutOfMemory);
  EXPECT_RAISES(OpenDepot(/*quiet=*/true), DbDescError, kOutOfMemory, {"FIELDS", "TABLEID"});
  EXPECT_FALSE(map_.Contains("DEPOT"));
}

TEST_F(OpeningDatabases, LogsAVersionThatCannotBeReadAndGoesOn) {
  Sql("DELETE FROM SYSDB_TABLESPACE WHERE name = 'DEPOT'");
  ASSERT_TRUE(OpenDepot());
  EXPECT_THAT(map_.Get("DEPOT").GetVersion(), FieldsAre(-1, -1, -1, -1));
  EXPECT_THAT(ServerLog(), IsEmpty());

  FailNext("FindRec", kOutOfMemory);
  ASSERT_TRUE(OpenDepot());
  ASSERT_EQ(ServerLog().size(), 1u);
  const std::string report = ServerLog()[0];
  EXPECT_THAT(report, StartsWith("Error text missing"));
  EXPECT_THAT(report, testing::HasSubstr("(TABLESPACE)\n" + std::string(49, '-') +
                                         "\n\nAdditional datas:\nErrCode:\t10016\nfile\tVokCliStl/"));
  EXPECT_THAT(report, testing::ContainsRegex("\nfunction\tNULL\nline\t.+\n$"));

  SrvFunctions.pfServerLog = nullptr;
  FailNext("FindRec", kOutOfMemory);
  EXPECT_TRUE(OpenDepot());
}

TEST_F(OpeningDatabases, SharesOneDictionaryPerHandlerAndName) {
  ASSERT_TRUE(OpenDepot());
  const DbDesc older = map_.GetCopy("DEPOT");
  DbDescMap other;
  other.SetDbHandler(7);
  ASSERT_TRUE(other.OpenAll());
  EXPECT_EQ(other.Get("DEPOT").GetDbHandler(), 7);

  const auto image = DictionaryOf("ANNEX");
  EXPECT_RAISES(map_.Register(image.data(), 30, "depot", kDepotId), DbDescError, kInvalidArgument);
  EXPECT_TRUE(older.HasRecord("KINDS"));
  ASSERT_TRUE(map_.Register(image.data(), static_cast<int32_t>(image.size()), "depot", kDepotId));
  map_.Clear();
  EXPECT_TRUE(older.HasRecord("ROOMS"));
  EXPECT_FALSE(other.Get("DEPOT").HasRecord("ROOMS"));
}

TEST_F(OpeningDatabases, ReadsTheSqlInformationFromEitherCatalogue) {
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older);
    standin::Database system = standin::SystemDatabase();
    if (older) standin::EraseNamed(Named(system.records, "tables").fields, "id");
    RestartServer({system, Depot(), Annex()});
    Sql("UPDATE SYSDB_FIELDS SET sqltype = 4, length = 9;"
        "UPDATE SYSDB_FIELDS SET sqltype = 0x302, precision = 2 WHERE fldname = 'DOUBLE';"
        "UPDATE SYSDB_FIELDS SET length = 1 WHERE tspname = 'ANNEX';"
        "UPDATE SYSDB_FIELDS SET fldname = 'GONE' WHERE fldname = 'BIN'");
    map_.Clear();
    ASSERT_TRUE(OpenDepot());

    const DbDesc& depot = map_.Get("DEPOT");
    EXPECT_THAT(depot.GetSqlInfo("KINDS", "DOUBLE"), FieldsAre(2, 9, 2, 1));
    EXPECT_THAT(depot.GetSqlInfo("PARTS", "ID"), FieldsAre(4, 9, 0, 0));
    EXPECT_THAT(depot.GetSqlInfo("PARTS", "BIN"), FieldsAre(0, 0, 0, 0));
    EXPECT_THAT(map_.Get("SYSDB").GetSqlInfo("TABLESPACE", "NAME"), FieldsAre(0, 0, 0, 0));
  }
}

TEST_F(OpeningDatabases, AnOlderCatalogueWithoutTheDatabasesRowDescribesNoField) {
  standin::Database system = standin::SystemDatabase();
  standin::EraseNamed(Named(system.records, "tables").fields, "id");
  RestartServer({system, Depot(), Annex()});
  Sql("UPDATE SYSDB_FIELDS SET sqltype = 4; DELETE FROM SYSDB_TABLESPACE WHERE name = 'DEPOT'");
  ASSERT_TRUE(OpenDepot());
  EXPECT_THAT(map_.Get("DEPOT").GetSqlInfo("PARTS", "ID"), FieldsAre(0, 0, 0, 0));
  EXPECT_THAT(TakeCalls("FIELDS"), ElementsAre("FindList FIELDS.TSPNAME"));
}

class DatabaseMap : public DatabaseTest {
 protected:
  DatabaseMap() : DatabaseTest({standin::SystemDatabase(), Depot(), Annex()}) {}

  std::array<int32_t, 2> Record(const std::string& name) const {
    std::array<int32_t, 2> numbers{};
    databases_.ResolveRecord(name, numbers[0], numbers[1]);
    return numbers;
  }
};

TEST_F(DatabaseMap, HoldsItsDatabasesByValue) {
  DbDescMap copy = databases_;
  copy.AddOptionAll(RecOptDeferBlobs);
  copy.RemoveOptionAll(RecOptClearOnNotFound);
  EXPECT_TRUE(copy.Add(copy.Get("depot")));
  EXPECT_THAT(copy.Get("DEPOT").GetOptions("KINDS"), ElementsAre(RecOptDeferBlobs));
  EXPECT_THAT(databases_.Get("DEPOT").GetOptions("KINDS"), ElementsAre(RecOptClearOnNotFound));

  EXPECT_TRUE(copy.Remove("depot"));
  EXPECT_FALSE(copy.Remove("depot"));
  EXPECT_RAISES(copy.Get("depot"), DbDescError, kUnknownDatabase, {"DEPOT"});
  EXPECT_RAISES(copy.GetAt(2), DbDescError, kUnknownDatabase);
  EXPECT_RAISES(copy.GetCopyAt(-1), DbDescError, kUnknownDatabase);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(DatabaseMap, ReturnsOrRaisesTheStatusOfATransaction) {
  databases_.SetDbHandler(7);
  EXPECT_TRUE(databases_.BeginTransaction("A", /*raiseIfActive=*/false));
  EXPECT_FALSE(databases_.BeginTransaction("B", /*raiseIfActive=*/false));
  EXPECT_RAISES(databases_.BeginTransaction("B", /*raiseIfActive=*/true), DbDescError, kTransactionActive);
  EXPECT_EQ(databases_.BeginTransaction("B"), kTransactionActive);
  EXPECT_EQ(databases_.EndTransaction(/*commit=*/true), 0);
  EXPECT_THAT(TakeCalls("EndTransaction"), ElementsAre("EndTransaction commit @7"));

  EXPECT_EQ(databases_.EndTransaction(uint8_t{0}), standin::kNoTransaction);
  EXPECT_RAISES(databases_.EndTransaction(/*commit=*/false), DbDescError, standin::kNoTransaction);
}

TEST_F(DatabaseMap, PassesServerParameters) {
  std::string value;
  databases_.SetServerParam("Mode", "fast");
  databases_.GetServerParam("Mode", value);
  EXPECT_EQ(value, "fast");
  EXPECT_RAISES(databases_.GetServerParam("None", value), DbDescError, kNotFound);
  FailNext("SetServerParam", kInvalidArgument);
  EXPECT_RAISES(databases_.SetServerParam("Mode", ""), DbDescError, kInvalidArgument, {"Mode"});
}

TEST_F(DatabaseMap, AsksForAServerParameterOnlyWhenItCanFreeTheAnswer) {
  databases_.SetServerParam("Mode", "fast");
  TakeCalls();
  SrvFunctions.pfFreePtr = nullptr;
  std::string value = "kept";
  EXPECT_RAISES(databases_.GetServerParam("Mode", value), DbDescError, kFunctionMissing, {"pfFreePtr"});
  EXPECT_EQ(value, "kept");
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(DatabaseMap, LocksRecordsOfSeveralDatabasesInOneCall) {
  EXPECT_RAISES(databases_.LockRecords({{"kinds", "w"}, {"none", "w"}}), DbDescError, kUnknownRecord,
                {"NONE"});
  EXPECT_EQ(databases_.LockRecords({{"kinds", "write"}, {"annex.parts", ""}}), 0);
  EXPECT_THAT(TakeCalls(), ElementsAre("LockRecords"));

  DbDescMap rival = databases_;
  rival.SetDbHandler(7);
  EXPECT_RAISES(rival.LockRecords({{"kinds", "r"}}), DbDescError, kLockedByOther);
  EXPECT_TRUE(databases_.Get("DEPOT").UnlockRecord("KINDS", 'w'));
  EXPECT_TRUE(databases_.Get("ANNEX").UnlockRecord("PARTS", 0));
}

TEST_F(DatabaseMap, ResolvesRecordNames) {
  EXPECT_THAT(Record("kinds"), ElementsAre(30, 10001));
  EXPECT_THAT(Record(".annex..parts"), ElementsAre(31, 10001));
  EXPECT_RAISES(Record("parts"), DbDescError, kAmbiguousRecord, {"PARTS"});
  EXPECT_RAISES(Record("none.parts"), DbDescError, kUnknownDatabase, {"NONE.PARTS"});
  EXPECT_RAISES(Record("annex.kinds"), DbDescError, kUnknownRecord, {"ANNEX.KINDS"});
  EXPECT_RAISES(Record("depot.parts.id"), DbDescError, kInvalidQualifiedName, {"depot.parts.id"});
  EXPECT_RAISES(Record("."), DbDescError, kInvalidQualifiedName, {"."});
}

TEST_F(DatabaseMap, ResolvesAndSplitsFieldNames) {
  const struct {
    const char* name;
    std::array<int32_t, 3> numbers;
    std::array<std::string, 3> parts;
  } cases[] = {
      {"kinds.", {30, 10001, -1}, {"?", "kinds.", "?"}},
      {"annex.parts", {31, 10001, -1}, {"ANNEX", "PARTS", "?"}},
      {"annex.none", {31, -1, -1}, {"ANNEX", "NONE", "?"}},
      {"kinds.short", {30, 10001, 1002}, {"?", "KINDS", "SHORT"}},
      {"parts.id", {30, 10000, 0}, {"?", "PARTS", "ID"}},
      {"none.id", {-1, -1, -1}, {"?", "NONE", "ID"}},
      {"annex.parts.id", {31, 10001, 1001}, {"ANNEX", "PARTS", "ID"}},
      {"annex.parts.none", {31, 10001, -1}, {"ANNEX", "PARTS", "NONE"}},
      {"annex.none.id", {-1, -1, -1}, {"ANNEX", "NONE", "ID"}},
      {"parts.id.x", {-1, -1, -1}, {"PARTS", "ID", "X"}},
      {"annex.parts.id.x", {-1, -1, -1}, {"?", "?", "?"}},
      {"", {-1, -1, -1}, {"?", "?", "?"}},
  };
  for (const auto& c : cases) {
    std::array<int32_t, 3> numbers{};
    databases_.ResolveField(c.name, numbers[0], numbers[1], numbers[2]);
    EXPECT_EQ(numbers, c.numbers) << c.name;
    std::array<std::string, 3> parts = {"?", "?", "?"};
    databases_.SplitQualified(c.name, parts[0], parts[1], parts[2]);
    EXPECT_EQ(parts, c.parts) << c.name;
  }
}

}  // namespace
