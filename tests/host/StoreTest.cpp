/*
 * Switches the server between a store in memory and stores in files, and checks what a file keeps,
 * which files are refused, and what the catalogue tables say about the declared databases. Each
 * test works in a scratch directory, so plain file names suffice. The store in use is replaced by
 * each successful opening, and the counter and the snapshots show which contents are being served.
 */
#include <stdexcept>

#include "support/ScratchDir.h"
#include "support/server/ServerTest.h"

namespace {

using standin::IfMissing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServerStore : public ServerTest {
 protected:
  // An open store would keep its directory from going.
  ~ServerStore() override { RestartServer(); }

  static int32_t NextId() {
    int32_t id = 0;
    EXPECT_EQ(SrvFunctions.pfGetNextId(kHandler, "Counter", &id), kSuccess);
    return id;
  }

  // Gives the text of the error, or an empty one if the store opened, in which case it is now the
  // store in use.
  static std::string Refusal(const std::string& path, IfMissing ifMissing) {
    try {
      standin::UseFileStore(path, ifMissing);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  // Must stay before working_, which is built from its path and is destroyed first.
  ScratchDir directory_;
  WorkingDir working_{directory_.Path()};
};

TEST_F(ServerStore, AFileKeepsWhatWasCommitted) {
  standin::UseFileStore("store.db", IfMissing::kCreate);
  EXPECT_EQ(NextId(), 1);
  const auto committed = Snapshot();

  for (const IfMissing ifMissing : {IfMissing::kCreate, IfMissing::kFail}) {
    // The open transaction is abandoned by the change of store. The counter gives 2 in both
    // rounds, so the value taken in the first was not kept, and an existing store opens in either
    // mode.
    ASSERT_EQ(SrvFunctions.pfBeginTransaction(kHandler, "NEVER ENDED", nullptr, 0), 0);
    EXPECT_EQ(NextId(), 2);
    standin::UseMemoryStore();
    standin::UseFileStore("store.db", ifMissing);
    EXPECT_EQ(Snapshot(), committed);
  }
}

TEST_F(ServerStore, WhatIsNoStoreIsRefusedAndLeftAlone) {
  // A sound store in itself, but made without the column that the standard declarations expect, so
  // the opening below is refused by that column's name.
  standin::UseFileStore("other.db", IfMissing::kCreate, standin::StandardDatabases({.shortcut = false}));
  standin::UseMemoryStore();
  directory_.Write("text.db", std::string(200, 't'));
  directory_.Write("empty.db", "");
  const auto files = directory_.Tree();
  EXPECT_EQ(NextId(), 1);

  EXPECT_THAT(Refusal("missing.db", IfMissing::kFail), HasSubstr("missing.db: unable to open"));
  // In this mode no tables are made, so an empty file is refused although it exists.
  EXPECT_THAT(Refusal("empty.db", IfMissing::kFail), HasSubstr("no such table"));
  EXPECT_THAT(Refusal("text.db", IfMissing::kCreate), HasSubstr("not a database"));
  EXPECT_THAT(Refusal("other.db", IfMissing::kCreate), HasSubstr("CMD_SHORTCUT"));
  EXPECT_THAT(Refusal("", IfMissing::kCreate), HasSubstr("unable to open"));

  EXPECT_TRUE(directory_.Tree() == files);
  // The counter goes on from 1, so the refused openings left the store in memory in use.
  EXPECT_EQ(NextId(), 2);
}

TEST_F(ServerStore, TheCatalogueListsTheDeclarationsInTheColumnsThatItHas) {
  standin::Field price = standin::Double("Price");
  // The catalogue shows this number in decimal, as 258.
  price.sqlType = 0x102;
  price.sqlLength = 9;
  price.sqlPrecision = 2;
  std::vector<standin::Database> databases = {standin::SystemDatabase(),
                                              {"Shop", 30, {{"Items", {price}}}, {1, 2, 3, 4}}};
  RestartServer(databases);
  EXPECT_THAT(SqlLines("SELECT * FROM SYSDB_TABLESPACE"), ElementsAre("19|SYSDB|1|0|0|0", "30|SHOP|1|2|3|4"));
  EXPECT_THAT(SqlLines("SELECT * FROM SYSDB_TABLES WHERE id = 30"), ElementsAre("5|30|Items"));
  EXPECT_THAT(SqlLines("SELECT * FROM SYSDB_FIELDS WHERE tableid = 5"),
              ElementsAre("5|SHOP|Items|Price|258|9|2"));

  // With the column gone from the declaration, the catalogue leaves out the database number and
  // still fills the remaining columns.
  standin::EraseNamed(standin::Named(databases[0].records, "tables").fields, "id");
  RestartServer(databases);
  EXPECT_THAT(SqlLines("SELECT * FROM SYSDB_TABLES WHERE tableid = 5"), ElementsAre("5|Items"));
}

TEST_F(ServerStore, AppRightComesWithoutItsOptionalParts) {
  const auto tablesWith = [](const std::string& field) {
    return SqlLines("SELECT tabname FROM SYSDB_FIELDS WHERE fldname = '" + field + "'");
  };
  // Options not named keep their defaults. Here the two command tables lose APP_ID; in the second
  // set below they have it again, while RIGHTS, USERLINK and MODULENAMES drop out.
  RestartServer(standin::StandardDatabases({.commandAppId = false, .shortcut = false, .parameters = false}));
  EXPECT_THAT(tablesWith("APP_ID"),
              ElementsAre("APPLICATION", "PLUGINS", "MODULENAMES", "ICONS", "RIGHTS", "USERLINK"));
  EXPECT_THAT(tablesWith("CMD_SHORTCUT"), IsEmpty());
  EXPECT_THAT(tablesWith("PRM_ID"), IsEmpty());

  RestartServer(standin::StandardDatabases({.linkAppId = false, .moduleNames = false}));
  EXPECT_THAT(tablesWith("APP_ID"),
              ElementsAre("APPLICATION", "PLUGINS", "COMMANDS", "COMMANDNAMES", "ICONS"));
  // Without APP_ID the link table has two columns, and the same pair cannot be stored twice.
  EXPECT_THROW(Sql("INSERT INTO APPRIGHT_USERLINK VALUES (1, 2), (1, 2)"), std::runtime_error);
}

}  // namespace
