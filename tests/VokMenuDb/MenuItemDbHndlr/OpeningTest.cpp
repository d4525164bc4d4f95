#include <functional>
#include <optional>
#include <string>

#include "StoredMenuTest.h"
#include "support/failing/FailingAllocation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using MenuOpeningTest = StoredMenuTest;

TEST_F(MenuOpeningTest, LoadsOneApplicationAndThenTheUser) {
  const MenuItemDbHandler menu(&databases_, kApp, kUser, "DE");
  EXPECT_THAT(TakeCalls(),
              ElementsAre("FindList ICONS.APP_ID", "FindList MODULENAMES.APP_ID", "FindList COMMANDS.APP_ID",
                          "FindListOr PARAMETERS.CMD_ID", "FindList USERLINK.APPAPU",
                          "FindListOr RIGHTS.APPAPU", "FindList COMMANDNAMES.NYV_APP"));

  CommandRec open;
  MenuItemHandler().MakeItem(open, kOpen, kFile, kEditor, kFolder, 1, "OPEN", "Offnen", /*flags=*/41);
  open.shortcut = "F3";
  EXPECT_EQ(*menu.GetItem(kOpen, /*raise=*/true), open);
  EXPECT_EQ(menu.Resolve(kLastFile, /*raise=*/true)->id, kOpen);
  EXPECT_EQ(menu.GetItem(kFile, /*raise=*/true)->name, "File");
  EXPECT_EQ(menu.ModuleName(kEditor, /*raise=*/true), "EDITOR");
  EXPECT_EQ(menu.IconName(kFolder, /*raise=*/true), "FOLDER");
  std::vector<std::pair<std::string, std::string>> values;
  menu.GetParameterValues(kOpen, values);
  EXPECT_THAT(values, ElementsAre(Pair("MODE", "r"), Pair("PATH", "docs")));
  EXPECT_FALSE(menu.HasItem(kOther) || menu.HasModule(kViewer) || menu.HasIcon(kDisk) ||
               menu.HasParameter(34));
}

TEST_F(MenuOpeningTest, WorksOnEveryVariantAndDetectsItAnewOnOpening) {
  for (int bits = 0; bits < 32; ++bits) {
    SCOPED_TRACE(bits);
    const standin::AppRightParts parts{!(bits & 1), !(bits & 2), !(bits & 4), !(bits & 8), !(bits & 16)};
    RestartWithParts(parts);
    EXPECT_EQ(menu_.HasCommandAppId(), parts.commandAppId);
    EXPECT_EQ(menu_.HasModuleTable(), parts.moduleNames);
    EXPECT_EQ(menu_.HasParameterTable(), parts.parameters);
    EXPECT_EQ(menu_.HasItem(kOther), !parts.commandAppId);
    EXPECT_EQ(menu_.HasIcon(kDisk), !parts.commandAppId);
    EXPECT_EQ(menu_.HasModule(kViewer), parts.moduleNames && !parts.commandAppId);
    EXPECT_EQ(menu_.HasParameter(kOpenPath), parts.parameters);

    CommandRec item = NewItem(kFile, "PRINT", 1);
    item.shortcut = "F7";
    menu_.SaveNewItem(item, /*raise=*/true);
    EXPECT_TRUE(menu_.SetRight(kNewId, /*grant=*/true, /*withChildren=*/false));
    EXPECT_TRUE(menu_.EraseItem(kOpen, /*raise=*/true, /*batch=*/false));

    const MenuItemDbHandler fresh(&databases_, kApp, kUser, "DE");
    EXPECT_TRUE(fresh.IsPathAllowed("FILE.PRINT"));
    EXPECT_EQ(fresh.GetItem(kNewId, /*raise=*/true)->shortcut, parts.shortcut ? "F7" : "");
    EXPECT_EQ(fresh.GetItem(kSave, /*raise=*/true)->name, "Sichern");
    EXPECT_FALSE(fresh.HasItem(kOpen));
  }
}

