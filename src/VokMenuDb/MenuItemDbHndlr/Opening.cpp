#include <utility>

#include "VokMenuDb/ListedRows.h"
#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/RowReaders.h"
#include "VokMenuDb/UnboundTable.h"

namespace {

// The application of a rights handler that was never given one.
constexpr int32_t kInitialRightsApp = 0;

RdmTable TableWithCounter(DbDesc& database, const std::string& name) {
  RdmTable table(&database, name);
  table.SetNextIdName("APPRIGHT_" + name);
  return table;
}

}  // namespace

MenuItemDbHandler::MenuItemDbHandler(DbDescMap* databases, int32_t appId, int32_t userId,
                                     const std::string& language) {
  Open(databases, appId, userId, language);
}

MenuItemDbHandler::MenuItemDbHandler(DbDesc* description, int32_t appId, int32_t userId,
                                     const std::string& language) {
  Open(description, appId, userId, language);
}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): CopyFrom copies the model too.
MenuItemDbHandler::MenuItemDbHandler(const MenuItemDbHandler& other) : MenuItemHandler() { CopyFrom(other); }

// OpenTables and SelectApp close the handler where they fail, so that it is closed once.

bool MenuItemDbHandler::Open(DbDescMap* databases, int32_t appId, int32_t userId,
                             const std::string& language) {
  Close();
  // A failure here leaves it closed.
  database_ = DescriptionHolder::CopyOf(databases, "AppRight");
  OpenTables();
  return SelectApp(appId, userId, language, /*force=*/appId != kNoId);
}

bool MenuItemDbHandler::Open(DbDesc* description, int32_t appId, int32_t userId,
                             const std::string& language) {
  DescriptionHolder next = database_.Borrow(description);
  Close();
  database_ = std::move(next);
  OpenTables();
  return SelectApp(appId, userId, language, /*force=*/true);
}

void MenuItemDbHandler::OpenTables() {
  DbDesc& database = database_.Require();
  try {
    commandsTable_ = TableWithCounter(database, "COMMANDS");
    hasAppId_ = commandsTable_.HasName("APP_ID", /*asField=*/true);
    hasShortcut_ = commandsTable_.HasName("CMD_SHORTCUT", /*asField=*/true);
    namesTable_ = RdmTable(&database, "COMMANDNAMES");
    hasModules_ = database.HasRecord("MODULENAMES");
    if (hasModules_) modulesTable_ = TableWithCounter(database, "MODULENAMES");
    hasParameters_ = database.HasRecord("PARAMETERS");
    if (hasParameters_) parametersTable_ = TableWithCounter(database, "PARAMETERS");
    iconsTable_ = TableWithCounter(database, "ICONS");
    rights_.Open(&database, kInitialRightsApp, kNoId);
  } catch (...) {
    CloseAfterFailure();
    throw;
  }
  opened_ = true;
}

void MenuItemDbHandler::Close() {
  // Made before anything changes, so that nothing after it fails but an override of ClearModel; and then the
  // handler is closed all the same.
  const RdmTable& unbound = UnboundTable();
  try {
    ClearModel(/*keepConstant=*/false);
  } catch (...) {
    Unbind(unbound);
    throw;
  }
  Unbind(unbound);
}

void MenuItemDbHandler::Unbind(const RdmTable& unbound) {
  stored_.Clear();
  appId_ = kNoId;
  hasParameters_ = hasModules_ = hasAppId_ = hasShortcut_ = false;
  rights_.Close();
  // Otherwise the next opening, which selects no user, would load this one's rights.
  rights_.SetUserId(kNoId);
  rights_.SetAppId(kInitialRightsApp);
  commandsTable_ = namesTable_ = modulesTable_ = parametersTable_ = iconsTable_ = unbound;
  // Last, for the tables refer to it.
  database_.Reset();
  opened_ = false;
}

void MenuItemDbHandler::CloseAfterFailure() noexcept {
  try {
    Close();
  } catch (...) {
    // Only an override of ClearModel can fail, and the handler is closed; the exception that the caller needs
    // is the one that brought it here.
  }
}

void MenuItemDbHandler::CopyFrom(const MenuItemDbHandler& source) {
  if (&source == this) return;
  // These two may fail, and change nothing. The source may have borrowed this handler's own description.
  DescriptionHolder next = source.database_.Owns() ? DescriptionHolder::CopyOf(*source.GetDbDesc())
                                                   : database_.Borrow(source.GetDbDesc());
  StoredCommands notes = source.stored_;
  // From here a failure leaves the handler closed.
  Close();
  try {
    AssignModel(source);
  } catch (...) {
    CloseAfterFailure();
    throw;
  }
  stored_ = std::move(notes);
  database_ = std::move(next);
  if (GetDbDesc() != nullptr) OpenTables();
  appId_ = source.appId_;
}

