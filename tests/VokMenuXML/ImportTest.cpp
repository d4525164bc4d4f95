/*
 * Imports menu definitions written in XML and checks what ends up in the database: the application
 * with its commands, modules and parameters, and the users with their rights and roles. The
 * definitions come from the helpers in the included header and pass through the fixture's
 * importer. Results are read back through newly made handlers or plain SQL, so that nothing the
 * importer remembers can hide a missing row. An import has to be all or nothing, which the tests
 * check by comparing snapshots after faulty definitions and after injected server failures.
 */
#include "VokMenuXML/ImportTest.h"

#include "VokMenuDb/VokAppDbHandler.h"
#include "support/ScopedVariable.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Importing : public ImportTest {
 protected:
  // Builds a new list from the database on each call, so a test sees what is stored at that
  // moment.
  DbUserList Users() { return {databases_, /*withRoles=*/true, /*withKind2=*/true}; }

  // Opens the menu as the given user, walks all commands below the top level in their order and
  // keeps the allowed ones. A role's name works too, because roles are in the same list as users.
  Texts AllowedPaths(int32_t appId, const std::string& user) {
    const MenuItemDbHandler menu(&databases_, appId, Users().FindByName(user).id, "");
    MenuItemHandler::IdList ids;
    menu.GetChildIds(kTopLevel, ids, /*sortByOrder=*/true, /*recursive=*/true);
    Texts paths;
    for (const int32_t id : ids) {
      if (menu.IsIdAllowed(id)) {
        // Without the raw short name, a link shows just the part before the percent sign:
        // AGAIN%OPEN under HELP becomes HELP.AGAIN.
        paths.push_back(menu.PathText(id, kTopLevel, /*raise=*/true, /*byRawShortName=*/false));
      }
    }
    return paths;
  }
};

TEST_F(Importing, ReadsBackThroughFreshHandlers) {
  ASSERT_EQ(Import(Office()), 1);
  EXPECT_THAT(TakeCalls("EndTransaction"), ElementsAre("EndTransaction commit"));

  VokAppDbHandler applications(databases_);
  EXPECT_EQ(applications.SelectById(1), "OFFICE");
  EXPECT_EQ(applications.ApplicationById(1, true)->version.ToString(), "1.0.0.0");
  // Every command is written with order 0, and the stored order is its position among its
  // siblings: FILE 1 and HELP 2, then OPEN 1 and PRINT 2 below FILE. CMD_ENABLED adds up flags: 1
  // for enabled, 2 for constant (HELP, 3), 32 for can_link (OPEN, 33) and 64 for is_link
  // (AGAIN%OPEN, 65). "Files" and "FILES" share module 1, and -1 means no module.
  EXPECT_THAT(SqlLines("SELECT CMD_ID, CMD_CMD_ID, MON_ID, CMD_ORDER, CMD_SHORTNAME, CMD_NAME, CMD_ENABLED "
                       "FROM APPRIGHT_COMMANDS ORDER BY 1"),
              ElementsAre("1|0|-1|1|FILE|The FILE|1", "2|1|1|1|OPEN|The OPEN|33", "3|1|1|2|PRINT|The PRINT|1",
                          "4|0|-1|2|HELP|The HELP|3", "5|4|-1|1|AGAIN%OPEN|The AGAIN%OPEN|65"));

  const MenuItemDbHandler menu(&databases_, 1, kNoId, "");
  EXPECT_EQ(menu.ModuleName(1, true), "FILES");
  EXPECT_EQ(menu.FindParameter(2, "MODE", true)->value, "r");
  // The part behind the percent sign names the target, so AGAIN%OPEN leads to OPEN, command 2.
  EXPECT_EQ(menu.LinkTarget(5, true)->id, 2);
  // Anna has OPEN by her own right and PRINT through Staff. FILE comes along as their parent, and
  // HELP needs no right because it is constant.
  EXPECT_THAT(AllowedPaths(1, "Anna"), ElementsAre("FILE", "FILE.OPEN", "FILE.PRINT", "HELP"));
  EXPECT_THAT(AllowedPaths(1, "Staff"), ElementsAre("FILE", "FILE.PRINT", "HELP"));
  EXPECT_TRUE(Users().CheckPasswordByName("Anna", "tulip"));
  EXPECT_TRUE(Users().IsRole(2) && Users().IsEnabled(2));
}