TEST_F(MenuOpeningTest, WithoutAnApplicationOnlyADescriptionIsSearched) {
  EXPECT_TRUE(menu_.Open(&databases_, kNoId, kNoId, ""));
  EXPECT_TRUE(menu_.IsOpen() && menu_.IsEmpty());
  EXPECT_EQ(menu_.RightsHandler().UserId(), kNoId);
  EXPECT_THAT(menu_.GetDbDesc()->GetOptions("RIGHTS"), IsEmpty());
  EXPECT_THAT(TakeCalls(), IsEmpty());

  DbDesc& borrowed = databases_.Get("AppRight");
  EXPECT_FALSE(menu_.Open(&borrowed, kNoId, kNoId, ""));
  EXPECT_EQ(menu_.GetDbDesc(), &borrowed);
  EXPECT_THAT(borrowed.GetOptions("RIGHTS"), ElementsAre(RecOptClearOnNotFound));
}

TEST_F(MenuOpeningTest, SelectAppReloadsOnlyWhatChanges) {
  EXPECT_TRUE(menu_.SelectApp(kApp, kUser, "DE", /*force=*/false));
  EXPECT_THAT(TakeCalls(), IsEmpty());

  EXPECT_TRUE(menu_.SelectApp(kNoId, kOtherUser, "HU", /*force=*/false));
  EXPECT_THAT(TakeCalls(), ElementsAre("FindList USERLINK.APPAPU", "FindListOr RIGHTS.APPAPU",
                                       "FindList COMMANDNAMES.NYV_APP"));
  EXPECT_EQ(Item(kOpen).name, "Megnyit");

  EXPECT_TRUE(menu_.SelectApp(kOtherApp, kNoId, "DE", /*force=*/false));
  EXPECT_EQ(Item(kOther).name, "Other");
  EXPECT_FALSE(menu_.HasItem(kFile));
  EXPECT_TRUE(menu_.RightsHandler().IsLoaded());
  EXPECT_EQ(menu_.RightsHandler().UserId(), kNoId);
}

TEST_F(MenuOpeningTest, AnApplicationWithoutCommandsKeepsItsIconsAndSelectsNoUser) {
  Sql("DELETE FROM APPRIGHT_COMMANDS WHERE APP_ID = 2");
  EXPECT_FALSE(menu_.SelectApp(kOtherApp, kUser, "", /*force=*/false));
  EXPECT_TRUE(menu_.HasIcon(kDisk));
  EXPECT_FALSE(menu_.RightsHandler().IsLoaded());
}

TEST_F(MenuOpeningTest, AMissingDatabaseOrTableLeavesTheHandlerClosed) {
  EXPECT_RAISES(menu_.Open(static_cast<DbDescMap*>(nullptr), kApp, kUser, ""), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.Open(static_cast<DbDesc*>(nullptr), kApp, kUser, ""), DbDescError, kNoDatabase);
  RestartWith({standin::SystemDatabase()});
  EXPECT_RAISES(menu_.Open(&databases_, kApp, kUser, ""), DbDescError, kUnknownDatabase, {"APPRIGHT"});

  standin::Database appRight = standin::AppRightDatabase();
  standin::EraseNamed(appRight.records, "USERLINK");
  RestartWith({standin::SystemDatabase(), appRight});
  EXPECT_RAISES(menu_.Open(&databases_, kApp, kUser, ""), DbDescError, kUnknownRecord,
                {"APPRIGHT", "USERLINK"});
  EXPECT_FALSE(menu_.IsOpen());
}

// Counts the clearings of its model, one of which each closing makes.
class CountingMenu : public MenuItemDbHandler {
 public:
  void ClearModel(bool keepConstant) override {
    ++clearings;
    MenuItemDbHandler::ClearModel(keepConstant);
  }

  int clearings = 0;
};

TEST_F(MenuOpeningTest, AFailureClosesTheHandlerOnce) {
  CountingMenu menu;
  const struct {
    const char* what;
    std::function<void()> call;
    int clearings;  // Those of the loading and of an opening's Close included.
  } cases[] = {
      {"LoadMenu", [&] { menu.LoadMenu(); }, 2},
      {"SelectApp", [&] { menu.SelectApp(kOtherApp, kUser, "", /*force=*/false); }, 2},
      {"opening", [&] { menu.Open(&databases_, kApp, kUser, ""); }, 3},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_TRUE(menu.Open(&databases_, kApp, kUser, ""));
    menu.clearings = 0;
    FailNext("FindList COMMANDS", kOutOfMemory);
    EXPECT_RAISES(example.call(), DbDescError, kOutOfMemory, {"COMMANDS", "APP_ID"});
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(menu.clearings, example.clearings);
  }

  standin::Database appRight = standin::AppRightDatabase();
  standin::EraseNamed(appRight.records, "USERLINK");
  RestartWith({standin::SystemDatabase(), appRight});
  menu.clearings = 0;
  EXPECT_RAISES(menu.Open(&databases_, kApp, kUser, ""), DbDescError, kUnknownRecord,
                {"APPRIGHT", "USERLINK"});
  EXPECT_EQ(menu.clearings, 2);
}

