/*
 * Exercises the handler that keeps applications and their plugins both in memory and in the
 * database, and two free functions that delete or reassign the rows of one application. The
 * results are checked from three sides: the handler's getters show the model, plain SQL shows the
 * rows, and TakeCalls() hands over the logged server calls and empties the log. Several tests make
 * a chosen server call fail and compare snapshots, because a model or a table changed halfway is
 * the main thing to rule out.
 */
#include "VokMenuDb/VokAppDbHandler.h"

#include "support/Raises.h"
#include "support/server/DatabaseTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Stores its records through the handler itself, so each test starts with a filled model and
// matching rows. The ids come from the server's counters in the order of saving, so moving or
// adding a save here shifts the ids that the tests expect.
class StoredApplications : public DatabaseTest {
 protected:
  // Stock (1) has the plugins 1 and 2, Payroll (2) the plugin 3.
  StoredApplications() {
    // The given id 77 is ignored for a new application: it gets 1, the counter's first value. The
    // version part 65535 is the largest that fits in 16 bits and has to come back unchanged.
    handler_.SaveNewApplication({.id = 77, .name = "Stock", .shortName = "STK", .version = {1, 2, 3, 65535}});
    handler_.SaveNewApplication({.name = "Payroll", .shortName = "PAY", .version = {}});
    handler_.SaveNewPlugin(
        {.appId = 1, .name = "Scanner", .shortName = "SCN", .version = {4, 0, 0, 1}, .loadMain = true});
    handler_.SaveNewPlugin({.appId = 1, .name = "Labels", .shortName = "LBL", .version = {}});
    handler_.SaveNewPlugin({.appId = 2, .name = "Bank", .shortName = "BNK", .version = {}});
    // Drops the calls logged by the saves, so that the first TakeCalls() of a test shows just its
    // own.
    TakeCalls();
  }

  static Texts ApplicationIds() { return SqlLines("SELECT APP_ID FROM APPRIGHT_APPLICATION"); }
  static Texts PluginIds() { return SqlLines("SELECT PLG_ID FROM APPRIGHT_PLUGINS"); }

  VokAppDbHandler handler_{databases_};
};

TEST_F(StoredApplications, ReadBackThroughAFreshHandler) {
  // A counter holds the last id given, not the next one: 2 after two applications, 3 after three
  // plugins.
  EXPECT_THAT(SqlLines("SELECT name, value FROM SERVER_COUNTERS ORDER BY name"),
              ElementsAre("Appright_Application|2", "Appright_Plugins|3"));
  // This handler has seen none of the saves, so whatever it returns after SelectAll() was read
  // from the rows.
  VokAppDbHandler fresh(databases_);
  fresh.SelectAll();
  EXPECT_TRUE(fresh.IsLoaded());
  EXPECT_THAT(fresh.ListApplications(kListDisplayText),
              ElementsAre(Pair(1, "Stock (STK)"), Pair(2, "Payroll (PAY)")));
  EXPECT_EQ(fresh.ApplicationById(1, true)->version.ToString(), "1.2.3.65535");
  EXPECT_THAT(fresh.ListPluginNames(1, kListDisplayText),
              ElementsAre(Pair(1, "Scanner (SCN)"), Pair(2, "Labels (LBL)")));
  EXPECT_EQ(fresh.PluginById(1, true)->version.ToString(), "4.0.0.1");
  EXPECT_TRUE(fresh.PluginById(1, true)->loadMain);
  EXPECT_FALSE(fresh.PluginById(2, true)->loadMain);
  // The model is already full, so loading on top of it meets STK a second time and raises instead
  // of keeping two entries.
  EXPECT_RAISES(fresh.LoadApplications(), VokExceptMenu, 911, {"STK"});
}