TEST_F(Importing, CallsTheServerInOrder) {
  // One item of each kind, so that every step of an import appears in the log once. R is a role
  // that is granted to itself.
  Import(Definition("A", Command("", "X", "module='M'", "", "<parameter name='P' value='V'/>"),
                    "<user name='R' enabled='01' type='01'><right name='X'/></user>",
                    "<grant user='R' role='R'/>"));
  // The inner transactions APP_W, ITEM_I and R_WRITE log a beginning but no end. They join the
  // import's own, whose single commit comes last.
  const Texts expected = {
      // The application is looked up, and being new, made inside the import's transaction.
      "DefineKey APPLICATION.APP_SHORTNAME", "FindRec APPLICATION", "BeginTransaction APPRIGHT",
      "GetNextId Appright_Application", "NewRec APPLICATION",
      // Its rights and its menu go, inside that transaction.
      "BeginTransaction APP_W", "DefineKey RIGHTS.APP_ID", "FindList RIGHTS.APP_ID",
      "DefineKey COMMANDNAMES.APP_ID", "FindList COMMANDNAMES.APP_ID", "DefineKey COMMANDS.APP_ID",
      "FindList COMMANDS.APP_ID", "DefineKey ICONS.APP_ID", "FindList ICONS.APP_ID",
      "DefineKey MODULENAMES.APP_ID", "FindList MODULENAMES.APP_ID", "GetAllRec PARAMETERS",
      // The menu handler opens on the application found again, with its plugins; then the users are read.
      "DefineKey APPLICATION.APP_SHORTNAME", "FindRec APPLICATION", "FindList PLUGINS.APP_ID",
      "FindList ICONS.APP_ID", "FindList MODULENAMES.APP_ID", "FindList COMMANDS.APP_ID",
      "FindListOr PARAMETERS.CMD_ID", "GetAllRec DBUSER",
      // The command's module, the command and its parameter.
      "GetNextId APPRIGHT_MODULENAMES", "NewRec MODULENAMES", "BeginTransaction ITEM_I",
      "GetNextId APPRIGHT_COMMANDS", "NewRec COMMANDS", "GetNextId APPRIGHT_PARAMETERS", "NewRec PARAMETERS",
      // The new role, made current with its rights and the names of the commands, and its right.
      "GetNextId SYSDB_DBUSER", "NewRec DBUSER", "FindList USERLINK.APPAPU", "FindListOr RIGHTS.APPAPU",
      "FindList COMMANDS.APP_ID", "BeginTransaction R_WRITE", "DefineKey RIGHTS.APUCMD", "FindRec RIGHTS",
      "NewRec RIGHTS", "FindList USERLINK.APPAPU", "FindListOr RIGHTS.APPAPU",
      // The grant, and the end.
      "DefineKey USERLINK.LINK", "FindRec USERLINK", "NewRec USERLINK", "FindList USERLINK.APPAPU",
      "FindListOr RIGHTS.APPAPU", "EndTransaction commit"};
  EXPECT_THAT(TakeCalls(), testing::ElementsAreArray(expected));
}

// The list of users holds those of the second kind too, or each import would add them again.
TEST_F(Importing, AgainFindsTheUsersAndRolesOfTheSecondKind) {
  const std::string definition = Definition(
      "A", "",
      "<user name='Kim' enabled='01' type='02' password='p'/><user name='Team' enabled='01' type='03'/>",
      "<grant user='Kim' role='Team'/>");
  // The ids must still be 1 and 2 after the third round, and the grant must still be a single row.
  for (int round = 0; round < 3; ++round) Import(definition);
  DbUserList::NamesById names;
  Users().ListNames(names, /*onlyEnabled=*/false, /*withRoles=*/true, /*withKind2=*/true);
  EXPECT_THAT(names, ElementsAre(testing::Pair(1, "Kim"), testing::Pair(2, "Team")));
  EXPECT_THAT(SqlLines("SELECT APP_ID, APU_ID, ROLE_ID FROM APPRIGHT_USERLINK"), ElementsAre("1|1|2"));
}