TEST_F(MenuOpeningTest, AClosedHandlerRaises) {
  menu_.Close();
  EXPECT_TRUE(!menu_.IsOpen() && menu_.IsEmpty());
  EXPECT_EQ(menu_.AppId(), kNoId);

  CommandRec item;
  std::map<std::string, std::string> names;
  EXPECT_RAISES(menu_.LoadMenu(), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.SelectUser(kUser, "", /*force=*/true), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.SetLanguage("DE"), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.ReadCommandRow(item), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.ReadCommandNames(names, kOpen), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.SaveNewItem(item, /*raise=*/false), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.SaveNewModule("M", /*raise=*/false), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.EraseParametersOf(kOpen, /*positioned=*/true), DbDescError, kNoDatabase);
  EXPECT_RAISES(menu_.RightsHandler().AddUserLink(kUser, 20), DbDescError, kNoDatabase);
}

TEST_F(MenuOpeningTest, ACopyOutlivesItsSourceAndHasNoUser) {
  MenuItemDbHandler copy(menu_);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  menu_.Close();
  EXPECT_TRUE(copy.HasParameter(kOpenMode) && copy.HasModule(kEditor));
  EXPECT_FALSE(copy.IsIdAllowed(kOpen));
  copy.SaveNewItem(NewItem(kTopLevel, "TOOLS", 0), /*raise=*/true);
  EXPECT_THAT(Stored("APP_ID, CMD_ORDER", "COMMANDS", "CMD_ID = 101"), ElementsAre("1|3"));

  copy.CopyFrom(menu_);
  EXPECT_FALSE(copy.IsOpen());
}

TEST_F(MenuOpeningTest, KeepsItsOwnDescriptionWhenGivenItAgain) {
  EXPECT_TRUE(menu_.Open(menu_.GetDbDesc(), kApp, kUser, ""));
  menu_.CopyFrom(menu_);
  EXPECT_TRUE(menu_.IsIdAllowed(kOpen));

  const MenuItemDbHandler borrower(menu_.GetDbDesc(), kOtherApp, kNoId, "");
  menu_.CopyFrom(borrower);
  EXPECT_EQ(menu_.GetDbDesc(), borrower.GetDbDesc());
  EXPECT_EQ(menu_.RightsHandler().UserId(), kNoId);
  EXPECT_TRUE(menu_.LoadMenu() && menu_.HasItem(kOther));
}

// Rows behind those of higher ids, and one of a command that the menu does not hold.
TEST_F(MenuOpeningTest, ReadsNamesInAnyOrderOfTheRows) {
  Sql("INSERT INTO APPRIGHT_COMMANDNAMES (NYV_ID, APP_ID, CMN_CMD_ID, CMN_NAME) VALUES ('DE',1,50,'Keins'), "
      "('DE',1,1,'Datei'), ('DE',1,6,'Hilfe')");
  std::map<int32_t, std::string> byId;
  EXPECT_TRUE(menu_.ReadLanguageNames(byId, "DE"));
  EXPECT_THAT(byId, ElementsAre(Pair(kFile, "Datei"), Pair(kOpen, "Offnen"), Pair(kSave, "Sichern"),
                                Pair(kHelp, "Hilfe")));
}