TEST_F(StoredApplications, SelectingOneReplacesTheModel) {
  // The argument is a short name inside the model that this call replaces, so the handler must be
  // done with it before it drops the old records.
  EXPECT_EQ(handler_.SelectByShortName(handler_.ApplicationById(2, true)->shortName), 2);
  EXPECT_THAT(TakeCalls(), ElementsAre("DefineKey APPLICATION.APP_SHORTNAME", "FindRec APPLICATION",
                                       "FindList PLUGINS.APP_ID"));
  EXPECT_EQ(handler_.PluginCount(), 1);
  EXPECT_EQ(handler_.SelectById(1), "STK");
  EXPECT_EQ(handler_.ApplicationCount(), 1);
  EXPECT_TRUE(handler_.IsLoaded());

  // A select without a match returns an empty string or 0 and still clears the model: STK,
  // selected just before, is gone.
  EXPECT_EQ(handler_.SelectById(9), "");
  EXPECT_FALSE(handler_.IsLoaded());
  EXPECT_EQ(handler_.SelectByShortName("NONE"), 0);
  EXPECT_TRUE(handler_.ApplicationsEmpty());
}

TEST_F(StoredApplications, SaveAHeldRecordThatWasChangedInPlace) {
  // The pointer leads to the model's own record, so the model has changed before the save. Saving
  // must therefore bring the lookup by short name up to date, and the record keeps its address.
  ApplicationRec* stock = handler_.ApplicationById(1, true);
  stock->shortName = "WMS";
  EXPECT_EQ(handler_.SaveApplication(*stock), stock);
  EXPECT_EQ(handler_.ApplicationByShortName("STK", false), nullptr);
  EXPECT_EQ(VokAppDbHandler(databases_).SelectByShortName("WMS"), 1);

  PluginRec* labels = handler_.PluginById(2, true);
  // Labels moves from Stock to Payroll. Afterwards the list of application 1 holds Scanner alone,
  // and the rows 2 and 3 both belong to application 2.
  labels->appId = 2;
  handler_.SavePlugin(*labels);
  EXPECT_EQ(handler_.ListPlugins(1).size(), 1u);
  EXPECT_THAT(SqlLines("SELECT PLG_ID FROM APPRIGHT_PLUGINS WHERE APP_ID = 2 ORDER BY 1"),
              ElementsAre("2", "3"));
}

TEST_F(StoredApplications, SavingWithoutARowRaisesAndLeavesTheModel) {
  // The rows vanish behind the handler's back while the model still knows the ids. The update then
  // fails at the server, and the model must keep "Stock" and "Scanner" instead of the values that
  // were not stored.
  Sql("DELETE FROM APPRIGHT_APPLICATION; DELETE FROM APPRIGHT_PLUGINS");
  ApplicationRec application{.id = 1, .name = "New", .shortName = "NEW", .version = {}};
  PluginRec plugin{.id = 1, .appId = 1, .name = "New", .shortName = "NEW", .version = {}};
  EXPECT_RAISES(handler_.SaveApplication(application), DbDescError, 10002, {"APPLICATION"});
  EXPECT_RAISES(handler_.SavePlugin(plugin), DbDescError, 10002, {"PLUGINS"});
  EXPECT_EQ(handler_.ApplicationById(1, true)->name, "Stock");
  EXPECT_EQ(handler_.PluginById(1, true)->name, "Scanner");

  // The id 9 is missing from the model as well as from the tables. That the handler's own 910 and
  // 913 come, and not the server's 10002, shows that the model is asked first.
  application.id = plugin.id = 9;
  EXPECT_RAISES(handler_.SaveApplication(application), VokExceptMenu, 910, {"NEW"});
  EXPECT_RAISES(handler_.SavePlugin(plugin), VokExceptMenu, 913, {"NEW"});
}

TEST_F(StoredApplications, ErasingTakesThePluginsAlongInOneTransaction) {
  EXPECT_TRUE(handler_.EraseApplication(1));
  // The plugins' transaction begins inside the application's and has no end of its own; the single
  // commit at the end covers both. The application's row goes before its plugins.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("DefineKey APPLICATION.APP_ID", "BeginTransaction APP DEL", "DelRec APPLICATION",
                          "DefineKey PLUGINS.PLG_ID", "BeginTransaction PLG DEL", "DelRec PLUGINS",
                          "DelRec PLUGINS", "EndTransaction commit"));
  EXPECT_THAT(PluginIds(), ElementsAre("3"));
  EXPECT_EQ(handler_.PluginCount(), 1);
  EXPECT_FALSE(handler_.EraseApplication(1));

  EXPECT_TRUE(handler_.ErasePlugin(3));
  EXPECT_FALSE(handler_.ErasePlugin(3));
  // Plugin 3 was the last one of application 2, so nothing is left to erase, while the application
  // itself stays.
  EXPECT_FALSE(handler_.ErasePluginsOf(2));
  EXPECT_THAT(ApplicationIds(), ElementsAre("2"));
}