TEST_F(Importing, AgainReplacesTheMenuAndTheRightsOfThatApplicationAlone) {
  Import(Office());
  // "anna" is found as the Anna of the first import, whatever the case, so no second user is made.
  ASSERT_EQ(Import(Definition(
                "SHOP", Command("", "SELL"),
                "<user name='anna' enabled='01' type='00' password='tulip'><right name='SELL'/></user>")),
            2);
  ASSERT_EQ(Import(Definition("OFFICE", Command("", "NEW"))), 1);

  EXPECT_THAT(SqlLines("SELECT APP_ID, CMD_SHORTNAME FROM APPRIGHT_COMMANDS ORDER BY 1"),
              ElementsAre("1|NEW", "2|SELL"));
  // Either table would contribute a row, so an empty union shows that both are empty.
  EXPECT_THAT(Sql("SELECT 1 FROM APPRIGHT_PARAMETERS UNION SELECT 1 FROM APPRIGHT_MODULENAMES"), IsEmpty());
  // Anna's rights went with the old menu, while her link to Staff outlives the import, as the last
  // check shows.
  EXPECT_THAT(AllowedPaths(1, "Anna"), IsEmpty());
  EXPECT_THAT(AllowedPaths(2, "Anna"), ElementsAre("SELL"));
  EXPECT_THAT(SqlLines("SELECT APP_ID, APU_ID, ROLE_ID FROM APPRIGHT_USERLINK"), ElementsAre("1|1|2"));
}

TEST_F(Importing, WithoutCommandsKeepsTheMenu) {
  Import(Office());
  const Rows commands = Sql("SELECT * FROM APPRIGHT_COMMANDS");
  // The command in the definition is passed over, but the rights are still replaced. OPEN and
  // PRINT are lost, and the new right of Staff reaches Anna through the grant that was kept.
  Import(Definition("OFFICE", Command("", "IGNORED"),
                    "<user name='Staff' enabled='01' type='01'><right name='HELP.AGAIN%OPEN'/></user>"),
         /*withCommands=*/false);
  EXPECT_EQ(Sql("SELECT * FROM APPRIGHT_COMMANDS"), commands);
  EXPECT_THAT(AllowedPaths(1, "Anna"), ElementsAre("HELP", "HELP.AGAIN"));
}

TEST_F(Importing, RewritesAUserOnlyForANewPassword) {
  Import(Office());
  // The value 1 reads as disabled where 01 reads as enabled, which makes a rewrite visible. With
  // the old password Anna stays enabled, so her row was not touched; with the new one she becomes
  // disabled.
  Import(Definition("OFFICE", "", "<user name='Anna' enabled='1' type='00' password='tulip'/>"));
  EXPECT_TRUE(Users().IsEnabled(1));
  Import(Definition("OFFICE", "", "<user name='ANNA' enabled='1' type='00' password='rose'/>"));
  EXPECT_FALSE(Users().IsEnabled(1));
  EXPECT_TRUE(Users().CheckPasswordById(1, "rose"));
  EXPECT_EQ(Users().NameById(1), "Anna");
}

TEST_F(Importing, GrantsBelongToTheApplicationEvenWithoutMenuOrUsers) {
  Import(Office());
  const std::string grant = "<grant user='Anna' role='Staff'/>";
  // Neither definition brings users of its own; the grant finds Anna and Staff among those already
  // stored and is written under the new application's id. The first goes in strictly, the second
  // leniently.
  Import(Definition("SECOND", "", "", grant));
  const std::string third = Definition("THIRD", "", "", grant);
  MenuXmlImp(&databases_).ImportBuffer(third.c_str(), third.size(), /*withCommands=*/true, /*lenient=*/true);
  EXPECT_THAT(SqlLines("SELECT APP_ID FROM APPRIGHT_USERLINK ORDER BY 1"), ElementsAre("1", "2", "3"));
}