TEST_F(MenuOpeningTest, ReadsTheNamesOfTheHeldCommands) {
  std::map<int32_t, std::string> byId = {{kOpen, "kept"}};
  EXPECT_TRUE(menu_.ReadLanguageNames(byId, "DE"));
  EXPECT_THAT(byId, ElementsAre(Pair(kOpen, "kept"), Pair(kSave, "Sichern")));
  byId.clear();
  EXPECT_FALSE(menu_.ReadLanguageNames(byId, "FR"));
  menu_.DeleteItem(kSave, /*raise=*/true);
  EXPECT_TRUE(menu_.ReadLanguageNames(byId, ""));
  EXPECT_THAT(byId, ElementsAre(Pair(kFile, "File"), Pair(kOpen, "Open"), Pair(kRecent, "Recent"),
                                Pair(kLastFile, "Last"), Pair(kHelp, "Help")));

  std::map<std::string, std::string> byLanguage;
  EXPECT_FALSE(menu_.ReadCommandNames(byLanguage, kUnknown));
  EXPECT_TRUE(menu_.ReadCommandNames(byLanguage, kOpen));
  EXPECT_THAT(byLanguage, ElementsAre(Pair("", "Open"), Pair("DE", "Offnen"), Pair("HU", "Megnyit")));

  MenuItemHandler::AllCommandNames all = {{kUnknown, {"", ""}}};
  EXPECT_TRUE(menu_.ReadAllCommandNames(all));
  EXPECT_THAT(all, ElementsAre(Pair(kOpen, Pair("DE", "Offnen")), Pair(kOpen, Pair("HU", "Megnyit"))));
}

TEST_F(MenuOpeningTest, ReadsARowBackFromTheImageOfItsTable) {
  CommandRec open = Item(kOpen);
  open.shortcut = "F3";
  menu_.WriteCommandRow(open);
  CommandRec read;
  menu_.ReadCommandRow(read);
  EXPECT_EQ(read, open);

  const ParameterRec mode = *menu_.GetParameter(kOpenMode, /*raise=*/true);
  menu_.WriteParameterRow(mode);
  ParameterRec parameter;
  menu_.ReadParameterRow(parameter);
  EXPECT_EQ(parameter.id, mode.id);
  EXPECT_EQ(parameter.commandId, mode.commandId);
  EXPECT_EQ(parameter.name, mode.name);
  EXPECT_EQ(parameter.value, mode.value);
}

TEST_F(MenuOpeningTest, ReadingNamesLeavesTheListAfterItsLastRowAndTheImageEmpty) {
  std::map<int32_t, std::string> byId;
  std::map<std::string, std::string> byLanguage;
  MenuItemHandler::AllCommandNames all;
  const struct {
    std::function<bool()> read;
    const char* record;
    const char* nameField;
    int32_t rows;
  } cases[] = {
      {[&] { return menu_.ReadLanguageNames(byId, ""); }, "COMMANDS", "CMD_NAME", 6},
      {[&] { return menu_.ReadLanguageNames(byId, "DE"); }, "COMMANDNAMES", "CMN_NAME", 2},
      {[&] { return menu_.ReadCommandNames(byLanguage, kOpen); }, "COMMANDNAMES", "CMN_NAME", 2},
      {[&] { return menu_.ReadAllCommandNames(all); }, "COMMANDNAMES", "CMN_NAME", 3},
  };
  const DbDesc& database = *menu_.GetDbDesc();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    ASSERT_TRUE(c.read());
    EXPECT_EQ(database.GetListCount(c.record), c.rows);
    EXPECT_EQ(database.GetListPos(c.record), c.rows);
    EXPECT_EQ(database.GetFieldText(c.record, c.nameField), "");
  }
}

