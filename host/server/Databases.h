#pragma once

#include <cstdint>
#include <vector>

#include "server/Declarations.h"

// The databases that the library expects of its server. Names hold 63 characters; CMD_NAME, the CMN_NAME of
// COMMANDNAMES and PRM_PAR_VALUE hold 255.
namespace standin {

constexpr int32_t kSystemDatabaseId = 19;
constexpr int32_t kAppRightDatabaseId = 20;

// SYSDB: TABLESPACE, the catalogue (tables, fields) and DbUser.
//
// A new store lists every declared database, record and stored field in the first three, in those of these
// columns that SYSDB declares:
//   TABLESPACE  name (upper case), dbid, vermajor, verminor, versub, verbuild
//   tables      id, tableid, tabname
//   fields      tableid, tspname, tabname, fldname, sqltype, length, precision
// The older catalogue is this one without the field "id" of "tables".
Database SystemDatabase();

// The optional parts of AppRight.
struct AppRightParts {
  bool commandAppId = true;  // APP_ID in COMMANDS and COMMANDNAMES. ICONS and MODULENAMES always have it.
  bool linkAppId = true;     // APP_ID in USERLINK and RIGHTS.
  bool shortcut = true;      // CMD_SHORTCUT
  bool moduleNames = true;
  bool parameters = true;
};

// The primary keys are the tables' ids, and: COMMANDNAMES (NYV_ID, CMN_CMD_ID), RIGHTS (APU_ID, CMD_ID),
// USERLINK (APP_ID, APU_ID, ROLE_ID). Every other key allows duplicates.
Database AppRightDatabase(const AppRightParts& parts = {});

// SYSDB and AppRight.
std::vector<Database> StandardDatabases(const AppRightParts& parts = {});

}  // namespace standin
