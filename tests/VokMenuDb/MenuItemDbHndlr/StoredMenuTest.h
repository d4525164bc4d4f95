#pragma once

#include "VokMenuDb/MenuItemDbHndlr.h"
#include "support/Raises.h"
#include "support/server/DatabaseTest.h"

// A small stored menu, open in `menu_` for kUser, who may run FILE and OPEN. New ids start at 101.
//
//   FILE
//     OPEN        module EDITOR, icon FOLDER, parameters MODE and PATH, names in DE and HU
//     SAVE        module EDITOR, parameter MODE, a name in DE
//     RECENT      constant
//       LAST%OPEN
//   HELP          constant, not enabled
//
// kOtherApp has the command OTHER, the module VIEWER and the icon DISK.
class StoredMenuTest : public DatabaseTest {
 protected:
  using Ids = MenuItemHandler::IdList;
  using Paths = MenuItemDbHandler::PathList;

  enum : int32_t { kApp = 1, kOtherApp = 2, kUser = 7, kOtherUser = 8, kUnknown = 99, kNewId = 101 };
  enum : int32_t { kFile = 1, kOpen, kSave, kRecent, kLastFile, kHelp, kOther };
  enum : int32_t { kEditor = 11, kViewer, kFolder = 21, kDisk, kOpenMode = 31, kOpenPath, kSaveMode };

  StoredMenuTest() { StoreMenu({}); }

  // The same menu on another variant of the database.
  void RestartWithParts(const standin::AppRightParts& parts) {
    menu_.Close();
    RestartWith(standin::StandardDatabases(parts));
    StoreMenu(parts);
  }

  // Another handler, which knows only what is stored.
  MenuItemDbHandler Fresh() { return MenuItemDbHandler(&databases_, kApp, kUser, ""); }

  CommandRec Item(int32_t id) const { return *menu_.GetItem(id, /*raise=*/true); }

  CommandRec NewItem(int32_t parentId, const std::string& shortName, int32_t order) const {
    CommandRec item;
    return menu_.MakeItem(item, 0, parentId, kNoId, kNoId, order, shortName, "New", /*flags=*/1);
  }

  bool Save(const CommandRec& item) {
    return menu_.SaveItem(item, /*raiseMissing=*/true, /*raiseDuplicate=*/true, /*positioned=*/false);
  }

  // These columns of a table of AppRight, sorted.
  static Texts Stored(const std::string& columns, const std::string& table, const std::string& where = "1") {
    return SqlLines("SELECT " + columns + " FROM APPRIGHT_" + table + " WHERE " + where + " ORDER BY " +
                    columns);
  }

  MenuItemDbHandler menu_;

 private:
  void StoreMenu(const standin::AppRightParts& parts) {
    Sql("INSERT INTO APPRIGHT_COMMANDS "
        "(CMD_ID, CMD_CMD_ID, MON_ID, ICO_ID, CMD_ORDER, CMD_SHORTNAME, CMD_NAME, CMD_ENABLED) VALUES "
        "(1,0,-1,-1,1,'FILE','File',1), (2,1,11,21,1,'OPEN','Open',41), (3,1,11,-1,2,'SAVE','Save',1), "
        "(4,1,-1,-1,3,'RECENT','Recent',3), (5,4,-1,-1,1,'LAST%OPEN','Last',65), "
        "(6,0,-1,-1,2,'HELP','Help',2), (7,0,-1,-1,1,'OTHER','Other',1);"
        "INSERT INTO APPRIGHT_COMMANDNAMES (NYV_ID, CMN_CMD_ID, CMN_NAME) VALUES "
        "('DE',2,'Offnen'), ('HU',2,'Megnyit'), ('DE',3,'Sichern'), ('DE',7,'Anderes');"
        "INSERT INTO APPRIGHT_ICONS (ICO_ID, APP_ID, ICO_NAME) VALUES (21,1,'FOLDER'), (22,2,'DISK');"
        "INSERT INTO APPRIGHT_RIGHTS (APU_ID, CMD_ID) VALUES (7,1), (7,2), (8,2), (8,5);"
        "INSERT INTO SERVER_COUNTERS VALUES ('APPRIGHT_COMMANDS',100), ('APPRIGHT_MODULENAMES',100), "
        "('APPRIGHT_PARAMETERS',100), ('APPRIGHT_ICONS',100)");
    if (parts.commandAppId) {
      Sql("UPDATE APPRIGHT_COMMANDS SET APP_ID = 1 + (CMD_ID = 7);"
          "UPDATE APPRIGHT_COMMANDNAMES SET APP_ID = 1 + (CMN_CMD_ID = 7)");
    }
    if (parts.linkAppId) Sql("UPDATE APPRIGHT_RIGHTS SET APP_ID = 1");
    if (parts.shortcut) Sql("UPDATE APPRIGHT_COMMANDS SET CMD_SHORTCUT = 'F3' WHERE CMD_ID = 2");
    if (parts.moduleNames) {
      Sql("INSERT INTO APPRIGHT_MODULENAMES (MON_ID, APP_ID, CMN_NAME) VALUES (11,1,'EDITOR'), "
          "(12,2,'VIEWER')");
    }
    if (parts.parameters) {
      Sql("INSERT INTO APPRIGHT_PARAMETERS (PRM_ID, CMD_ID, PRM_PAR_NAME, PRM_PAR_VALUE) VALUES "
          "(31,2,'MODE','r'), (32,2,'PATH','docs'), (33,3,'MODE','w'), (34,7,'MODE','x')");
    }
    EXPECT_TRUE(menu_.Open(&databases_, kApp, kUser, ""));
    TakeCalls();
  }
};
