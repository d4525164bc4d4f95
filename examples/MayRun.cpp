#include "VokMenuDb/DbUserList.h"
#include "VokMenuDb/MenuItemDbHndlr.h"

// Call InitDll first: it binds the server's functions.
bool MayRun(int32_t dbHandler, int32_t appId, const std::string& userName, const std::string& path) {
  DbDescMap databases;
  databases.SetDbHandler(dbHandler);
  databases.OpenAll();
  const UserRec user = DbUserList(databases, /*withRoles=*/false, /*withKind2=*/false).FindByName(userName);
  return user.enabled && MenuItemDbHandler(&databases, appId, user.id, /*language=*/"").IsPathAllowed(path);
}