TEST_F(MenuOpeningTest, AFailureAtAnyAllocationLeavesTheHandlerAsItWasOrClosed) {
  std::optional<MenuItemDbHandler> source;
  // In kApp kUser may run FILE and OPEN, and kOtherUser OPEN and LAST; in kOtherApp neither may run any.
  const Ids userRights = {kFile, kOpen};
  const Ids otherUserRights = {kOpen, kLastFile};
  const struct {
    const char* what;
    std::function<void()> call;
    // Once the call succeeded: the application, and the rights loaded.
    int32_t appId;
    Ids rights;
  } cases[] = {
      {"Close", [&] { menu_.Close(); }, kNoId, {}},
      {"opening on the databases", [&] { menu_.Open(&databases_, kOtherApp, kUser, ""); }, kOtherApp, {}},
      {"opening on a description",
       [&] { menu_.Open(&databases_.Get("AppRight"), kOtherApp, kUser, ""); },
       kOtherApp,
       {}},
      // A copy selects no user, and a reload leaves the rights unloaded.
      {"CopyFrom", [&] { menu_.CopyFrom(*source); }, kOtherApp, {}},
      {"LoadMenu", [&] { menu_.LoadMenu(); }, kApp, {}},
      {"SelectApp", [&] { menu_.SelectApp(kOtherApp, kOtherUser, "DE", /*force=*/false); }, kOtherApp, {}},
      {"SelectApp of a user", [&] { menu_.SelectApp(kNoId, kOtherUser, "HU", /*force=*/false); }, kApp,
       otherUserRights},
      {"SelectUser", [&] { menu_.SelectUser(kOtherUser, "DE", /*force=*/false); }, kApp, otherUserRights},
      {"a forced SelectUser of the same user", [&] { menu_.SelectUser(kUser, "HU", /*force=*/true); }, kApp,
       userRights},
  };
  // The client's allocations fail, as they would with the server in a program of its own.
  SetServerCallHook(&FailingAllocation::Spare);
  for (const auto& example : cases) {
    int failures = 0;
    for (int64_t spared = 0;; ++spared) {
      SCOPED_TRACE(std::string(example.what) + ", allocation " + std::to_string(spared));
      source.reset();
      RestartWithParts({});
      source.emplace(&databases_, kOtherApp, kNoId, "");
      const bool failed = FailingAllocation::FailsIn(spared, [&] { example.call(); });
      // Open, and as it was or as the call leaves it; or closed.
      const int32_t appId = menu_.AppId();
      // Each application has one command with the parameter MODE.
      const int32_t withMode = appId == kOtherApp ? kOther : kOpen;
      if (menu_.IsOpen()) {
        EXPECT_EQ(appId, failed ? kApp : example.appId);
        EXPECT_EQ(menu_.HasItem(kOther), appId == kOtherApp);
        // As it was, with the rights of kUser; or those that the call loads.
        Ids rights;
        menu_.RightsHandler().ListRights(rights, /*directOnly=*/false);
        EXPECT_EQ(rights, failed ? userRights : example.rights);
        // These two see the whole menu: the orders of every sibling, and the names of every parameter.
        menu_.SaveNewItem(NewItem(kTopLevel, "TOOLS", 1), /*raise=*/true);
        EXPECT_EQ(
            menu_.SaveNewParameter(withMode, "MODE", "z", /*raiseDuplicate=*/false, /*raiseMissing=*/false),
            nullptr);
        EXPECT_THAT(Stored("APP_ID", "COMMANDS", "CMD_SHORTNAME = 'TOOLS'"),
                    ElementsAre(std::to_string(appId)));
        EXPECT_THAT(Stored("COUNT(*)", "COMMANDS",
                           "CMD_CMD_ID = 0 AND APP_ID = " + std::to_string(appId) +
                               " GROUP BY CMD_ORDER HAVING COUNT(*) > 1"),
                    IsEmpty());
      } else {
        EXPECT_TRUE(menu_.GetDbDesc() == nullptr && menu_.IsEmpty() && appId == kNoId);
        EXPECT_FALSE(menu_.HasCommandAppId() || menu_.HasModuleTable() || menu_.HasParameterTable());
        EXPECT_RAISES(menu_.SaveNewItem(NewItem(kTopLevel, "TOOLS", 0), /*raise=*/false), DbDescError,
                      kNoDatabase);
        EXPECT_RAISES(menu_.SaveNewParameter(withMode, "MODE", "z", /*raiseDuplicate=*/false,
                                             /*raiseMissing=*/false),
                      DbDescError, kNoDatabase);
        EXPECT_RAISES(menu_.RightsHandler().SetRight(kOpen, /*grant=*/true), DbDescError, kNoDatabase);
        EXPECT_THAT(Stored("CMD_ID", "COMMANDS", "CMD_SHORTNAME = 'TOOLS'"), IsEmpty());
      }
      EXPECT_THAT(Stored("PRM_ID", "PARAMETERS", "PRM_PAR_VALUE = 'z'"), IsEmpty());
      if (!failed || HasFailure()) break;
      ++failures;
    }
    // Close has nothing left that can fail.
    EXPECT_EQ(failures > 0, example.appId != kNoId) << example.what;
  }
  SetServerCallHook(nullptr);
  source.reset();
}

}  // namespace