TEST_F(StoredApplications, ErasingAllLeavesWhatWasNotLoaded) {
  // The model now holds Payroll alone, and erasing all means all that the model holds: Stock and
  // its two plugins stay in the tables.
  handler_.SelectById(2);
  EXPECT_TRUE(handler_.EraseAllApplications());
  EXPECT_THAT(ApplicationIds(), ElementsAre("1"));
  EXPECT_THAT(PluginIds(), ElementsAre("1", "2"));
  TakeCalls();
  // With an empty model not even a transaction is begun.
  EXPECT_FALSE(handler_.EraseAllApplications());
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(StoredApplications, AFailureAmongThePluginsUndoesTheWholeErase) {
  const auto before = Snapshot();
  // The second deletion fails when the application and its first plugin are already gone, so there
  // is something to roll back. The later failure at the third plugin can only be reached if the
  // model, too, still has all three.
  FailNext("DelRec PLUGINS", 10009, /*n=*/2);
  EXPECT_RAISES(handler_.EraseApplication(1), DbDescError, 10009, {"PLUGINS"});
  FailNext("DelRec PLUGINS", 10009, /*n=*/3);
  EXPECT_RAISES(handler_.EraseAllApplications(), DbDescError, 10009, {"PLUGINS"});
  FailNext("DelRec PLUGINS", 10009, /*n=*/2);
  // This method reports the failure by its result, where the two before it raise.
  EXPECT_FALSE(handler_.ErasePluginsOf(1));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(handler_.EraseApplication(1));
}

TEST_F(StoredApplications, AFailedRollbackDoesNotHideItsCause) {
  const auto before = Snapshot();
  // The deletion fails first, then the rollback that answers it. The caller must get 10009, the
  // cause, and not 10010.
  FailNext("DelRec PLUGINS", 10009);
  FailNext("EndTransaction rollback", 10010);
  EXPECT_RAISES(handler_.EraseApplication(1), DbDescError, 10009, {"PLUGINS"});
  // The failed rollback has left the transaction open, so the test ends it before it compares the
  // rows.
  databases_.EndTransaction(/*commit=*/false);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(StoredApplications, NeedAnOpenDatabaseWithBothTables) {
  handler_.Close();
  EXPECT_RAISES(handler_.ErasePluginsOf(1), DbDescError, 2011);
  EXPECT_RAISES(handler_.SaveApplication({}), DbDescError, 2011);
  EXPECT_RAISES(handler_.SelectById(1), DbDescError, 2011);

  DbDesc lent = databases_.GetCopy("AppRight");
  EXPECT_TRUE(handler_.Open(&lent));
  EXPECT_THAT(lent.GetOptions("COMMANDS"), IsEmpty());
  // A database without the two tables is refused by the result, and the handler ends up closed
  // although it was open on the lent one. Opening through the map raises instead when the map has
  // no such database.
  EXPECT_FALSE(handler_.Open(&databases_.Get("SysDb")));
  EXPECT_FALSE(handler_.IsOpen());
  databases_.Remove("AppRight");
  EXPECT_RAISES(handler_.Open(databases_), DbDescError, 2000, {"APPRIGHT"});
}

class ApplicationData : public DatabaseTest {
 protected:
  // One row per table for each of the applications 0, 1 and 2, with ids that are the application's plus 10.
  static void Seed() {
    // The same pairs fit every table because each entry names two columns. PARAMETERS is the odd
    // one: its own id takes the application's place, and its command id ties it to the
    // application, as parameter 1 to command 11.
    const std::string rows = "VALUES (0, 10), (1, 11), (2, 12);";
    for (const char* columns :
         {"COMMANDNAMES (APP_ID, CMN_CMD_ID)", "COMMANDS (APP_ID, CMD_ID)", "ICONS (APP_ID, ICO_ID)",
          "MODULENAMES (APP_ID, MON_ID)", "RIGHTS (APP_ID, CMD_ID)", "USERLINK (APP_ID, ROLE_ID)",
          "PLUGINS (APP_ID, PLG_ID)", "APPLICATION (APP_ID, VER_MAJOR)", "PARAMETERS (PRM_ID, CMD_ID)"}) {
      Sql("INSERT INTO APPRIGHT_" + std::string(columns) + rows);
    }
  }

  // The tables that have a row with that application's id.
  static std::string TablesWith(int appId) {
    std::string tables;
    // The order is alphabetical and each name is followed by a space; the expected strings in the
    // tests depend on both.
    for (const std::string table : {"APPLICATION", "COMMANDNAMES", "COMMANDS", "ICONS", "MODULENAMES",
                                    "PARAMETERS", "PLUGINS", "RIGHTS", "USERLINK"}) {
      const std::string column = table == "PARAMETERS" ? "PRM_ID" : "APP_ID";
      if (!Sql("SELECT 1 FROM APPRIGHT_" + table + " WHERE " + column + " = " + std::to_string(appId))
               .empty()) {
        tables += table + " ";
      }
    }
    return tables;
  }

  DbDesc* AppRight() { return &databases_.Get("AppRight"); }
};

TEST_F(ApplicationData, IsDeletedAsFarAsTheFlagsSay) {
  // The rights go in every case and the application's own row in none. Dropping the users also
  // takes the plugins.
  const struct {
    bool keepMenu, keepUsers;
    const char* left;
  } cases[] = {
      {true, true, "APPLICATION COMMANDNAMES COMMANDS ICONS MODULENAMES PARAMETERS PLUGINS USERLINK "},
      {false, true, "APPLICATION PLUGINS USERLINK "},
      {false, false, "APPLICATION "},
  };
  for (const auto& c : cases) {
    // Each case needs an empty store, since the one before has left rows behind.
    RestartWith(standin::StandardDatabases());
    Seed();
    const std::string all = TablesWith(2);
    DeleteApplicationData(1, AppRight(), c.keepMenu, c.keepUsers);
    EXPECT_EQ(TablesWith(1), c.left);
    EXPECT_EQ(TablesWith(2), all);
    EXPECT_THAT(TakeCalls("Transaction"), ElementsAre("BeginTransaction APP_W", "EndTransaction commit"));
  }
  // Keeping the menu but not the users is the one combination that is refused, before any call to
  // the server.
  EXPECT_RAISES(DeleteApplicationData(2, AppRight(), /*keepMenu=*/true, /*keepUsers=*/false),
                VokExceptBaseArg, 13);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ApplicationData, StaysWhenATableIsMissing) {
  RestartWith(standin::StandardDatabases({.moduleNames = false}));
  // Commands are deleted before module names, so this row would be lost if the missing table did
  // not undo the work done so far.
  Sql("INSERT INTO APPRIGHT_COMMANDS (APP_ID, CMD_ID) VALUES (1, 11)");
  const auto before = Snapshot();
  EXPECT_RAISES(DeleteApplicationData(1, AppRight(), false, false), DbDescError, 2002,
                {"APPRIGHT", "MODULENAMES"});
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ApplicationData, OfNoApplicationIsAdopted) {
  // The rows with application id 0 are the orphans. They get the id 7 and keep their other values,
  // such as role 10, while APPLICATION, PARAMETERS and PLUGINS are left alone.
  Seed();
  const std::string all = TablesWith(1);
  AdoptOrphanRows(7, AppRight());
  EXPECT_EQ(TablesWith(7), "COMMANDNAMES COMMANDS ICONS MODULENAMES RIGHTS USERLINK ");
  EXPECT_EQ(TablesWith(0), "APPLICATION PARAMETERS PLUGINS ");
  EXPECT_EQ(TablesWith(1), all);
  EXPECT_THAT(SqlLines("SELECT ROLE_ID FROM APPRIGHT_USERLINK WHERE APP_ID = 7"), ElementsAre("10"));
}

}  // namespace