TEST_F(Importing, AFaultyDefinitionChangesNothing) {
  Import(Office());
  const auto before = Snapshot();
  const auto office = [&](const std::string& commands, const std::string& users = "") {
    return Import(Definition("OFFICE", commands, users));
  };
  EXPECT_RAISES(Import("<appright/>"), VokExceptXML, 754, {"appname"});
  // The comment is taken for a command, which then lacks its path.
  EXPECT_RAISES(office(Command("", "A") + "<!-- B -->"), VokExceptXML, 754, {"path"});
  EXPECT_RAISES(office(Command("", "A", "", "", "<parameter name='P'/>")), VokExceptXML, 754, {"value"});
  // The path names the parent: A exists, but A.B does not.
  EXPECT_RAISES(office(Command("", "A") + Command("A.B", "C")), VokExceptMenu, 903, {"A.B"});
  EXPECT_RAISES(office(Command("", "A") + Command("", "A")), VokExceptBaseArg, 15, {"A"});
  EXPECT_RAISES(office("", "<user name='U' enabled='yes' type='00' password=''/>"), DbDescError, 2004);
  EXPECT_RAISES(office("", "<user name='U' enabled='01' type='00'/>"), VokExceptXML, 754, {"password"});
  EXPECT_RAISES(importer_.ImportAppRight(nullptr, true, true), VokExceptXML, 753, {"appright"});
  {
    // Not even a plain definition is read under a key that is no key.
    const ScopedVariable definitionKey("VOK_DEFINITION_KEY", "4058605x");
    EXPECT_RAISES(Import(Office()), VokExceptBaseArg, 13, {"VOK_DEFINITION_KEY"});
  }
  // The definition key's scope has ended, so this time it is the user key that is refused.
  const ScopedVariable key("VOK_USER_KEY", "123");
  EXPECT_RAISES(Import(Office()), VokExceptBaseArg, 13, {"VOK_USER_KEY"});
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Importing, InsideTheCallersTransactionLeavesTheEndingToIt) {
  const auto before = Snapshot();
  // The import joins this transaction. Neither its success nor its failure may end it, so that the
  // caller's rollback can still undo everything.
  databases_.BeginTransaction("MINE", /*raiseIfActive=*/true);
  Import(Office());
  EXPECT_RAISES(Import(Definition("B", "<command/>")), VokExceptXML, 754, {"path"});
  EXPECT_THAT(TakeCalls("EndTransaction"), IsEmpty());
  databases_.EndTransaction(/*commit=*/false);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Importing, GoesWhollyToTheMapLastSet) {
  Import(Office());
  DbDescMap other;
  // Calls made through this map are logged with "@7" at the end. A call without it would come from
  // a part of the importer that still uses the old map.
  other.SetDbHandler(7);
  other.OpenAll();
  TakeCalls();
  importer_.SetDbDescMap(&other);
  Import(Office("rose"));
  EXPECT_THAT(TakeCalls(), testing::Each(testing::EndsWith("@7")));

  importer_.SetDbDescMap(nullptr);
  EXPECT_RAISES(Import(Office()), DbDescError, 2011);
}

TEST_F(Importing, AFailedRollbackDoesNotHideItsCause) {
  // The rollback fails as well, yet the first error is the one that must arrive. The transaction
  // stays open and is ended by the test.
  FailNext("NewRec RIGHTS", 10009);
  FailNext("EndTransaction rollback", 10010);
  EXPECT_RAISES(Import(Office()), DbDescError, 10009, {"RIGHTS"});
  databases_.EndTransaction(/*commit=*/false);
}

// Once into an empty store and once over an earlier import. Every attempt but the last is rolled back, so
// each starts from the same rows.
TEST_F(Importing, WhicheverServerCallFailsItIsAllOrNothing) {
  const Texts definitions = {Office(), Office("rose")};
  // The rows before import i are in states[i] and those after it in states[i + 1]: first the empty
  // store, then one import, then both.
  std::vector<std::map<std::string, Rows>> states = {Snapshot()};
  for (const std::string& definition : definitions) {
    Import(definition);
    states.push_back(Snapshot());
  }

  RestartWith(standin::StandardDatabases());
  for (size_t step = 0; step < definitions.size(); ++step) {
    // Lets the first server call fail, then the second, and so on, until the number lies beyond
    // the last call of the import. Then the import succeeds and the loop ends.
    for (int call = 1;; ++call) {
      SCOPED_TRACE(testing::Message() << "import " << step << ", call " << call);
      importer_.SetDbDescMap(&databases_);
      FailCall(call, 10009);
      try {
        Import(definitions[step]);
        // True means that the planned failure was still waiting. Otherwise a call did fail and the
        // import went on as if nothing had happened.
        ASSERT_TRUE(CancelFailures()) << "a failure went unnoticed";
        // A success after fewer calls would mean that hardly anything had been tried.
        ASSERT_GT(call, 50);
        break;
      } catch (const DbDescError& error) {
        ASSERT_EQ(error.GetErrCode(), 10009);
        ASSERT_FALSE(standin::HasOpenTransaction());
        ASSERT_EQ(standin::LiveBlockCount(), 0u);
        ASSERT_EQ(Snapshot(), states[step]);
      }
    }
    EXPECT_EQ(Snapshot(), states[step + 1]);
  }
}

}  // namespace