bool MenuItemDbHandler::SelectApp(int32_t appId, int32_t userId, const std::string& language, bool force) {
  // LoadMenu and SelectUser close the handler where they fail.
  if (force || (appId != kNoId && appId != appId_)) {
    appId_ = appId;
    return LoadMenu() && SelectUser(userId, language, /*force=*/true);
  }
  return userId == kNoId || userId == rights_.UserId() || SelectUser(userId, language, /*force=*/false);
}

bool MenuItemDbHandler::SelectUser(int32_t userId, const std::string& language, bool force) {
  try {
    if (!rights_.Select(appId_, userId, force)) return false;
    if (userId != kNoId) SetLanguage(language);
  } catch (...) {
    // The rights closed themselves where they failed; where the language failed, they are of a user whose
    // selection did not happen. Either way the menu and the rights would not belong together.
    CloseAfterFailure();
    throw;
  }
  return true;
}

bool MenuItemDbHandler::LoadMenu() {
  try {
    return LoadRows();
  } catch (...) {
    // Part of the menu would pass for all of it, to the model's checks of names and orders.
    CloseAfterFailure();
    throw;
  }
}

bool MenuItemDbHandler::LoadRows() {
  ClearModel(/*keepConstant=*/false);
  stored_.Clear();
  // Until every row has been read, the notes miss some. A closed handler has none to miss.
  if (database_.Get() != nullptr) stored_.MarkStale();
  commandsTable_.ClearList();
  namesTable_.ClearList();
  if (hasParameters_) parametersTable_.ClearList();
  iconsTable_.ClearList();

  IconRec icon;
  ForEachAppRow(iconsTable_, [&] {
    ReadIconRow(icon);
    AddIcon(icon, /*raise=*/true);
  });

  if (hasModules_) {
    modulesTable_.ClearList();
    const ListedField id(modulesTable_, "MON_ID");
    const ListedField name(modulesTable_, "CMN_NAME");
    ForEachListedRow(modulesTable_, AppRowsKey(modulesTable_), [&](const uint8_t* row) {
      AddModule(id.Long(row), std::string(name.Text(row)), /*raise=*/true);
    });
  }

  const CommandRowReader commands(commandsTable_, hasShortcut_);
  RdmFld* const parameterKey = hasParameters_ ? &parametersTable_.Field("CMD_ID") : nullptr;
  CommandRec item;
  StoredCommands read;
  const bool found = ForEachListedRow(commandsTable_, AppRowsKey(commandsTable_), [&](const uint8_t* row) {
    commands.Read(row, item);
    read.Note(*AddItem(item, /*raise=*/true));
    if (parameterKey == nullptr) return;
    parameterKey->SetLong(item.id);
    parametersTable_.AppendToList();
  });
  // Inside a transaction of the handler's, say where an override reloads, the journal cannot take back what
  // it held: a rollback leaves the notes stale.
  stored_.Adopt(std::move(read));

  if (hasParameters_) {
    const ParameterRowReader parameters(parametersTable_);
    ParameterRec parameter;
    ForEachListedRowOfListedKeys(parametersTable_, "CMD_ID", [&](const uint8_t* row) {
      parameters.Read(row, parameter);
      AddParameter(parameter, /*raise=*/true);
    });
  }
  return found;
}

void MenuItemDbHandler::ClearModel(bool keepConstant) {
  rights_.Clear();
  MenuItemHandler::ClearModel(keepConstant);
}

void MenuItemDbHandler::RereadStoredIfStale() {
  if (!stored_.IsStale()) return;
  // A rollback after an override closed the handler inside its transaction leaves a closed one's notes stale.
  database_.Require();
  // Into records of their own: the model stays as it is.
  const CommandRowReader commands(commandsTable_, hasShortcut_);
  StoredCommands read;
  CommandRec item;
  ForEachListedRow(commandsTable_, AppRowsKey(commandsTable_), [&](const uint8_t* row) {
    commands.Read(row, item);
    read.Note(item);
  });
  stored_.Adopt(std::move(read));
}

void MenuItemDbHandler::WriteAppId(RdmTable& table) {
  if (hasAppId_) table.Field("APP_ID").SetLong(appId_);
}

void MenuItemDbHandler::PrepareWrite(RdmTable& table, bool positioned) {
  database_.Require();
  if (!positioned) table.DefinePrimaryKey();
}

bool MenuItemDbHandler::ForEachAppRow(RdmTable& table, const std::function<void()>& visit) {
  return ForEachRow(table, AppRowsKey(table), visit);
}

const std::string& MenuItemDbHandler::AppRowsKey(RdmTable& table) {
  static const std::string kAppKey = "APP_ID";
  WriteAppId(table);
  return hasAppId_ ? kAppKey : kEveryRow;
}
